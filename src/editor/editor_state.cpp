/*
 * Holds the globals shared by the editor's input and creation code, and the tables that turn menu
 * items and window buttons into a current tool and cursor. Menu items go through
 * Editor_RunMenuCommand and buttons through Editor_ArmTool. Both only store the tool's name and
 * set the cursor; the object itself is made later, when Editor_CreateObject reads the name. Tools
 * are identified by their exact text, so the same spelling has to appear in each table that
 * mentions one.
 */
#include "editor/editor_state.h"

#include "board/plan_drawing.h"
#include "document/main_window.h"

std::string EditorCurrentTool;
int BoardPressX = 0;
int BoardPressY = 0;
int BoardButtonDown = 0;
int BoardPickFirstGrip = 0;
int BoardPickFirstId = 0;
int BoardPickSecondGrip = 0;
int BoardPickSecondId = 0;
double BoardPickFirstAnchorX = 0;
double BoardPickFirstAnchorY = 0;
double BoardPickSecondAnchorX = 0;
double BoardPickSecondAnchorY = 0;
bool BoardPickSecondAnchorSet = false;
float EditorToolLength = 0;
float EditorToolWidth = 0;
std::array<double, 3> EditorInsertPoint{};
float EditorRackLength = 0;
float EditorRackWidth = 0;
float EditorUprightWidth = 0;
std::string RackMainFrame2dName;
std::string RackSubFrame2dName;
int EditorOpenTransactions = 0;

// Goes further than the reset at the end of Editor_CreateObject, which keeps the two IDs. The flag
// is cleared along with the anchors because it alone says whether a second grip is held.
void Editor_ClearPicks() {
  BoardPickFirstGrip = BoardPickSecondGrip = 0;
  BoardPickFirstId = BoardPickSecondId = 0;
  BoardPickFirstAnchorX = BoardPickFirstAnchorY = 0;
  BoardPickSecondAnchorX = BoardPickSecondAnchorY = 0;
  BoardPickSecondAnchorSet = false;
  BoardHoverHit = 0;
}

// ---- Vocabulary ----------------------------------------------------------------------------------

using G = EditorToolGroup;
// Each Creation name also needs an entry in kCreationKinds; without one Editor_CreateObject would
// add no row and still return true. Names are unique, so the order has no effect on the lookup.
const EditorToolRow kEditorTools[] = {
    {"选择", G::ViewSelect},   {"平移", G::ViewSelect},   {"缩放", G::ViewSelect},
    {"移动", G::Edit},         {"连接", G::Edit},
    {"地板", G::Creation},     {"墙体", G::Creation},     {"柱子", G::Creation},     {"矩形", G::Creation},
    {"矩形2", G::Creation},    {"箭头", G::Creation},     {"楼板", G::Creation},     {"楼梯", G::Creation},
    {"主架", G::Creation},     {"副架", G::Creation},     {"水平标注", G::Creation}, {"垂直标注", G::Creation},
    {"斜线标注", G::Creation}, {"护栏", G::Creation},     {"扣板角钢", G::Creation}, {"封口角钢", G::Creation},
    {"踢脚板", G::Creation},   {"立柱", G::Creation},     {"横梁", G::Creation},     {"长方体", G::Creation},
    {"圆柱体", G::Creation},   {"封板", G::Creation},     {"封网", G::Creation},     {"钢扣板", G::Creation},
    {"C扣板", G::Creation},    {"边扣板", G::Creation},   {"脚垫", G::Creation},     {"柱抓", G::Creation},
    {"防撞护栏", G::Creation}, {"防撞护脚", G::Creation},
    {"钢结构平台", G::Generator}, {"移门", G::Generator}, {"层板", G::Generator},    {"四方案", G::Generator},
    {"画立库", G::Generator},  {"画立库主架", G::Generator}, {"画立库副架", G::Generator}, {"三标注", G::Generator},
    {"旋转", G::ShownOnly},    {"复制", G::ShownOnly},    {"阵列", G::ShownOnly},    {"删除", G::ShownOnly},
    {"非标组件", G::ShownOnly},
};
const int kEditorToolCount = static_cast<int>(std::size(kEditorTools));

// Unknown also covers the empty text that EditorCurrentTool holds at the start.
EditorToolGroup Editor_ToolGroup(std::string_view tool) {
  for (const EditorToolRow& row : kEditorTools)
    if (tool == row.name) return row.group;
  return G::Unknown;
}

// The same three names select the branches of Creation_DimensionGeometry. A tool listed only here
// would wait for a second grip and then get no geometry.
bool Editor_IsDimensionTool(std::string_view tool) {
  return tool == "水平标注" || tool == "垂直标注" || tool == "斜线标注";
}

// ---- Choosing a tool ----------------------------------------------------------------------------

void Editor_SelectTool(std::string_view tool, EditorCursor cursor) {
  // The name is copied into a new string first, so the caller's view may be temporary or even
  // point into EditorCurrentTool.
  EditorCurrentTool = std::string(tool);
  Editor_SetCursor(cursor);
}

void Editor_SelectStairsTool() { Editor_SelectTool("楼梯", CursorDrawPencil); }
void Editor_SelectHorizontalDimensionTool() { Editor_SelectTool("水平标注", CursorCross); }
void Editor_SelectVerticalDimensionTool() { Editor_SelectTool("垂直标注", CursorCross); }
void Editor_SelectObliqueDimensionTool() { Editor_SelectTool("斜线标注", CursorCross); }

// ---- Menu items ------------------------------------------------------------------------------------

namespace {

void showToolPanel() { Doc_ShowWindow(DocToolPanelWindow); }
void showToolPanelPage(int page) {
  showToolPanel();
  Doc_SetControlValue(DocToolPanelWindow, "高级选择夹1", page);
}
// The item 货架 names no tool, so the current one stays; the frame tools are armed by 按钮_插入主架 and
// 按钮_插入副架.
void showRackPage() {
  showToolPanelPage(kToolPanelPageRacks);
  Doc_FocusControl(DocToolPanelWindow, "编辑框_货架长度");
}
void showSlabPage() { showToolPanelPage(kToolPanelPageSlabs); }
// The tool is selected before the window is shown, so 楼梯 is already current when it opens.
void showStairsWindow() {
  Editor_SelectStairsTool();
  Doc_ShowWindow(DocStairsWindow);
}
void showPlatformWindow() { Doc_ShowWindow(DocPlatformWindow); }
// Shares the edit page with 阵列, but also ticks the copy box and puts the focus on the distance.
void showCopyPage() {
  showToolPanelPage(kToolPanelPageEdit);
  Doc_SetControlValue(DocToolPanelWindow, "选择框_复制", 1);
  Doc_FocusControl(DocToolPanelWindow, "编辑框_移动距离");
}
void showEditPage() { showToolPanelPage(kToolPanelPageEdit); }
void showPropertiesPage() { showToolPanelPage(kToolPanelPageProperties); }

}  // namespace

// Columns are caption, tool, cursor, before and after. The caption can differ from the tool, as
// with "水平标注(H)", so only the tool column may go into EditorCurrentTool. 护栏, 横梁 and 立柱 merely open
// the panel and leave tool and cursor alone.
const EditorMenuCommand kEditorMenuCommands[] = {
    // 绘图
    {"地板", "地板", CursorDrawPencil, nullptr, nullptr},
    {"墙体", "墙体", CursorDrawWall, nullptr, nullptr},
    {"柱子", "柱子", CursorDrawGreen, nullptr, nullptr},
    {"货架", nullptr, CursorDrawOrange, showRackPage, nullptr},
    {"矩形", "矩形", CursorDrawYellow, nullptr, nullptr},
    {"矩形2", "矩形2", CursorDrawYellow, nullptr, nullptr},
    {"箭头", "箭头", CursorDrawYellow, nullptr, nullptr},
    {"楼板", "楼板", CursorDrawPencil, showSlabPage, nullptr},
    {"护栏", nullptr, CursorUnchanged, showToolPanel, nullptr},
    {"楼梯", "楼梯", CursorDrawPencil, nullptr, showStairsWindow},
    {"横梁", nullptr, CursorUnchanged, showToolPanel, nullptr},
    {"立柱", nullptr, CursorUnchanged, showToolPanel, nullptr},
    {"平台", nullptr, CursorUnchanged, showPlatformWindow, nullptr},
    // 控制
    {"选择", "选择", CursorSelect, nullptr, nullptr},
    {"平移", "平移", CursorPan, nullptr, nullptr},
    {"缩放", "缩放", CursorZoom, nullptr, nullptr},
    {"移动", "移动", CursorMove, nullptr, nullptr},
    {"复制", "复制", CursorCross, nullptr, showCopyPage},
    {"阵列", "阵列", CursorSelect, nullptr, showEditPage},
    {"特性", nullptr, CursorUnchanged, showPropertiesPage, nullptr},
    // 标注
    {"水平标注(H)", "水平标注", CursorCross, nullptr, Editor_SelectHorizontalDimensionTool},
    {"垂直标注(J)", "垂直标注", CursorCross, nullptr, Editor_SelectVerticalDimensionTool},
    {"斜线标注(K)", "斜线标注", CursorCross, nullptr, Editor_SelectObliqueDimensionTool},
};
const int kEditorMenuCommandCount = static_cast<int>(std::size(kEditorMenuCommands));

// A tool chosen inside before is overwritten when the row names one, while after has the last say.
// The tool is assigned here directly because it may be null, which Editor_SelectTool has no way to
// express.
void Editor_RunMenuCommand(const EditorMenuCommand& command) {
  if (command.before) command.before();
  if (command.tool) EditorCurrentTool = command.tool;
  Editor_SetCursor(command.cursor);
  if (command.after) command.after();
}

// ---- Buttons that arm a tool -------------------------------------------------------------------------

const EditorArmingRow kEditorArmings[] = {
    {"按钮_插入主架", "主架", CursorDrawOrange},
    {"按钮_插入副架", "副架", CursorDrawOrange},
    {"按钮_四方案Vorlan", "四方案", CursorDrawPencil},
    {"按钮_画立库", "画立库", CursorDrawPencil},
    {"按钮_画立库主架", "画立库主架", CursorDrawPencil},
    {"按钮_画立库副架", "画立库副架", CursorDrawPencil},
    {"按钮_插入标注", "三标注", CursorDrawPencil},
    {"按钮_插入", nullptr, CursorDrawPencil},
    {"按钮_插入楼板", "楼板", CursorDrawPencil},
    {"按钮_插入楼梯", "楼梯", CursorDrawPencil},
    {"按钮_插入平台", "钢结构平台", CursorDrawPencil},
    // The tool panel's closing and its CAD buttons return to selecting; the closing
    // with the select cursor, the cursor that goes with the select tool.
    {"工具面板关闭", "选择", CursorSelect},
    {"按钮_四方案", "选择", CursorSelect},
    {"按钮_写到CAD", "选择", CursorUnchanged},
    {"按钮_插入CAD", "选择", CursorUnchanged},
};
const int kEditorArmingCount = static_cast<int>(std::size(kEditorArmings));

// The first matching row decides. A button without a row changes neither tool nor cursor.
bool Editor_ArmTool(std::string_view armedBy, std::string_view tool) {
  for (const EditorArmingRow& row : kEditorArmings) {
    if (armedBy != row.armedBy) continue;
    // 按钮_插入 with tool "横梁" arms 横梁 with the pencil, while 按钮_插入楼板 ignores the argument. The null
    // test is needed because a string_view must not be built from a null pointer. If neither the
    // row nor the caller names a tool, the current tool becomes empty.
    Editor_SelectTool(row.tool ? std::string_view(row.tool) : tool, row.cursor);
    return true;
  }
  return false;
}
