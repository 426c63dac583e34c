// The tier tools 画立库主架 and 画立库副架 on a real object database: the tier grid of
// the panel, the clicked point and the rows they write, read back column by column.
#include <gtest/gtest.h>

#include <map>

#include "editor/editor_state.h"
#include "highbay/highbay_fixture.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"
#include "support/support.h"

namespace {

using Columns = HighbayColumns;

struct HighbayTierTools : HighbayFixture {
  ScriptedUiScope ui;
  std::unique_ptr<HighbayTierGridPanel> panel;
  void SetUp() override {
    HighbayFixture::SetUp();
    panel = std::make_unique<HighbayTierGridPanel>();
    EditorInsertPoint = {1500.5, -2200, 0};
  }
  void TearDown() override {
    DocToolPanelWindow = {};
    EditorInsertPoint = {};
    panel.reset();
    HighbayFixture::TearDown();
  }
  // Tier n of a rack document: 2700 clear, 1000 deep, upright 90, base elevation z.
  void fillTier(int n, double z) {
    const std::map<int, std::string> cells = {
        {1, "2700"}, {2, "1000"}, {3, "2000"}, {5, "90"}, {6, "货架数据\\重型货架样板.HV"}, {7, "HV-" + std::to_string(n)},
        {11, Text_FromDouble(z)}, {12, "350v12.5v"}, {13, "200v8v"}};
    for (const auto& [c, text] : cells) panel->set(n, c, text);
  }
  static std::vector<Columns> rows() {
    std::vector<Columns> all;
    ObjectTable_Open();
    std::vector<std::int64_t> ids;
    for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) ids.push_back(ObjectTable_CurrentId());
    for (std::int64_t id : ids) all.push_back(Highbay_ReadRow(id));
    return all;
  }
};

struct Tool {
  const char* name;
  void (*place)();
  const char* frame;
  const char* length;
  const char* cost;
};
constexpr Tool kTools[] = {{"主架", Asrs_PlaceMainFrameTiers, "主架", "2880", "350v12.5v"},
                           {"副架", Asrs_PlaceSubFrameTiers, "副架", "2790", "200v8v"}};

// Rows 1 and 3 filled: two frames at the point, tier 1 shown, tier 3 hidden, blue
// although the catalogue's colour is red, 立库否 "真" and the goods "否".
TEST_F(HighbayTierTools, EveryFilledTierGetsAFrameAtThePoint) {
  fillTier(1, 150);
  fillTier(3, 4350);
  for (const Tool& tool : kTools) {
    SCOPED_TRACE(tool.name);
    ASSERT_TRUE(ObjectTable_Open());
    while (ObjectTable_RowCount() > 0) {
      ObjectTable_First();
      ObjectTable_Delete();
    }
    tool.place();
    const std::vector<Columns> written = rows();
    ASSERT_EQ(written.size(), 2u);
    const struct {
      int tier;
      const char* z;
      const char* 隐藏;
    } tiers[] = {{1, "150", "假"}, {3, "4350", "真"}};
    for (std::size_t i = 0; i < 2; ++i) {
      const Columns& row = written[i];
      const std::string group = "立库" + std::to_string(tiers[i].tier) + "层" + tool.frame;
      EXPECT_EQ(row.at("物体名称"), tool.frame);
      EXPECT_EQ(row.at("物体长度"), tool.length);
      EXPECT_EQ(row.at("物体宽度"), "1000");
      EXPECT_EQ(row.at("物体高度"), "2000");
      EXPECT_EQ(row.at("物体坐标X"), "1500.5");
      EXPECT_EQ(row.at("物体坐标Y"), "-2200");
      EXPECT_EQ(row.at("物体坐标Z"), tiers[i].z);
      EXPECT_EQ(row.at("Z角度"), "0");
      EXPECT_EQ(row.at("隐藏"), tiers[i].隐藏);
      EXPECT_EQ(row.at("群组"), group);
      EXPECT_EQ(row.at("货架名称"), group);
      EXPECT_EQ(row.at("立库否"), "真");
      EXPECT_EQ(row.at("货物"), "否");
      EXPECT_EQ(row.at("物体颜色"), "16711680");
      EXPECT_EQ(row.at("物体颜色R"), "0");
      EXPECT_EQ(row.at("物体颜色B"), "1");
      EXPECT_EQ(row.at("公用"), "90");
      EXPECT_EQ(row.at("绘图名称二维"), tool.cost);
      EXPECT_EQ(row.at("绘图名称三维"), "HV-" + std::to_string(tiers[i].tier));
      EXPECT_EQ(row.at("三维文件名"), "货架数据\\重型货架样板.HV");
    }
  }
  EXPECT_TRUE(ui.ui.messages().empty());
}

// Row 1 with a depth but no clear length: no message, no tier 1 frame, tiers 2 and 3
// placed (tier 2 hidden, being above the first).
TEST_F(HighbayTierTools, ATierWithoutItsLengthIsSkipped) {
  fillTier(2, 2150);
  fillTier(3, 4350);
  panel->set(1, 2, "1000");
  Asrs_PlaceSubFrameTiers();
  const std::vector<Columns> written = rows();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].at("群组"), "立库2层副架");
  EXPECT_EQ(written[0].at("隐藏"), "真");
  EXPECT_EQ(written[1].at("群组"), "立库3层副架");
  EXPECT_TRUE(ui.ui.messages().empty());
}

// No depth in row 1 means no rack data: the message, and nothing written for either tool.
TEST_F(HighbayTierTools, WithoutRackDataTheToolsWriteNothing) {
  fillTier(1, 150);
  fillTier(2, 2150);
  fillTier(3, 4350);
  panel->set(1, 2, "");
  for (const Tool& tool : kTools) {
    ui.ui.answerMessage(UiAnswer::Ok);
    tool.place();
    EXPECT_EQ(rows().size(), 0u) << tool.name;
    ASSERT_FALSE(ui.ui.messages().empty());
    EXPECT_EQ(ui.ui.messages().back(), "没有货架三维文件数据，请先读入货架数据");
  }
  EXPECT_EQ(ui.ui.messages().size(), 2u);
}

// The sub frame row of the writer, column by column: one upright width longer than the
// bay; an empty high-bay flag leaves 立库否 at the new row's default.
TEST_F(HighbayTierTools, TheSubFrameRowColumnByColumn) {
  Columns expected = Highbay_DefaultRow();
  fillTier(2, 2150);
  Asrs_ReadModelParams();
  const Columns written = {{"物体名称", "副架"},       {"货物", "圆柱"},         {"物体长度", "2790"},
                           {"物体宽度", "1000"},       {"物体高度", "2000"},     {"X角度", "0"},
                           {"Y角度", "0"},             {"Z角度", "90"},          {"线型", "111"},
                           {"线型拉伸", "1"},          {"线宽", "1"},            {"群组", "立库2层副架"},
                           {"锁定", "假"},             {"隐藏", "假"},           {"框线", "真"},
                           {"面域", "假"},             {"物体坐标X", "1200"},    {"物体坐标Y", "-350.5"},
                           {"物体坐标Z", "2150"},      {"公用", "90"},           {"物体颜色", "16711680"},
                           {"物体颜色R", "0"},         {"物体颜色G", "0"},       {"物体颜色B", "1"},
                           {"货架名称", "立库2层副架"}, {"三维文件名", "货架数据\\重型货架样板.HV"},
                           {"绘图名称三维", "HV-2"},   {"绘图名称二维", "200v8v"}};
  for (const auto& [k, v] : written) expected[k] = v;
  AsrsPart_AddSubFrameTier(1200, -350.5, 90, "1", "", 1, 2, "圆柱", 2);
  Columns got = Highbay_ReadRow(ObjectTable_CurrentId());
  expected.erase("ID");
  got.erase("ID");
  EXPECT_EQ(got, expected);
}

}  // namespace
