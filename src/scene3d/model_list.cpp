// The 3D model list: the row walk with its prologue and epilogue, the dispatch table
// of the kind rules, and the kind rules that are one shape or a call of a list
// compiled elsewhere. The rules that read section names, codes and parameter fields
// are in model_rules.h.
#include "scene3d/model_list.h"

#include <limits>

#include "board/board.h"
#include "board/plan_drawing.h"
#include "board/projection.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"
#include "scene3d/model_rules.h"
#include "scene3d/scene3d.h"

namespace {

using Row = Scene3DModelRow;
using Rule = void (*)(const Row&);

// ---- Frame helpers -----------------------------------------------------------------------------------------
// Runs draw with the frame lifted by z; the frame is restored after it.
template <typename Draw>
void lifted(double z, Draw draw) {
  // The frame is saved and restored here, so the rules below can move it freely without disturbing
  // the next rule of the same row.
  glPushMatrix();
  glTranslated(0, 0, z);
  draw();
  glPopMatrix();
}

// Calls a list whose number came from the table; a number outside the range of list
// names draws nothing.
void callList(std::int64_t list) {
  // Zero is never a list name, and a value above the GLuint range would wrap in the cast:
  // 4294967297 would call list 1.
  if (list < 1 || list > std::numeric_limits<GLuint>::max()) return;
  glCallList(static_cast<GLuint>(list));
}

// ---- The rules of one shape or one list call -----------------------------------------------------------
void floorRect(const Row& r) {
  Board_DrawPlanRect(r.L, r.W, 0, r.face ? 1 : 0);
  glColor4d(0, 0, 0, 1);
  Board_DrawPlanBeam(r.L, r.W, 0);
}
void plateBox(const Row& r) { Scene3D_DrawBox(r.W, r.H, r.L); }
void thinPlate(const Row& r) { Scene3D_DrawBox(r.L, r.W, r.C); }
// The box is centred on its origin, so half the height puts its underside at the row's elevation:
// H = 300 lifts it by 150 and it fills z 0 to 300.
void standingBox(const Row& r) { lifted(r.H / 2, [&] { Scene3D_DrawBox(r.L, r.W, r.H); }); }
void sideCSection(const Row& r) { Scene3D_DrawSideCSection(r.L, r.W, r.H, 2); }
void ownList(const Row& r) { lifted(r.H / 2, [&] { callList(r.listNumber); }); }

// A rack plug-in's model: Y of the model becomes the list's Z.
template <typename Draw>
void rackModel(Draw draw) {
  // The turn takes (x, y, z) to (x, -z, y), so the model's Z runs towards -Y and its X is
  // unchanged.
  glPushMatrix();
  glRotated(90, 1, 0, 0);
  draw();
  glPopMatrix();
}
// A frame row's number opens a run of three lists: the main frame at listNumber, the sub frame at
// + 1 and the goods of both at + 2.
void mainFrame(const Row& r) {
  rackModel([&] {
    callList(r.listNumber);
    if (r.goods != "是") callList(r.listNumber + 2);
  });
}
void subFrame(const Row& r) {
  rackModel([&] {
    callList(r.listNumber + 1);
    if (r.goods == "是") return;
    // Moves the goods alone, since the sub frame has already been called: C = 90 shifts them 45
    // towards -X.
    glTranslated(-r.C / 2.0, 0, 0);
    callList(r.listNumber + 2);
  });
}
void angleHanging(const Row& r) { lifted(-r.H / 2, [&] { Scene3D_DrawAngleTopNegY(r.L, r.W, r.H); }); }
void kickPlate(const Row& r) { lifted(r.H / 2, [&] { Scene3D_DrawAngleBottomNegY(r.L, r.W, r.H); }); }
void uprightCStanding(const Row& r) { lifted(r.H / 2, [&] { Scene3D_DrawUprightCSection(r.L, r.W, r.H, 2); }); }
void uprightCCentred(const Row& r) { Scene3D_DrawUprightCSection(r.L, r.W, r.H, 2); }
void hangingBox(const Row& r) { lifted(-r.H / 2, [&] { Scene3D_DrawBox(r.L, r.W, r.H); }); }
// Lowered by the whole height, not half: with H = 10 the box fills z -15 to -5, where hangingBox
// would fill -10 to 0.
void loweredBox(const Row& r) { lifted(-r.H, [&] { Scene3D_DrawBox(r.L, r.W, r.H); }); }
// W and L change places against rightClaw, whose faces this shape shares: here W is the size along
// X and L the size along Y.
void cantileverClaw(const Row& r) { lifted(-r.H / 2, [&] { Scene3D_DrawCantileverClaw(r.W, r.L, r.H); }); }
void leftClaw(const Row& r) { lifted(-r.H / 2, [&] { Scene3D_DrawLeftClaw(r.L, r.W, r.H); }); }
void rightClaw(const Row& r) { lifted(-r.H / 2, [&] { Scene3D_DrawRightClaw(r.L, r.W, r.H); }); }
void shelf(const Row& r) { lifted(r.H / 2, [&] { Scene3D_DrawShelf(r.L, r.W, r.H, 15); }); }
void centredBox(const Row& r) { Scene3D_DrawBox(r.L, r.W, r.H); }
void standingCylinder(const Row& r) { lifted(r.H / 2, [&] { Scene3D_DrawCylinder(r.L / 2, r.H, 9); }); }
void closingBoard(const Row& r) { lifted(r.H / 2, [&] { Scene3D_DrawClosingBoard(r.L, r.W, r.H); }); }

// The fold overhang of a foot guard: field 23 of its parameter list, or field 15 of
// a component model's 19 fields; a list with neither draws no guard.
void footGuard(const Row& r) {
  const auto fields = Text_Split(r.paramList, "/");
  const std::size_t field = fields.size() == 19 ? 15 : 23;
  // A 19-field list always holds field 15; any other needs at least 24 fields, so a list of 20
  // draws nothing.
  if (fields.size() <= field) return;
  const double overhang = Text_ToFloat(fields[field]);
  lifted(r.H / 2, [&] { Scene3D_DrawFootGuard(r.L, r.W, r.H, overhang); });
}

void dimension(const Row& r) {
  BoardFontCells cells;
  cells.cell2_11 = static_cast<float>(Settings_ReadNumber(2, 11));
  Board_DrawDimension(r.L, r.W, 0.6f, 1, r.C, cells);
}

// ---- The dispatch table ------------------------------------------------------------------------------------
enum class Test { Is, Contains, DrawingNameIs, IsBelowTwo };

// One line of the dispatch table. A row passes when the test holds for at least one word; the
// number is what Scene3D_ModelRulesOf reports and does not steer the drawing.
struct KindRule {
  int number;
  Test test;
  std::vector<std::string_view> words;
  Rule draw;
};

// Table order is drawing order and a hit does not end the search, so a broad Contains rule runs
// alongside the exact ones: the kind 护栏立柱 passes 20 (护栏), 37 (立柱) and 38. A new kind has to be
// checked against the Contains words as well.
const KindRule kKindRules[] = {
    {1, Test::Is, {"地板", "矩形"}, floorRect},
    {2, Test::Is, {"背拉板"}, plateBox},
    {3, Test::Is, {"水平支承连接板"}, thinPlate},
    {4, Test::Is, {"端架垂直支承板"}, plateBox},
    {5, Test::Is, {"墙体", "柱子", "脚垫"}, standingBox},
    {6, Test::Is, {"牛腿梁"}, Scene3D_DrawCorbelBeamRow},
    {7, Test::Is, {"端头悬臂梁", "端头悬臂梁垂直支撑", "焊接牛腿"}, sideCSection},
    {8, Test::Is, {"地轨"}, Scene3D_DrawFloorRail},
    {9, Test::Is, {"天轨"}, Scene3D_DrawTopRail},
    {10, Test::Is, {"吊梁"}, Scene3D_DrawHangerBeam},
    {11, Test::Contains, {"水平支撑"}, Scene3D_DrawHorizontalBrace},
    {12, Test::DrawingNameIs, {"水平斜拉", "水平顶拉"}, Scene3D_DrawHorizontalTie},
    {13, Test::IsBelowTwo, {"底筋"}, Scene3D_DrawFootRibs},
    {14, Test::IsBelowTwo, {"顶筋"}, Scene3D_DrawHeadRibs},
    {15, Test::Is, {"楼板", "楼梯"}, ownList},
    {16, Test::Is, {"主架"}, mainFrame},
    {17, Test::Is, {"副架"}, subFrame},
    {18, Test::Is, {"移门"}, Scene3D_DrawSlidingDoor},
    {19, Test::Contains, {"连接杆"}, Scene3D_DrawTieBars},
    {20, Test::Contains, {"护栏"}, Scene3D_DrawGuardrail},
    {21, Test::Is, {"钢扣板"}, Scene3D_DrawSteelDeck},
    {22, Test::Is, {"C扣板"}, Scene3D_DrawCDeck},
    {23, Test::Is, {"边扣板"}, Scene3D_DrawEdgeDeck},
    {24, Test::Is, {"扣板角钢"}, angleHanging},
    {25, Test::Is, {"封口角钢"}, angleHanging},
    {26, Test::Is, {"踢脚板"}, kickPlate},
    {27, Test::Is, {"脚垫套", "牛腿抓"}, uprightCStanding},
    {28, Test::Is, {"一体单牛腿"}, Scene3D_DrawSingleCorbel},
    {29, Test::Is, {"一体双牛腿"}, Scene3D_DrawDoubleCorbel},
    {30, Test::Is, {"顶板连接套"}, uprightCStanding},
    {31, Test::Is, {"立柱连接套"}, uprightCCentred},
    {32, Test::Is, {"立柱连接板"}, hangingBox},
    {33, Test::Is, {"柱顶板", "吊梁连接板", "顶拉连接板"}, loweredBox},
    {34, Test::Is, {"悬臂梁柱抓"}, cantileverClaw},
    {35, Test::Is, {"左柱抓"}, leftClaw},
    {36, Test::Is, {"右柱抓"}, rightClaw},
    {37, Test::Contains, {"立柱", "护柱"}, Scene3D_DrawUpright},
    {38, Test::Is, {"护栏立柱"}, Scene3D_DrawGuardrailPost},
    {39, Test::Is, {"层板"}, shelf},
    {40, Test::Is, {"中连杆", "单连杆"}, centredBox},
    {41, Test::Is, {"立柱脚垫"}, standingBox},
    {42, Test::Is, {"背部斜拉", "背部横拉"}, Scene3D_DrawBackBrace},
    {43, Test::Contains, {"横梁"}, Scene3D_DrawCrossBeam},
    {44, Test::Contains, {"主梁"}, Scene3D_DrawMainBeam},
    {45, Test::Contains, {"次梁"}, Scene3D_DrawSecondaryBeam},
    {46, Test::Contains, {"柱间支撑"}, Scene3D_DrawColumnBrace},
    {47, Test::Is, {"调节底板"}, Scene3D_DrawAdjustingPlate},
    {48, Test::Is, {"长方体", "底板", "顶板"}, standingBox},
    {49, Test::Is, {"圆柱体"}, standingCylinder},
    {50, Test::Is, {"封板"}, closingBoard},
    {51, Test::Contains, {"防撞护脚"}, footGuard},
    {52, Test::Is, {"封网"}, Scene3D_DrawMesh},
    {53, Test::Is, {"水平标注", "垂直标注", "斜线标注", "高度标注"}, dimension},
};

bool passes(const KindRule& rule, std::string_view kind, std::string_view drawingName, float C) {
  for (std::string_view word : rule.words) {
    switch (rule.test) {
      case Test::Is: if (kind == word) return true; break;
      case Test::IsBelowTwo: if (kind == word && C < 2) return true; break;
      case Test::Contains: if (kind.find(word) != std::string_view::npos) return true; break;
      case Test::DrawingNameIs: if (drawingName == word) return true; break;
    }
  }
  return false;
}

// ---- The row walk -----------------------------------------------------------------------------------------
bool callsOwnList(std::string_view kind) {
  // These are the kinds of rules 15 to 17, and the two have to stay in step: a kind added to those
  // rules but not here would keep listNumber at 0.
  return kind == "主架" || kind == "副架" || kind == "楼板" || kind == "楼梯";
}

Row currentRow() {
  Row r;
  r.kind = ObjectTable_GetText("物体名称");
  r.name2 = ObjectTable_GetText("绘图名称");
  r.name3 = ObjectTable_GetText("绘图名称三维");
  r.paramList = ObjectTable_GetText("三维文件名");
  r.goods = ObjectTable_GetText("货物");
  r.L = ObjectTable_GetFloat("物体长度");
  r.W = ObjectTable_GetFloat("物体宽度");
  r.H = ObjectTable_GetFloat("物体高度");
  r.C = ObjectTable_GetFloat("公用");
  r.face = ObjectTable_GetBool("面域");
  r.xAngle = ObjectTable_GetDouble("X角度");
  if (callsOwnList(r.kind)) r.listNumber = ObjectTable_GetInt("绘图列表号");
  return r;
}

// Colour, row frame (move, then turn about Y, Z and X) and line style of the
// current row; the frame is saved first and given back by the epilogue.
BoardColour rowPrologue(bool layoutPage) {
  const BoardColour c = Board_RowColour(ObjectTable_GetInt("物体颜色"), ObjectTable_GetDouble("物体颜色R"),
                                        ObjectTable_GetDouble("物体颜色G"), ObjectTable_GetDouble("物体颜色B"),
                                        layoutPage);
  glColor4d(c.r, c.g, c.b, 1);
  glPushMatrix();
  // OpenGL applies the last turn to a point first: about X, then Z, then Y, then the move. With X
  // and Z angles of 90, (0, 1, 0) goes to (0, 0, 1) and stays there; the other order would give
  // (-1, 0, 0).
  glTranslated(ObjectTable_GetDouble("物体坐标X"), ObjectTable_GetDouble("物体坐标Y"), ObjectTable_GetDouble("物体坐标Z"));
  glRotated(ObjectTable_GetDouble("Y角度"), 0, 1, 0);
  glRotated(ObjectTable_GetDouble("Z角度"), 0, 0, 1);
  glRotated(ObjectTable_GetDouble("X角度"), 1, 0, 0);
  const std::int64_t pattern = ObjectTable_GetInt("线型");
  // A value of 111 leaves stippling off and the line solid; any other is cut to its low 16 bits as
  // the pattern.
  if (pattern != 111) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(static_cast<GLint>(ObjectTable_GetInt("线型拉伸")), static_cast<GLushort>(pattern));
  }
  // The epilogue restores neither width nor colour. Each prologue sets both before its row is
  // drawn, and the last row's values outlast the walk.
  glLineWidth(ObjectTable_GetFloat("线宽"));
  return c;
}

void rowEpilogue() {
  // Switched off after every row, stippled or not, so a following 111 row starts solid. The pop
  // matches the prologue's push; a rule that left the matrix stack unbalanced would misplace the
  // later rows.
  glDisable(GL_LINE_STIPPLE);
  glPopMatrix();
}

void drawCurrentRow(bool layoutPage) {
  const BoardColour colour = rowPrologue(layoutPage);
  Row row = currentRow();
  row.red = colour.r, row.green = colour.g, row.blue = colour.b;
  Scene3D_DrawModelRules(row);
  // Drawn in the row frame, so before the epilogue, and a fifth larger than the row: L = 1000
  // gives 1200.
  if (ObjectTable_GetBool("选中")) Scene3D_DrawSelectionBox(1.2 * row.L, 1.2 * row.W, 1.2 * row.H);
  rowEpilogue();
}

}  // namespace

// Uses the same test as Scene3D_DrawModelRules without drawing, so the numbers match the rules
// that would run; empty when none passes.
std::vector<int> Scene3D_ModelRulesOf(std::string_view kind, std::string_view drawingName, float C) {
  std::vector<int> numbers;
  for (const KindRule& rule : kKindRules)
    if (passes(rule, kind, drawingName, C)) numbers.push_back(rule.number);
  return numbers;
}

void Scene3D_DrawModelRules(const Scene3DModelRow& row) {
  for (const KindRule& rule : kKindRules)
    if (passes(rule, row.kind, row.name2, row.C)) rule.draw(row);
}

void Scene3D_DrawModelRows() {
  const bool layoutPage = Settings_IsTrue(2, 15);
  ObjectTable_Open();
  // The count is fixed before the walk and the table is stepped once per row, so a rule that moved
  // the shared record set would upset which rows are drawn.
  const std::size_t n = ObjectTable_RowCount();
  for (std::size_t i = 0; i < n; ++i, ObjectTable_Next()) drawCurrentRow(layoutPage);
}

void Scene3D_BuildModelList() {
  // Compiling needs a current GL context; returning before glNewList keeps the previous model.
  if (!Board_MakeCurrent()) return;
  // GL_COMPILE records without drawing. A glCallList met here is stored as a call, so a frame or
  // slab list rebuilt later under the same number shows up in the model, while sizes, colours and
  // settings stay as read now.
  glNewList(kBoardModelList, GL_COMPILE);
  Scene3D_DrawModelRows();
  glEndList();
}
