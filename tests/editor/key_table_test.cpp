// The board's keyboard table: Qt key events to the rows they run, commit and
// rollback of the undo step, the camera keys and their cells, and the boxes.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <Qt>

#include <memory>

#include "editor/editing_fixture.h"

namespace {

// The rows a Qt key event runs, without the two rows of every key.
std::vector<std::string> Commands(int qtKey, int qtModifiers) {
  std::vector<std::string> names;
  // The event passes both translators before the lookup, so a wrong key code or modifier shows up
  // here as a wrong row list. The order of the matching rows is kept.
  for (const BoardKeyRow* row : Board_MatchingKeyRows(Board_KeyCodeFromQt(qtKey), Board_ModifierFromQt(qtModifiers)))
    if (row->key != kBoardEveryKey) names.push_back(row->command);
  return names;
}

// One key event as Qt reports it, with its rows in the order they must run. An empty list means
// that the key has no row of its own.
struct KeyCase {
  int qtKey;
  int qtModifiers;
  std::vector<std::string> commands;
};

// Whole lists are compared, so a missing row, an extra row and a changed order all fail. Ctrl+S
// must give commit and then BoardPanZ, while Ctrl+Shift+Z must not roll back and only selects the
// tool.
TEST(KeyTable, QtKeyEventsRunTheirRowsInTableOrder) {
  // Held as plain ints so that combinations such as ctrl | shift fit the int field of KeyCase.
  const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier, none = 0;
  const KeyCase cases[] = {
      {Qt::Key_S, ctrl, {"commit", "BoardPanZ"}},
      {Qt::Key_S, none, {"BoardPanZ"}},
      {Qt::Key_Z, shift, {"pan reset", "tool 缩放"}},
      {Qt::Key_Z, ctrl, {"rollback"}},
      {Qt::Key_Z, alt, {"tool 缩放"}},
      {Qt::Key_Z, none, {"tool 缩放"}},
      {Qt::Key_Z, ctrl | shift, {"tool 缩放"}},
      {Qt::Key_Period, none, {"Board_ShowAxonometricView"}},
      {Qt::Key_Greater, shift, {"Objects_MoveZ"}},
      {Qt::Key_Period, ctrl, {"Objects_MoveX"}},
      {Qt::Key_Comma, alt, {"Objects_MoveY"}},
      {Qt::Key_Comma, none, {"Board_ShowPlanView"}},
      {Qt::Key_Slash, ctrl | alt, {"Scene3D_Show3DView"}},
      {Qt::Key_B, none, {"Objects_SetWidth"}},
      {Qt::Key_B, ctrl, {"Board_ShowBackView"}},
      {Qt::Key_B, ctrl | shift, {}},
      {Qt::Key_R, none, {"Editor_RotateSelected"}},
      {Qt::Key_R, ctrl, {"Board_ShowRightView"}},
      {Qt::Key_T, none, {"Objects_SetDrawingNumber"}},
      {Qt::Key_T, ctrl, {"Board_ShowTopView"}},
      {Qt::Key_N, shift, {"Objects_SetHeight"}},
      {Qt::Key_V, alt, {"Objects_SetLength"}},
      {Qt::Key_D, none, {"BoardPanX"}},
      {Qt::Key_Plus, shift, {"BoardZoom"}},
      {Qt::Key_Minus, none, {"BoardZoom"}},
      {Qt::Key_Left, none, {"BoardRotY"}},
      {Qt::Key_Down, ctrl, {"BoardRotX"}},
      {Qt::Key_0, ctrl, {"version"}},
      {Qt::Key_0, none, {}},
      {Qt::Key_9, ctrl, {"name"}},
      {Qt::Key_F1, shift, {"help text"}},
      {Qt::Key_F4, none, {"perspective or rendered"}},
      {Qt::Key_P, none, {"tool 平移"}},
      {Qt::Key_Space, none, {"tool panel"}},
      {Qt::Key_Escape, none, {"Selection_Clear"}},
      {Qt::Key_Delete, shift, {"Objects_DeleteSelected"}},
      {Qt::Key_F12, none, {}},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(Commands(c.qtKey, c.qtModifiers), c.commands) << std::hex << c.qtKey << " " << c.qtModifiers;
  // Every key press, also one without a row, ends with the render.
  const auto rows = Board_MatchingKeyRows(BoardKey::None, 0);
  // Stops the test on a wrong size, because back() on an empty vector is undefined.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows.back()->command, "Board_Render");
}

TEST(KeyTable, QtModifiersAndKeysBecomeVirtualKeyCodes) {
  // The keypad flag leaves no trace: Ctrl and Shift together give 3 with or without it.
  EXPECT_EQ(Board_ModifierFromQt(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier), 3);
  EXPECT_EQ(Board_ModifierFromQt(Qt::AltModifier), 4);
  EXPECT_EQ(Board_KeyCodeFromQt(Qt::Key_A), 'A');
  // From here on the expected numbers are Windows virtual-key codes, which differ from Qt's own
  // key values.
  EXPECT_EQ(Board_KeyCodeFromQt(Qt::Key_F1), 0x70);
  EXPECT_EQ(Board_KeyCodeFromQt(Qt::Key_Up), 0x26);
  EXPECT_EQ(Board_KeyCodeFromQt(Qt::Key_Slash), 0xBF);
  EXPECT_EQ(Board_KeyCodeFromQt(Qt::Key_Escape), 0x1B);
}

// The keys on a table with the settings cells and the board's camera stood in for.
struct KeyPresses : EditingFixture {
  // Indexed by EditorCameraValue: 0 to 2 are the pan, 3 and 4 the rotation, 5 the zoom. Static, so
  // that the hook lambdas reach it without a capture.
  static inline float camera[6] = {};
  // The log the hooks write in call order. It is shared by the tests of this fixture, so SetUp
  // empties it.
  static inline std::vector<std::string> calls;
  void SetUp() override {
    EditingFixture::SetUp();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
    for (float& v : camera) v = 0;
    // The zoom keys multiply this value, so from 0 it could never change.
    camera[5] = 1;
    calls.clear();
    // Hands out the address of the element, so a key's change lands in the array itself. The
    // enum's numeric value is the index and must stay within 0 to 5.
    EditorHooks.cameraValue = [](EditorCameraValue v) { return &camera[static_cast<int>(v)]; };
    // A pan key moves 7 of these steps, which makes the 70 the tests expect.
    EditorHooks.panStep = [] { return 10.0; };
    EditorHooks.render = [] { calls.push_back("render"); };
    EditorHooks.recordGifFrame = [] { calls.push_back("gif"); };
    EditorHooks.refreshScene = [] { calls.push_back("refreshScene"); };
    EditorHooks.selectTool = [](std::string_view tool, EditorCursor) { calls.push_back("tool " + std::string(tool)); };
    EditorHooks.showRenderedView = [] { calls.push_back("rendered"); };
    EditorHooks.showPerspectiveView = [] { calls.push_back("perspective"); };
    EditorHooks.showAxonometricView = [] { calls.push_back("axonometric"); };
    EditorHooks.beginUndoStep = [] { calls.push_back("undo step"); };
    EditorHooks.deleteSelected = [] { calls.push_back("delete"); };
    EditorHooks.loadToolPanel = [] { calls.push_back("panel"); };
    EditorHooks.showObjectProperties = [](std::int64_t id) { calls.push_back("properties " + std::to_string(id)); };
    EditorHooks.setToolPanelPage = [](int page) { calls.push_back("page " + std::to_string(page)); };
  }
  void TearDown() override {
    Settings_Clear();
    EditingFixture::TearDown();
  }
};

TEST_F(KeyPresses, CtrlZAfterACreationRestoresTheTableAndCtrlSMakesItFinal) {
  add("墙体");
  ObjectTable_Update();
  const auto before = snapshot();
  // A creation: the undo step begins, a row is added and another is changed.
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  add("柱子");
  // Makes row 1 current again, since the field is written to the current row and the newly added
  // one must not take it. The rollback then has both an added row and a changed field to undo.
  ObjectTable_FindId(1);
  ObjectTable_SetField("物体长度", 500.0f);
  Board_OnKeyDown('Z', kBoardModCtrl);
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(ObjectTable_InTransaction());
  EXPECT_EQ(ObjectTable_RowCount(), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"tool 选择", "render"}));
  Board_OnKeyDown('Z', kBoardModCtrl);  // no step open: nothing
  EXPECT_EQ(snapshot(), before);

  ASSERT_TRUE(ObjectTable_BeginTransaction());
  add("横梁");
  // Drops what the earlier key presses logged, so the next check sees Ctrl+S alone.
  calls.clear();
  Board_OnKeyDown('S', kBoardModCtrl);
  EXPECT_FALSE(ObjectTable_InTransaction());
  // Row 33 runs as well: the camera moves 7 pan steps towards -z.
  EXPECT_EQ(calls, (std::vector<std::string>{"tool 选择", "render", "gif", "render"}));
  // 7 steps of 10 from a pan of 0, in the negative direction.
  EXPECT_EQ(Settings_Read(4, 13), "-70");
  // The commit has closed the step, so this rollback finds nothing to undo.
  Board_OnKeyDown('Z', kBoardModCtrl);
  EXPECT_EQ(snapshot().size(), 2u);  // the committed row stays
}

TEST_F(KeyPresses, CameraKeysChangeTheirValueAndCell) {
  struct CameraCase {
    int key;
    int index;
    float expected;
    int row;
    const char* cell;
  };
  // The cases run in sequence on one camera, so their order matters: A goes to -70 and D returns
  // to 0, then plus gives 1.01 and minus 1.01 * 0.99 = 0.9999. Each cell's row is the index plus
  // 2.
  const CameraCase cases[] = {
      {'A', 0, -70, 2, "-70"},    {'D', 0, 0, 2, "0"},     {'Q', 1, 70, 3, "70"},   {'E', 1, 0, 3, "0"},
      {'W', 2, 70, 4, "70"},      {BoardKey::Left, 3, -1, 5, "-1"}, {BoardKey::Down, 4, 1, 6, "1"},
      {BoardKey::Equal, 5, 1.01f, 7, "1.01"}, {BoardKey::Minus, 5, 1.01f * 0.99f, 7, "0.9999"},
  };
  for (const CameraCase& c : cases) {
    Board_OnKeyDown(c.key, kBoardModNone);
    EXPECT_FLOAT_EQ(camera[c.index], c.expected) << c.key;
    EXPECT_EQ(Settings_Read(c.row, 13), c.cell) << c.key;
  }
  // The pan keys render and then record; the arrows record before the final render.
  calls.clear();
  Board_OnKeyDown('A', kBoardModNone);
  Board_OnKeyDown(BoardKey::Right, kBoardModNone);
  // The first three entries belong to A, the last two to the right arrow.
  EXPECT_EQ(calls, (std::vector<std::string>{"render", "gif", "render", "gif", "render"}));
  // Every key keeps the rotation cells' copies.
  Settings_Write(5, 13, "12");
  Settings_Write(6, 13, "34");
  // A press without a key of its own runs just the rows of every key; rows 5 and 6 must then
  // appear in rows 10 and 11.
  Board_OnKeyDown(BoardKey::None, kBoardModNone);
  EXPECT_EQ(Settings_Read(10, 13), "12");
  EXPECT_EQ(Settings_Read(11, 13), "34");
}

TEST_F(KeyPresses, ShiftZResetsThePanAndSelectsTheZoomTool) {
  // Values other than 0, so that the zeros read afterwards prove that the key wrote both cells.
  Settings_Write(2, 13, "55");
  Settings_Write(3, 13, "-8");
  Board_OnKeyDown('Z', kBoardModShift);
  EXPECT_EQ(Settings_Read(2, 13), "0");
  EXPECT_EQ(Settings_Read(3, 13), "0");
  EXPECT_EQ(calls, (std::vector<std::string>{"refreshScene", "tool 缩放", "render"}));
}

TEST_F(KeyPresses, ViewKeysFollowTheirCells) {
  Board_OnKeyDown(BoardKey::Period, kBoardModNone);
  Settings_Write(4, 15, "真");
  Board_OnKeyDown(BoardKey::F4, kBoardModNone);
  Settings_Write(4, 15, "假");
  Board_OnKeyDown(BoardKey::F4, kBoardModNone);
  // Period logs the first three entries. F4 then adds two per press: the rendered view while the
  // cell holds 真, the perspective view once it holds 假.
  EXPECT_EQ(calls, (std::vector<std::string>{"rendered", "axonometric", "render", "rendered", "render", "perspective",
                                             "render"}));
}

TEST_F(KeyPresses, SpaceOpensTheToolPanelOnPropertiesOrModels) {
  Board_OnKeyDown(BoardKey::Space, kBoardModNone);
  select({{"墙体"}, {"柱子"}});
  Board_OnKeyDown(BoardKey::Space, kBoardModNone);
  // Nothing selected leads to page 5. With two objects selected, the properties of the first are
  // shown, then page 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"panel", "page 5", "render", "panel", "properties 1", "page 0", "render"}));
}

TEST_F(KeyPresses, DeleteBeginsTheUndoStepFirst) {
  Board_OnKeyDown(BoardKey::Delete, kBoardModNone);
  // The step must be open before the delete, or a rollback could not bring the objects back.
  EXPECT_EQ(calls, (std::vector<std::string>{"undo step", "delete", "render"}));
}

TEST_F(KeyPresses, HelpVersionAndNameBoxes) {
  // One answer each for the version and name boxes, queued before the keys that open them. F1
  // opens a file and uses none.
  ui.answerMessage(UiAnswer::Ok);
  ui.answerMessage(UiAnswer::Ok);
  Board_OnKeyDown(BoardKey::F1, kBoardModNone);
  Board_OnKeyDown('0', kBoardModCtrl);
  Board_OnKeyDown('9', kBoardModCtrl);
  ASSERT_EQ(ui.events.size(), 3u);
  EXPECT_EQ(ui.events[0].kind, "open-with");
  EXPECT_EQ(ui.events[0].text, Sys_RunPath("Vorlan快捷.txt"));
  EXPECT_EQ(ui.events[1].text, 系统接口_取版本信息());
  EXPECT_EQ(ui.events[2].text, "Brennick");
}

TEST_F(KeyPresses, PropertyKeysReachTheSelectionCommands) {
  const auto ids = select({{"墙体", 100, 200, 300}});
  ui.answerInput("400");
  Board_OnKeyDown('N', kBoardModNone);
  // Each answer is queued just before the key that asks for it; Y asks for nothing and sets the
  // lock directly.
  ui.answerInput("30");
  Board_OnKeyDown('R', kBoardModNone);
  Board_OnKeyDown('Y', kBoardModNone);
  EXPECT_EQ(number(ids[0], "物体高度"), 400);
  EXPECT_EQ(text(ids[0], "Z角度"), "30");
  // GetBool reads the current row, so the object has to be found first.
  ObjectTable_FindId(ids[0]);
  EXPECT_TRUE(ObjectTable_GetBool("锁定"));
  Board_OnKeyDown(BoardKey::Escape, kBoardModNone);
  EXPECT_TRUE(SelectionIds.empty());
}

TEST_F(KeyPresses, TheBoardWidgetsKeyPressesReachTheTable) {
  // Qt needs an application object before the first widget is created.
  Ui_EnsureApplication();
  // The board widget's key hook filled as the module fills it.
  BoardEvents.keyDown = Board_OnKeyDown;
  // Created without a parent, so the test owns the widget and must destroy it.
  std::unique_ptr<QWidget> board(Board_CreateWidget(nullptr));
  EXPECT_EQ(board->focusPolicy(), Qt::ClickFocus);
  QKeyEvent shiftZ(QEvent::KeyPress, Qt::Key_Z, Qt::ShiftModifier);
  QCoreApplication::sendEvent(board.get(), &shiftZ);
  // The release must add nothing: the list expected at the end is that of a single press.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ShiftModifier);
  QCoreApplication::sendEvent(board.get(), &release);
  board.reset();
  // The hook is global and would otherwise stay set for later tests.
  BoardEvents.keyDown = nullptr;
  EXPECT_EQ(calls, (std::vector<std::string>{"refreshScene", "tool 缩放", "render"}));
}

TEST(KeyHelpText, TheRunFolderHasAHelpTextThatListsTheKeys) {
  // Reads the text from the source tree, not from a run folder.
  const std::string help = Test_ReadFile(VORLAN_SOURCE_DIR "/resources/run/Vorlan快捷.txt");
  for (const char* key : {"Ctrl+S", "Ctrl+Z", "Delete", "F1", "F2", "Ctrl+T", "空格"})
    EXPECT_NE(help.find(key), std::string::npos) << key;
}

}  // namespace
