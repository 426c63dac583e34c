// 按钮_插入CAD of the stairs window in the built module under a display: the host's
// CAD application runs inside the module, 楼梯 of the menu shows the window, its
// page 导CAD is turned to and the button clicked; the CAD drawing folder then holds
// a new drawing with the stairs' blocks, as ezdxf reads it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTabWidget>
#include <QTimer>

#include <string>
#include <vector>

#include "cadparts/ezdxf_blocks.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

QWidget* stairsWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QString::fromUtf8("楼梯设计")) return w;
  return nullptr;
}
template <typename T = QWidget>
T* stairsControl(const char* name) {
  QWidget* window = stairsWindow();
  return window ? window->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

TEST(StairsMainWindowCad, TheButtonDrawsTheStairsIntoANewDrawing) {
  TempRunFolder run{true};
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");
  const HostCad cadHost = HostCad_Look(run.path);
  ASSERT_NE(cadHost.start, nullptr);
  const std::string folder = run.file("CAD图纸");
  intptr_t cad = 0;

  ModuleHost_RunSteps(host, {
      [&](HostEditor&) {
        cad = cadHost.start("Autocad.Application.16", folder.c_str());
        return cad > 0;
      },
      HostEditor_Choose("楼梯"),
      [](HostEditor&) {
        auto* tabs = stairsControl<QTabWidget>("选择夹_楼梯");
        if (!tabs) return false;
        tabs->setCurrentIndex(9);  // 导CAD
        return tabs->tabText(9) == QString::fromUtf8("导CAD");
      },
      [](HostEditor&) {
        auto* button = stairsControl<QAbstractButton>("按钮_插入CAD");
        if (!button || !button->isVisible() || !button->isEnabled()) return false;
        QTimer::singleShot(0, button, &QAbstractButton::click);
        return true;
      },
      [&](HostEditor&) { return !HostCad_DrawingsHolding(folder, "组合部件,楼梯_1,").empty(); },
      [&](HostEditor&) {
        cadHost.close(cad);
        return true;
      },
  }, ModuleHost_AnswerSaveQuestionsNo);

  const std::vector<std::string> drawings = HostCad_DrawingsHolding(folder, "组合部件,楼梯_1,");
  ASSERT_EQ(drawings.size(), 1u);
  const QJsonObject read = CadParts_ReadWithEzdxf(drawings.front());
  const QJsonObject blocks = read["blocks"].toObject();
  EXPECT_TRUE(blocks[QString::fromUtf8("楼梯_1")]["description"].toString().startsWith(
      QString::fromUtf8("组合部件,楼梯_1,#2500,1000,2200#2500/1000/2200/")))
      << blocks[QString::fromUtf8("楼梯_1")]["description"].toString().toStdString();
  EXPECT_EQ(blocks[QString::fromUtf8("梯梁侧视图")]["description"].toString(), QString::fromUtf8("梯梁侧视图/2500/2200"));
  EXPECT_EQ(read["dimensions"].toArray().size(), 9);
  bool assembly = false;
  for (const QJsonValue& v : read["inserts"].toArray())
    assembly = assembly || v["name"].toString() == QString::fromUtf8("楼梯_1");
  EXPECT_TRUE(assembly);
}

}  // namespace
