// The property page 属性: a row's show, the selection and group lists, the sums.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "document/object_table.h"
#include "document/selection.h"
#include "panel_fixture.h"
#include "port/grid/grid.h"

namespace {

struct PropertyPage : PropertyPanelFixture {
  // Saves the rows, rebuilds the selection arrays and loads the panel.
  void load() {
    ASSERT_TRUE(ObjectTable_Update());
    Selection_Rebuild();
    Panel_Load();
    // In a helper an ASSERT ends the helper and not the test, so a panel that failed to load is
    // reported here and the test body still runs on.
    ASSERT_TRUE(Panel_IsLoaded());
  }
  std::string text(const char* control) { return Panel_ControlText(control); }
  // isHidden tells whether the control itself was hidden. isVisible would also be false while the
  // window around it isn't on screen, as can be the case in a test.
  bool shown(const char* control) {
    QWidget* w = PanelControls.window->findChild<QWidget*>(QString::fromUtf8(control));
    EXPECT_NE(w, nullptr) << control;
    return w && !w->isHidden();
  }
  GridView* grid(const char* name) {
    GridView* view = Panel_GridView(name);
    EXPECT_NE(view, nullptr) << name;
    return view;
  }
  // Row 0 holds the captions, so the texts start at row 1 and an empty list gives an empty vector.
  std::vector<std::string> column(GridView* view, int c) {
    std::vector<std::string> texts;
    for (int r = 1; r < Grid_RowCount(view->grid); ++r) texts.push_back(Grid_Text(view->grid, r, c));
    return texts;
  }
};

// The first five fields fill the size and supplement boxes and the last one, 2, the 受粉 box.
const char* const kPricedParams = "1200/300/1.5/0.25/0.1/0.8/0.2/0.3/0.05/6000/1.2/0.5/0/含税/13/10/2/";
// Nine parts, each ended by "v", so the last "v" opens no tenth. Part one is the weight, 4.5, and
// part two the area, 0.9.
const char* const kPricedCosts = "4.5v0.9v2.1v0.3v0.4v30v3.9v33.9v3v";

TEST_F(PropertyPage, NothingSelectedTurnsToTheModelsPage) {
  add("墙体");
  load();
  EXPECT_EQ(page(), PanelPageModels);
}

TEST_F(PropertyPage, TheFirstSelectedRowFillsThePage) {
  const std::int64_t id = add("墙体", {{"选中", true},        {"数量", 0},          {"图号", "D-7"},
                                       {"组编号", "北墙"},     {"物体长度", 2500.5f}, {"物体宽度", 240.f},
                                       {"物体高度", 3000.f},   {"物体坐标X", 1234.567}, {"物体坐标Y", -8.004},
                                       {"物体坐标Z", 12.3456}, {"X角度", 1.5},        {"Z角度", 350.0},
                                       {"线宽", 0.5f},         {"群组", "G1"},        {"物体颜色", 33023},
                                       {"锁定", false},        {"隐藏", true},        {"面域", true}});
  load();
  EXPECT_EQ(page(), PanelPageProperties);
  EXPECT_EQ(SelectionIds.front(), id);
  // A stored quantity of 0 shows as 1. X and Y are rounded to two places, 1234.567 to 1234.57 and
  // -8.004 to -8, while 层次 shows Z in full as 12.3456. Without a cost list, weight and area stay
  // empty.
  const std::pair<const char*, const char*> expected[] = {
      {"编辑框_名称", "墙体"},     {"编辑框_图纸", "D-7"},      {"编辑框_自名", "北墙"},
      {"编辑框_数量", "1"},        {"编辑框_长度", "2500.5"},   {"编辑框_宽度", "240"},
      {"编辑框_高度", "3000"},     {"编辑框_坐标X", "1234.57"}, {"编辑框_坐标Y", "-8"},
      {"编辑框_层次", "12.3456"},  {"编辑框_x角度", "1.5"},     {"编辑框_z角度", "350"},
      {"编辑框_线宽", "0.5"},      {"编辑框_群组", "G1"},       {"标签_颜色", "33023"},
      {"组合框_线型", "实线"},     {"编辑框_重量", ""},         {"编辑框_面积", ""}};
  for (const auto& [control, value] : expected) EXPECT_EQ(text(control), value) << control;
  EXPECT_EQ(Panel_ControlValue("选择框_隐藏"), 1);
  EXPECT_EQ(Panel_ControlValue("选择框_锁定"), 0);
  EXPECT_EQ(Panel_ControlValue("单选框_面域"), 1);
  EXPECT_EQ(Panel_ControlValue("单选框_框线"), 0);
  EXPECT_EQ(Panel_ControlValue("颜色选择器1"), 255) << "the picker starts red and is no show";
  // These controls belong to rack frames and are hidden for a wall.
  EXPECT_FALSE(shown("标签_三维文件"));
  EXPECT_FALSE(shown("编辑框_公用"));
}

TEST_F(PropertyPage, ARackFrameShowsItsRackAndNoParameters) {
  const std::int64_t priced = add("单连杆", {{"三维文件名", kPricedParams}, {"绘图名称二维", kPricedCosts}});
  const std::int64_t frame = add("主架", {{"货架名称", "横梁式A"},
                                          {"公用", 90.f},
                                          {"三维文件名", "/racks/a.hjf"},
                                          {"绘图名称二维", "85.5v12.25v"}});
  load();
  // The priced row is shown first to fill the parameter boxes; otherwise their being empty for the
  // frame would prove nothing.
  Panel_ShowObjectProperties(priced);
  EXPECT_EQ(text("编辑框_展开长"), "1200");
  Panel_ShowObjectProperties(frame);
  for (const char* control : {"标签_三维文件", "标签_类别", "编辑框_货架类型", "标签_立柱", "编辑框_公用"})
    EXPECT_TRUE(shown(control)) << control;
  EXPECT_EQ(text("标签_三维文件"), "/racks/a.hjf");
  EXPECT_EQ(text("编辑框_货架类型"), "横梁式A");
  EXPECT_EQ(text("编辑框_公用"), "90");
  for (const char* box : {"编辑框_展开长", "编辑框_展开宽", "编辑框_料厚", "编辑框_受粉"})
    EXPECT_EQ(text(box), "") << box;
  // Two parts are enough for weight and area, although the parameters need nine.
  EXPECT_EQ(text("编辑框_重量"), "85.5");
  EXPECT_EQ(text("编辑框_面积"), "12.25");
}

// Which CostLists show the ParamList fields: exactly nine parts.
TEST_F(PropertyPage, OnlyANinePartCostListShowsTheParameters) {
  struct Case {
    const char* costs;
    bool parameters;
    const char* weight;
  };
  const Case cases[] = {
      {kPricedCosts, true, "4.5"},
      {"4.5v0.9v2.1v0.3v0.4v30v3.9v33.9v", false, "4.5"},          // 8 parts
      {"4.5v0.9v2.1v0.3v0.4v30v3.9v33.9v3v7v", false, "4.5"},      // 10 parts
      {"4.5", false, ""},                                          // fewer than 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.costs);
    const std::int64_t id = add("单连杆", {{"三维文件名", kPricedParams}, {"绘图名称二维", c.costs}});
    load();
    // The marks tell two results apart: for a list without nine parts the boxes keep "old", so
    // they are neither filled nor emptied.
    for (const char* box : {"编辑框_展开长", "编辑框_展开宽", "编辑框_料厚", "编辑框_补重", "编辑框_补面", "编辑框_受粉"})
      Panel_SetControlText(box, "old");
    Panel_ShowObjectProperties(id);
    const std::pair<const char*, const char*> fields[] = {{"编辑框_展开长", "1200"}, {"编辑框_展开宽", "300"},
                                                          {"编辑框_料厚", "1.5"},    {"编辑框_补重", "0.25"},
                                                          {"编辑框_补面", "0.1"},    {"编辑框_受粉", "2"}};
    for (const auto& [box, value] : fields) EXPECT_EQ(text(box), c.parameters ? value : "old") << box;
    EXPECT_EQ(text("编辑框_重量"), c.weight);
  }
}

TEST_F(PropertyPage, LineTypesShowTheirItem) {
  // Four values have an item of their own or stand for the solid line; 4369 and 0 match none of
  // the other three items and fall back to 实线.
  const std::pair<int, const char*> cases[] = {
      {111, "实线"}, {0x0F0F, "虚线"}, {-3697, "点画线"}, {-2449, "双点画线"}, {4369, "实线"}, {0, "实线"}};
  Panel_Load();
  for (const auto& [lineType, item] : cases) {
    const std::int64_t id = add("墙体", {{"线型", lineType}});
    ASSERT_TRUE(ObjectTable_Update());
    Panel_ShowObjectProperties(id);
    EXPECT_EQ(text("组合框_线型"), item) << lineType;
  }
}

TEST_F(PropertyPage, AMissingRowLeavesThePageAsItWas) {
  const std::int64_t id = add("墙体", {{"选中", true}});
  load();
  EXPECT_EQ(text("编辑框_名称"), "墙体");
  // The table has a single row, so this id is not in it, and the page must keep showing the wall
  // instead of being emptied.
  Panel_ShowObjectProperties(id + 100);
  EXPECT_EQ(text("编辑框_名称"), "墙体");
}

TEST_F(PropertyPage, TheSelectionListShowsTheSelectedRowsAndPicksOne) {
  const std::int64_t a = add("主架", {{"选中", true}, {"货架名称", "R1"}});
  const std::int64_t b = add("柱子", {{"选中", true}});
  add("墙体");
  load();
  GridView* view = grid("高级表格_选择");
  ASSERT_TRUE(view);
  EXPECT_EQ(Grid_Text(view->grid, 0, 1), "编号");
  EXPECT_EQ(Grid_ColumnWidth(view->grid, 2), 81);
  Panel_RefreshSelection();
  EXPECT_EQ(column(view, 1), (std::vector<std::string>{std::to_string(a), std::to_string(b)}));
  // A rack frame is listed with its rack name in front, R1 and 主架; a row without one shows just
  // its name.
  EXPECT_EQ(column(view, 2), (std::vector<std::string>{"R1主架", "柱子"}));
  EXPECT_TRUE(Grid_Checked(view->grid, 2, 0));
  // The test plays the part of the mouse: it sets the current cell and then raises the row click
  // itself, which shows the row in the page.
  Grid_SetCurrentCell(view->grid, 2, 1);
  view->events.onRowClicked(2, 1);
  EXPECT_EQ(text("编辑框_名称"), "柱子");
  // Unticking writes 选中 of that row.
  Grid_SetCurrentCell(view->grid, 2, 0);
  view->toggleCheck(2, 0);
  ASSERT_TRUE(ObjectTable_FindId(b));
  EXPECT_FALSE(ObjectTable_GetBool("选中"));
}

TEST_F(PropertyPage, AnEmptySelectionEmptiesTheBasicBoxes) {
  add("墙体", {{"选中", true}, {"X角度", 5.0}});
  load();
  // The only row is also the first one. It has to be saved and the arrays rebuilt before the
  // refresh, which lists the rows of the selection.
  ObjectTable_First();
  ObjectTable_SetField("选中", false);
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  Panel_RefreshSelection();
  EXPECT_EQ(text("编辑框_名称"), "");
  EXPECT_EQ(text("组合框_线型"), "");
  EXPECT_EQ(text("编辑框_x角度"), "5") << "the angle boxes keep theirs";
  // The one row left is the row of captions.
  EXPECT_EQ(Grid_RowCount(grid("高级表格_选择")->grid), 1);
}

TEST_F(PropertyPage, TheGroupListHasEachNameOnceAndSelectsLockedRowsToo) {
  const char* groups[] = {"A", "", "A", "B", "0"};
  std::vector<std::int64_t> ids;
  // The size is read before the new id is pushed, so it is 2 for the third row: the second row of
  // group A is the locked one.
  for (const char* g : groups) ids.push_back(add("墙体", {{"群组", g}, {"锁定", ids.size() == 2}}));
  load();
  Panel_FillGroupGrid();
  GridView* view = grid("高级表格_群组选择");
  ASSERT_TRUE(view);
  // Names keep the order in which they first appear. The empty name gets a line of its own, while
  // "0" is left out.
  EXPECT_EQ(column(view, 1), (std::vector<std::string>{"A", "", "B"}));
  Grid_SetCurrentCell(view->grid, 1, 0);
  view->toggleCheck(1, 0);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ASSERT_TRUE(ObjectTable_FindId(ids[i]));
    EXPECT_EQ(ObjectTable_GetBool("选中"), groups[i] == std::string("A")) << i;
  }
  Selection_Rebuild();
  // Ticking the group marks both rows of A as 选中; the rebuild then splits them, the free one into
  // the selection and the locked one into its own list.
  EXPECT_EQ(SelectionIds, std::vector<std::int64_t>{ids[0]});
  EXPECT_EQ(SelectionLockedIds, std::vector<std::int64_t>{ids[2]});
}

TEST_F(PropertyPage, TheSumsCountQuantitiesAndReportBadCostLists) {
  add("单连杆", {{"选中", true}, {"数量", 0}, {"绘图名称二维", kPricedCosts}});
  add("单连杆", {{"选中", true}, {"数量", 3}, {"绘图名称二维", "1.5v0.5v0v0v0v0v0v0v0"}});
  add("主架", {{"选中", true}, {"绘图名称二维", "85.5v12.25v"}});
  add("矩形", {{"选中", true}, {"绘图名称二维", "矩形"}});
  add("墙体", {{"绘图名称二维", "10v2v"}});
  load();
  scripted.ui.answerMessage(UiAnswer::Ok);
  // A quantity of 0 counts as 1, so the weight is 4.5 + 3 × 1.5 = 9 and the area 0.9 + 3 × 0.5 =
  // 2.4. The frame's two parts are too few for this sum, so it is reported and left out; 矩形 is
  // left out without a message.
  Panel_SumSelected();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kPanelWeightSumMessage}) << "once, for the frame";
  EXPECT_EQ(text("编辑框_重量"), "9");
  EXPECT_EQ(text("编辑框_面积"), "2.4");
  // This sum ignores the selection and accepts two parts: 9 + 85.5 + 10 = 104.5 and 2.4 + 12.25 +
  // 2 = 16.65, now with the frame and the unselected wall.
  Panel_SumAll();
  EXPECT_EQ(scripted.ui.messages().size(), 1u) << "every row has two parts";
  EXPECT_EQ(text("编辑框_重量"), "104.5");
  EXPECT_EQ(text("编辑框_面积"), "16.65");
}

}  // namespace

namespace {

// A show and each sum recount the linked parts first: a rib named by the two beams
// of one group counts 4.
TEST_F(PropertyPage, ShowsAndSumsRecountTheLinkedPartsFirst) {
  const std::int64_t rib = add("筋", {{"数量", 1}, {"绘图名称二维", "1v0.5v"}});
  // Each beam points to the rib through 筋编号. Its own cost text is 矩形, which adds nothing, so the
  // sums below come from the rib alone.
  const auto beam = [rib] {
    ObjectTable_TestAddRow({{"物体名称", "次梁"}, {"物体编号", 1}, {"筋编号", static_cast<int>(rib)},
                            {"绘图名称二维", "矩形"}});
  };
  beam();
  beam();
  load();
  Panel_SumAll();
  // The rib was stored with quantity 1, yet the sum gives 4 × 1 and 4 × 0.5, so the count was
  // renewed before adding up.
  EXPECT_EQ(text("编辑框_重量"), "4");
  EXPECT_EQ(text("编辑框_面积"), "2");
  ASSERT_TRUE(ObjectTable_FindId(rib));
  // A wrong quantity is saved on purpose: the page has to show the recounted 4 and not the stored
  // 7.
  ObjectTable_SetField("数量", 7);
  ASSERT_TRUE(ObjectTable_Update());
  Panel_ShowObjectProperties(rib);
  EXPECT_EQ(text("编辑框_数量"), "4");
}

}  // namespace
