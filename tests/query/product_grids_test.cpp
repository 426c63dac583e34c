// The page CAD查询: its inner tab, controls and grids, the set-up run at every visit
// to the page, and 删除 on the coordinate page.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include "query_fixture.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
struct ProductGrids : QueryFixture {};

TEST_F(ProductGrids, TheNinePagesAndTheirControls) {
  auto* tabs = find<QTabWidget>("高级选择夹_产品");
  ASSERT_NE(tabs, nullptr);
  const char* captions[] = {"所有", "货架", "组合部件", "单一部件", "外协部件", "五金", "坐标", "统计结果", "客户信息"};
  // ASSERT, because the loops below ask for pages by index up to 8.
  ASSERT_EQ(tabs->count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), captions[i]);
  struct Control {
    int page;
    const char* name;
    // Null where the caption is not compared, as for the export buttons.
    const char* caption;  // buttons
    bool enabled;
  };
  const Control controls[] = {
      {0, "按钮_导出EXCEL所有", nullptr, true}, {0, "按钮_统计", "统计", true},
      {0, "按钮_查询", "查询", true},            {1, "按钮_导出EXCEL货架", nullptr, true},
      {2, "按钮_导出EXCEL组合部件", nullptr, true}, {3, "按钮_发送合并", "发送合并", true},
      {3, "按钮_排序", "排  序", true},        {3, "按钮_导出EXCEL单一部件", nullptr, true},
      {4, "按钮_导出EXCE外协部件", nullptr, true}, {5, "按钮_导出EXCEL五金", nullptr, true},
      {6, "按钮8", "删除", true},               {6, "按钮_导入", "CAD 导入", true},
      {7, "按钮_导出EXCEL统计", nullptr, true},
  };
  for (const Control& c : controls) {
    auto* button = find<QAbstractButton>(c.name);
    ASSERT_NE(button, nullptr) << c.name;
    // Finding a button by name does not tell where it stands, so its page must also be an ancestor
    // of it.
    EXPECT_TRUE(tabs->widget(c.page)->isAncestorOf(button)) << c.name;
    if (c.caption) EXPECT_EQ(button->text().toStdString(), c.caption);
    EXPECT_EQ(button->isEnabled(), c.enabled) << c.name;
  }
  const std::pair<int, const char*> placed[] = {
      {0, "进度条_查询"}, {0, "高级表格2"}, {1, "高级表格_货架"}, {2, "高级表格_组合部件"},
      {3, "进度条_写入"}, {3, "显示列表框"}, {3, "高级表格_单组件"}, {4, "高级表格_外协部件"},
      {5, "高级表格_五金"}, {6, "进度条_导入"}, {6, "高级表格1"}, {7, "高级表格_统计"}, {8, "分组框60"}};
  for (auto [page, name] : placed)
    EXPECT_TRUE(tabs->widget(page)->isAncestorOf(find<QWidget>(name))) << name;
  // isHidden asks whether the widget itself was hidden. isVisible would be false for every control
  // on a page that is not in front and would prove nothing here.
  for (const char* bar : {"进度条_查询", "进度条_写入", "进度条_导入"}) EXPECT_TRUE(find<QProgressBar>(bar)->isHidden());
  auto* list = find<QListWidget>("显示列表框");
  EXPECT_TRUE(list->isHidden());
  EXPECT_TRUE(list->isSortingEnabled());
  auto* group = find<QGroupBox>("分组框60");
  for (const char* box : {"编辑框_客户名称", "编辑框_方案业务", "编辑框_方案设计", "编辑框_合同编号", "编辑框_交货日期"}) {
    // The search starts at the group box, so an edit of the same name elsewhere on the panel does
    // not count. Writing and reading through the Panel functions then shows that the name also
    // reaches a working control there.
    auto* edit = group->findChild<QLineEdit*>(QString::fromUtf8(box));
    ASSERT_NE(edit, nullptr) << box;
    Panel_SetControlText(box, "客户A");
    EXPECT_EQ(Panel_ControlText(box), "客户A");
  }
}

TEST_F(ProductGrids, EveryGridHasOneFixedRowAndColumnAndTheDefaultSizes) {
  struct Sizes {
    const char* name;
    int rowHeight, columnWidth;
  };
  const Sizes sizes[] = {{"高级表格1", 20, 50},         {"高级表格2", 20, 40},       {"高级表格_货架", 20, 40},
                         {"高级表格_组合部件", 20, 40}, {"高级表格_单组件", 20, 50}, {"高级表格_外协部件", 20, 40},
                         {"高级表格_五金", 20, 40},     {"高级表格_统计", 24, 80}};
  for (const Sizes& s : sizes) {
    const Grid& g = grid(s.name);
    EXPECT_EQ(g.fixedRows, 1) << s.name;
    EXPECT_EQ(g.fixedColumns, 1) << s.name;
    // Measured on the title row, which has the same height as the grid's default in this table: 24
    // for 高级表格_统计, 20 for the others.
    EXPECT_EQ(Grid_RowHeight(g, 0), s.rowHeight) << s.name;
    EXPECT_EQ(g.defaultColumnWidth, s.columnWidth) << s.name;
  }
  // These two grids keep the default width in all their columns, 19 of 50 and 5 of 80; the others
  // get widths of their own, compared in the next test.
  EXPECT_EQ(widths("高级表格_单组件"), std::vector<int>(19, 50));
  EXPECT_EQ(widths("高级表格_统计"), std::vector<int>(5, 80));
  // The title row and eight rows below it, present before anything has been counted.
  EXPECT_EQ(Grid_RowCount(grid("高级表格_统计")), 9);
}

TEST_F(ProductGrids, TheSetUpWritesTitlesAndWidths) {
  EXPECT_EQ(titles("高级表格1"), (std::vector<std::string>{"序号", "名称", "X坐标", "Y坐标", "Z坐标", "角度", "备注"}));
  // One width for each of the seven titles, in the same order.
  EXPECT_EQ(widths("高级表格1"), (std::vector<int>{30, 100, 50, 50, 50, 50, 130}));
  EXPECT_EQ(titles("高级表格2"), (std::vector<std::string>{"序号", "产品", "数量", "备注"}));
  EXPECT_EQ(widths("高级表格2"), (std::vector<int>{30, 100, 50, 280}));
  EXPECT_EQ(titles("高级表格_货架"),
            (std::vector<std::string>{"序号", "名称", "规格", "数量", "单重", "单面积", "总重", "总面积", "备注"}));
  EXPECT_EQ(widths("高级表格_货架"), (std::vector<int>{30, 90, 140, 35, 65, 65, 75, 75, 100}));
  EXPECT_EQ(widths("高级表格_组合部件"), (std::vector<int>{40, 120, 120, 40, 40, 50, 40, 50, 100, 100}));
  EXPECT_EQ(titles("高级表格_外协部件"),
            (std::vector<std::string>{"序号", "名称", "长度", "宽度", "高度", "材质", "颜色", "数量", "图纸", "备注"}));
  EXPECT_EQ(widths("高级表格_外协部件"), (std::vector<int>{40, 60, 40, 40, 40, 80, 60, 40, 130, 130}));
  EXPECT_EQ(titles("高级表格_五金"), (std::vector<std::string>{"序号", "名称", "规格", "材质", "颜色", "数量", "备注"}));
  EXPECT_EQ(widths("高级表格_五金"), (std::vector<int>{40, 90, 120, 50, 40, 50, 100}));
  const std::vector<std::string> single = titles("高级表格_单组件");
  // ASSERT, because the checks below index up to 18. Code that sends orders relies on these
  // positions: 标志 is the last of the 19 columns.
  ASSERT_EQ(single.size(), 19u);
  EXPECT_EQ(single[16], "工艺");
  EXPECT_EQ(single[17], "说明");
  EXPECT_EQ(single[18], "标志");
  EXPECT_EQ(single[1], "名称");
  const Grid& g = grid("高级表格1");
  // The title of column 5 is centred, while the last one, 备注, keeps no alignment of its own.
  EXPECT_EQ(Grid_CellStyle(g, 0, 5).align, GridAlign::Centre);
  EXPECT_EQ(Grid_CellStyle(g, 0, 6).align, GridAlign::None);
}

TEST_F(ProductGrids, ASecondSetUpChangesNothing) {
  define("A", "组合产品,A,1,");
  // Two inserts of A put data rows into the grids first. On empty grids the comparison would not
  // notice a set-up that clears rows.
  pick({insert("A"), insert("A", 7)});
  click("按钮_查询");
  std::vector<Grid> before;
  // Whole copies of the grids, so the later comparison covers everything that Grid's equality
  // looks at and not just the texts.
  for (const ProductGridRow& gridRow : Query_ProductGrids()) before.push_back(grid(gridRow.name));
  // Leaving for another page and coming back is what makes the set-up run a second time.
  Panel_SetPage(PanelPageHardware);
  Panel_SetPage(PanelPageCadQuery);
  EXPECT_EQ(productPage(), 0);
  std::size_t i = 0;
  // The copies carry no names; i matches them up because both loops walk Query_ProductGrids in the
  // same order.
  for (const ProductGridRow& gridRow : Query_ProductGrids()) EXPECT_EQ(grid(gridRow.name), before[i++]) << gridRow.name;
}

TEST_F(ProductGrids, TurningToTheCadQueryPageShowsPageAll) {
  // Turned away from page 0 first, otherwise the check would hold without any reset.
  Panel_SetControlValue("高级选择夹_产品", 6);
  Panel_SetPage(PanelPageHardware);
  Panel_SetPage(PanelPageCadQuery);
  EXPECT_EQ(productPage(), 0);
}

TEST_F(ProductGrids, DeleteRemovesTheCurrentRowAndKeepsTheNumbers) {
  define("A", "a");
  define("B", "b");
  define("C", "c");
  define("D", "d");
  pick({insert("A"), insert("B"), insert("C"), insert("D")});
  click("按钮_查询");
  // Row 0 is the title row, so row 3 is C.
  Grid_SetCurrentCell(grid("高级表格1"), 3, 1);
  click("按钮8");
  // The numbers are not written anew: after C is gone, D moves up to row 3 and still reads 4.
  EXPECT_EQ(rows("高级表格1", {0, 1}), (Rows{{"1", "A"}, {"2", "B"}, {"4", "D"}}));
}

TEST_F(ProductGrids, DeleteOnTheTitleRowOrAnEmptyGridDoesNothing) {
  // With nothing queried the title row is the only row, and it must survive 删除.
  Grid_SetCurrentCell(grid("高级表格1"), 0, 1);
  click("按钮8");
  EXPECT_EQ(Grid_RowCount(grid("高级表格1")), 1);
  EXPECT_EQ(titles("高级表格1")[0], "序号");
  define("A", "a");
  pick({insert("A")});
  click("按钮_查询");
  // The same with a data row present: a cursor on the title row must not remove A below it.
  Grid_SetCurrentCell(grid("高级表格1"), 0, 0);
  click("按钮8");
  // A cell outside the grid, in place of a current row; 删除 must leave A alone here too.
  Grid_SetCurrentCell(grid("高级表格1"), -1, -1);
  click("按钮8");
  EXPECT_EQ(rows("高级表格1", {1}), (Rows{{"A"}}));
}

}  // namespace
