// 按钮_插入CAD in the built module under a display: the host's CAD application runs
// inside the module, the tool panel opens on 其它模型, a kind is chosen and the
// button clicked; the drawing the CAD application keeps in its drawing folder holds
// the block with its comment and its reference, as ezdxf reads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/exports.h"
#include "cadparts/ezdxf_blocks.h"
#include "common/text.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

QWidget* shownPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}
QWidget* panelControl(const char* name) {
  QWidget* panel = shownPanel();
  return panel ? panel->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}
int panelPage() {
  auto* tabs = qobject_cast<QTabWidget*>(panelControl("高级选择夹1"));
  return tabs ? tabs->currentIndex() : -1;
}

TEST(MainWindowInsertion, TheButtonDrawsTheChosenKindIntoTheCadDrawing) {
  TempRunFolder run{true};
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");
  void* module = dlopen((run.path + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr);
  auto start = reinterpret_cast<decltype(&CadHost_StartApplication)>(dlsym(module, "CadHost_StartApplication"));
  auto closeCad = reinterpret_cast<decltype(&CadHost_CloseApplication)>(dlsym(module, "CadHost_CloseApplication"));
  ASSERT_NE(start, nullptr);
  const std::string folder = run.file("CAD图纸");
  intptr_t cad = 0;

  ModuleHost_RunSteps(host, {
      [&](HostEditor&) {
        cad = start("Autocad.Application.16", folder.c_str());
        return cad > 0;
      },
      // 护栏 of the menu opens the panel on its page 5, 其它模型.
      [](HostEditor& e) {
        e.choose("护栏");
        return true;
      },
      [](HostEditor&) { return panelPage() == 5; },
      [](HostEditor&) {
        auto* list = qobject_cast<QListWidget*>(panelControl("列表框_模型"));
        if (!list) return false;
        list->setCurrentRow(6);  // 长方体
        for (auto [name, text] : {std::pair{"编辑框_编号", "7"}, {"编辑框_组件长", "1500"}, {"编辑框_截面宽", "600"}})
          qobject_cast<QLineEdit*>(panelControl(name))->setText(QString::fromUtf8(text));
        return true;
      },
      [](HostEditor&) {
        auto* button = qobject_cast<QAbstractButton*>(panelControl("按钮_插入CAD"));
        if (button) QTimer::singleShot(0, button, &QAbstractButton::click);
        return button != nullptr;
      },
      [&](HostEditor&) { return !HostCad_DrawingsHolding(folder, "长方体_7").empty(); },
      [&](HostEditor&) {
        closeCad(cad);
        return true;
      },
  }, ModuleHost_AnswerSaveQuestionsNo);

  const std::vector<std::string> drawings = HostCad_DrawingsHolding(folder, "长方体_7");
  ASSERT_EQ(drawings.size(), 1u);
  const QJsonObject read = CadParts_ReadWithEzdxf(drawings.front());
  const QJsonObject block = read["blocks"].toObject()[QString::fromUtf8("长方体_7")].toObject();
  EXPECT_TRUE(block["description"].toString().startsWith(QString::fromUtf8("单一组件,长方体_7,#600/")))
      << block["description"].toString().toStdString();
  ASSERT_EQ(block["entities"].toArray().size(), 1);
  EXPECT_EQ(block["entities"][0]["layer"].toString(), QString::fromUtf8("长方体7"));
  const QJsonArray inserts = read["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 1);
  EXPECT_EQ(inserts[0]["name"].toString(), QString::fromUtf8("长方体_7"));
}

}  // namespace
