// 查询 and 统计 in the built module under a display: the module's CAD application
// holds the bolt that 五金俯 drew, 查询 hands over to the CAD window where a crossing
// rectangle picks it and Enter ends the selection, and the grids of the page CAD查询
// list it; 统计 puts it into the hardware grid and turns to 统计结果; 删除 removes
// the bolt's coordinate row.
#include <dlfcn.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabWidget>

#include <deque>
#include <string>
#include <vector>

#include "cad/exports.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// The module's grid of that name on the shown panel. The view is the module's own
// object, of the same port/grid build as this program's.
const Grid* panelGrid(const char* name) {
  QWidget* w = HostPanel_Control(name);
  return w ? &static_cast<GridView*>(w)->grid : nullptr;
}
// The texts of the grid's row in the columns, empty when the grid has no such row.
std::vector<std::string> dataRow(const char* name, int row, const std::vector<int>& columns) {
  std::vector<std::string> texts;
  const Grid* g = panelGrid(name);
  if (!g || Grid_RowCount(*g) <= row) return texts;
  for (int c : columns) texts.push_back(Grid_Text(*g, row, c));
  return texts;
}

QWidget* shownCadWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QStringLiteral("CAD")) return w;
  return nullptr;
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// A crossing rectangle over the whole CAD window, right to left, then Enter.
Step pickAllInTheCadWindow() {
  return [](HostEditor&) {
    QWidget* cad = shownCadWindow();
    if (!cad) return false;
    const QPoint from(cad->width() - 3, cad->height() - 3), to(2, 2);
    send(cad, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(cad, QEvent::MouseMove, to, Qt::LeftButton);
    send(cad, QEvent::MouseButtonRelease, to, Qt::NoButton);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cad, &enter);
    return true;
  };
}

Step gridRowReads(const char* grid, int row, std::vector<std::string> texts, std::vector<int> columns = {}) {
  if (columns.empty())
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) columns.push_back(c);
  return [grid, row, texts, columns](HostEditor&) { return dataRow(grid, row, columns) == texts; };
}

// 五金俯 draws a bolt and 查询 picks it in the CAD window.
std::vector<Step> boltDrawnAndPicked() {
  return {
      [](HostEditor& e) {
        e.choose("护栏");
        return true;
      },
      HostPanel_ShowPage("高级选择夹1", 6),
      HostPanel_ShowPage("高级选择夹_辅助绘图", 3),
      HostPanel_Press("按钮_写入五金俯"),
      HostPanel_ShowPage("高级选择夹1", 7),
      HostPanel_ClickLater("按钮_查询"),
      pickAllInTheCadWindow(),
  };
}

TEST(MainWindowQuery, QueryAndStatisticsFillTheGridsFromTheCadDrawing) {
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  void* module = dlopen((run.path + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(module, nullptr);
  auto start = reinterpret_cast<decltype(&CadHost_StartApplication)>(dlsym(module, "CadHost_StartApplication"));
  auto close = reinterpret_cast<decltype(&CadHost_CloseApplication)>(dlsym(module, "CadHost_CloseApplication"));
  dlclose(module);
  ASSERT_TRUE(start && close);
  const intptr_t cad = start("Autocad.Application.16", run.file("CAD图纸").c_str());

  const std::string bolt = "五金,螺栓_1,M10*60,Q235,镀锌色,大螺母型,";
  bool statisticsShown = false;
  std::vector<Step> steps = boltDrawnAndPicked();
  steps.insert(
      steps.end(),
      {
          gridRowReads("高级表格2", 1, {"1", "螺栓_1", "1", bolt}),
          gridRowReads("高级表格1", 1, {"1", "螺栓_1", "0", bolt}, {0, 1, 5, 6}),
          [](HostEditor&) { return Grid_RowCount(*panelGrid("高级表格1")) == 2; },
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
          [](HostEditor&) { return Grid_RowCount(*panelGrid("高级表格1")) == 1; },
      });
  ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);
  EXPECT_TRUE(statisticsShown);
  close(cad);
}

// 导出EXCEL of page 所有 after 查询 and 统计 writes the workbook chosen in the save
// dialog; 排  序 reorders the single-part grid by name.
// 五金俯 draws a bolt, 查询 picks it in the CAD window, 统计 counts it.
std::vector<Step> boltQueriedAndCounted() {
  std::vector<Step> steps = boltDrawnAndPicked();
  steps.insert(steps.end(), {[](HostEditor&) { return Grid_RowCount(*panelGrid("高级表格2")) == 2; },
                             HostPanel_ShowPage("高级选择夹_产品", 0), HostPanel_Press("按钮_统计")});
  return steps;
}

TEST(MainWindowQuery, AnExportWritesTheWorkbookAndTheSortOrdersTheSingleParts) {
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, run.file("CAD图纸"));
  ASSERT_TRUE(cad.application && cad.close);

  // The opener of the desktop is one of the test's: it only notes the file.
  const std::string opened = run.file("opened.txt");
  Test_WriteFile(run.file("bin/xdg-open"), "#!/bin/sh\necho \"$1\" > '" + opened + "'\n");
  ::chmod(run.file("bin/xdg-open").c_str(), 0755);
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (run.file("bin") + ":" + oldPath).c_str(), 1);
  const std::string workbook = run.file("清单.xls");
  std::deque<std::string> paths{run.file("清单")};  // a bare name gets ".xls"
  std::vector<std::string> messages;
  auto answer = [&] {
    ModuleHost_AnswerFileDialogs(paths);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      messages.push_back(box->text().toStdString());
      box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }
  };
  auto singleGrid = [] { return const_cast<Grid*>(panelGrid("高级表格_单组件")); };
  std::vector<Step> steps = boltQueriedAndCounted();
  steps.insert(steps.end(),
      {
          HostPanel_ShowPage("高级选择夹_产品", 0),
          HostPanel_ClickLater("按钮_导出EXCEL所有"),
          [&](HostEditor&) {
            std::string text;
            return Sys_FileExists(workbook) && (text = Test_ReadFile(workbook)).find("螺栓_1") != std::string::npos;
          },
          HostPanel_ShowPage("高级选择夹_产品", 3),
          [&](HostEditor&) {
            Grid* g = singleGrid();
            if (!g) return false;
            Grid_SetRowCount(*g, 4);
            const char* names[] = {"横梁_2", "立柱_1", "横梁_1"};
            for (int r = 1; r <= 3; ++r) Grid_SetText(*g, r, 1, names[r - 1]);
            return true;
          },
          HostPanel_Press("按钮_排序"),
          [&](HostEditor&) {
            return dataRow("高级表格_单组件", 1, {0, 1}) == std::vector<std::string>{"1", "横梁_1"} &&
                   dataRow("高级表格_单组件", 3, {0, 1}) == std::vector<std::string>{"3", "立柱_1"};
          },
      });
  ModuleHost_RunSteps(host, steps, answer, 200);
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(Sys_FileExists(workbook));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), "保存Excel文件成功!");
  cad.close(cad.application);
}

}  // namespace
