// Selecting, moving, copying and connecting with the pointer; the pan, the grip
// anchors, the drag preview and the tool menu items.
#include <gtest/gtest.h>

#include "board_tools_fixture.h"
#include "port/gl/gl.h"

namespace {

using BoardTools = BoardToolsFixture;

TEST_F(BoardTools, AWindowMarksTheRowsWhoseInsertionPointLiesStrictlyInside) {
  const std::int64_t inside = addRow({"柱子", 0, 0, 400, 400});
  const std::int64_t corner = addRow({"柱子", 2000, 2000, 400, 400});
  const std::int64_t outside = addRow({"柱子", -3000, 0, 400, 400});
  // On the window's right edge as the release pixel unprojects.
  const double edgeX = Editor_PixelToWorld(px(3000, 0)[0], px(3000, 0)[1])[0];
  const std::int64_t onEdge = addRow({"柱子", edgeX, 1000, 400, 400});
  const std::int64_t hidden = addRow({"柱子", 1000, 1000, 400, 400, 255, true});
  EditorCurrentTool = "选择";
  drag(-1000, -1000, 3000, 3000);
  Board_Render();
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{inside, corner, hidden}));
  // The same window drawn the other way round adds the same rows (a window adds).
  Selection_Clear();
  drag(3000, 3000, -1000, -1000);
  Board_Render();
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{inside, corner, hidden}));
  (void)outside;
  (void)onEdge;
  // A click on empty space clears the selection and every pick.
  BoardPickFirstGrip = Board_GripName(inside, 1);
  clickAt(-4500, 4500);
  Board_Render();
  EXPECT_TRUE(SelectionIds.empty());
  EXPECT_EQ(BoardPickFirstGrip, 0);
  EXPECT_EQ(EditorCurrentTool, "选择");
}

TEST_F(BoardTools, AClickAddsTheRowUnderThePointer) {
  const std::int64_t a = addRow({"柱子", 0, 0, 1000, 1000});
  const std::int64_t b = addRow({"柱子", 3000, 0, 1000, 1000});
  clickAt(0, 0);
  clickAt(3000, 0);
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{a, b}));
}

// ---- Move and copy ------------------------------------------------------------------------------

struct MoveCase {
  const char* name;
  double toX, toY;  // the drag from (0, 0)
  int modifier;
  const char* answer;  // null: no box; "" cancels
  double dx, dy;       // expected movement of the selected row
  bool copy;           // a copy stays at (0, 0)
  bool refused = false;  // the answer is no number: the message comes
};

const MoveCase kMoveCases[] = {
    {"by the drag", 1000, -500, 0, nullptr, 1000, -500, false},
    {"Alt is no modifier of its own", 1000, -500, 4, nullptr, 1000, -500, false},
    {"Shift, mostly horizontal", 2000, 500, 2, "700", 700, 0, false},
    {"Shift, mostly up", 500, 2000, 2, "300", 0, 300, false},
    {"Shift with 0 keeps the drag", 2000, 500, 2, "0", 2000, 500, false},
    {"Shift cancelled moves nothing", 2000, 500, 2, "", 0, 0, false},
    {"Shift with a text that is no number moves nothing", 2000, 500, 2, "7OO", 0, 0, false, true},
    {"Ctrl, mostly to the left", -2000, 100, 1, "500", -500, 0, true},
    {"Ctrl cancelled copies nothing", -2000, 100, 1, "", 0, 0, false},
};

TEST_F(BoardTools, MoveAndCopyShiftTheSelectionByTheExpectedVector) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.name);
    ObjectTable_RunSql("delete from 物体库");
    ObjectTable_Open();
    const std::int64_t id = addRow({"柱子", 0, 0, 400, 400, 255, false, true});
    const std::int64_t locked = addRow({"柱子", 2000, 2000, 400, 400, 255, false, true});
    ObjectTable_SetField("锁定", true);
    Board_Render();
    ASSERT_EQ(SelectionIds, std::vector<std::int64_t>{id});
    if (c.answer) ui.ui.answerInput(c.answer, *c.answer != '\0');
    if (c.refused) ui.ui.answerMessage(UiAnswer::Ok);
    EditorCurrentTool = "移动";
    drag(4000, 4000, 4000 + c.toX, 4000 + c.toY, c.modifier);
    const auto at = positionOf(id);
    EXPECT_NEAR(at[0], c.dx, 1e-3);
    EXPECT_NEAR(at[1], c.dy, 1e-3);
    EXPECT_EQ(positionOf(locked), (std::array<double, 2>{2000, 2000}));
    EXPECT_EQ(rowCount(), c.copy ? 3u : 2u);
    EXPECT_EQ(EditorCurrentTool, "选择");
    EXPECT_EQ(BoardPickFirstGrip, 0);
  }
  // The boxes asked for the length or the width as the drag went.
  std::vector<std::string> prompts;
  for (const UiScriptedEvent& e : ui.ui.events)
    if (e.kind == "input") prompts.push_back(e.text);
  EXPECT_EQ(prompts, (std::vector<std::string>{kMoveAskLength, kMoveAskWidth, kMoveAskLength, kMoveAskLength,
                                                kMoveAskLength, kMoveAskLength, kMoveAskLength}));
  EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{kTextBadNumberMessage});
}

TEST_F(BoardTools, MoveWithNothingSelectedOnlyBeginsTheUndoStep) {
  addRow({"柱子", 0, 0, 400, 400});
  EditorCurrentTool = "移动";
  drag(0, 0, 1000, 0);
  EXPECT_EQ(positionOf(1), (std::array<double, 2>{0, 0}));
  EXPECT_TRUE(ObjectTable_InTransaction());
  EXPECT_EQ(EditorCurrentTool, "选择");
}

// ---- Connect -------------------------------------------------------------------------------------

TEST_F(BoardTools, ConnectMovesTheSelectionFromTheFirstGripOntoTheSecondAndRollsBack) {
  const std::int64_t a = addRow({"柱子", 0, 0, 2000, 1000, 255, false, true});
  const std::int64_t b = addRow({"柱子", 5000, 3000, 2000, 1000, 255, false, true});
  const std::int64_t locked = addRow({"柱子", -3000, -3000, 400, 400, 255, false, true});
  ObjectTable_SetField("锁定", true);
  Editor_BeginUndoStep();  // the edit before
  Board_Render();
  // Grip 3 of A at (1000, -500): the tool becomes 移动; a click keeps the grip.
  press(1000, -500);
  EXPECT_EQ(EditorCurrentTool, "移动");
  EXPECT_EQ(EditorBoardCursor, CursorMove);
  EXPECT_EQ(BoardPickFirstGrip, Board_GripName(a, 3));
  EXPECT_NEAR(BoardPickFirstAnchorX, 1000, 1e-3);
  EXPECT_NEAR(BoardPickFirstAnchorY, -500, 1e-3);
  release(1000, -500);
  EXPECT_EQ(EditorCurrentTool, "选择");
  EXPECT_EQ(BoardPickFirstGrip, Board_GripName(a, 3));
  // Grip 1 of B at (4000, 3500): 连接, and B is no longer selected.
  press(4000, 3500);
  EXPECT_EQ(EditorCurrentTool, "连接");
  EXPECT_EQ(BoardPickSecondGrip, Board_GripName(b, 1));
  EXPECT_EQ(SelectionIds, std::vector<std::int64_t>{a});
  release(4000, 3500);
  EXPECT_EQ(positionOf(a), (std::array<double, 2>{3000, 4000}));
  EXPECT_EQ(positionOf(b), (std::array<double, 2>{5000, 3000}));
  EXPECT_EQ(positionOf(locked), (std::array<double, 2>{-3000, -3000}));
  EXPECT_EQ(EditorCurrentTool, "选择");
  EXPECT_EQ(BoardPickFirstGrip, 0);
  EXPECT_EQ(BoardPickSecondGrip, 0);
  EXPECT_EQ(BoardHoverHit, 0);
  // Ctrl+Z: the open transaction rolls back and restores the table.
  ObjectTable_RollbackTransaction();
  ObjectTable_Open();
  EXPECT_EQ(positionOf(a), (std::array<double, 2>{0, 0}));
  EXPECT_EQ(rowCount(), 3u);
}

TEST_F(BoardTools, ASecondGripOfTheSameRowIsIgnoredExceptByDimensions) {
  const std::int64_t a = addRow({"柱子", 0, 0, 2000, 1000, 255, false, true});
  Board_Render();
  clickAt(1000, -500);
  press(-1000, 500);  // grip 1 of the same row
  EXPECT_EQ(BoardPickSecondGrip, 0);
  EXPECT_EQ(EditorCurrentTool, "选择") << "the click before turned 移动 into 选择";
  release(-1000, 500);
  Editor_ClearPicks();
  selectRows({a});
  EditorCurrentTool = "水平标注";
  clickAt(1000, -500);
  clickAt(-1000, 500);
  EXPECT_EQ(rowCount(), 2u) << "a dimension between two grips of one row";
}

// ---- Grip anchors ---------------------------------------------------------------------------------

TEST(GripCorner, TheCornersTurnWithTheRow) {
  std::array<double, 2> at{};
  ASSERT_TRUE(Board_GripCorner(Board_GripName(7, 4), 2000, 1000, 90, 0, 0, at));
  EXPECT_NEAR(at[0], -500, 1e-3);
  EXPECT_NEAR(at[1], 1000, 1e-3);
  ASSERT_TRUE(Board_GripCorner(Board_GripName(7, 2), 2000, 1000, 0, 100, 100, at));
  EXPECT_NEAR(at[0], -900, 1e-3);
  EXPECT_NEAR(at[1], -400, 1e-3);
  EXPECT_FALSE(Board_GripCorner(Board_GripName(7, 5), 2000, 1000, 0, 0, 0, at));
  // A row of no length keeps its corners on its width.
  ASSERT_TRUE(Board_GripCorner(Board_GripName(7, 1), 0, 1000, 0, 0, 0, at));
  EXPECT_NEAR(at[0], 0, 1e-3);
  EXPECT_NEAR(at[1], 500, 1e-3);
}

// ---- Press, pan, preview -----------------------------------------------------------------------------

TEST_F(BoardTools, APressInA3DViewStoresNothing) {
  EditorViewMode = 0;
  BoardPressX = 7;
  press(1000, 1000);
  EXPECT_EQ(BoardPressX, 7);
  EXPECT_EQ(BoardButtonDown, 0);
}

TEST_F(BoardTools, ARightDragPansWithTheMouseAndSelects) {
  EditorCurrentTool = "墙体";
  Board_OnRightDown(100, 100, 0);
  EXPECT_EQ(EditorCurrentTool, "平移");
  Board_OnRightUp(200, 150, 0);
  // 50 mm per pixel at the zoom 0.0001: 0.005 per pixel.
  EXPECT_NEAR(BoardPanX, 0.5, 1e-5);
  EXPECT_NEAR(BoardPanY, -0.25, 1e-5);
  EXPECT_NEAR(Settings_ReadNumber(2, 13), 0.5, 1e-5);
  EXPECT_NEAR(Settings_ReadNumber(3, 13), -0.25, 1e-5);
  EXPECT_EQ(EditorCurrentTool, "选择");
}

TEST_F(BoardTools, ThePanToolMovesByThePanStepPerPixel) {
  EditorCurrentTool = "平移";
  Board_OnLeftDown(100, 100, 0);
  Editor_ExecuteTool(110, 80, 0);
  EXPECT_NEAR(BoardPanX, 10 * BoardPanStep, 1e-6);
  EXPECT_NEAR(BoardPanY, 20 * BoardPanStep, 1e-6);
  EXPECT_EQ(EditorCurrentTool, "平移");
}

// The board (200 x 200 pixels) is smaller than the screen: the window fills the
// board and its centre comes to the board's centre, also after a pan.
TEST_F(BoardTools, AZoomWindowFillsTheBoardNotTheScreen) {
  ui.ui.screen = {1000, 1000};
  EditorCurrentTool = "缩放";
  struct Case {
    int x1, y1, x2, y2;  // press and release pixels
    double factor;       // the smaller of board / window by width and by height
    const char* panX;    // the pan before
    const char* panY;
  };
  const Case cases[] = {
      {20, 30, 60, 50, 200.0 / 40, "0", "0"},     // wider than high: the width decides
      {150, 120, 160, 170, 200.0 / 50, "0", "0"},  // higher than wide, drawn down to the right
      {60, 150, 20, 150, 200.0 / 40, "0", "0"},    // no height: the width decides
      {20, 30, 60, 50, 200.0 / 40, "0.3", "-0.2"},      // panned: the same window, the same fit
      {150, 120, 160, 170, 200.0 / 50, "-0.45", "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " pan " + c.panX + "," + c.panY);
    Settings_Write(2, 13, c.panX);
    Settings_Write(3, 13, c.panY);
    Settings_Write(7, 13, "0.0001");
    Board_RefreshScene();
    const auto centre = Editor_PixelToWorld((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
    const auto corner = Editor_PixelToWorld(std::min(c.x1, c.x2), std::min(c.y1, c.y2));
    Board_OnLeftDown(c.x1, c.y1, 0);
    Editor_ExecuteTool(c.x2, c.y2, 0);
    EXPECT_NEAR(BoardZoom, 0.0001 * c.factor, 1e-9);
    EXPECT_NEAR(Settings_ReadNumber(7, 13), 0.0001 * c.factor, 1e-9);
    // The window's centre at the board's centre after the refresh of the release,
    // and its corner where the factor puts it.
    const auto shown = Board_ProjectPoint(centre[0], centre[1], 0);
    EXPECT_NEAR(shown[0], kBoardPixels / 2.0, 1.0);
    EXPECT_NEAR(shown[1], kBoardPixels / 2.0, 1.0);
    const auto cornerShown = Board_ProjectPoint(corner[0], corner[1], 0);
    EXPECT_NEAR(cornerShown[0], kBoardPixels / 2.0 - c.factor * std::abs(c.x2 - c.x1) / 2, 1.0);
    EXPECT_NEAR(cornerShown[1], kBoardPixels / 2.0 - c.factor * std::abs(c.y2 - c.y1) / 2, 1.0);
    EXPECT_EQ(EditorCurrentTool, "缩放");
  }
}

TEST_F(BoardTools, ThePreviewListLivesFromTheMoveToTheRelease) {
  EditorCurrentTool = "矩形";
  press(0, 0);
  EXPECT_FALSE(glIsList(kBoardPreviewList));
  moveTo(1000, 1000);
  EXPECT_TRUE(glIsList(kBoardPreviewList));
  EXPECT_NEAR(EditorToolLength, 1000, 1e-3);
  EXPECT_NEAR(EditorInsertPoint[1], 500, 1e-3);
  release(1000, 1000);
  EXPECT_FALSE(glIsList(kBoardPreviewList));
  // Without the button the move does nothing.
  moveTo(2000, 2000);
  EXPECT_FALSE(glIsList(kBoardPreviewList));
  EXPECT_NEAR(EditorToolLength, 1000, 1e-3);
}

TEST_F(BoardTools, ThePreviewRectangleIsOneOutlineInTheBoardsLineWidth) {
  Settings_Write(6, 15, "4");
  EditorCurrentTool = "矩形";
  press(0, 0);
  moveTo(1000, 500);
  ASSERT_TRUE(glIsList(kBoardPreviewList));
  const auto captured = Test_CaptureGeometry([] { glCallList(kBoardPreviewList); });
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0].mode, static_cast<GLenum>(GL_LINE_LOOP));
  const auto points = captured[0].points();
  ASSERT_EQ(points.size(), 5u);  // the press corner, round, and back
  const double want[][2] = {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}, {0, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(points[i].x, want[i][0], 1) << i;
    EXPECT_NEAR(points[i].y, want[i][1], 1) << i;
  }
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 4);
  release(1000, 500);
}

TEST_F(BoardTools, DimensionToolsAndConnectDrawNoPreview) {
  for (const char* tool : {"水平标注", "连接", "平移"}) EXPECT_EQ(Board_DragGroup(tool), BoardDragGroup::None) << tool;
  EXPECT_EQ(Board_DragGroup("三标注"), BoardDragGroup::Creation);
  EXPECT_EQ(Board_DragGroup("移动"), BoardDragGroup::Move);
}

// ---- Tool menu items -----------------------------------------------------------------------------------

const EditorMenuCommand& menuItem(std::string_view caption) {
  for (int i = 0; i < kEditorMenuCommandCount; ++i)
    if (caption == kEditorMenuCommands[i].caption) return kEditorMenuCommands[i];
  throw std::runtime_error("no menu item");
}

TEST_F(BoardTools, MenuItemsChooseTheToolAndTheCursor) {
  const struct {
    const char* caption;
    const char* tool;
    EditorCursor cursor;
  } cases[] = {
      {"墙体", "墙体", CursorDrawWall},        {"柱子", "柱子", CursorDrawGreen}, {"货架", "柱子", CursorDrawOrange},
      {"护栏", "柱子", CursorDrawOrange},      {"楼梯", "楼梯", CursorDrawPencil}, {"复制", "复制", CursorCross},
      {"垂直标注(J)", "垂直标注", CursorCross},
  };
  int shownPage = -1;
  std::string focused;
  DocToolPanelWindow.setControlValue = [&](std::string_view c, int v) {
    if (c == "高级选择夹1") shownPage = v;
  };
  DocToolPanelWindow.focusControl = [&](std::string_view c) { focused = c; };
  for (const auto& c : cases) {
    Editor_RunMenuCommand(menuItem(c.caption));
    EXPECT_EQ(EditorCurrentTool, c.tool) << c.caption;
    EXPECT_EQ(EditorBoardCursor, c.cursor) << c.caption;
  }
  EXPECT_EQ(shownPage, kToolPanelPageEdit);
  EXPECT_EQ(focused, "编辑框_移动距离");
  EXPECT_TRUE(Editor_ArmTool("按钮_插入", "护栏"));
  EXPECT_EQ(EditorCurrentTool, "护栏");
  EXPECT_FALSE(Editor_ArmTool("按钮_未知"));
  for (int c = CursorSelect; c <= CursorMove; ++c) EXPECT_NE(Editor_CursorImage(EditorCursor(c)), nullptr);
}

}  // namespace
