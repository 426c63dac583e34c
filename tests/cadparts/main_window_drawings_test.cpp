// The drawing buttons of the built module's tool panel under a display: with the
// suite's CAD application started through the module as the host starts it, 五金俯
// on the page 五金 and 画移门 on the accessory page 移门 each leave a new drawing
// with their blocks in the CAD drawing folder.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cad/exports.h"
#include "common/text.h"
#include "document/main_window.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

using Editor = HostEditor;
using Step = HostStep;

Step choose(const char* caption) {
  return [caption](Editor& e) {
    e.choose(caption);
    return true;
  };
}

// The box's text set as a paste would set it (the keys cannot type every character).
Step setText(const char* box, const char* text) {
  return [box, text](Editor&) {
    auto* edit = qobject_cast<QLineEdit*>(HostPanel_Control(box));
    if (edit) edit->setText(QString::fromUtf8(text));
    return edit != nullptr;
  };
}

Step drawingSaved(const std::string& folder, const char* block, std::string& path) {
  return [&folder, block, &path](Editor&) {
    path = ModuleHost_DrawingWith(folder, block);
    return !path.empty();
  };
}

// Block name -> description, and block name -> number of references, as ezdxf reads them.
struct ReadBack {
  std::map<std::string, std::string> descriptions;
  std::map<std::string, int> references;
};
ReadBack readBack(const std::string& path) {
  ReadBack r;
  if (path.empty()) return r;
  const std::string json = Test_RunSystemPython("tests/cadparts/ezdxf_blocks.py", path);
  const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  EXPECT_EQ(read["errors"].toInt(), 0) << json;
  const QJsonObject blocks = read["blocks"].toObject();
  for (auto it = blocks.begin(); it != blocks.end(); ++it)
    r.descriptions[it.key().toStdString()] = it.value().toObject()["description"].toString().toStdString();
  for (const QJsonValue& v : read["inserts"].toArray()) ++r.references[v["name"].toString().toStdString()];
  return r;
}

class MainWindowDrawings : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
    void* module = dlopen((run.path + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr);
    auto start = reinterpret_cast<decltype(&CadHost_StartApplication)>(dlsym(module, "CadHost_StartApplication"));
    close = reinterpret_cast<decltype(&CadHost_CloseApplication)>(dlsym(module, "CadHost_CloseApplication"));
    dlclose(module);
    ASSERT_TRUE(start && close);
    cad = start("Autocad.Application.16", folder.c_str());
  }
  // The application quits while the toolkit still runs, as the host closes it.
  void TearDown() override {
    if (close && cad) close(cad);
  }

  TempRunFolder run{true};
  ModuleHost host;
  std::string folder = run.file("CAD图纸");
  intptr_t cad = 0;
  decltype(&CadHost_CloseApplication) close = nullptr;
};

TEST_F(MainWindowDrawings, TopViewAndSlidingDoorLeaveTheirDrawingsInTheFolder) {
  std::string bolt, door;
  ModuleHost_RunSteps(
      host,
      {
          // 护栏 opens the panel on 其它模型; the page 五金 and its page 五金.
          choose("护栏"),
          HostPanel_ShowPage("高级选择夹1", 6),
          HostPanel_ShowPage("高级选择夹_辅助绘图", 3),
          HostPanel_Press("按钮_写入五金俯"),
          drawingSaved(folder, "螺栓_1", bolt),
          // Back on 其它模型: the section and the accessory page 移门.
          HostPanel_ShowPage("高级选择夹1", 5),
          HostPanel_ShowPage("高级选择夹_附件", 10),
          HostPanel_TypeInto("编辑框_截面宽", "40"),
          HostPanel_TypeInto("编辑框_截面高", "20"),
          HostPanel_TypeInto("编辑框_移门宽", "1200"),
          HostPanel_TypeInto("编辑框_移门高", "2400"),
          HostPanel_TypeInto("编辑框_横数量", "4"),
          HostPanel_TypeInto("编辑框_竖数量", "4"),
          HostPanel_Press("按钮_画移门"),
          drawingSaved(folder, "中短柱", door),
      },
      ModuleHost_AnswerSaveQuestionsNo, 200);

  const ReadBack top = readBack(bolt);
  EXPECT_EQ(top.descriptions.at("螺栓_1"), "五金,螺栓_1,M10*60,Q235,镀锌色,大螺母型,");
  EXPECT_EQ(top.references.at("螺栓_1"), 1);
  const ReadBack pair = readBack(door);
  EXPECT_NE(door, bolt);
  EXPECT_EQ(pair.descriptions.at("中短柱"), "中短柱/40/713/");
  EXPECT_EQ(pair.references, (std::map<std::string, int>{{"上下梁", 4}, {"左右柱", 4}, {"中横梁", 4}, {"中短柱", 12},
                                                          {"脚轮", 4}, {"图框A", 1}}));
}

// A hardware or part name the CAD takes as no block name is refused with its message
// and leaves no drawing, and 五金编号 stays; the name put right draws the bolt with
// number 1 and the part.
TEST_F(MainWindowDrawings, ANameNoBlockTakesIsRefusedBeforeADrawingOpens) {
  std::string bolt, part;
  std::vector<std::string> messages;
  std::size_t drawingsBefore = 0, drawingsAfterRefusals = 99;
  auto drawingCount = [&] {
    std::size_t n = 0;
    if (fs::exists(folder))
      for (const auto& entry : fs::recursive_directory_iterator(folder)) n += entry.path().extension() == ".dxf";
    return n;
  };
  ModuleHost_RunSteps(
      host,
      {
          choose("护栏"),
          HostPanel_ShowPage("高级选择夹1", 6),
          HostPanel_ShowPage("高级选择夹_辅助绘图", 3),
          [&](Editor&) {
            drawingsBefore = drawingCount();
            return true;
          },
          setText("编辑框_五金名称", "螺<栓"),
          HostPanel_ClickLater("按钮_写入五金俯"),
          [&](Editor&) { return messages.size() == 1; },
          HostPanel_BoxReads("编辑框_五金编号", "1"),
          HostPanel_ShowPage("高级选择夹_辅助绘图", 0),
          setText("编辑框_单组件名称", "梁:1"),
          HostPanel_ClickLater("按钮_写入单一部件"),
          [&](Editor&) { return messages.size() == 2; },
          [&](Editor&) {
            drawingsAfterRefusals = drawingCount();
            return true;
          },
          setText("编辑框_单组件名称", "一体梁"),
          HostPanel_Press("按钮_写入单一部件"),
          drawingSaved(folder, "一体梁", part),
          HostPanel_ShowPage("高级选择夹_辅助绘图", 3),
          setText("编辑框_五金名称", "螺栓"),
          HostPanel_Press("按钮_写入五金俯"),
          drawingSaved(folder, "螺栓_1", bolt),
      },
      [&] { ModuleHost_AnswerMessagesOk(messages); },
      200);
  EXPECT_EQ(messages, (std::vector<std::string>{"“名称”中不能含有字符“<”，请修改后再输入。",
                                                "“名称”中不能含有字符“:”，请修改后再输入。"}));
  EXPECT_EQ(drawingsAfterRefusals, drawingsBefore);
  EXPECT_EQ(readBack(bolt).references.at("螺栓_1"), 1);
  EXPECT_EQ(readBack(part).references.at("一体梁"), 1);
}

}  // namespace
