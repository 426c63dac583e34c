// The parts of the 3D model assembled from bars and the sheet panels: the sliding
// door, tie bars and guardrails, the deck plates and the wire mesh. Their lists
// come in two layouts, told apart by their length: a component model's 19 fields or
// the 27 fields of the platform parts.
#include <string>
#include <vector>

#include "common/text.h"
#include "document/settings_table.h"
#include "scene3d/model_rules.h"
#include "scene3d/shapes.h"

namespace {

using Row = Scene3DModelRow;
using Fields = std::vector<std::string>;

constexpr std::string_view kRoundTube = "圆管";

// A count read from a list: none when negative, unusable (false) when more bars
// than millimetres of the length they share.
bool countOf(const std::string& text, double span, int& count) {
  const long long n = Text_ToInt(text);
  if (n > span) return false;
  count = n < 0 ? 0 : static_cast<int>(n);
  return true;
}

// A bar of the given length along X: a cylinder of diameter W, or a box w x h.
void barAlongX(bool round, double length, double W, double h) {
  if (!round) return Scene3D_DrawBox(length, W, h);
  glPushMatrix();
  glRotated(90, 0, 1, 0);
  Scene3D_DrawCylinder(W / 2.0, length, 9);
  glPopMatrix();
}

// The step between n bars spread over span; one bar takes no step.
double stepOf(double span, int n) { return n > 1 ? span / (n - 1) : 0; }

void doorBars(const Row& r, double D, bool round, int n, int m) {
  const double s = stepOf(D - 100 - r.H, n);
  for (int i = 0; i < n; ++i) {
    const bool outer = i == 0 || i == n - 1;
    const double length = outer ? r.L : round ? r.L - r.W : r.L - 2 * r.W;
    Scene3D_Moved(0, 0, r.H / 2.0 + 100 + i * s, [&] { barAlongX(round, length, r.W, r.H); });
  }
  const double t = stepOf(r.L - r.H, m);
  for (int j = 0; j < m; ++j)
    Scene3D_Moved(-r.L / 2.0 + r.H / 2.0 + j * t, 0, (D - 100) / 2.0 + 100, [&] {
      if (round) Scene3D_DrawCylinder(r.W / 2.0, D - 100 - r.W, 9);
      else Scene3D_DrawBox(r.H, r.W, D - 100 - 2 * r.W);
    });
}

void roller() {
  Scene3D_DrawCylinder(20, 10, 10);
  Scene3D_DrawRing(20, 40, 20, 20);
}

void rollers(const Row& r) {
  glPushMatrix();
  glTranslated(-(r.L - 100) / 2.0, 0, 40);
  glRotated(90, 1, 0, 0);
  roller();
  glTranslated(r.L - 100, 0, 0);
  roller();
  glPopMatrix();
}

// One rail of the stack: round or square W x W.
void rail(const Row& r, std::string_view kind) { barAlongX(kind == kRoundTube, r.L, r.W, r.W); }

void railBody(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  if (fields.size() == 19) {
    const long long a = Text_ToInt(fields[15]);
    int k = 0;
    if (!countOf(fields[16], static_cast<double>(a < 0 ? -a : a), k)) return;
    for (int i = 1; i <= k; ++i)
      Scene3D_Moved(0, 0, static_cast<double>(a) / k * i, [&] { rail(r, fields[17]); });
    return;
  }
  if (fields.size() <= 25) return;
  const float v = static_cast<float>(Settings_ReadNumber(8, 60));
  Scene3D_Moved(0, 0, -v / 2.0, [&] { rail(r, fields[25]); });
}

// The red tube frame standing in the row's XZ plane: bend radius, rail option and
// post option from fields 23 .. 25, or 15 .. 17 of a component model's list.
void tubeGuardrail(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  std::string_view radius, rails, posts;
  if (fields.size() == 19) radius = fields[15], rails = fields[16], posts = fields[17];
  else if (fields.size() > 25) radius = fields[23], rails = fields[24], posts = fields[25];
  else return;
  glPushMatrix();
  glRotated(90, 1, 0, 0);
  Scene3D_DrawTubeGuardrail(r.L, r.H, Text_ToFloat(radius), r.W, posts, rails);
  glPopMatrix();
}

// The profile values of a deck plate or mesh: fields from `first` on, by layout;
// false for a list of neither length.
bool profileOf(const Row& r, std::size_t first19, std::size_t first27, Fields& fields, std::size_t& first) {
  fields = Text_Split(r.paramList, "/");
  if (fields.size() == 19) first = first19;
  else if (fields.size() == 27) first = first27;
  else return false;
  return true;
}

float fieldAt(const Fields& fields, std::size_t i) { return Text_ToFloat(Text_Field(fields, i)); }

// A plate of one lip width, hanging from the row's elevation.
void lippedDeck(const Row& r, void (*plate)(double, double, double, float, double, double, double)) {
  Fields f;
  std::size_t i = 0;
  if (!profileOf(r, 15, 23, f, i)) return;
  Scene3D_Moved(0, 0, -r.H / 2.0, [&] { plate(r.L, r.W, r.H, fieldAt(f, i), r.red, r.green, r.blue); });
}

}  // namespace

void Scene3D_DrawSlidingDoor(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  if (fields.size() <= 19) return;
  const double D = static_cast<double>(Text_ToInt(fields[16]));
  int n = 0, m = 0;
  if (!countOf(fields[18], D, n) || !countOf(fields[19], r.L, m)) return;
  doorBars(r, D, fields[17] == kRoundTube, n, m);
  rollers(r);
}

void Scene3D_DrawTieBars(const Row& r) { railBody(r); }

void Scene3D_DrawGuardrail(const Row& r) {
  if (r.kind.find("防撞护栏") != std::string::npos) return tubeGuardrail(r);
  railBody(r);
}

void Scene3D_DrawSteelDeck(const Row& r) {
  Fields f;
  std::size_t i = 0;
  if (!profileOf(r, 15, 23, f, i)) return;
  const float d = fieldAt(f, f.size() == 19 ? 2 : 18);
  Scene3D_Moved(0, 0, -r.H / 2.0, [&] {
    Scene3D_DrawSteelDeckPlate(r.L, r.W, r.H, d, fieldAt(f, i), fieldAt(f, i + 1), fieldAt(f, i + 2), r.red, r.green,
                               r.blue);
  });
}

void Scene3D_DrawCDeck(const Row& r) { lippedDeck(r, Scene3D_DrawCDeckPlate); }
void Scene3D_DrawEdgeDeck(const Row& r) { lippedDeck(r, Scene3D_DrawEdgeDeckPlate); }

void Scene3D_DrawMesh(const Row& r) {
  Fields f;
  std::size_t i = 0;
  if (!profileOf(r, 15, 23, f, i)) return;
  Scene3D_Moved(0, 0, r.H / 2.0, [&] { Scene3D_DrawWireMesh(r.L, r.W, r.H, fieldAt(f, i), fieldAt(f, i + 1)); });
}
