// CAD 导入 under offscreen Qt: the coordinate grid of the tool panel, a real keyed
// object table, the scripted user interface.
#include <gtest/gtest.h>

#include <QProgressBar>

#include <map>
#include <string>
#include <vector>

#include "document/main_window.h"
#include "editor/move_copy.h"
#include "panel/panel_controls.h"
#include "query_fixture.h"
#include "support/object_table_fixture.h"
#include "support/support.h"

namespace {

// A "#"-joined component comment: envelope, model record of 25 values (the given
// ones, the rest 0), cost list, drawing number and further fields up to `fields`.
std::string componentComment(const std::string& name, std::map<int, std::string> values, int fields = 6,
                             int valueCount = 25) {
  // Every value is followed by "/", so value i is the i-th field of the record, counted from 1. A
  // smaller valueCount makes a record that is too short.
  std::string record;
  for (int i = 1; i <= valueCount; ++i) record += (values.count(i) ? values[i] : "0") + "/";
  // Split at "#", the envelope is field 0 and the record field 1. The loop adds the rest up to the
  // asked count: 6 ends with 参数, 5 with 头. The array has five entries, so fields may be at most 7.
  std::string c = "组件," + name + ",#" + record;
  const char* rest[] = {"1v2v3v4v5v6v7v8v9v", "图号-1", "头", "参数", "尾"};
  for (int f = 2; f < fields; ++f) c += "#" + std::string(rest[f - 2]);
  return c;
}
// A guardrail with elevation 1000, height 1200 and the given rail count.
std::string railComment(const std::string& name, const std::string& rails = "3") {
  // Value 7 is the elevation, 24 the height and 25 the rail count. The rails stand 1200 / 3 = 400
  // apart, so the first lies at 1000 + 400 = 1400 and a second at the same point at 1800.
  return componentComment(name, {{1, "50"}, {2, "40"}, {3, "2000"}, {7, "1000"}, {24, "1200"}, {25, rails}});
}
// Stairs have another layout: the sizes after the first "#" are separated by commas, and the
// record, the drawing text and the drawing number follow as fields of their own.
std::string stairsComment() { return "楼梯,楼梯_3,#3000,1200,2800,#楼梯记录#1v2v#图号-S#"; }

struct GridRow {
  std::string name, x, y, z, rotation, comment;
};

// Every test works on a database file of its own and on the panel of QueryFixture. The import
// reads the grid filled by fill() or by a query, and the results are read back from the table.
struct BlockImport : QueryFixture {
  std::string path;
  ScriptedUiScope scripted;
  std::string customName;  // 编辑框_自定名称 of the component page

  BlockImport() {
    static int n = 0;
    path = Sys_TempFolder() + "/import" + std::to_string(++n) + ".vrldb";
    ObjectStore_CreateFile(path);
    EXPECT_TRUE(Db_Open(数据库连接, path, kTestPassword)) << 数据库连接.lastError;
    EXPECT_TRUE(ObjectTable_Open());
    // Only the group number box is replaced, by customName; any other control is still read from
    // the real panel. The function holds this fixture's address, so the destructor has to clear
    // it.
    DocToolPanelWindow.controlText = [this](std::string_view control) {
      return control == kImportGroupNumberBox ? customName : Panel_ControlText(control);
    };
  }
  ~BlockImport() override {
    // Disarmed here too, since a failed ASSERT leaves a test before its own reset and the next
    // test would then meet the write failure.
    Db_TestFailNthWrite(0);
    DocToolPanelWindow = {};
    Doc_CloseDatabase();
  }

  void fill(const std::vector<GridRow>& rows) {
    Grid& g = grid(kQueryCoordinateGrid);
    // Row 0 holds the titles, so the data starts at row 1 and one row more is needed.
    Grid_SetRowCount(g, static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      const std::string cells[] = {std::to_string(r), rows[i].name, rows[i].x,      rows[i].y,
                                   rows[i].z,         rows[i].rotation, rows[i].comment};
      for (int c = 0; c < 7; ++c) Grid_SetText(g, r, c, cells[c]);
    }
  }
  void import() { click(kImportButton); }
  // One column of every row of 物体库, in ID order, as text.
  std::vector<std::string> column(const std::string& name) {
    std::vector<std::string> out;
    // Reading a column moves the table's current row to the end. A test that reads single columns
    // afterwards has to open the table again.
    for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next()) out.push_back(ObjectTable_TestColumnText(name));
    return out;
  }
  std::size_t rowCount() {
    ObjectTable_Open();
    return ObjectTable_RowCount();
  }
};

// ---- The dispatch and the pre-pass ----------------------------------------------------------------
TEST_F(BlockImport, RecognisesTheRowsAndSpreadsStackedRails) {
  struct Case {
    const char* what;
    std::vector<GridRow> rows;
    std::vector<std::string> names, z, number;  // objects; column 0 afterwards
  };
  const std::string rail = railComment("护栏_3");
  // Rails are stacked per name and point: the rod shares the rail's point and comment but starts
  // again at 1400. The cover plate and the rib give no object and are still not reported as
  // unwritten. An upright's number cell turns into 真, while the other kinds keep theirs.
  const Case cases[] = {
      {"two rails at one point", {{"护栏_3", "5", "6", "0", "0", rail}, {"护栏_3", "5", "6", "0", "0", rail}},
       {"护栏", "护栏"}, {"1400", "1800"}, {"1", "2"}},
      {"one rail alone", {{"护栏_3", "5", "6", "0", "0", rail}}, {"护栏"}, {"1400"}, {"1"}},
      {"a rail and a rod at one point",
       {{"护栏_3", "5", "6", "0", "0", rail}, {"连接杆_1", "5", "6", "0", "0", railComment("连接杆_1")}},
       {"护栏", "连接杆"}, {"1400", "1400"}, {"1", "2"}},
      {"a cover plate without #", {{"钢扣板_1", "0", "0", "0", "0", "单一部件,钢扣板_1,1,2"}}, {}, {}, {"1"}},
      {"stairs", {{"楼梯_3", "0", "0", "300", "0", stairsComment()}}, {"楼梯"}, {"300"}, {"1"}},
      {"an upright", {{"立柱_1", "0", "0", "0", "0", componentComment("立柱_1", {{7, "20"}})}}, {"立柱"}, {"20"},
       {"真"}},
      {"a rib", {{"底筋_1", "0", "0", "0", "0", componentComment("底筋_1", {})}}, {}, {}, {"1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The columns are read over the whole table, so the objects of the previous case must go
    // first.
    ObjectTable_RunSql("DELETE FROM 物体库");
    fill(c.rows);
    import();
    EXPECT_EQ(column("物体名称"), c.names);
    EXPECT_EQ(column("物体坐标Z"), c.z);
    std::vector<std::string> number;
    for (const auto& row : rows(kQueryCoordinateGrid, {0})) number.push_back(row[0]);
    EXPECT_EQ(number, c.number);
    EXPECT_TRUE(scripted.ui.messages().empty());
    EXPECT_EQ(scripted.ui.balloons().back(), kImportDoneTip);
    auto* bar = find<QProgressBar>(kImportProgressBar);
    EXPECT_TRUE(bar->isHidden());
    // The bar has four steps per grid row, 8 for two rails. It must reach the end also when a row
    // creates nothing.
    EXPECT_EQ(bar->maximum(), 4 * static_cast<int>(c.rows.size()));
    EXPECT_EQ(bar->value(), bar->maximum());
  }
}

TEST_F(BlockImport, RowsDeletedFromTheGridAreNotImported) {
  fill({{"立柱_1", "0", "0", "0", "0", componentComment("立柱_1", {})},
        {"横梁_2", "0", "0", "0", "0", componentComment("横梁_2", {})}});
  // The button works on the current cell's row, so row 1, the upright, is chosen first and only
  // the beam is left to import.
  Grid_SetCurrentCell(grid(kQueryCoordinateGrid), 1, 1);
  click("按钮8");
  import();
  EXPECT_EQ(column("物体名称"), (std::vector<std::string>{"横梁"}));
}

// ---- The creators ------------------------------------------------------------------------------------
TEST_F(BlockImport, CreatorsWriteTheirColumnsAndLeaveTheOthersAtTheDefaults) {
  // The table's defaults, from a row appended raw.
  ASSERT_TRUE(ObjectTable_AddRow());
  // The row is saved and the table opened again before reading, so the values are those the
  // database filled in.
  ObjectTable_Update();
  ObjectTable_Open();
  std::map<std::string, std::string> defaults;
  for (const std::string& name : Db_ColumnNames(记录集)) defaults[name] = ObjectTable_TestColumnText(name);
  ObjectTable_RunSql("DELETE FROM 物体库");
  // Values that the cases below share. A case's own list is laid over them, as the main frame does
  // with 框架 for 绘图名称三维.
  const std::map<std::string, std::string> common = {
      {"X角度", "0"}, {"Y角度", "0"}, {"线型", "111"}, {"线型拉伸", "1"}, {"线宽", "1"},
      {"锁定", "假"}, {"隐藏", "假"}, {"框线", "真"}, {"面域", "假"}, {"绘图名称三维", "长方体"}};
  // Counted from 1, the comma fields 5 to 7 are length, width and height, 9 goes to 公用, 10 to
  // 绘图名称三维 and 12 to 三维文件名. Fields 3 and 4 each get one more "v" and are joined: "1000vv200vv".
  const std::string frame = "组合产品,A1,1000v,200v,2300,1000,4500,8,9.5,框架,11,三维-12";
  const std::string beam =
      componentComment("矩形横梁_2", {{1, "50"}, {2, "100"}, {3, "2700"}, {7, "1500"}, {11, "255"}});
  // Sixteen values, of which four matter here: the 8th is the X angle, the 13th the section, the
  // 15th the group number and the 16th goes to 绘图名称三维.
  const auto bracing = [](const char* section) -> std::string {
    std::string values;
    for (int i = 1; i <= 16; ++i) values += (i == 13 ? std::string(section) : i == 15 ? "型式" : i == 16 ? "C柱" : i == 8 ? "30" : "0") + "/";
    return "平台,柱间支撑_1,#" + values + "#参数#1v2v#";
  };
  // The 7th value, 200, becomes the elevation, the 11th the colour and the 12th the drawing
  // number.
  const std::string platformUpright = "平台,平台立柱_4,#100/100/3000/0/0/0/200/0/0/0/255/P-12/空/#参数#1v2v#";
  struct Case {
    const char* what;
    GridRow row;
    std::string box;  // 编辑框_自定名称
    std::map<std::string, std::string> written;
  };
  // The beam's Z comes from value 7 of its record, 1500, though its grid cell says 0. The beam
  // keeps its angle of 90; the stairs store angle 0 and turn their sizes instead, 3000 by 1200
  // becoming length 1200 and width 3000.
  const std::vector<Case> cases = {
      {"a beam rotated 90", {"矩形横梁_2", "1000", "2000", "0", "90", beam}, "",
       {{"物体名称", "矩形横梁"}, {"群组", "矩形横梁"}, {"物体长度", "2700"}, {"物体宽度", "50"},
        {"物体高度", "100"}, {"物体坐标X", "1000"}, {"物体坐标Y", "2000"}, {"物体坐标Z", "1500"}, {"Z角度", "90"},
        {"物体颜色", "255"}, {"物体颜色R", "1"}, {"物体颜色G", "0"}, {"物体颜色B", "0"},
        {"三维文件名", Text_Split(beam, "#")[1]}, {"绘图名称二维", "1v2v3v4v5v6v7v8v9v"}, {"图号", "图号-1"}}},
      {"the main frame", {"主架A1", "10", "20", "30", "0", frame}, "",
       {{"物体名称", "主架"}, {"群组", "主架"}, {"物体长度", "2300"}, {"物体宽度", "1000"}, {"物体高度", "4500"},
        {"物体坐标X", "10"}, {"物体坐标Y", "20"}, {"物体坐标Z", "30"}, {"Z角度", "0"}, {"物体颜色", "16711680"},
        {"物体颜色R", "0"}, {"物体颜色G", "0"}, {"物体颜色B", "1"}, {"三维文件名", "三维-12"},
        {"绘图名称二维", "1000vv200vv"}, {"公用", "9.5"}, {"货架名称", "A1"}, {"绘图名称三维", "框架"}}},
      {"stairs rotated 90", {"楼梯_3", "0", "0", "300", "90", stairsComment()}, "",
       {{"物体名称", "楼梯"}, {"群组", "楼梯"}, {"物体长度", "1200"}, {"物体宽度", "3000"}, {"物体高度", "2800"},
        {"物体坐标X", "0"}, {"物体坐标Y", "0"}, {"物体坐标Z", "300"}, {"Z角度", "0"}, {"物体颜色", "33023"},
        {"物体颜色R", "0"}, {"物体颜色G", "1"}, {"物体颜色B", "0"}, {"三维文件名", "楼梯记录"},
        {"绘图名称二维", "1v2v"}, {"图号", "图号-S"}}},
      {"a flat-bar bracing", {"柱间支撑_1", "0", "0", "0", "0", bracing("扁铁")}, "",
       {{"物体名称", "柱间支撑"}, {"群组", "柱间支撑"}, {"物体长度", "0"}, {"物体宽度", "0"}, {"物体高度", "0"},
        {"物体坐标X", "0"}, {"物体坐标Y", "0"}, {"物体坐标Z", "0"}, {"Z角度", "0"}, {"X角度", "30"},
        {"物体颜色", "0"}, {"物体颜色R", "0"}, {"物体颜色G", "0"}, {"物体颜色B", "0"}, {"三维文件名", "参数"},
        {"绘图名称二维", "1v2v"}, {"图号", "0"}, {"公用", "0"}, {"组编号", "型式"}, {"绘图名称三维", "C柱"}}},
      {"a platform upright", {"平台立柱_4", "0", "0", "0", "0", platformUpright}, "",
       {{"物体名称", "平台立柱"}, {"群组", "平台立柱"}, {"物体长度", "100"}, {"物体宽度", "100"},
        {"物体高度", "3000"}, {"物体坐标X", "0"}, {"物体坐标Y", "0"}, {"物体坐标Z", "200"}, {"Z角度", "0"},
        {"物体颜色", "255"}, {"物体颜色R", "1"}, {"物体颜色G", "0"}, {"物体颜色B", "0"}, {"三维文件名", "参数"},
        {"绘图名称二维", "1v2v"}, {"图号", "P-12"}, {"公用", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectTable_RunSql("DELETE FROM 物体库");
    customName = c.box;
    fill({c.row});
    import();
    // The column reads below take the current row, so there must be exactly one object or the
    // comparison says nothing.
    ASSERT_EQ(rowCount(), 1u);
    ObjectTable_Open();
    std::map<std::string, std::string> expected = common;
    for (const auto& [k, v] : c.written) expected[k] = v;
    // The loop goes over all columns of the table, not just the expected ones: a creator that
    // writes a column it should leave alone fails here. ID is left out because it differs from row
    // to row.
    for (const auto& [name, value] : defaults) {
      if (name == "ID") continue;
      const auto w = expected.find(name);
      EXPECT_EQ(ObjectTable_TestColumnText(name), w == expected.end() ? value : w->second) << name;
    }
  }
}

TEST_F(BlockImport, AngleSteelBracingIsShared) {
  // The 13th value, 角铁, is what sets 公用 to 1; the same bracing with 扁铁 stores 0 above.
  const std::string angle = "平台,柱间支撑_1,#0/0/0/0/0/0/0/0/0/0/0/0/角铁/0/0/0/#参数#1v#";
  fill({{"柱间支撑_1", "0", "0", "0", "0", angle}});
  import();
  EXPECT_EQ(column("公用"), (std::vector<std::string>{"1"}));
}

TEST_F(BlockImport, TheUprightOfARackCarriesItsSectionIndex) {
  // For this upright value 25 is the section index and goes to 公用 as it is, whereas for a rail the
  // same place holds the rail count.
  fill({{"立柱_4", "0", "0", "0", "0", componentComment("立柱_4", {{1, "90"}, {25, "3"}})}});
  import();
  EXPECT_EQ(column("公用"), (std::vector<std::string>{"3"}));
  EXPECT_EQ(column("物体长度"), (std::vector<std::string>{"90"}));
}

TEST_F(BlockImport, FiveHashFieldsTakeTheGroupNumberFromTheEditBox) {
  customName = "A-12";
  // The box is filled for both rows, yet only the comment with five fields takes its text; the one
  // with six leaves the group number empty.
  fill({{"横梁_1", "0", "0", "0", "0", componentComment("横梁_1", {}, 5)},
        {"横梁_2", "0", "0", "0", "0", componentComment("横梁_2", {}, 6)}});
  import();
  EXPECT_EQ(column("组编号"), (std::vector<std::string>{"A-12", ""}));
}

// ---- Faults mended ---------------------------------------------------------------------------------------
TEST_F(BlockImport, ASecondClickImportsTheSameElevations) {
  const std::string rail = railComment("护栏_3");
  fill({{"护栏_3", "5", "6", "0", "0", rail}, {"护栏_3", "5", "6", "0", "0", rail}});
  import();
  import();
  // The second click appends two more rows. Were the spread elevations written back to the grid,
  // it would start from 1400 instead of 1000, so the comments in column 6 must still be the
  // original ones.
  EXPECT_EQ(column("物体坐标Z"), (std::vector<std::string>{"1400", "1800", "1400", "1800"}));
  EXPECT_EQ(rows(kQueryCoordinateGrid, {6}), (Rows{{rail}, {rail}}));
}

TEST_F(BlockImport, CoordinatesAreKeptApartFromTheName) {
  const std::string rail = railComment("护栏_3");
  // Without a separator both points read "15002500". Such a key would take the rails for a stack
  // and lift the second to 1800.
  fill({{"护栏_3", "1500", "2500", "0", "0", rail}, {"护栏_3", "15002", "500", "0", "0", rail}});
  import();
  EXPECT_EQ(column("物体坐标Z"), (std::vector<std::string>{"1400", "1400"}));
}

TEST_F(BlockImport, TheImportIsItsOwnUndoStep) {
  // The step is opened before the earlier edit, so both would fall under one rollback if the
  // import did not begin a step of its own.
  Editor_BeginUndoStep();
  ObjectTable_TestAddRow({{"物体名称", "矩形"}});  // the previous edit
  fill({{"横梁_1", "0", "0", "0", "0", componentComment("横梁_1", {})}});
  import();
  ObjectTable_RollbackTransaction();  // Ctrl+Z
  EXPECT_EQ(column("物体名称"), (std::vector<std::string>{"矩形"}));
}

TEST_F(BlockImport, ARailCountThatIsNoWholeNumberKeepsTheStoredElevation) {
  // A word, zero, a fraction and a negative number: none can divide the height into rails, so
  // value 7 of the record, 1000, stays as the elevation.
  for (const char* rails : {"双梁", "0", "2.5", "-1"}) {
    SCOPED_TRACE(rails);
    ObjectTable_RunSql("DELETE FROM 物体库");
    fill({{"防撞护栏_1", "0", "0", "0", "0", railComment("防撞护栏_1", rails)}});
    import();
    EXPECT_EQ(column("物体坐标Z"), (std::vector<std::string>{"1000"}));
  }
  // A record too short to hold the rail values comes back unchanged, whatever the rail's position.
  EXPECT_EQ(Import_SpreadRail("组件,护栏_1,#1/2/3/", 1), "组件,护栏_1,#1/2/3/");
}

TEST_F(BlockImport, ARowPassingTwoTestsIsOneObject) {
  // The name holds both 扣板 and 角钢. However many kinds a name fits, one grid row must give one
  // table row.
  fill({{"扣板角钢_1", "0", "0", "0", "0", componentComment("扣板角钢_1", {})}});
  import();
  EXPECT_EQ(column("物体名称"), (std::vector<std::string>{"扣板角钢"}));
}

TEST_F(BlockImport, AShortCommentIsSkippedAndCounted) {
  // The first record has 10 values instead of 25, and the stairs have two sizes instead of three.
  // Each is left out and counted, and the good row after them is still written.
  fill({{"横梁_1", "0", "0", "0", "0", componentComment("横梁_1", {}, 6, 10)},
        {"楼梯_1", "0", "0", "0", "0", "楼梯,楼梯_1,#3000,1200#记录"},
        {"横梁_2", "0", "0", "0", "0", componentComment("横梁_2", {})}});
  import();
  EXPECT_EQ(column("物体名称"), (std::vector<std::string>{"横梁"}));
  EXPECT_EQ(scripted.ui.balloons().back(), "写入完毕!（2行未写入）");
}

TEST_F(BlockImport, AWallIsReadAsAComponent) {
  // Same field order as the other components; what differs is 面域, which is 真 here and 假 in the
  // cases above.
  const std::string wall = componentComment("墙体_1", {{1, "4000"}, {2, "200"}, {3, "3000"}, {7, "0"}});
  fill({{"墙体_1", "0", "0", "0", "0", wall}});
  import();
  EXPECT_EQ(column("三维文件名"), (std::vector<std::string>{Text_Split(wall, "#")[1]}));
  EXPECT_EQ(column("绘图名称二维"), (std::vector<std::string>{"1v2v3v4v5v6v7v8v9v"}));
  EXPECT_EQ(column("图号"), (std::vector<std::string>{"图号-1"}));
  EXPECT_EQ(column("物体长度"), (std::vector<std::string>{"4000"}));
  EXPECT_EQ(column("面域"), (std::vector<std::string>{"真"}));
}

TEST_F(BlockImport, AFailedWriteLeavesTheTableAsItWas) {
  ObjectTable_TestAddRow({{"物体名称", "矩形"}});
  ObjectTable_Update();
  // Committed before the import, so that undoing a failed import cannot take this row with it. The
  // digest is taken after that and stands for the state to return to.
  ObjectTable_CommitTransaction();
  ObjectTable_Open();
  const std::uint64_t before = Db_TableDigest(记录集);
  fill({{"横梁_1", "0", "0", "0", "0", componentComment("横梁_1", {})},
        {"立柱_1", "0", "0", "0", "0", componentComment("立柱_1", {})}});
  // Each row is saved as it is written: two rows, two writes.
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    // The failure is told in a message, and the scripted interface needs an answer ready for each
    // one.
    scripted.ui.answerMessage(UiAnswer::Ok);
    // With n = 2 the first row is already written when the failure comes, so an equal digest shows
    // that the import takes back its finished rows too.
    Db_TestFailNthWrite(n);
    import();
    Db_TestFailNthWrite(0);
    ASSERT_FALSE(scripted.ui.messages().empty());
    EXPECT_EQ(scripted.ui.messages().back(), kImportWriteFailedMessage);
    ObjectTable_Open();
    EXPECT_EQ(Db_TableDigest(记录集), before);
    EXPECT_TRUE(find<QWidget>(kImportProgressBar)->isHidden());
  }
  // Two rows make two writes, so the third is never reached and the import succeeds: one earlier
  // row and two new ones are 3.
  Db_TestFailNthWrite(3);
  import();
  Db_TestFailNthWrite(0);
  EXPECT_EQ(rowCount(), 3u);
  EXPECT_EQ(scripted.ui.balloons().back(), kImportDoneTip);
}

// ---- From the drawing ---------------------------------------------------------------------------------------
TEST_F(BlockImport, QueriedReferencesBecomeOneRowEach) {
  define("矩形横梁_2", componentComment("矩形横梁_2", {{3, "2700"}, {7, "1500"}}));
  define("立柱_1", componentComment("立柱_1", {{3, "3000"}}));
  pick({insert("矩形横梁_2", 1000, 2000), insert("矩形横梁_2", 1000, 3000), insert("立柱_1", 0, 0)});
  // The import reads the coordinate grid and not the drawing, so the query has to run first.
  click("按钮_查询");
  import();
  EXPECT_EQ(column("物体名称"), (std::vector<std::string>{"矩形横梁", "矩形横梁", "立柱"}));
  // Two references to one definition share its comment, but each keeps its own insertion point.
  EXPECT_EQ(column("物体坐标Y"), (std::vector<std::string>{"2000", "3000", "0"}));
}

}  // namespace
