/*
 * Walks the object table row by row and draws each visible row in immediate-mode GL. drawRow
 * copies the row's fields into a BoardPlanRow, sets name, colour, matrix and line pattern, then
 * hands the row to Board_DrawPlanFigure, which runs the matching entries of kPlanRules. Figures
 * may change the row's L and W, and the grips drawn afterwards use those changed sizes, so the
 * figure must come before the grips. The names loaded here are what a selection-mode pass reports
 * for a hit.
 */
#include "board/plan_drawing.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "board/board.h"
#include "board/board_internal.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"

// With row IDs of zero or more every grip name is at least 1000000, so 0 highlights no grip.
std::int64_t BoardHoverHit = 0;

namespace {

using Words = std::initializer_list<std::string_view>;

// Compares whole strings byte for byte; an empty word list matches nothing, which is how a rule
// leaves a condition unused.
bool isOneOf(std::string_view text, Words words) {
  for (std::string_view w : words)
    if (text == w) return true;
  return false;
}

// A substring test, so "主梁" also finds "主梁筋". An empty list matches nothing, but an empty word
// would match every text.
bool containsOneOf(std::string_view text, Words words) {
  for (std::string_view w : words)
    if (text.find(w) != std::string_view::npos) return true;
  return false;
}

constexpr double kOrigin[3] = {0, 0, 0};

// ---- Figures --------------------------------------------------------------------------------------------
using Figure = void (*)(BoardPlanRow& row, bool layoutPage);

// The size is fixed: the row's own L and W play no part in this figure, only in its grips.
void rectFilled500x250(BoardPlanRow&, bool) { Board_DrawPlanRect(500, 250, 0, 1); }
void rectOutline(BoardPlanRow& r, bool) { Board_DrawPlanRect(r.L, r.W, 0, 0); }
void rectFilled250(BoardPlanRow&, bool) { Board_DrawPlanRect(250, 250, 0, 1); }
void rectOutline500(BoardPlanRow&, bool) { Board_DrawPlanRect(500, 500, 0, 0); }
void beam(BoardPlanRow& r, bool) { Board_DrawPlanBeam(r.L, r.W, 0); }
// The length comes from the number written in 绘图名称三维 instead of from L; only the width is the
// row's own.
void braceRect(BoardPlanRow& r, bool) {
  Board_DrawPlanRect(static_cast<float>(Text_ToInt(r.name3)), r.W, 0, 0);
}
// The rule lets in any kind containing 护栏; those that contain the longer 防撞护栏 get rounded ends,
// the rest a plain outline.
void guardrail(BoardPlanRow& r, bool) {
  if (r.kind.find("防撞护栏") != std::string::npos)
    Board_DrawPlanRoundEndedBar(r.L, r.W, 0);
  else
    Board_DrawPlanBeam(r.L, r.W, 0);
}
void cornerRight(BoardPlanRow& r, bool) { Board_DrawPlanCornerRight(r.L, r.W, 0); }
void cornerLeft(BoardPlanRow& r, bool) { Board_DrawPlanCornerLeft(r.L, r.W, 0); }
void upright(BoardPlanRow& r, bool);
void tiltedBeam(BoardPlanRow& r, bool) {
  Board_TiltProjection(r);
  Board_DrawPlanBeam(r.L, r.W, 0);
}
void circle(BoardPlanRow& r, bool) { Board_DrawPlanCircle(kOrigin, r.W / 2, 0, 0); }
void openBox(BoardPlanRow& r, bool) { Board_DrawPlanOpenBox(r.L, r.W, 0, 1); }
void meshPanel(BoardPlanRow& r, bool) { Board_DrawPlanMeshPanel(r.L, r.W, 0, 0); }
void rectFilled(BoardPlanRow& r, bool) { Board_DrawPlanRect(r.L, r.W, 0, 1); }
// Replaces the colour drawRow has set with black on the layout page or white in model space,
// whatever colour the row holds.
void floorBeam(BoardPlanRow& r, bool layoutPage) {
  const double c = layoutPage ? 0 : 1;
  glColor4d(c, c, c, 1);
  Board_DrawPlanBeam(r.L, r.W, 0);
}
void deckSlab(BoardPlanRow& r, bool) {
  int joints = 0;
  Num_ToInt(r.U, joints);
  Board_DrawPlanDeckSlab(r.L, r.W, 0, r.file3, joints);
}
// The parameters are picked by position from a list of exactly 33 fields. The length test also
// guards the indexing, whose highest position is 26; a list of any other length draws nothing.
void stairs(BoardPlanRow& r, bool) {
  const auto f = Text_Split(r.file3, "/");
  if (f.size() != 33) return;
  auto n = [&](int i) { return Text_ToFloat(f[i]); };
  // A tread count beyond the range of int is one too many to draw.
  int treads = 0;
  if (!Num_ToInt(n(11), treads)) treads = kBoardMaxDrawnCount + 1;
  Board_DrawPlanStairs(n(1), n(0), n(2), 0, n(6), treads, n(24), n(3), n(26));
}
void arrow(BoardPlanRow& r, bool) { Board_DrawPlanArrow(r.L, r.W, 0); }
// The frame outline list below the row's 绘图列表号; a number outside the range of
// int names no list of the board and calls none.
void callFrameList(const BoardPlanRow& r, int below) {
  // With list number 12, 主架 calls list 11 and 副架 calls list 10. GL ignores a call to a list that
  // was never defined, so a row without a built outline draws nothing.
  int number = 0;
  if (Num_ToInt(static_cast<double>(r.listNumber), number))
    glCallList(static_cast<GLuint>(static_cast<std::int64_t>(number) - below));
}
void mainFrame(BoardPlanRow& r, bool) { callFrameList(r, 1); }
void subFrame(BoardPlanRow& r, bool) { callFrameList(r, 2); }
void heightMark(BoardPlanRow& r, bool) { Board_DrawPlanHeightMark(r.W); }
void dimension(BoardPlanRow& r, bool) {
  BoardFontCells cells;
  // Read as a float itself: a number beyond single precision reads as 0.
  cells.cell2_11 = Text_ToFloat(Settings_Read(2, 11));
  Board_DrawDimension(r.L, r.W, 0.6f, 1, r.U, cells);
}

// ---- The kind table -------------------------------------------------------------------------------------
// A rule holds when the kind is one of `is`, or contains one of `contains`, or the
// drawing name 绘图名称 is one of `nameIs`. Every rule that holds runs, in order.
struct PlanRule {
  // An initializer_list does not own its words. They live as long as the table because PlanRule is
  // an aggregate initialised at namespace scope; a constructor taking the lists would leave them
  // dangling.
  Words is;
  Words contains;
  Words nameIs;
  Figure figure;
};

// Rules can overlap, and their order is the drawing order. The kind "主梁筋" equals a word of the
// first rule and contains "主梁", so it gets the filled 500 x 250 rectangle and then the L x W
// outline. Before adding a word to a `contains` list, check which longer kinds include it.
const PlanRule kPlanRules[] = {
    {{"护板", "主梁筋"}, {}, {}, rectFilled500x250},
    {{"端头悬臂梁", "地轨"}, {}, {}, rectOutline},
    {{"次梁连接", "封口"}, {}, {}, rectFilled250},
    {{"连接杆端板"}, {}, {}, rectOutline500},
    {{"吊梁", "单连杆", "中连杆"}, {}, {}, beam},
    {{}, {}, {"水平斜拉", "水平顶拉", "水平支撑"}, rectOutline},
    {{"移门", "调节底板", "顶拉连接板"}, {"水平支撑"}, {}, rectOutline},
    {{}, {"柱间支撑"}, {}, braceRect},
    {{"扣板角钢", "封口角钢", "踢脚板"}, {"脚垫", "底板", "主梁", "次梁"}, {}, beam},
    {{}, {"护栏"}, {}, guardrail},
    {{}, {"连接杆"}, {}, beam},
    {{}, {"左柱抓", "防撞护脚"}, {}, cornerRight},
    {{}, {"右柱抓"}, {}, cornerLeft},
    {{}, {"立柱", "护柱"}, {}, upright},
    {{}, {}, {"背部横拉"}, tiltedBeam},
    {{}, {"横梁"}, {}, tiltedBeam},
    {{"长方体", "顶板"}, {}, {}, beam},
    {{"圆柱体"}, {}, {}, circle},
    {{"封板"}, {}, {}, openBox},
    {{"封网"}, {}, {}, meshPanel},
    {{"墙体", "柱子", "矩形2"}, {}, {}, rectFilled},
    {{"矩形", "层板", "钢扣板", "C扣板", "边扣板"}, {}, {}, beam},
    {{"地板"}, {}, {}, floorBeam},
    {{"楼板"}, {}, {}, deckSlab},
    {{"楼梯"}, {}, {}, stairs},
    {{"箭头"}, {}, {}, arrow},
    {{"主架"}, {}, {}, mainFrame},
    {{"副架"}, {}, {}, subFrame},
    {{"高度标注"}, {}, {}, heightMark},
    {{"水平标注", "垂直标注", "斜线标注"}, {}, {}, dimension},
};

// The three conditions are alternatives: one match is enough, and the drawing name can select a
// figure whatever the kind is.
bool holds(const PlanRule& rule, const BoardPlanRow& row) {
  return isOneOf(row.kind, rule.is) || containsOneOf(row.kind, rule.contains) || isOneOf(row.name2, rule.nameIs);
}

// ---- Uprights by section ----------------------------------------------------------------------------------
void backToBackOmega(const BoardPlanRow& r) {
  // Two half-width sections with their open ends meeting at y = 0. With W = 100 the origin moves
  // to -25, then to +25 where the second one is turned by 180 degrees, and finally back to 0. The
  // last turn and shift undo the earlier ones because the grips are drawn later under the same
  // matrix.
  glTranslated(0, -r.W / 4, 0);
  Board_DrawPlanOmegaSection(r.L, r.W / 2, 0);
  glTranslated(0, r.W / 2, 0);
  glRotated(180, 0, 0, 1);
  Board_DrawPlanOmegaSection(r.L, r.W / 2, 0);
  glRotated(180, 0, 0, 1);
  glTranslated(0, -r.W / 4, 0);
}

// The lip thickness of a lipped channel by the field count of its parameter list;
// false for a list of any other length.
bool channelLip(const std::string& list, float& lip) {
  const auto f = Text_Split(list, "/");
  // In the lists of 19 and 27 fields the lip is the last field but one; the list of 21 fields
  // takes a fixed 10.
  if (f.size() == 19) return lip = Text_ToFloat(f[17]), true;
  if (f.size() == 27) return lip = Text_ToFloat(f[25]), true;
  if (f.size() == 21) return lip = 10, true;
  return false;
}

void upright(BoardPlanRow& r, bool) {
  int section = 0;
  // U holds the section number as a float. It is rounded and then compared with itself, so 2
  // selects a section while 2.5 draws nothing, as does a value that does not fit an int.
  if (!Num_ToInt(std::round(r.U), section) || !Num_Equal(r.U, section)) return;
  switch (section) {
    case 0: Board_DrawPlanBeam(r.L, r.W, 0); break;
    case 1: Board_DrawPlanCircle(kOrigin, r.W / 2, 0, 0); break;
    case 2: Board_DrawPlanOmegaSection(r.L, r.W, 0); break;
    case 3: backToBackOmega(r); break;
    case 4: Board_DrawPlanAngleSection(r.L, r.W, 0); break;
    // Needs file3, which drawRow reads for rows whose U equals 5. A list of a length channelLip
    // does not know leaves the upright undrawn.
    case 5: {
      float lip = 0;
      if (channelLip(r.file3, lip)) Board_DrawPlanLippedChannel(r.L, r.W, 0, lip);
      break;
    }
    case 6: Board_DrawPlanHSection(r.L, r.W, 0); break;
    default: break;
  }
}

// ---- Grips ----------------------------------------------------------------------------------------------------
struct GripPlace {
  double x, y;  // multiples of L and W
};
// Dimensions extend from y = 0 to W instead of being centred on the origin, so their grips differ.
// For L = 2000 and W = 100, grip 3 lies at (1000, 0) and grip 5 at (0, 75); for other kinds they
// lie at (1000, -50) and (0, 0).
constexpr GripPlace kDimensionGrips[5] = {{-0.5, 1}, {-0.5, 0}, {0.5, 0}, {0.5, 1}, {0, 0.75}};
constexpr GripPlace kGrips[5] = {{-0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {0, 0}};

void drawGrips(std::int64_t id, const BoardPlanRow& row, bool locked) {
  const bool dimensionKind = isOneOf(row.kind, {"水平标注", "垂直标注", "斜线标注"});
  const GripPlace* places = dimensionKind ? kDimensionGrips : kGrips;
  glPointSize(10);
  // One glBegin/glEnd pair per grip, because glLoadName is not allowed between them and each grip
  // needs its own pick name. Grips 1 to 4 are the outer points; grip 5 is the middle one, the only
  // one that shows the lock, by turning grey.
  for (int k = 1; k <= 5; ++k) {
    const std::int64_t name = Board_GripName(id, k);
    const bool hovered = name == BoardHoverHit;
    glLoadName(static_cast<GLuint>(name));
    glBegin(GL_POINTS);
    if (k < 5)
      hovered ? glColor4d(1, 0, 1, 1) : glColor4d(1, 0.5, 0, 1);
    else if (hovered)
      glColor4d(1, 1, 0, 1);
    else
      locked ? glColor4d(0.25, 0.25, 0.25, 1) : glColor4d(1, 0.5, 0, 1);
    glVertex3d(places[k - 1].x * row.L, places[k - 1].y * row.W, 50);
    glEnd();
  }
}

// ---- One row -------------------------------------------------------------------------------------------------
void drawRow(bool layoutPage) {
  BoardPlanRow row;
  row.kind = ObjectTable_GetText("物体名称");
  // Leaves before any GL call, so a skipped row has neither a figure nor a pick name and cannot be
  // hit.
  if (row.kind == "背部斜拉" || ObjectTable_GetBool("隐藏")) return;
  row.name2 = ObjectTable_GetText("绘图名称");
  row.name3 = ObjectTable_GetText("绘图名称三维");
  row.L = ObjectTable_GetFloat("物体长度");
  row.W = ObjectTable_GetFloat("物体宽度");
  row.H = ObjectTable_GetFloat("物体高度");
  row.U = ObjectTable_GetFloat("公用");
  row.angleX = ObjectTable_GetDouble("X角度");
  row.angleY = ObjectTable_GetDouble("Y角度");
  if (row.kind == "主架" || row.kind == "副架") row.listNumber = ObjectTable_GetInt("绘图列表号");
  // The parameter list is read only for the figures that use it: slabs, stairs and uprights of
  // section 5. A new figure that needs file3 must be added to this condition, or it will see an
  // empty string.
  if (row.kind == "楼板" || row.kind == "楼梯" || Num_Equal(row.U, 5)) row.file3 = ObjectTable_GetText("三维文件名");
  const BoardColour c = Board_RowColour(ObjectTable_GetInt("物体颜色"), ObjectTable_GetDouble("物体颜色R"),
                                        ObjectTable_GetDouble("物体颜色G"), ObjectTable_GetDouble("物体颜色B"),
                                        layoutPage);
  const double x = ObjectTable_GetDouble("物体坐标X"), y = ObjectTable_GetDouble("物体坐标Y"),
               z = ObjectTable_GetDouble("物体坐标Z");
  // A height mark takes its turn in the plan from Y角度; the other kinds take it from Z角度.
  const double turn = row.kind == "高度标注" ? row.angleY : ObjectTable_GetDouble("Z角度");
  const std::int64_t id = ObjectTable_CurrentId();
  const std::int64_t pattern = ObjectTable_GetInt("线型");

  glInitNames();
  // glLoadName replaces the top of the name stack and is an error on an empty one, so a
  // placeholder is pushed first. Exactly one name is then on the stack while the row is drawn.
  glPushName(0);
  glLoadName(static_cast<GLuint>(id));
  glColor4d(c.r, c.g, c.b, 1);
  // The row's frame is left by popping the matrix, not by the opposite turn and
  // translation: a position beyond single precision (or the rounding of a far one)
  // would otherwise leave every later row of the frame off its place or undrawn.
  glPushMatrix();
  glTranslated(x, y, z);
  glRotated(turn, 0, 0, 1);
  // The value 111 stands for a continuous line and leaves stippling off; other values are used as
  // the 16-bit stipple pattern.
  if (pattern != 111) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(static_cast<GLint>(ObjectTable_GetInt("线型拉伸")), static_cast<GLushort>(pattern));
  }
  glLineWidth(ObjectTable_GetFloat("线宽"));
  Board_DrawPlanFigure(row, layoutPage);
  if (ObjectTable_GetBool("选中")) drawGrips(id, row, ObjectTable_GetBool("锁定"));
  // Popping the matrix does not restore the stipple switch, so without this a following row with
  // pattern 111 would be drawn broken.
  glDisable(GL_LINE_STIPPLE);
  glPopMatrix();
  glPopName();
}

}  // namespace

BoardColour Board_RowColour(std::int64_t colour, double r, double g, double b, bool layoutPage) {
  // For these two values the stored components are ignored: the result is black on the layout page
  // and white in model space.
  if (colour == 0 || colour == 16777215) {
    const double contrast = layoutPage ? 0 : 1;
    return {contrast, contrast, contrast};
  }
  return {r, g, b};
}

// Changes the row in place: L is projected by angleY and W by angleX, both with the height H. An
// angle of zero leaves its size untouched.
void Board_TiltProjection(BoardPlanRow& row) {
  auto tilt = [&](double angle, float& size) {
    if (!Num_IsNonZero(angle)) return;
    // The remainder keeps the angle's sign, as the division of the angle by 90 gives it.
    const float a = static_cast<float>(std::fmod(angle, 90.0));
    // The extent of a tilted box seen from above: size x cos a + H x sin a, the sine written as
    // cos(90 - a). With L = 2000, H = 100 and a = 30 this gives 1732 + 50 = 1782.
    size = static_cast<float>(std::cos(a * kBoardPi / 180) * size + std::cos((90 - a) * kBoardPi / 180) * row.H);
  };
  tilt(row.angleY, row.L);
  tilt(row.angleX, row.W);
}

// The loop does not stop at the first match; a row that no rule fits draws nothing and keeps its L
// and W.
void Board_DrawPlanFigure(BoardPlanRow& row, bool layoutPage) {
  for (const PlanRule& rule : kPlanRules)
    if (holds(rule, row)) rule.figure(row, layoutPage);
}

void Board_DrawPlan() {
  // Read once before the walk, so the whole plan is coloured for the same background.
  const bool layoutPage = Settings_IsTrue(2, 15);
  ObjectTable_Open();
  const std::size_t n = ObjectTable_RowCount();
  for (std::size_t i = 0; i < n; ++i) {
    drawRow(layoutPage);
    ObjectTable_Next();
  }
  Selection_Rebuild();
}
