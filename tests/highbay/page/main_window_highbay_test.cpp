// The page 立库设计 of the built module's tool panel under a display: the panel turned
// to the page, a tier row typed into 高级表格_立库货架, 画立库主架 pressed and released
// on 画板1, and the tier's frame rows in 物体库 for another reader of the file.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "port/grid/grid.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

Step choose(const char* caption) {
  return [caption](HostEditor& e) {
    e.choose(caption);
    return true;
  };
}

// A cell of a grid of the panel typed over as the user types it, the edit committed.
Step typeIntoCell(const char* name, int row, int column, const char* text) {
  return [=](HostEditor&) {
    auto* view = dynamic_cast<GridView*>(HostPanel_Control(name));
    if (!view || !view->isVisible()) return false;
    Grid_SetCurrentCell(view->grid, row, column);
    view->editCurrentCell(QString(), true);
    auto* editor = view->findChild<QLineEdit*>();
    if (!editor) return false;
    editor->clear();
    QTest::keyClicks(editor, QString::fromUtf8(text));
    QTest::keyClick(editor, Qt::Key_Return);
    return Grid_Text(view->grid, row, column) == text;
  };
}

Step drag(QPoint from, QPoint to) {
  return [from, to](HostEditor& e) {
    e.dragOnBoard(from, to);
    return true;
  };
}

struct MainWindowHighBay : ::testing::Test {
  void SetUp() override {
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
  }
  TempRunFolder run{true};
  ModuleHost host;
};

TEST_F(MainWindowHighBay, ATierTypedInIsPlacedByTheMainFrameTool) {
  const std::string database = run.file("Vorlan.vrldb");
  std::vector<std::string> groups;
  std::vector<Step> steps = {
      choose("货架"),
      HostPanel_ShowPage("高级选择夹1", 8),
      HostPanel_ShowPage("高级选择夹_立库设计", 1),
  };
  for (const auto& [column, text] : {std::pair{1, "2700"}, {2, "1000"}, {3, "2000"}, {5, "90"}, {11, "150"}})
    steps.push_back(typeIntoCell("高级表格_立库货架", 1, column, text));
  for (Step s : {HostPanel_ShowPage("高级选择夹_立库设计", 8), HostPanel_Press("按钮_画立库主架"),
                 drag({0, 0}, {20, 20}),
                 // 矩形 dragged begins the next undo step, which commits the tier's rows.
                 choose("矩形"), drag({-100, -100}, {-100, 100})})
    steps.push_back(s);
  steps.push_back([&](HostEditor&) {
    groups = ModuleHost_CommittedTexts(database, "群组");
    return !groups.empty();
  });
  ModuleHost_RunSteps(host, steps, [] { ModuleHost_AnswerSaveQuestionsNo(); }, 200);
  EXPECT_EQ(std::count(groups.begin(), groups.end(), "立库1层主架"), 1) << groups.size() << " rows";
}

}  // namespace
