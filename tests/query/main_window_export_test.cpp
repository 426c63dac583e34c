// 导出EXCEL and 排  序 of the page CAD查询 in the built module under a display: after
// 五金俯 has drawn a bolt, 查询 has picked it and 统计 has counted it, 导出EXCEL of page
// 所有 writes the workbook chosen in the save dialog and 排  序 reorders the single-part
// grid by name.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "main_window_steps.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"
#include "workbook_cells.h"

namespace {

using Step = HostStep;

// 五金俯 draws a bolt, 查询 picks it in the CAD window, 统计 counts it.
std::vector<Step> boltQueriedAndCounted() {
  std::vector<Step> steps = QueryHost_BoltDrawnAndQueried();
  steps.insert(steps.end(), {
                                [](HostEditor&) { return Grid_RowCount(*QueryHost_Grid("高级表格2")) == 2; },
                                HostPanel_ShowPage("高级选择夹_产品", 0),
                                HostPanel_Press("按钮_统计"),
                            });
  return steps;
}

TEST(MainWindowExport, AnExportWritesTheWorkbookAndTheSortOrdersTheSingleParts) {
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
  Grid exported;  // the grid as it was written
  auto singleGrid = [] { return const_cast<Grid*>(QueryHost_Grid("高级表格_单组件")); };
  std::vector<Step> steps = boltQueriedAndCounted();
  steps.insert(steps.end(),
      {
          HostPanel_ShowPage("高级选择夹_产品", 0),
          HostPanel_ClickLater("按钮_导出EXCEL所有"),
          [&](HostEditor&) {
            std::string text;
            if (!Sys_FileExists(workbook) || (text = Test_ReadFile(workbook)).find("螺栓_1") == std::string::npos)
              return false;
            exported = *QueryHost_Grid("高级表格2");
            return true;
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
            return QueryHost_DataRow("高级表格_单组件", 1, {0, 1}) == std::vector<std::string>{"1", "横梁_1"} &&
                   QueryHost_DataRow("高级表格_单组件", 3, {0, 1}) == std::vector<std::string>{"3", "立柱_1"};
          },
      });
  ModuleHost_RunSteps(host, steps, answer, 200);
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(Sys_FileExists(workbook));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), "保存Excel文件成功!");
  std::string sheet;
  EXPECT_EQ(WorkbookCells_Read(workbook, sheet), WorkbookCells_Expected(exported));
  EXPECT_EQ(sheet, "工程合计");
  cad.close(cad.application);
}

}  // namespace
