// 查询 and 统计 in the built module under a display: the module's CAD application
// holds the bolt that 五金俯 drew, 查询 hands over to the CAD window where a crossing
// rectangle picks it and Enter ends the selection, and the grids of the page CAD查询
// list it; 统计 puts it into the hardware grid and turns to 统计结果; 删除 removes
// the bolt's coordinate row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "port/grid/grid.h"
#include "main_window_steps.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// Builds a step that compares some cells of one row with texts. Without columns the texts belong
// to columns 0, 1, 2 and so on: four texts read columns 0 to 3. With {0, 1, 5, 6} the third text
// is compared with column 5. Vectors are taken by value and copied into the step, which runs after
// this function has returned.
Step gridRowReads(const char* grid, int row, std::vector<std::string> texts, std::vector<int> columns = {}) {
  if (columns.empty())
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) columns.push_back(c);
  // QueryHost_DataRow gives an empty vector while the grid or the row does not exist. That differs
  // from any non-empty texts, so the step is false until the row has been filled.
  return [grid, row, texts, columns](HostEditor&) { return QueryHost_DataRow(grid, row, columns) == texts; };
}

TEST(MainWindowQuery, QueryAndStatisticsFillTheGridsFromTheCadDrawing) {
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, run.file("CAD图纸"));
  ASSERT_TRUE(cad.application && cad.close);

  // The record of the bolt, its fields separated and closed by commas. The query grids show it
  // whole in their last column, while 统计 spreads it over the hardware grid: M10*60, Q235 and 镀锌色
  // go to columns 2 to 4, the count 1 to column 5 and 大螺母型 to column 6.
  const std::string bolt = "五金,螺栓_1,M10*60,Q235,镀锌色,大螺母型,";
  bool statisticsShown = false;
  // The shared steps draw the bolt and pick it; the steps of this test are appended, because each
  // one builds on the state left by those before it.
  std::vector<HostStep> steps = QueryHost_BoltDrawnAndQueried();
  steps.insert(
      steps.end(),
      {
          gridRowReads("高级表格2", 1, {"1", "螺栓_1", "1", bolt}),
          gridRowReads("高级表格1", 1, {"1", "螺栓_1", "0", bolt}, {0, 1, 5, 6}),
          [](HostEditor&) { return Grid_RowCount(*QueryHost_Grid("高级表格1")) == 2; },
          HostPanel_ShowPage("高级选择夹_产品", 0),
          HostPanel_Press("按钮_统计"),
          gridRowReads("高级表格_五金", 1, {"1", "螺栓_1", "M10*60", "Q235", "镀锌色", "1", "大螺母型"}),
          gridRowReads("高级表格_统计", 5, {"5", "五金", "有"}),
          [&](HostEditor&) {
            auto* tabs = qobject_cast<QTabWidget*>(HostPanel_Control("高级选择夹_产品"));
            // 统计 was pressed on page 0, so index 7 shows that the button itself turned the page.
            // The result is kept outside the step for the check after the run.
            statisticsShown = tabs && tabs->currentIndex() == 7 && tabs->currentWidget()->isVisible();
            return statisticsShown;
          },
          // 删除 on the page 坐标 with the cursor on the bolt's row.
          HostPanel_ShowPage("高级选择夹_产品", 6),
          [](HostEditor&) {
            QWidget* w = HostPanel_Control("高级表格1");
            // Row 1 is the bolt, below the title row. 删除 works on the current cell, so the cursor
            // has to be set before 按钮8 is pressed; afterwards the grid must be down to one row.
            return w && Grid_SetCurrentCell(static_cast<GridView*>(w)->grid, 1, 1).ok();
          },
          HostPanel_Press("按钮8"),
          [](HostEditor&) { return Grid_RowCount(*QueryHost_Grid("高级表格1")) == 1; },
      });
  ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);
  EXPECT_TRUE(statisticsShown);
  cad.close(cad.application);
}

// 按钮_插入CAD draws a 长方体 block, 查询 lists it, CAD 导入 makes it an object row;
// one Ctrl+Z takes the import back, a second import stays.
TEST(MainWindowQuery, ImportTurnsTheQueriedReferenceIntoOneObjectRow) {
  // The component gets number 7, so the drawing and the grid are searched for 长方体_7, whereas the
  // object rows are counted under the bare name 长方体.
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_TRUE(cad.application && cad.close);
  const std::string database = run.file("Vorlan.vrldb");
  std::vector<std::string> afterUndo{"?"}, afterImport;
  // Counts entries equal to 长方体 as a whole; a text such as 长方体_7 would not be counted.
  auto count = [](const std::vector<std::string>& kinds) { return std::count(kinds.begin(), kinds.end(), "长方体"); };
  ModuleHost_RunSteps(
      host,
      {
          HostEditor_Choose("护栏"),
          HostPanel_ShowPage("高级选择夹1", 5),
          [](HostEditor&) {
            auto* list = qobject_cast<QListWidget*>(HostPanel_Control("列表框_模型"));
            if (!list) return false;
            list->setCurrentRow(6);
            qobject_cast<QLineEdit*>(HostPanel_Control("编辑框_编号"))->setText(QStringLiteral("7"));
            return true;
          },
          HostPanel_ClickLater("按钮_插入CAD"),
          [&](HostEditor&) { return !HostCad_DrawingsHolding(folder, "长方体_7").empty(); },
          HostPanel_ShowPage("高级选择夹1", 7),
          HostPanel_ClickLater("按钮_查询"),
          QueryHost_PickAllInTheCadWindow(),
          gridRowReads("高级表格1", 1, {"长方体_7"}, {1}),
          HostPanel_ShowPage("高级选择夹_产品", 6),
          HostPanel_Press("按钮_导入"),
          [](HostEditor& e) {
            // The undo key is sent to the drawing board, not to the panel whose button was pressed
            // last.
            QTest::keyClick(e.board, Qt::Key_Z, Qt::ControlModifier);
            return true;
          },
          HostEditor_CommitByAnEmptyRectangle(),
          [&](HostEditor&) {
            // The names are read from the database file, not from the editor's memory, so the
            // state has to be committed first; the step before does that.
            afterUndo = ModuleHost_CommittedTexts(database, "物体名称");
            return count(afterUndo) == 0;
          },
          HostPanel_Press("按钮_导入"),
          HostEditor_CommitByAnEmptyRectangle(),
          [&](HostEditor&) {
            afterImport = ModuleHost_CommittedTexts(database, "物体名称");
            // Exactly one: a count of 2 would mean that the import taken back had returned
            // together with the second one.
            return count(afterImport) == 1;
          },
      },
      ModuleHost_AnswerSaveQuestionsNo, 200);
  EXPECT_EQ(count(afterUndo), 0);
  EXPECT_EQ(count(afterImport), 1);
  cad.close(cad.application);
}

// An outsourced 长方体 of sheet 2 drawn by 按钮_插入CAD, picked by 查询 and counted by
// 统计: its row of 高级表格_外协部件 leaves 材质 empty, the record holds no material.
TEST(MainWindowQuery, StatisticsLeaveTheOutsourcedMaterialEmpty) {
  // The part is entered as 外协部件 with a sheet of 2, so that 统计 has a row for 高级表格_外协部件.
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_TRUE(cad.application && cad.close);
  std::vector<std::string> row;
  ModuleHost_RunSteps(
      host,
      {
          HostEditor_Choose("护栏"),
          HostPanel_ShowPage("高级选择夹1", 5),
          [](HostEditor&) {
            auto* list = qobject_cast<QListWidget*>(HostPanel_Control("列表框_模型"));
            auto* type = qobject_cast<QComboBox*>(HostPanel_Control("组合框_组件类型"));
            // Both controls are looked up before anything is changed, so the step does not leave
            // the panel half filled when one of them is missing.
            if (!list || !type) return false;
            list->setCurrentRow(6);
            type->setCurrentText(QStringLiteral("外协部件"));
            const std::pair<const char*, const char*> boxes[] = {
                {"编辑框_编号", "7"}, {"编辑框_组件长", "1500"}, {"编辑框_截面宽", "600"}, {"编辑框_组件料厚", "2"}};
            for (auto [name, text] : boxes)
              qobject_cast<QLineEdit*>(HostPanel_Control(name))->setText(QString::fromUtf8(text));
            // On a box that is not editable, setCurrentText leaves the choice as it was when no
            // entry has that text. Reading the text back makes sure that the type really was
            // selected.
            return type->currentText() == QStringLiteral("外协部件");
          },
          HostPanel_ClickLater("按钮_插入CAD"),
          [&](HostEditor&) { return !HostCad_DrawingsHolding(folder, "长方体_7").empty(); },
          HostPanel_ShowPage("高级选择夹1", 7),
          HostPanel_ClickLater("按钮_查询"),
          QueryHost_PickAllInTheCadWindow(),
          gridRowReads("高级表格2", 1, {"长方体_7"}, {1}),
          HostPanel_ShowPage("高级选择夹_产品", 0),
          HostPanel_Press("按钮_统计"),
          [&](HostEditor&) {
            const Grid* g = QueryHost_Grid("高级表格_外协部件");
            // Two rows are the title row and the one part. The cells are read only then, so row
            // cannot be taken from a grid that is still unfilled.
            if (!g || Grid_RowCount(*g) != 2) return false;
            // Column 1 is the name and column 5 is 材质.
            row = QueryHost_DataRow("高级表格_外协部件", 1, {1, 5});
            return true;
          },
      },
      ModuleHost_AnswerSaveQuestionsNo, 200);
  // The empty second text tells an empty cell from a missing row: a missing row would give a
  // vector with no entries at all.
  EXPECT_EQ(row, (std::vector<std::string>{"长方体_7", ""}));
  cad.close(cad.application);
}

}  // namespace
