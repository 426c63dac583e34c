// The section members of the 3D model: rails, hanger beams, bracing, ties and beams,
// each along X of its row frame, their section chosen by a name of the parameter
// list or by the code in 公用.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "common/text.h"
#include "port/gl/gl.h"
#include "scene3d/model_rules.h"
#include "scene3d/shapes.h"

namespace {

using Row = Scene3DModelRow;
using Fields = std::vector<std::string>;

// A cylinder of diameter W lying along X.
void roundBar(const Row& r) {
  glPushMatrix();
  glRotated(90, 0, 1, 0);
  Scene3D_DrawCylinder(r.W / 2.0, r.L, 10);
  glPopMatrix();
}

// The I section H high, centred: a web 10 thick between two flanges 10 thick.
void iSection(const Row& r) {
  Scene3D_DrawBox(r.L, 10, r.H - 20);
  Scene3D_Moved(0, 0, r.H / 2.0 - 5, [&] { Scene3D_DrawBox(r.L, r.W, 10); });
  Scene3D_Moved(0, 0, -r.H / 2.0 + 5, [&] { Scene3D_DrawBox(r.L, r.W, 10); });
}

// ---- Members by section name (rails, hanger beams, bracing, ties) ------------------------
enum class Section { CChannel, Box, Round, Angle };

struct SectionName {
  std::string_view name;
  Section section;
};

const SectionName kMemberSections[] = {
    {"C型钢", Section::CChannel}, {"C型", Section::CChannel}, {"矩形", Section::Box},
    {"圆形", Section::Round},     {"L型", Section::Angle},
};
// Bracing also takes the flat bar and the angle iron by their trade names.
const SectionName kBracingSections[] = {
    {"C型钢", Section::CChannel}, {"C型", Section::CChannel}, {"矩形", Section::Box},
    {"扁铁", Section::Box},       {"圆形", Section::Round},   {"L型", Section::Angle},
    {"角铁", Section::Angle},     {"角钢", Section::Angle},
};

struct MemberStyle {
  std::span<const SectionName> names;
  bool standing;      // lifted onto the row's elevation
  bool bottomAngle;   // the angle with its leg at the bottom
};

void drawMember(const Row& r, const MemberStyle& style) {
  const Fields fields = Text_Split(r.paramList, "/");
  const std::string& S = Text_Field(fields, 15);
  for (const SectionName& s : style.names) {
    if (S != s.name) continue;
    const double lift = !style.standing ? 0 : s.section == Section::Round ? r.W / 2.0 : r.H / 2.0;
    Scene3D_Moved(0, 0, lift, [&] {
      switch (s.section) {
        case Section::CChannel:
          if (fields.size() > 16) Scene3D_DrawUpCSection(r.L, r.W, r.H, Text_ToFloat(fields[16]));
          break;
        case Section::Box: Scene3D_DrawBox(r.L, r.W, r.H); break;
        case Section::Round: roundBar(r); break;
        case Section::Angle:
          if (style.bottomAngle) Scene3D_DrawAngleBottomPosY(r.L, r.W, r.H);
          else Scene3D_DrawAngleTopPosY(r.L, r.W, r.H);
          break;
      }
    });
    return;
  }
}

// ---- Back bracing and beams: a table of named shapes --------------------------------------
// A shape of the section fields: A and B are the two profile values after the name.
using NamedDraw = void (*)(const Row&, float A, float B);

struct NamedShape {
  std::string_view name;
  int fieldsAfterName;  // how many profile fields after the name the shape reads
  NamedDraw draw;
};

// Draws the shape named by field `first` of the list, reading its profile values
// from the fields that follow; a name no line takes, or a list too short for the
// shape, draws nothing.
void drawNamed(const Row& r, std::span<const NamedShape> shapes, std::size_t first) {
  const Fields fields = Text_Split(r.paramList, "/");
  if (fields.size() <= first) return;
  for (const NamedShape& s : shapes) {
    if (fields[first] != s.name) continue;
    if (fields.size() <= first + s.fieldsAfterName) return;
    s.draw(r, Text_ToFloat(Text_Field(fields, first + 1)), Text_ToFloat(Text_Field(fields, first + 2)));
    return;
  }
}

void box(const Row& r, float, float) { Scene3D_DrawBox(r.L, r.W, r.H); }
void roundShape(const Row& r, float, float) { roundBar(r); }
void trapezoid(const Row& r, float A, float B) { Scene3D_DrawTrapezoidChannel(r.L, r.W, r.H, A, B); }
void angle(const Row& r, float, float) { Scene3D_DrawAngleTopPosY(r.L, r.W, r.H); }
void backC(const Row& r, float, float B) { Scene3D_DrawSideCSection(r.L, r.H, r.W, B); }

const NamedShape kBackBraceShapes[] = {
    {"矩形", 0, box}, {"圆形", 0, roundShape}, {"梯形", 2, trapezoid}, {"C型", 2, backC}, {"L型", 0, angle},
};

void weldedBox(const Row& r, float, float) {
  glPushMatrix();
  glRotated(90, 1, 0, 0);
  Scene3D_DrawWeldedBoxBeam(r.L, r.H, r.W, 25, 5);
  glPopMatrix();
}
void omega(const Row& r, float, float) {
  glPushMatrix();
  glTranslated(r.L / 2.0, 0, 0);
  glRotated(90, 0, 0, 1);
  Scene3D_DrawOmegaSection(r.L, r.W / 2.0, r.H, r.H / 1.5, r.H / 2.0, (r.W - 25) / 2.0);
  glPopMatrix();
}
void iBeam(const Row& r, float, float) { iSection(r); }
void sideC(const Row& r, float A, float) { Scene3D_DrawSideCSection(r.L, r.W, r.H, A); }
void stepBeam(const Row& r, float A, float B) { Scene3D_DrawStepBeam(r.L, r.W, r.H, B, r.W - A); }

const NamedShape kBeamShapes[] = {
    {"矩形", 0, box},       {"抱焊", 0, weldedBox}, {"圆形", 0, roundShape}, {"梯形", 2, trapezoid}, {"Ω形", 0, omega},
    {"H型", 0, iBeam},      {"C型", 1, sideC},      {"L型", 0, angle},  {"P型", 2, stepBeam},
};

// ---- Beams by section code ---------------------------------------------------------------
using CodeDraw = void (*)(const Row&);

void codeIBeam(const Row& r) { Scene3D_DrawIBeam(r.H, r.W, r.L); }
void codeWeldedBox(const Row& r) {
  glPushMatrix();
  glRotated(90, 1, 0, 0);
  Scene3D_DrawWeldedBoxBeam(r.L, r.H, r.W, 30, 5);
  glPopMatrix();
}
void codeFlatBox(const Row& r) { Scene3D_DrawBox(r.L, r.H, r.W); }
void codeBox(const Row& r) { Scene3D_DrawBox(r.L, r.W, r.H); }
void codeSideC(const Row& r) { Scene3D_DrawSideCSection(r.L, r.W, r.H, 15); }

struct CodeShape {
  int code;
  double lift;  // above H / 2
  CodeDraw draw;
};

const CodeShape kMainBeamCodes[] = {{0, 0, codeIBeam}, {1, 5, codeWeldedBox}, {2, 5, codeFlatBox}, {3, 5, codeSideC}};
const CodeShape kSecondaryBeamCodes[] = {
    {0, 5, codeIBeam}, {1, 5, codeWeldedBox}, {2, 5, codeBox}, {3, 5, codeSideC}};

void drawByCode(const Row& r, std::span<const CodeShape> codes) {
  for (const CodeShape& c : codes)
    if (Num_Equal(r.C, c.code)) Scene3D_Moved(0, 0, r.H / 2.0 + c.lift, [&] { c.draw(r); });
}

}  // namespace

void Scene3D_DrawFloorRail(const Row& r) { Scene3D_Moved(0, 0, r.H / 2.0, [&] { iSection(r); }); }
void Scene3D_DrawTopRail(const Row& r) { drawMember(r, {kMemberSections, false, false}); }
void Scene3D_DrawHangerBeam(const Row& r) { drawMember(r, {kMemberSections, true, false}); }
void Scene3D_DrawHorizontalBrace(const Row& r) { drawMember(r, {kBracingSections, false, false}); }
void Scene3D_DrawHorizontalTie(const Row& r) { drawMember(r, {kMemberSections, true, true}); }
void Scene3D_DrawBackBrace(const Row& r) { drawNamed(r, kBackBraceShapes, 15); }

void Scene3D_DrawCrossBeam(const Row& r) {
  const std::size_t first = Text_Split(r.paramList, "/").size() == 19 ? 15 : 23;
  Scene3D_Moved(0, 0, -r.H / 2.0, [&] { drawNamed(r, kBeamShapes, first); });
}

void Scene3D_DrawMainBeam(const Row& r) { drawByCode(r, kMainBeamCodes); }
void Scene3D_DrawSecondaryBeam(const Row& r) { drawByCode(r, kSecondaryBeamCodes); }

void Scene3D_DrawColumnBrace(const Row& r) {
  glPushMatrix();
  glRotated(-r.xAngle, 1, 0, 0);
  glRotated(-r.xAngle, 0, 1, 0);
  drawMember(r, {kBracingSections, false, false});
  glPopMatrix();
}
