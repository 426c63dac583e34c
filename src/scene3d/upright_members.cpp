// The vertical parts of the 3D model: uprights and column guards by section code,
// guardrail posts by section name, the ribs at a column's foot and head and the
// adjusting base plate with its screw rods.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/text.h"
#include "scene3d/model_rules.h"
#include "scene3d/shapes.h"

namespace {

using Row = Scene3DModelRow;
using Fields = std::vector<std::string>;

void standing(const Row& r, void (*draw)(const Row&)) { Scene3D_Moved(0, 0, r.H / 2.0, [&] { draw(r); }); }

void squareUpright(const Row& r) { Scene3D_DrawBox(r.L, r.W, r.H); }
void roundUpright(const Row& r) { Scene3D_DrawCylinder(r.L / 2.0, r.H, 9); }
void angleUpright(const Row& r) { Scene3D_DrawCantileverClaw(r.L, r.W, r.H); }

// The open sections stand along the row's Z, swept up from the row's elevation.
void upright(const Row& r, auto draw) {
  glPushMatrix();
  glTranslated(0, -r.W / 2.0, 0);
  glRotated(90, 1, 0, 0);
  draw();
  glPopMatrix();
}
void omegaUpright(const Row& r, double w) {
  upright(r, [&] { Scene3D_DrawOmegaSection(r.H, r.L / 2.0, r.W, r.W / 1.5, r.W / 2.0, w); });
}
// The two halves of a double Ω, the second turned half round behind the first.
void doubleOmegaUpright(const Row& r, double w, double u, double g, double k, double t) {
  const auto half = [&] {
    Scene3D_DrawDoubleOmegaHalf(r.H, r.L / 2.0, r.W / 2.0, r.W / 3.0, r.W / 4.0, w, u, g, k, t);
  };
  upright(r, [&] {
    half();
    glTranslated(0, 0, -r.W);
    glRotated(180, 0, 1, 0);
    half();
  });
}

// ---- Uprights by section code ------------------------------------------------------------
// The lip of a C upright by the length of its list; any other length has none.
bool uprightLip(const Fields& fields, float& lip) {
  if (fields.size() == 19) lip = Text_ToFloat(fields[17]);
  else if (fields.size() == 27) lip = Text_ToFloat(fields[25]);
  else if (fields.size() == 21) lip = 10;
  else return false;
  return true;
}

void cUpright(const Row& r) {
  float lip = 0;
  if (uprightLip(Text_Split(r.paramList, "/"), lip)) Scene3D_DrawUprightCSection(r.L, r.W, r.H, lip);
}
// Web across Y, flanges L wide either side of the centre.
void hUpright(const Row& r) {
  Scene3D_DrawBox(10, r.W - 20, r.H);
  Scene3D_Moved(0, r.W / 2.0 - 5, 0, [&] { Scene3D_DrawBox(r.L, 10, r.H); });
  Scene3D_Moved(0, -r.W / 2.0 + 5, 0, [&] { Scene3D_DrawBox(r.L, 10, r.H); });
}

void codeSquare(const Row& r) { standing(r, squareUpright); }
void codeRound(const Row& r) { standing(r, roundUpright); }
void codeOmega(const Row& r) { omegaUpright(r, r.L / 4.0 + 10); }
void codeDoubleOmega(const Row& r) { doubleOmegaUpright(r, r.L / 4.0 + 5, r.L / 3.0, r.L / 20.0, r.L / 10.0, r.W / 14.0); }
void codeAngle(const Row& r) { standing(r, angleUpright); }
void codeC(const Row& r) { standing(r, cUpright); }
void codeH(const Row& r) { standing(r, hUpright); }

// By 公用, in the order of the tool panel's upright sections.
constexpr void (*kUprightCodes[])(const Row&) = {codeSquare, codeRound, codeOmega, codeDoubleOmega,
                                                 codeAngle,  codeC,     codeH};

// ---- Guardrail posts by section name -----------------------------------------------------
void postC(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  if (fields.size() > 17) Scene3D_DrawUprightCSection(r.L, r.W, r.H, Text_ToFloat(fields[17]));
}
// Web along X, flanges L long at x = +-(W/2 - 5).
void postH(const Row& r) {
  Scene3D_DrawBox(r.W, 10, r.H);
  Scene3D_Moved(r.W / 2.0 - 5, 0, 0, [&] { Scene3D_DrawBox(10, r.L, r.H); });
  Scene3D_Moved(-r.W / 2.0 + 5, 0, 0, [&] { Scene3D_DrawBox(10, r.L, r.H); });
}
void postOmega(const Row& r) { omegaUpright(r, (r.L - 25) / 2.0); }
void postDoubleOmega(const Row& r) { doubleOmegaUpright(r, (r.L - 25) / 2.0, (r.L - 25) / 2.0 + 20, 15, 30, 5); }
void postSquare(const Row& r) { standing(r, squareUpright); }
void postRound(const Row& r) { standing(r, roundUpright); }
void postCStanding(const Row& r) { standing(r, postC); }
void postHStanding(const Row& r) { standing(r, postH); }

struct PostSection {
  std::array<std::string_view, 2> names;  // the padded form and the plain one
  void (*draw)(const Row&);
};

const PostSection kPostSections[] = {
    {{"Ω  形", "Ω形"}, postOmega},     {{"双Ω形", "双Ω形"}, postDoubleOmega}, {{"方  形", "方形"}, postSquare},
    {{"圆  形", "圆形"}, postRound},   {{"C   形", "C形"}, postCStanding},    {{"H   形", "H形"}, postHStanding},
};

// ---- Ribs ----------------------------------------------------------------------------------
// One rib against the face of a column of size D, turned by angle about Z.
void rib(const Row& r, double angle, double D, int endHeight) {
  glPushMatrix();
  glRotated(angle, 0, 0, 1);
  glTranslated(D / 2.0 + r.L / 2.0, 0, 0);
  Scene3D_DrawTaperedRib(r.L, r.W, r.H, endHeight);
  glPopMatrix();
}

// ---- Adjusting base plate -------------------------------------------------------------------
void rod(int diameter, int length) {
  Scene3D_Moved(0, 0, length / 2.0, [&] { Scene3D_DrawCylinder(diameter / 2.0, length, 20); });
}

}  // namespace

void Scene3D_DrawUpright(const Row& r) {
  for (std::size_t code = 0; code < std::size(kUprightCodes); ++code)
    if (Num_Equal(r.C, static_cast<double>(code))) kUprightCodes[code](r);
}

void Scene3D_DrawGuardrailPost(const Row& r) {
  const std::string S = Text_Field(Text_Split(r.paramList, "/"), 15);
  for (const PostSection& s : kPostSections)
    if (S == s.names[0] || S == s.names[1]) return s.draw(r);
}

void Scene3D_DrawFootRibs(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  if (fields.size() <= 15) return;
  const double D = Text_ToDouble(r.name3);
  const int end = static_cast<int>(Text_ToInt(fields[15]));
  Scene3D_Moved(0, 0, r.H / 2.0, [&] {
    for (double angle : {0.0, 90.0, 180.0, 270.0}) rib(r, angle, D, end);
  });
}

void Scene3D_DrawHeadRibs(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  if (fields.size() <= 16) return;
  const double D = Text_ToDouble(r.name3);
  const int end = static_cast<int>(Text_ToInt(fields[16]));
  const bool four = fields[15] == "4";
  Scene3D_Moved(0, 0, -r.H / 2.0, [&] {
    glRotated(180, 0, 1, 0);
    rib(r, 0, D, end);
    if (four) rib(r, 90, D, end);
    rib(r, 180, D, end);
    if (four) rib(r, 270, D, end);
  });
}

void Scene3D_DrawAdjustingPlate(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  Scene3D_Moved(0, 0, r.H / 2.0, [&] {
    Scene3D_DrawBox(r.L, r.W, r.H);
    const bool one = !Num_IsNonZero(r.C);
    if (fields.size() <= (one ? 16u : 17u)) return;
    const int diameter = static_cast<int>(Text_ToInt(fields[15]));
    const int length = static_cast<int>(Text_ToInt(fields[16]));
    if (one) return rod(diameter, length);
    const double half = static_cast<int>(Text_ToInt(fields[17])) / 2.0;
    Scene3D_Moved(half, 0, 0, [&] { rod(diameter, length); });
    Scene3D_Moved(-half, 0, 0, [&] { rod(diameter, length); });
  });
}
