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

using Boxes = std::vector<std::pair<const char*, const char*>>;

// Opens the panel through the menu, chooses the kind of 列表框_模型, types the boxes
// and clicks 按钮_插入CAD; the drawing that then holds the block, as ezdxf reads it.
QJsonObject InsertThroughTheModule(int kind, const Boxes& boxes, const std::string& block) {
  TempRunFolder run{true};
  ModuleHost host;
  EXPECT_EQ(host.load(run.path), "");
  void* module = dlopen((run.path + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(module, nullptr);
  if (!module) return {};
  auto start = reinterpret_cast<decltype(&CadHost_StartApplication)>(dlsym(module, "CadHost_StartApplication"));
  auto closeCad = reinterpret_cast<decltype(&CadHost_CloseApplication)>(dlsym(module, "CadHost_CloseApplication"));
  EXPECT_NE(start, nullptr);
  if (!start) return {};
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
      [&](HostEditor&) {
        auto* list = qobject_cast<QListWidget*>(panelControl("列表框_模型"));
        if (!list) return false;
        list->setCurrentRow(kind);
        for (auto [name, text] : boxes) qobject_cast<QLineEdit*>(panelControl(name))->setText(QString::fromUtf8(text));
        return true;
      },
      [](HostEditor&) {
        auto* button = qobject_cast<QAbstractButton*>(panelControl("按钮_插入CAD"));
        if (button) QTimer::singleShot(0, button, &QAbstractButton::click);
        return button != nullptr;
      },
      [&](HostEditor&) { return !HostCad_DrawingsHolding(folder, block).empty(); },
      [&](HostEditor&) {
        closeCad(cad);
        return true;
      },
  }, ModuleHost_AnswerSaveQuestionsNo);

  const std::vector<std::string> drawings = HostCad_DrawingsHolding(folder, block);
  EXPECT_EQ(drawings.size(), 1u);
  return drawings.empty() ? QJsonObject() : CadParts_ReadWithEzdxf(drawings.front());
}

TEST(MainWindowInsertion, TheButtonDrawsTheChosenKindIntoTheCadDrawing) {
  const QJsonObject read =
      InsertThroughTheModule(6, {{"编辑框_编号", "7"}, {"编辑框_组件长", "1500"}, {"编辑框_截面宽", "600"}}, "长方体_7");
  const QJsonObject block = read["blocks"].toObject()[QString::fromUtf8("长方体_7")].toObject();
  EXPECT_TRUE(block["description"].toString().startsWith(QString::fromUtf8("单一组件,长方体_7,#600/")))
      << block["description"].toString().toStdString();
  ASSERT_EQ(block["entities"].toArray().size(), 1);
  EXPECT_EQ(block["entities"][0]["layer"].toString(), QString::fromUtf8("长方体7"));
  const QJsonArray inserts = read["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 1);
  EXPECT_EQ(inserts[0]["name"].toString(), QString::fromUtf8("长方体_7"));
}

// The column claw: its right and left piece on the one layer, each inserted twice.
TEST(MainWindowInsertion, TheColumnClawDrawsBothPieces) {
  const QJsonObject read = InsertThroughTheModule(
      16, {{"编辑框_编号", "3"}, {"编辑框_截面宽", "60"}, {"编辑框_截面高", "40"}, {"编辑框_组件料厚", "5"}},
      "左柱抓_3");
  const QJsonObject blocks = read["blocks"].toObject();
  for (const char* name : {"右柱抓_3", "左柱抓_3"}) {
    const QJsonArray entities = blocks[QString::fromUtf8(name)].toObject()["entities"].toArray();
    ASSERT_EQ(entities.size(), 1) << name;
    EXPECT_EQ(entities[0]["layer"].toString(), QString::fromUtf8("柱抓3")) << name;
    EXPECT_EQ(entities[0]["points"].toArray().size(), 6) << name;
  }
  const QJsonArray inserts = read["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 4);
  const char* names[] = {"右柱抓_3", "右柱抓_3", "左柱抓_3", "左柱抓_3"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(inserts[k]["name"].toString(), QString::fromUtf8(names[k])) << k;
}

}  // namespace
