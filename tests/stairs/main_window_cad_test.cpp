// 按钮_插入CAD of the stairs window in the built module under a display: the host's
// CAD application runs inside the module, 楼梯 of the menu shows the window, its
// page 导CAD is turned to and the button clicked; the CAD drawing folder then holds
// a new drawing with the stairs' blocks, as ezdxf reads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/exports.h"
#include "cadparts/ezdxf_blocks.h"
#include "common/text.h"
#include "support/host/editor_steps.h"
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

// The DXF files of the folder that hold the text (in the drawing's code page, GBK).
std::vector<std::string> drawingsHolding(const std::string& folder, const std::string& utf8) {
  std::vector<std::string> found;
  std::error_code error;
  const std::string gbk = Text_Utf8ToGbk(utf8);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
    if (entry.path().extension() == ".dxf" && Test_ReadFile(entry.path().string()).find(gbk) != std::string::npos)
      found.push_back(entry.path().string());
  return found;
}

TEST(StairsMainWindowCad, TheButtonDrawsTheStairsIntoANewDrawing) {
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
      [](HostEditor& e) {
        e.choose("楼梯");
        return true;
      },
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
      [&](HostEditor&) { return !drawingsHolding(folder, "组合部件,楼梯_1,").empty(); },
      [&](HostEditor&) {
        closeCad(cad);
        return true;
      },
  }, ModuleHost_AnswerSaveQuestionsNo);

  const std::vector<std::string> drawings = drawingsHolding(folder, "组合部件,楼梯_1,");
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
