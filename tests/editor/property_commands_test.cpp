// Rotate, the plain sizes, lock and unlock, the colour and delete of the menus 属性
// and 控制 on a selection of rows.
#include <QAction>
#include <QMainWindow>

#include "document/main_window.h"
#include "editor/editing_fixture.h"

namespace {

using PropertyCommands = EditingFixture;

// The first selected row decides the preset: its Y角度 of 30 is shown, since a 高度标注 row keeps its
// angle there. The one answer of 90 then goes to Y角度 of that row and to Z角度 of the wall and the
// column, and the plan is rendered once for the whole selection.
TEST_F(PropertyCommands, RotateWritesYAngleOfHeightMarksAndZAngleOfOthers) {
  const auto ids = select({{"高度标注"}, {"墙体"}, {"柱子"}});
  ObjectTable_FindId(ids[0]);
  ObjectTable_SetField("Y角度", 30.0);
  ui.answerInput("90");
  Editor_RotateSelected();
  EXPECT_EQ(inputs(), std::vector<std::string>{"请输入物体的角度！|30"});
  EXPECT_EQ(text(ids[0], "Y角度"), "90");
  EXPECT_EQ(text(ids[0], "Z角度"), "0");
  EXPECT_EQ(text(ids[1], "Z角度"), "90");
  EXPECT_EQ(text(ids[2], "Z角度"), "90");
  EXPECT_EQ(renders, 1);
  // Cancel and bad numbers change nothing (the preset is not re-applied to the others).
  ObjectTable_FindId(ids[1]);
  // Gives the wall 45 while the other two rows hold 90, so a cancelled edit that wrote the preset
  // of 90 to the selection would show in the snapshot.
  ObjectTable_SetField("Z角度", 45.0);
  const auto before = snapshot();
  ui.answerInput("", false);
  Editor_RotateSelected();
  ui.answerInput("ninety");
  ui.answerMessage(UiAnswer::Ok);
  Editor_RotateSelected();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PropertyCommands, MenuRotateAndDeleteSetTheirToolFirst) {
  std::vector<std::string> calls;
  // The hook lambdas capture nothing, so they reach this run's vector through a static pointer,
  // which is set again on each run.
  static std::vector<std::string>* log = nullptr;
  log = &calls;
  EditorHooks.selectTool = [](std::string_view tool, EditorCursor cursor) {
    log->push_back(std::string(tool) + (cursor == EditorCursor::CursorCross ? "+cross" : "+select"));
  };
  EditorHooks.deleteSelected = [] { log->push_back("delete"); };
  EditorHooks.render = [] { log->push_back("render"); };
  select({{"墙体"}});
  ui.answerInput("10");
  Editor_MenuRotate();
  Editor_MenuDelete();
  // The tool is chosen before the command acts: rotate selects its tool, asks and renders, while
  // delete switches to the cross cursor before the delete hook runs and renders last.
  EXPECT_EQ(calls, (std::vector<std::string>{"旋转+select", "render", "删除+cross", "delete", "render"}));
}

// The field expected counts only when confirmed is true; a cancelled case is checked against the
// starting sizes 300 and 500 instead.
struct PlainCase {
  const char* name;
  void (*command)();
  const char* column;
  std::string answer;
  bool confirmed;
  float expected;
};

// The first row is a slab with a price and a list, yet these commands ask for one number and write
// it as it is. The size commands of Objects_SetHeight and its kind would go on to ask about the
// price.
TEST_F(PropertyCommands, PlainSizesIgnorePricesAndCancelChangesNothing) {
  const PlainCase cases[] = {
      {"height", Editor_SetSelectedHeight, "物体高度", "800", true, 800},
      {"width", Editor_SetSelectedWidth, "物体宽度", "700", true, 700},
      {"height cancelled", Editor_SetSelectedHeight, "物体高度", "", false, 0},
      {"width cancelled", Editor_SetSelectedWidth, "物体宽度", "", false, 0},
  };
  for (const PlainCase& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionIds.clear();
    const auto ids = select({{"楼板", 2000, 300, 300, "1v2v3v4v5v6v7v8v9", "a/b/"}, {"楼梯", 500, 500, 500}});
    ui.events.clear();
    ui.answerInput(c.answer, c.confirmed);
    c.command();
    // Compares from the bar onwards, which leaves the prompt's wording out and checks the preset,
    // the first row's 300.
    EXPECT_EQ(inputs().at(0).substr(inputs()[0].find('|')), "|300");
    EXPECT_EQ(number(ids[0], c.column), c.confirmed ? c.expected : 300);
    EXPECT_EQ(number(ids[1], c.column), c.confirmed ? c.expected : 500);
    EXPECT_EQ(text(ids[0], "绘图名称二维"), "1v2v3v4v5v6v7v8v9");
    EXPECT_EQ(text(ids[0], "三维文件名"), "a/b/");
  }
}

TEST_F(PropertyCommands, EmptySelectionMessages) {
  const std::pair<void (*)(), const char*> cases[] = {
      {Editor_RotateSelected, "请先选择物体！"},
      {Editor_SetSelectedHeight, "请先选择需要改变高度的物体！"},
      {Editor_SetSelectedWidth, "请先选择需要改变宽度的物体！"},
      {Editor_LockSelected, "请先选择需要锁定的物体！"},
      {Editor_UnlockSelected, "请先选择需要解锁的物体！"},
      {Editor_ShowColourPicker, "请先选择需要改变颜色的物体！"},
  };
  add("墙体");  // a locked row that is not selected does not count for unlock
  ObjectTable_SetField("锁定", true);
  for (const auto& [command, message] : cases) {
    ui.answerMessage(UiAnswer::Ok);
    command();
    EXPECT_EQ(ui.messages().back(), message);
  }
  EXPECT_EQ(renders, 0);
}

TEST_F(PropertyCommands, LockedRowsLeaveTheSelectionAndNeverChangeUntilUnlocked) {
  const auto ids = select({{"墙体", 100}, {"柱子", 100}, {"墙体", 100}});
  // Selection_Rebuild takes the selection from the rows' 选中 flags, so all three are flagged here.
  // Without the flags the rebuilt lists would not hold these ids.
  for (std::int64_t id : ids) {
    ObjectTable_FindId(id);
    ObjectTable_SetField("选中", true);
  }
  // Narrows the list to the two rows to be locked. The third is still flagged 选中 and comes back as
  // the sole unlocked row at the rebuild.
  SelectionIds = {ids[0], ids[1]};
  Editor_LockSelected();
  Selection_Rebuild();  // what the plan render does
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{ids[2]}));
  EXPECT_EQ(SelectionLockedIds, (std::vector<std::int64_t>{ids[0], ids[1]}));
  // The other commands reach only the unlocked row.
  ui.answerInput("45");
  Editor_RotateSelected();
  ui.answerInput("900");
  Objects_SetLength();
  ui.answerColor(0x00FF00);
  Editor_ShowColourPicker();
  for (int i : {0, 1}) {
    EXPECT_EQ(text(ids[i], "Z角度"), "0");
    EXPECT_EQ(number(ids[i], "物体长度"), 100);
    EXPECT_EQ(text(ids[i], "物体颜色"), "0");
  }
  EXPECT_EQ(number(ids[2], "物体长度"), 900);
  // SelectionIds holds just the third row by now, so unlocking has to reach the first two through
  // SelectionLockedIds.
  Editor_UnlockSelected();
  Selection_Rebuild();
  EXPECT_EQ(SelectionIds, ids);
  EXPECT_TRUE(SelectionLockedIds.empty());
}

TEST_F(PropertyCommands, PickedColourGoesToEverySelectedRowAsValueAndFractions) {
  const auto ids = select({{"墙体"}, {"柱子"}, {"横梁"}});
  ObjectTable_Filter("ID='1'");  // the apply reopens the whole table
  static int refreshed = 0;
  refreshed = 0;
  EditorHooks.refresh = [] { ++refreshed; };
  struct ColourCase {
    int colour;
    double r, g, b;
  };
  // The colour value keeps red in its lowest byte: 0x804020 gives red 0x20 = 32, green 0x40 = 64
  // and blue 0x80 = 128. The fractions are divided as float, because a double quotient would
  // differ from the stored value by more than the comparison allows.
  const ColourCase cases[] = {{0x0000FF, 1, 0, 0}, {0x804020, 32 / 255.0f, 64 / 255.0f, 128 / 255.0f}};
  for (const ColourCase& c : cases) {
    ui.answerColor(c.colour);
    Editor_ShowColourPicker();
    for (std::int64_t id : ids) {
      // Finding the id also makes that row the current one, which the getters below read from.
      EXPECT_EQ(ObjectTable_FindId(id), true);
      EXPECT_EQ(ObjectTable_GetInt("物体颜色"), c.colour);
      EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), c.r);
      EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色G"), c.g);
      EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), c.b);
    }
  }
  // One refresh for each confirmed pick, not one for each of the three rows.
  EXPECT_EQ(refreshed, 2);
  // A cancelled picker changes nothing.
  const auto before = snapshot();
  ui.answerColor(0, false);
  Editor_ShowColourPicker();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(refreshed, 2);
}

TEST_F(PropertyCommands, MenuItemsOfTheMainWindowRunTheirCommands) {
  // The hook has to be in place before the window is created, so that the menu items have their
  // commands when they are triggered.
  DocHooks.bindMenus = Editor_BindPropertyMenus;
  QMainWindow* window = Doc_CreateMainWindow();
  const auto ids = select({{"墙体", 100, 200, 300}});
  ui.answerInput("250");
  Doc_MenuAction("宽度(B)")->trigger();
  ui.answerInput("15");
  Doc_MenuAction("旋转")->trigger();
  Doc_MenuAction("锁定")->trigger();
  EXPECT_EQ(inputs(), (std::vector<std::string>{"请输入物体的宽度！|200", "请输入物体的角度！|0"}));
  EXPECT_EQ(number(ids[0], "物体宽度"), 250);
  EXPECT_EQ(text(ids[0], "Z角度"), "15");
  EXPECT_TRUE(ObjectTable_GetBool("锁定"));
  // With nothing selected the colour item ends in its refusal message, which shows that it is
  // bound without opening the picker.
  SelectionIds.clear();
  ui.answerMessage(UiAnswer::Ok);
  Doc_MenuAction("颜色(C)")->trigger();
  EXPECT_EQ(ui.messages().back(), kEditorColourNoSelectionMessage);
  Doc_DestroyMainWindow(window);
}

}  // namespace
