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
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/exports.h"
#include "cadparts/ezdxf_blocks.h"
#include "common/text.h"
#include "document/main_window.h"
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

// Opens the panel through the menu, then for each run chooses the kind of
// 列表框_模型, types the boxes and clicks 按钮_插入CAD: every run but the last is
// refused with a message box, answered OK and kept in refusals; the drawing that
// then holds the block of the last run, as ezdxf reads it.
QJsonObject InsertRunsThroughTheModule(int kind, const std::vector<Boxes>& runs, const std::string& block,
                                   std::vector<std::string>* refusals = nullptr) {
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
  std::vector<std::string> shown;

  std::vector<HostStep> steps = {
      [&](HostEditor&) {
        cad = start("Autocad.Application.16", folder.c_str());
        return cad > 0;
      },
      // 护栏 of the menu opens the panel on its page 5, 其它模型.
      HostEditor_Choose("护栏"),
      [](HostEditor&) { return panelPage() == 5; },
  };
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Boxes& boxes = runs[k];
    steps.push_back([&, boxes](HostEditor&) {
      auto* list = qobject_cast<QListWidget*>(panelControl("列表框_模型"));
      if (!list) return false;
      list->setCurrentRow(kind);
      for (auto [name, text] : boxes) qobject_cast<QLineEdit*>(panelControl(name))->setText(QString::fromUtf8(text));
      return true;
    });
    steps.push_back([](HostEditor&) {
      auto* button = qobject_cast<QAbstractButton*>(panelControl("按钮_插入CAD"));
      if (button) QTimer::singleShot(0, button, &QAbstractButton::click);
      return button != nullptr;
    });
    if (k + 1 < runs.size()) steps.push_back([&, k](HostEditor&) { return shown.size() == k + 1; });
  }
  steps.push_back([&](HostEditor&) { return !HostCad_DrawingsHolding(folder, block).empty(); });
  steps.push_back([&](HostEditor&) {
    closeCad(cad);
    return true;
  });
  ModuleHost_RunSteps(host, steps, [&] { ModuleHost_AnswerMessagesOk(shown); });
  if (refusals) *refusals = shown;
  else EXPECT_EQ(shown, std::vector<std::string>{});

  const std::vector<std::string> drawings = HostCad_DrawingsHolding(folder, block);
  EXPECT_EQ(drawings.size(), 1u);
  return drawings.empty() ? QJsonObject() : CadParts_ReadWithEzdxf(drawings.front());
}

// One run that draws.
QJsonObject InsertThroughTheModule(int kind, const Boxes& boxes, const std::string& block) {
  return InsertRunsThroughTheModule(kind, {boxes}, block);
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

// Layer counts that are no whole number from 1 on, past the reference bound, and a
// number no block name takes: each refused with its message, nothing drawn and the
// scale not raised, then a guardrail of two layers drawn at the first scale.
TEST(MainWindowInsertion, RefusedRunsDrawNothingBeforeAGuardrailOfTwoLayers) {
  const Boxes sizes = {{"编辑框_组件长", "1200"}, {"编辑框_截面宽", "40"}, {"编辑框_编号", "1"}};
  std::vector<Boxes> runs;
  for (const char* layers : {"-3", "0", "1000000000"}) {
    runs.push_back(sizes);
    runs.back().push_back({"编辑框_护栏层数", layers});
  }
  runs.push_back(sizes);
  runs.back().push_back({"编辑框_护栏层数", "2"});
  runs.back().push_back({"编辑框_编号", "1<2"});
  runs.push_back(sizes);
  runs.back().push_back({"编辑框_护栏层数", "2"});
  std::vector<std::string> refusals;
  const QJsonObject read = InsertRunsThroughTheModule(0, runs, "护栏_1", &refusals);
  EXPECT_EQ(refusals, (std::vector<std::string>{"层数必须为正整数。", "层数必须为正整数。",
                                                "层数：数值使本次生成的数量过大，请检查输入（长度单位为毫米）！",
                                                "“编号”中不能含有字符“<”，请修改后再输入。"}));
  const QJsonArray inserts = read["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 8);
  for (const QJsonValue& insert : inserts) EXPECT_EQ(insert["name"].toString(), QString::fromUtf8("护栏_1"));
  const QJsonObject blocks = read["blocks"].toObject();
  for (auto it = blocks.begin(); it != blocks.end(); ++it)
    EXPECT_FALSE(it.key().contains(QString::fromUtf8("<"))) << it.key().toStdString();
  const QJsonObject dimstyles = read["dimstyles"].toObject();
  EXPECT_TRUE(dimstyles.contains(QString::fromUtf8("新26")));
  EXPECT_FALSE(dimstyles.contains(QString::fromUtf8("新27")));
}

}  // namespace
