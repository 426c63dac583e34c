// Rack_LoadRackData on documents of the writer: the tool panel as a map of controls
// behind DocToolPanelWindow, the two grids of the high-bay page as real GridViews
// (offscreen Qt), and a refused document leaving every one of them as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "racks/racks.h"
#include "support/support.h"

namespace {

using Cells = std::map<std::pair<int, int>, std::string>;

// The cells as a document of that many rows; cells below its last row are left out.
std::vector<std::string> table(const Cells& cells, int rows) {
  std::vector<std::string> t(static_cast<std::size_t>(rows) * kRackColumns);
  // The row test keeps the index inside the vector. With 35 rows, kMedium loses its upright width
  // and customer header, both in row 35.
  for (const auto& [at, text] : cells)
    if (at.first < rows) t[static_cast<std::size_t>(at.first) * kRackColumns + at.second] = text;
  return t;
}

// Keyed by (row, column). Rows 28 and 29 hold other weights and areas than rows 30 and 31, so a
// test can tell which pair was read: 350 and 200 for a heavy rack, 31 and 21 for a medium one.
const Cells kMedium = {{{8, 3}, "中型货架"},   {{9, 7}, "MD-3"},        {{2, 7}, "2300"},     {{3, 7}, "1000"},
                       {{4, 7}, "2000"},       {{5, 7}, "4"},           {{10, 7}, "真"},      {{3, 3}, "S-01"},
                       {{35, 12}, "90"},       {{28, 184}, "350"},      {{28, 185}, "12.5"},  {{29, 184}, "200"},
                       {{29, 185}, "8"},       {{30, 184}, "31"},       {{30, 185}, "1.5"},   {{31, 184}, "21"},
                       {{31, 185}, "1.1"},
                       {{35, 203}, "客户甲/业务乙/设计丙/四/HT-5/2026-12-01/7/8/9/10/11/12/13/14"}};
Cells heavy(Cells more = {}) {
  // Starts as the medium rack and is overlaid twice. The argument goes on last, so a test's own
  // cells win over the defaults.
  Cells c = kMedium;
  c[{8, 3}] = "重型货架";
  c[{9, 7}] = "HV-7";
  const Cells h = {{{35, 13}, "120"},  {{35, 14}, "1900"},         {{35, 29}, "50"},      {{35, 30}, "30"},
                   {{35, 31}, "60"},   {{4, 25}, "1500Δ1500Δ800"}, {{119, 14}, "100Δ110"}, {{120, 33}, "5Δ6"},
                   {{120, 13}, "3Δ4Δ7.5"}, {{34, 11}, "400"},      {{34, 12}, "300"},     {{34, 13}, "150"},
                   {{34, 40}, "0.1"},  {{34, 41}, "0.2"},          {{34, 42}, "0.3"},     {{34, 27}, "90"},
                   {{34, 9}, "JD-1"},  {{34, 18}, "44"}};
  for (const auto& [k, v] : h) c[k] = v;
  // Columns 184 to 192 of row 34 get 1 to 9, which the foot text joins as 1v2v3 and so on.
  for (int i = 0; i < 9; ++i) c[{34, 184 + i}] = std::to_string(i + 1);
  for (const auto& [k, v] : more) c[k] = v;
  return c;
}
// Gathered from row 34 of heavy(), in the order of columns 11, 12, 13, 40, 41, 42, 27, 184 to 192,
// 9 and 18.
constexpr const char* kFoot = "400/300/150/0.1/0.2/0.3/90/1v2v3v4v5v6v7v8v9/JD-1/44";

// What a load may change: the controls, both grids and the four globals.
struct State {
  std::map<std::string, std::string, std::less<>> controls;
  Grid tiers, bracing;
  std::string type, main, sub;
  float offset;
  // Compares member by member, so a control that merely gained an entry in the map already counts
  // as a change.
  bool operator==(const State&) const = default;
};

// Stands in for the tool panel. pick writes a document and fills the file boxes, tier chooses the
// radio button, and Rack_LoadRackData then reaches the maps and grids through the hooks set in
// SetUp. Tests of a refusal take state() before the load and compare it afterwards, so whatever a
// load may change belongs in State.
struct RackLoading : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scripted;
  // The transparent comparison lets find take the hooks' string_view without building a string.
  std::map<std::string, std::string, std::less<>> controls;
  std::map<std::string, int, std::less<>> values;
  GridView* tiers = nullptr;
  GridView* bracing = nullptr;
  std::string folder = run.file("货架数据");

  void SetUp() override {
    // Qt needs its application object before the first widget is made.
    Ui_EnsureApplication();
    tiers = new GridView;
    bracing = new GridView;
    // One title row and a row for each of the three tiers, so tier n is row n.
    Grid_SetRowCount(tiers->grid, 4);
    Grid_SetColumnCount(tiers->grid, kRackTierGridColumns);
    Grid_SetRowCount(bracing->grid, 1);  // as the tier-1 button leaves it
    Grid_SetColumnCount(bracing->grid, kRackBracingColumns);
    // A blank table of the least size, in which only (18,211) is filled. Its text has two fields,
    // as many as a heavy rack's plate geometry needs.
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    Settings_Write(18, 211, "80/25/");
    // Uses find and not the index operator, which would add an empty entry for an unknown control
    // and make two states differ after a mere read.
    DocToolPanelWindow.controlText = [this](std::string_view c) {
      auto it = controls.find(c);
      return it == controls.end() ? std::string() : it->second;
    };
    DocToolPanelWindow.setControlText = [this](std::string_view c, std::string_view t) {
      controls[std::string(c)] = std::string(t);
    };
    DocToolPanelWindow.controlValue = [this](std::string_view c) {
      auto it = values.find(c);
      return it == values.end() ? 0 : it->second;
    };
    DocToolPanelWindow.gridView = [this](std::string_view name) -> GridView* {
      if (name == kRackTierGridName) return tiers;
      return name == kRackBracingGridName ? bracing : nullptr;
    };
    // The old customer and contract let a test see whether a load overwrote them or left them
    // alone.
    controls = {{"编辑框_螺杆高度", "100"}, {"编辑框_层加", "1"}, {"目录框1", "D:\\货架数据"},
                {"编辑框_客户名称", "旧客户"}, {"编辑框_合同编号", "旧合同"}};
    tier(1);
    // These are globals of the process, cleared here and again in TearDown so that no test sees
    // another's load.
    RackTypeName = RackMainFrame2dName = RackSubFrame2dName = "";
    AsrsPlateSideOffset = 0;
  }
  void TearDown() override {
    // The hooks capture this fixture and hand out its grids, so they are dropped before the grids
    // are deleted.
    DocToolPanelWindow = {};
    delete tiers;
    delete bracing;
    Settings_Clear();
    RackTypeName = RackMainFrame2dName = RackSubFrame2dName = "";
    AsrsPlateSideOffset = 0;
  }
  void tier(int n) {
    // Sets all three buttons, leaving exactly one on for n from 1 to 3.
    for (int i = 1; i <= 3; ++i)
      values[i == 1 ? "单选框_立库货架一层" : i == 2 ? "单选框_立库货架二层" : "单选框_立库货架三层"] = i == n;
  }
  // Writes the document and picks it as the rack page does.
  std::string pick(const Cells& cells, const char* name = "样板.HV", int rows = kRackHeavyMinRows) {
    // With the default name a second pick overwrites the first document. The chosen tier is not
    // touched.
    const std::string path = folder + "/" + name;
    Test_WriteFile(path, "");
    EXPECT_EQ(Rack_WriteRackDocument(path, table(cells, rows)), "");
    controls["文件框1"] = name;
    // The loader gets the path in its stored form, while 文件框1 holds the bare name; the two are set
    // apart so that a test can make them disagree.
    controls["编辑框_三维文件"] = Sys_FileToStoredPath(path);
    return path;
  }
  State state() const {
    // The grids are copied by value, so a later load cannot alter the snapshot.
    return {controls, tiers->grid, bracing->grid, RackTypeName, RackMainFrame2dName, RackSubFrame2dName,
            AsrsPlateSideOffset};
  }
  std::string tierText(int row, int column) const { return Grid_Text(tiers->grid, row, column); }
  // The bracing grid top to bottom, columns 0 to 3 and the brace, "|"-joined.
  std::vector<std::string> bracingRows() const {
    // Gives lines such as "2|1500|3100|一层|x", where x is a checked brace and - an unchecked one.
    std::vector<std::string> rows;
    for (int r = 0; r < Grid_RowCount(bracing->grid); ++r) {
      std::string line;
      for (int c = 0; c < 4; ++c) line += Grid_Text(bracing->grid, r, c) + "|";
      rows.push_back(line + (Grid_Checked(bracing->grid, r, 4) ? "x" : "-"));
    }
    return rows;
  }
};

TEST_F(RackLoading, AMediumDocumentFillsThePageFromRows30And31) {
  // A medium rack needs 36 rows only, up to the row with the customer header.
  pick(kMedium, "样板.mdrk", 36);
  const State before = state();
  Rack_LoadRackData();
  EXPECT_TRUE(scripted.ui.messages().empty());
  // The rack name is the type joined to the number, and the width of 1000 doubles to 2000 because
  // cell (10,7) says 真.
  const std::map<std::string, std::string, std::less<>> expected = {
      {"编辑框_货架名称", "中型货架MD-3"}, {"组合框_货架编号", "MD-3"},   {"编辑框_货架长度", "2300"},
      {"标签_方案编号", "S-01"},          {"编辑框_客户名称", "客户甲"}, {"编辑框_合同编号", "HT-5"},
      {"编辑框_交货日期", "2026-12-01"},  {"编辑框_方案业务", "业务乙"}, {"编辑框_方案设计", "设计丙"},
      {"编辑框_货架宽", "2000"},          {"编辑框_货架高度", "2000"},   {"编辑框_货架层数", "4"},
      {"编辑框_立柱宽", "90"},            {"编辑框_主架重量", "31"},     {"编辑框_副架重量", "21"},
      {"编辑框_主架面积", "1.5"},         {"编辑框_副架面积", "1.1"}};
  for (const auto& [control, text] : expected) EXPECT_EQ(controls[control], text) << control;
  EXPECT_EQ(RackTypeName, "中型货架");
  // Weight and area of the main frame from row 30, each closed by a v; the sub frame's come from
  // row 31.
  EXPECT_EQ(RackMainFrame2dName, "31v1.5v");
  EXPECT_EQ(RackSubFrame2dName, "21v1.1v");
  // A medium rack has no tier, so both grids and the plate offset stay as they were.
  EXPECT_EQ(tiers->grid, before.tiers);
  EXPECT_EQ(bracing->grid, before.bracing);
  EXPECT_EQ(AsrsPlateSideOffset, 0);
}

TEST_F(RackLoading, AHeavyDocumentFillsItsTierRowAndTheFootText) {
  // Tier 2 stands on tier 1, so its base needs this height: 100 + 150 + 2000 + 25 = 2275 in column
  // 11 below.
  Grid_SetText(tiers->grid, 1, 3, "2000");  // tier 1 as loaded before
  Grid_SetText(tiers->grid, 3, 1, "keep");
  pick(heavy());
  tier(2);
  Rack_LoadRackData();
  EXPECT_TRUE(scripted.ui.messages().empty());
  // A heavy rack takes its main frame from row 28, not from row 30 as a medium one does.
  EXPECT_EQ(RackMainFrame2dName, "350v12.5v");
  EXPECT_EQ(controls["编辑框_主架重量"], "350");
  // The last of the three values in cell (120,13); 7.5 is exact in a float, so equality is fair.
  EXPECT_EQ(AsrsPlateSideOffset, 7.5f);
  // Column 2 keeps the single depth of 1000. Columns 17 to 21 come from row 35 but not in its
  // order: column 21 holds cell (35,29), which precedes those of 19 and 20.
  const std::map<int, std::string> row2 = {
      {1, "2300"}, {2, "1000"}, {3, "2000"}, {4, "4"}, {5, "90"}, {6, "D:\\货架数据\\样板.HV"}, {7, "HV-7"},
      {8, "350"}, {9, "200"}, {10, "1500Δ1500Δ800"}, {11, "2275"}, {12, "350v12.5v"}, {13, "200v8v"},
      {14, ""}, {15, ""}, {16, kFoot}, {17, "120"}, {18, "1900"}, {19, "30"}, {20, "60"}, {21, "50"}};
  for (const auto& [column, text] : row2) EXPECT_EQ(tierText(2, column), text) << column;
  EXPECT_EQ(tierText(1, 1), "");  // rows 1 and 3 untouched
  EXPECT_EQ(tierText(3, 1), "keep");
  // Split on "/", the foot text has its ten fields.
  EXPECT_EQ(Text_Split(kFoot, "/").size(), 10u);
}

TEST_F(RackLoading, TheWidthDoublesUnlessTheDocumentSaysFalse) {
  struct Case {
    const char* flag;
    const char* width;
    const char* box;
  };
  // An empty flag doubles like 真, 750 to 1500. With 假 the text is passed on untouched, so 1000.0
  // keeps its decimal.
  for (const Case& c : {Case{"真", "1000", "2000"}, Case{"假", "1000.0", "1000.0"}, Case{"", "750", "1500"}}) {
    pick(heavy({{{10, 7}, c.flag}, {{3, 7}, c.width}}));
    Rack_LoadRackData();
    EXPECT_EQ(controls["编辑框_货架宽"], c.box) << c.flag;
    EXPECT_EQ(tierText(1, 2), c.width) << c.flag;  // the tier keeps the depth
    EXPECT_EQ(tierText(1, 11), "100");             // tier 1 sits on the screw height as typed
  }
}

TEST_F(RackLoading, ACustomerHeaderOf13FieldsLeavesTheBoxes) {
  // One field short of the 14 expected. The header is then passed over as a whole and not filled
  // in as far as it goes.
  pick(heavy({{{35, 203}, "a/b/c/d/e/f/g/h/i/j/k/l/m"}}));
  Rack_LoadRackData();
  EXPECT_EQ(controls["编辑框_客户名称"], "旧客户");
  EXPECT_EQ(controls["编辑框_合同编号"], "旧合同");
  // Counted and not indexed, since indexing would create the very entry that must be absent.
  EXPECT_EQ(controls.count("编辑框_交货日期"), 0u);
  EXPECT_EQ(controls["编辑框_货架名称"], "重型货架HV-7");
}

TEST_F(RackLoading, ANameOutsideTheClassesDoesNothingWithoutAMessage) {
  pick(heavy());
  const std::string realStored = controls["编辑框_三维文件"];
  struct Case {
    const char* picked;
    const char* file;  // the file that 编辑框_三维文件 names
  };
  // Both the picked name and the stored file need exactly one dot and an ending in the right case.
  // The last four cases spoil the ending or the dots in turn, and three of them leave the picked
  // name valid.
  const Case cases[] = {{"样.板.HV", "样.板.HV"}, {"样板.hv", "样板.hv"}, {"样板.HV", "样板.hv"},
                        {"样板.HV", "样板"},      {"样板.", "样板."},     {"样板.HV", "a.b.HV"}};
  for (const Case& c : cases) {
    pick(heavy(), c.file);
    // Set after pick, which would otherwise write its own name into this box.
    controls["文件框1"] = c.picked;
    const State before = state();
    Rack_LoadRackData();
    EXPECT_TRUE(state() == before) << c.picked << " " << c.file;
    EXPECT_TRUE(scripted.ui.messages().empty()) << c.picked;
  }
}

TEST_F(RackLoading, NoPickedFileOrAMissingDocumentIsSaid) {
  struct Case {
    std::string picked, stored, message;
  };
  // The first case fails on both boxes, and its message shows that the picked name is looked at
  // before the file.
  const Case cases[] = {{"", "x", "请先选择货架数据文件"},
                        {"样板.HV", Sys_FileToStoredPath(folder + "/无.HV"), "没有找到三维文件 ，请先选择三维文件！"},
                        {"样板.HV", "C:\\货架数据\\样板.HV", "没有找到三维文件 ，请先选择三维文件！"},
                        {"样板.HV", "", "没有找到三维文件 ，请先选择三维文件！"}};
  for (const Case& c : cases) {
    controls["文件框1"] = c.picked;
    controls["编辑框_三维文件"] = c.stored;
    const State before = state();
    // Messages add up over the passes, so the exact comparison below needs an empty record.
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Rack_LoadRackData();
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(state() == before);
  }
}

TEST_F(RackLoading, LayerRowsStandUpsideDownWithTheirElevations) {
  pick(heavy());
  Rack_LoadRackData();
  // Elevations add up from the screw height: 100 + 1500 = 1600, then 3100 and 3900. The grid is
  // filled from the bottom, titles last, and the highest layer carries no number.
  EXPECT_EQ(bracingRows(), (std::vector<std::string>{"|800|3900|一层|-", "2|1500|3100|一层|x",
                                                      "1|1500|1600|一层|-", "层号|层高|标高|库层|-"}));
  const std::vector<std::string> titles = {"层号", "层高", "标高", "库层", "", "柱抓高", "焊接上移", "柱抓下边", "柱抓上边"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(Grid_Text(bracing->grid, 3, c), titles[c]) << c;
  // Claw edges: elevation + shift, less the claw height.
  EXPECT_EQ(Grid_Text(bracing->grid, 2, 8), "1605");
  // For layer 1 the upper edge is 1600 + 5 = 1605 and the lower 1605 - 100 = 1505; for layer 2
  // they are 3106 and 3106 - 110 = 2996.
  EXPECT_EQ(Grid_Text(bracing->grid, 2, 7), "1505");
  EXPECT_EQ(Grid_Text(bracing->grid, 1, 8), "3106");
  EXPECT_EQ(Grid_Text(bracing->grid, 1, 7), "2996");
  EXPECT_EQ(Grid_EffectiveCellType(bracing->grid, 1, 4), GridCellType::CheckBox);
  EXPECT_EQ(Grid_ColumnWidth(bracing->grid, 0), 30);
  EXPECT_EQ(Grid_ColumnWidth(bracing->grid, 4), 30);
  EXPECT_EQ(Grid_CellStyle(bracing->grid, 0, 1).textColor, kRackNewRowColor);
}

TEST_F(RackLoading, TiersNumberOnAndALoadedTierIsReplacedInPlace) {
  pick(heavy());
  Rack_LoadRackData();
  controls["编辑框_层加"] = "2";
  tier(2);
  // Two layers, hence one claw height and one shift. They continue from the top of tier 1: 3900 +
  // 1000 = 4900, then 5400.
  pick(heavy({{{4, 25}, "1000Δ500"}, {{119, 14}, "90"}, {{120, 33}, "4"}}));
  Rack_LoadRackData();
  // Layer 2 gets a brace as the second numbered layer; layer 3 is the highest.
  EXPECT_EQ(bracingRows(), (std::vector<std::string>{"|500|5400|二层|-", "3|1000|4900|二层|x", "|800|3900|一层|-",
                                                      "2|1500|3100|一层|x", "1|1500|1600|一层|-",
                                                      "层号|层高|标高|库层|-"}));
  EXPECT_EQ(tierText(2, 11), "2275");  // 100 + 150 + tier 1's height 2000 + 25
  // Tier 1 again: three fresh rows where its rows stood, one set of them.
  tier(1);
  pick(heavy());
  // 编辑框_层加 still holds 2 here, yet the rows of tier 1 are numbered 1 and 2 as before.
  Rack_LoadRackData();
  EXPECT_EQ(bracingRows(), (std::vector<std::string>{"|500|5400|二层|-", "3|1000|4900|二层|x", "|800|3900|一层|-",
                                                      "2|1500|3100|一层|x", "1|1500|1600|一层|-",
                                                      "层号|层高|标高|库层|-"}));
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(RackLoading, ARefusedDocumentChangesNothing) {
  pick(heavy());
  // Without this load the states compared would be nearly empty, and a refusal that cleared
  // something could pass unnoticed.
  Rack_LoadRackData();  // a first load: grids and globals hold something
  ASSERT_TRUE(scripted.ui.messages().empty());
  const std::string path = folder + "/样板.HV";
  const std::string good = Test_ReadFile(path);
  std::string flipped = good;
  flipped[40] ^= 0x10;
  const std::string undeciphered = "无法读入货架数据文件：" + path + "\r\n口令不符或文件已损坏。";
  const std::string shortHead = "货架数据文件不完整：" + path + "\r\n";
  struct Case {
    const char* name;
    std::string bytes;  // written as they are; empty: the cells below through the writer
    Cells cells;
    int rows;
    std::string password, message;
  };
  // The first two cases put damaged bytes in place directly; the others go through the writer, so
  // their documents are well formed apart from the password, the row count or one list.
  const Case cases[] = {
      {"one byte flipped", flipped, {}, 0, "", undeciphered},
      {"cut", good.substr(0, good.size() / 2), {}, 0, "", undeciphered},
      {"another pass phrase", "", heavy(), kRackHeavyMinRows, "另一个口令", undeciphered},
      {"35 rows", "", kMedium, 35, "", shortHead + "只有 35 行，至少要 36 行。"},
      {"heavy, 120 rows", "", heavy(), 120, "", shortHead + "只有 120 行，至少要 121 行。"},
      {"short claws", "", heavy({{{119, 14}, "100"}}), kRackHeavyMinRows, "",
       shortHead + "柱抓高度(119,14) 只有 1 个值，至少要 2 个。"},
  };
  Cells changed = heavy({{{9, 7}, "新"}, {{28, 184}, "999"}});
  for (const Case& c : cases) {
    const std::string saved = DocumentPassword;
    // The other password holds for the writing alone. It is put back before the load, which then
    // meets a document it cannot decipher.
    if (!c.password.empty()) DocumentPassword = c.password;
    if (c.bytes.empty()) {
      EXPECT_EQ(Rack_WriteRackDocument(path, table(c.cells.empty() ? changed : c.cells, c.rows)), "");
    } else {
      ASSERT_TRUE(Sys_WriteFileAtomic(path, c.bytes));
    }
    DocumentPassword = saved;
    // Taken after the file is replaced. The boxes still name the same path from the first pick, so
    // only the content differs between cases.
    const State before = state();
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Rack_LoadRackData();
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_TRUE(state() == before) << c.name;
  }
}

TEST_F(RackLoading, TheTypedNumbersOfAHeavyLoadAreCheckedFirst) {
  pick(heavy());
  for (const char* box : {"编辑框_螺杆高度", "编辑框_层加"}) {
    // Both boxes are made good before one is spoiled, so each pass tests a single bad number.
    controls["编辑框_螺杆高度"] = "100";
    controls["编辑框_层加"] = "1";
    controls[box] = "12,5";
    const State before = state();
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Rack_LoadRackData();
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kTextBadNumberMessage}) << box;
    EXPECT_TRUE(state() == before) << box;
  }
  // An empty screw height counts as 0 and tier 1 takes the text as it is.
  controls["编辑框_螺杆高度"] = "";
  controls["编辑框_层加"] = "1";
  scripted.ui.events.clear();
  // No answer is queued, since this load is expected to show no message.
  Rack_LoadRackData();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(tierText(1, 11), "");
  // With a screw height of 0 the first layer's elevation is its own height, 0 + 1500.
  EXPECT_EQ(Grid_Text(bracing->grid, 2, 2), "1500");
}

TEST_F(RackLoading, BothSampleDocumentsOfTheRunFolderLoadWithoutAMessage) {
  const std::string samples = Test_BuiltRunFolder() + "/货架数据";
  struct Case {
    const char* name;
    const char* type;
    const char* main;
  };
  // The heavy sample comes last, so the checks after the loop see its tier row, its plate offset
  // and its layers; the medium one leaves all three alone.
  for (const Case& c : {Case{"中型货架样板.mdrk", "中型货架", "42.6v3.8v"}, Case{"重型货架样板.HV", "重型货架", "96.5v8.2v"}}) {
    controls["文件框1"] = c.name;
    controls["目录框1"] = samples;
    controls["编辑框_三维文件"] = Sys_FileToStoredPath(samples + "/" + c.name);
    Rack_LoadRackData();
    EXPECT_TRUE(scripted.ui.messages().empty()) << c.name;
    EXPECT_EQ(RackTypeName, c.type);
    EXPECT_EQ(RackMainFrame2dName, c.main);
  }
  EXPECT_EQ(tierText(1, 1), "2700");
  EXPECT_EQ(AsrsPlateSideOffset, 4.5f);
  // Three layer rows above the title row, which was the only row at the start.
  EXPECT_EQ(Grid_RowCount(bracing->grid), 4);
}

}  // namespace
