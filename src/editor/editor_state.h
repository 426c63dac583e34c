// The editor's state (EditorState): the current board tool, the press and the
// picked grips, the size and insertion point of the object to create, the rack
// placement sizes and the open undo step; the tool vocabulary, the board cursors,
// the menu items that choose a tool and the buttons of the design windows that arm
// one. The view mode is the board's (EditorViewMode, board/camera.h), the selection
// the document's (SelectionIds, document/selection.h), the hover grip the plan's
// (BoardHoverHit, board/plan_drawing.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// ---- Module globals --------------------------------------------------------------------------
// The current board tool, a plain text compared exactly: a name outside the
// vocabulary is accepted and does nothing on a drag. Empty until the database opens.
extern std::string EditorCurrentTool;

extern int BoardPressX;      // board pixel of the last left or right press (from the left)
extern int BoardPressY;      // (from the top)
extern int BoardButtonDown;  // 1 from a left press in the plan view until its release ran

// The grips picked by presses: pick name (ID + k x 1000000, 0 none) and row ID.
extern int BoardPickFirstGrip;
extern int BoardPickFirstId;
extern int BoardPickSecondGrip;
extern int BoardPickSecondId;
// World positions of the picked grips, mm.
extern double BoardPickFirstAnchorX;
extern double BoardPickFirstAnchorY;
extern double BoardPickSecondAnchorX;
extern double BoardPickSecondAnchorY;
// True once the second anchor has been written by a pick. Whether a second grip is
// held is this flag, not a coordinate of 0: a grip on the line X = 0 or Y = 0 is a
// grip like any other.
extern bool BoardPickSecondAnchorSet;

extern float EditorToolLength;  // X extent of the object to create (or the move vector's X), mm
extern float EditorToolWidth;   // Y extent (or the move vector's Y), mm
// Centre of the dragged rectangle, or the midpoint of a dimension; Z is the world
// Z of the press point (written by the drag, read by nobody else).
extern std::array<double, 3> EditorInsertPoint;

// The rack chosen for frame placement (set by the frame buttons of the tool panel), mm.
extern float EditorRackLength;
extern float EditorRackWidth;
extern float EditorUprightWidth;
// The weight and area texts of a main and a sub frame, each followed by "v"; set
// when the rack data is loaded; 绘图名称二维 of a new "主架" / "副架" row.
extern std::string RackMainFrame2dName;
extern std::string RackSubFrame2dName;

// 1 once an undo step has begun a transaction; whether one is open is what the
// connection says (ObjectTable_InTransaction), this count only records the steps.
extern int EditorOpenTransactions;

// Clears the picks: both grips, both IDs, the four anchors and BoardHoverHit.
void Editor_ClearPicks();

// ---- Tool vocabulary -----------------------------------------------------------------------------
enum class EditorToolGroup {
  ViewSelect,  // 选择, 平移, 缩放
  Edit,        // 移动, 连接
  Creation,    // one new object row
  Generator,   // hand-off to a generator
  ShownOnly,   // nothing on the board
  Unknown,     // a name outside the vocabulary
};
struct EditorToolRow {
  const char* name;
  EditorToolGroup group;
};
extern const EditorToolRow kEditorTools[];
extern const int kEditorToolCount;
EditorToolGroup Editor_ToolGroup(std::string_view tool);
bool Editor_IsDimensionTool(std::string_view tool);  // 水平标注, 垂直标注, 斜线标注

// ---- Board cursors ------------------------------------------------------------------------------
// Nine pictures that ship with the module (XPM images compiled in, resources/cursors)
// and the system's cross-hair; CursorSystem8 is the system's diagonal sizing cursor,
// the standard cursor number 8 of the pan key.
enum EditorCursor {
  CursorSelect,      // arrow with a green dot, 32 x 32, hot spot (0, 0)
  CursorDrawPencil,  // blue pencil, (0, 0)
  CursorDrawGreen,   // green crayon, (6, 1)
  CursorDrawOrange,  // orange-red crayon, (6, 1)
  CursorDrawYellow,  // yellow crayon, (6, 1)
  CursorDrawWall,    // thin red pen, (8, 9)
  CursorZoom,        // magnifying glass, 16 x 16, (0, 0)
  CursorPan,         // four red arrows round a cross, (16, 16)
  CursorMove,        // pointing hand, (0, 0)
  CursorCross,       // the system's cross-hair
  CursorSystem8,     // the system's standard cursor number 8
  CursorUnchanged,   // in the tables: the cursor stays
};
// The cursor last given to 画板1 (CursorSelect before any).
extern EditorCursor EditorBoardCursor;
// Sets the mouse pointer of 画板1; CursorUnchanged does nothing.
void Editor_SetCursor(EditorCursor cursor);
// The picture of a drawn cursor: width, height, hot spot and the XPM rows; null for
// the system's cursors.
struct EditorCursorImage {
  EditorCursor cursor;
  int width, height, hotX, hotY;
  const char* const* xpm;
};
const EditorCursorImage* Editor_CursorImage(EditorCursor cursor);

// ---- Choosing a tool ------------------------------------------------------------------------------
// EditorCurrentTool := tool, then the cursor; nothing else of the state changes.
void Editor_SelectTool(std::string_view tool, EditorCursor cursor);
void Editor_SelectStairsTool();               // 楼梯, CursorDrawPencil
void Editor_SelectHorizontalDimensionTool();  // 水平标注, CursorCross
void Editor_SelectVerticalDimensionTool();    // 垂直标注
void Editor_SelectObliqueDimensionTool();     // 斜线标注

// ---- Menu items -----------------------------------------------------------------------------------------
// An item of 绘图, 控制 or 标注: before runs first, then the tool (null: unchanged)
// and the cursor, then after.
struct EditorMenuCommand {
  const char* caption;
  const char* tool;
  EditorCursor cursor;
  void (*before)();
  void (*after)();
};
extern const EditorMenuCommand kEditorMenuCommands[];
extern const int kEditorMenuCommandCount;
void Editor_RunMenuCommand(const EditorMenuCommand& command);
// The tool panel pages of 高级选择夹1 the menu items turn to.
inline constexpr int kToolPanelPageProperties = 0;  // 属性
inline constexpr int kToolPanelPageEdit = 1;        // 编辑
inline constexpr int kToolPanelPageRacks = 2;       // 货架
inline constexpr int kToolPanelPageSlabs = 4;       // 扣板设置

// ---- Buttons of the design windows that arm a tool --------------------------------------------------
// tool null: the caller names it (按钮_插入: the text of 组合框_模型).
struct EditorArmingRow {
  const char* armedBy;
  const char* tool;
  EditorCursor cursor;
};
extern const EditorArmingRow kEditorArmings[];
extern const int kEditorArmingCount;
// Arms the tool of the button's row (or the given one where the row names none);
// false for a button without a row. The button's own checks are its window's.
bool Editor_ArmTool(std::string_view armedBy, std::string_view tool = {});
