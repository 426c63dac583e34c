// 写到CAD on the rack page and 四方案CAD on the page 阵列 of the built module's tool
// panel under a display, with the host's CAD application inside the module: both
// drawings lie in the CAD application's drawing folder; 四方案CAD with 仓库长
// 999999999 answers with the message naming the box and draws nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <string>
#include <vector>

#include "common/work_limits.h"
#include "message_boxes.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

// Finds the tool panel by its window title among the visible top-level windows; null while it is
// not shown, which callers have to check.
QWidget* shownPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}
// Builds a step that clicks a button by object name and reports false if the panel or button is
// absent or hidden. The step keeps only the pointer to the name, so pass a literal.
HostStep press(const char* button) {
  return [button](HostEditor&) {
    QWidget* panel = shownPanel();
    auto* b = panel ? panel->findChild<QAbstractButton*>(QString::fromUtf8(button)) : nullptr;
    if (!b || !b->isVisible()) return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
  };
}

TEST(MainWindowRackCad, WriteToCadAndTheFourSchemeDrawingReachTheDrawingFolderAndAHugeWarehouseIsRefused) {
  TempRunFolder run{true};
  ModuleHost_WriteTemplate(run.path, [] {});
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");
  const HostCad cad = HostCad_Look(run.path);
  // The start entry is called inside a step, so a null one has to stop the test here.
  ASSERT_NE(cad.start, nullptr);
  const std::string folder = run.file("CAD图纸");
  // The steps fill these locals by reference; they live outside the run so the checks after it can
  // read them.
  std::intptr_t application = 0;
  std::size_t frameDrawings = 0;
  HostMessageBoxes boxes;
  std::string seen;
  ModuleHost_RunSteps(host, {
      [&](HostEditor&) {
        // The application has to be running with its drawing folder before the first button that
        // draws is pressed.
        application = cad.start("Autocad.Application.16", folder.c_str());
        return application > 0;
      },
      HostEditor_Choose("货架"),
      HostPanel_TypeInto("编辑框_货架名称", "X9"),
      HostPanel_TypeInto("编辑框_货架长度", "2300"),
      HostPanel_TypeInto("编辑框_立柱宽", "80"),
      HostPanel_TypeInto("编辑框_货架宽", "1000"),
      press("按钮_写到CAD"),
      [&](HostEditor&) {
        frameDrawings = HostCad_DrawingsHolding(folder, "X9主架").size();
        return frameDrawings == 1;
      },
      HostPanel_ShowPage("高级选择夹1", 3),
      press("按钮_四方案"),
      [&](HostEditor&) { return HostCad_DrawingsHolding(folder, "仓库墙").size() == 1; },
      HostPanel_TypeInto("编辑框_仓库长", "999999999"),
      press("按钮_四方案"),
      [&](HostEditor&) { return !boxes.texts.empty(); },
      [&](HostEditor&) {
        // The box is read while the panel still exists, to show that the refusal leaves the typed
        // value in place.
        auto* box = qobject_cast<QLineEdit*>(HostPanel_Control("编辑框_仓库长"));
        seen = box ? box->text().toStdString() : "no box";
        cad.close(application);
        return true;
      },
  }, [&] {
    // Answers the message box that the refused drawing raises and collects its text, which a step
    // above waits for.
    boxes.answer();
    ModuleHost_AnswerSaveQuestionsNo();
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{Work_TooMuchMessage("仓库 长")});
  EXPECT_EQ(seen, "999999999");
  // Two drawings hold the main frame: the one from the rack page and the four-scheme drawing.
  EXPECT_EQ(HostCad_DrawingsHolding(folder, "X9主架").size(), 2u);
  // Still one, so the refused second press added no drawing.
  EXPECT_EQ(HostCad_DrawingsHolding(folder, "仓库墙").size(), 1u);
}

}  // namespace
