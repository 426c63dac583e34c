// 查询 and 统计 in the built module under a display: the module's CAD application
// holds the bolt that 五金俯 drew, 查询 hands over to the CAD window where a crossing
// rectangle picks it and Enter ends the selection, and the grids of the page CAD查询
// list it; 统计 puts it into the hardware grid and turns to 统计结果; 删除 removes
// the bolt's coordinate row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>

#include <string>
#include <vector>

#include "port/grid/grid.h"
#include "main_window_steps.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// The texts of the grid's row in the columns, empty when the grid has no such row.
std::vector<std::string> dataRow(const char* name, int row, const std::vector<int>& columns) {
  std::vector<std::string> texts;
  const Grid* g = QueryHost_Grid(name);
  if (!g || Grid_RowCount(*g) <= row) return texts;
  for (int c : columns) texts.push_back(Grid_Text(*g, row, c));
  return texts;
}

Step gridRowReads(const char* grid, int row, std::vector<std::string> texts, std::vector<int> columns = {}) {
  if (columns.empty())
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) columns.push_back(c);
  return [grid, row, texts, columns](HostEditor&) { return dataRow(grid, row, columns) == texts; };
}

TEST(MainWindowQuery, QueryAndStatisticsFillTheGridsFromTheCadDrawing) {
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, run.file("CAD图纸"));
  ASSERT_TRUE(cad.application && cad.close);

  const std::string bolt = "五金,螺栓_1,M10*60,Q235,镀锌色,大螺母型,";
  bool statisticsShown = false;
  ModuleHost_RunSteps(
      host,
      {
          [](HostEditor& e) {
            e.choose("护栏");
            return true;
          },
          HostPanel_ShowPage("高级选择夹1", 6),
          HostPanel_ShowPage("高级选择夹_辅助绘图", 3),
          HostPanel_Press("按钮_写入五金俯"),
          HostPanel_ShowPage("高级选择夹1", 7),
          HostPanel_ClickLater("按钮_查询"),
          QueryHost_PickAllInTheCadWindow(),
          gridRowReads("高级表格2", 1, {"1", "螺栓_1", "1", bolt}),
          gridRowReads("高级表格1", 1, {"1", "螺栓_1", "0", bolt}, {0, 1, 5, 6}),
          [](HostEditor&) { return Grid_RowCount(*QueryHost_Grid("高级表格1")) == 2; },
          HostPanel_ShowPage("高级选择夹_产品", 0),
          HostPanel_Press("按钮_统计"),
          gridRowReads("高级表格_五金", 1, {"1", "螺栓_1", "M10*60", "Q235", "镀锌色", "1", "大螺母型"}),
          gridRowReads("高级表格_统计", 5, {"5", "五金", "有"}),
          [&](HostEditor&) {
            auto* tabs = qobject_cast<QTabWidget*>(HostPanel_Control("高级选择夹_产品"));
            statisticsShown = tabs && tabs->currentIndex() == 7 && tabs->currentWidget()->isVisible();
            return statisticsShown;
          },
          // 删除 on the page 坐标 with the cursor on the bolt's row.
          HostPanel_ShowPage("高级选择夹_产品", 6),
          [](HostEditor&) {
            QWidget* w = HostPanel_Control("高级表格1");
            return w && Grid_SetCurrentCell(static_cast<GridView*>(w)->grid, 1, 1).ok();
          },
          HostPanel_Press("按钮8"),
          [](HostEditor&) { return Grid_RowCount(*QueryHost_Grid("高级表格1")) == 1; },
      },
      ModuleHost_AnswerSaveQuestionsNo, 200);
  EXPECT_TRUE(statisticsShown);
  cad.close(cad.application);
}

}  // namespace
