// Floor slabs in 3D: a plain box, or folded steel decking of full plates laid side
// by side across the width and one closing plate that fills the rest.
#include <cmath>

#include "board/scene.h"
#include "common/text.h"
#include "port/gl/gl.h"
#include "port/ui/ui.h"
#include "scene3d/object_lists.h"
#include "scene3d/shapes.h"

namespace {

// The fields of FloorPlateParams the deck plates read.
enum FloorPlateField : std::size_t {
  kPlateWidth = 0,     // A
  kLeftHeight,         // B
  kInnerFlange,        // C
  kRightHeight,        // D
  kOuterFlange,        // E
  kUpperFlange,        // F
  kSmallestFiller = 8,  // S (6 and 7, thickness and weight, are not read)
  kDeckFieldsRead,
};

GLuint listNumber(long long n) { return static_cast<GLuint>(n); }

}  // namespace

std::optional<Scene3DDeckSlab> Scene3D_ReadDeckSlab(double width, std::string_view floorPlateParams) {
  const auto fields = Text_Split(floorPlateParams, "/");
  if (fields.size() < kDeckFieldsRead) return std::nullopt;
  Scene3DDeckSlab deck;
  auto field = [&](FloorPlateField f) { return Text_ToFloat(fields[f]); };
  deck.A = field(kPlateWidth);
  deck.B = field(kLeftHeight);
  deck.C = field(kInnerFlange);
  deck.D = field(kRightHeight);
  deck.E = field(kOuterFlange);
  deck.F = field(kUpperFlange);
  deck.S = field(kSmallestFiller);
  // A plate narrower than a millimetre would make the width a count of plates
  // without bound (or a division by zero).
  if (Num_Less(deck.A, 1)) return std::nullopt;
  const double A = deck.A;
  if (!Num_ToInt(width / A, deck.n)) return std::nullopt;
  deck.r = static_cast<float>(width - deck.n * A);
  // A remainder below the smallest filler takes one full plate with it, so that the
  // closing plate is never narrower than S.
  if (Num_Less(deck.r, deck.S)) {
    deck.n -= 1;
    deck.r = deck.r + deck.A;
  }
  // A slab narrower than both one plate and the filler: its whole width is the
  // closing plate.
  if (deck.n < 0) {
    deck.n = 0;
    deck.r = static_cast<float>(width);
  }
  if (deck.n > kScene3DMaxRepeats) return std::nullopt;
  return deck;
}

void Scene3D_BuildPlainSlabList(double length, double width, double height, double red, double green, double blue,
                                std::string_view, int N) {
  glNewList(listNumber(N), GL_COMPILE);
  glColor4d(red, green, blue, 1);
  Scene3D_DrawBox(length, width, height);
  glEndList();
}

void Scene3D_BuildDeckSlabList(double length, double width, double, double red, double green, double blue,
                               std::string_view parameters, int N) {
  const auto deck = Scene3D_ReadDeckSlab(width, parameters);
  if (!deck) return;
  const double A = deck->A, r = deck->r;
  glNewList(listNumber(N + 1LL), GL_COMPILE);
  Scene3D_DrawSteelDeckPlate(length, A, deck->D, deck->D - deck->B, deck->C, deck->E, deck->F, red, green, blue);
  glEndList();

  // The translations add up to zero: the list leaves the model-view as it found it.
  glNewList(listNumber(N), GL_COMPILE);
  glColor4d(red, green, blue, 1);
  glTranslated(0, -(width / 2 - A / 2), 0);  // the first plate's centre, at the -y edge
  for (int i = 0; i < deck->n; ++i) {
    glCallList(listNumber(N + 1LL));
    glTranslated(0, A, 0);
  }
  glTranslated(0, (A + r) / 2 - A, 0);  // the closing plate's centre, at the +y edge
  Scene3D_DrawCDeckPlate(length, r, deck->D, deck->C, red, green, blue);
  glTranslated(0, -width / 2 + r / 2, 0);
  glEndList();
}

int Scene3D_BuildSlabRow(int k, const Scene3DObjectRow& row) {
  const int N = Board_SlabList(k);
  const bool deck = Num_IsNonZero(row.公用);
  if (deck && !Scene3D_ReadDeckSlab(row.物体宽度, row.三维文件名)) {
    Ui_MessageBox(kScene3DSlabDataMessage);
    return N;
  }
  const auto build = deck ? Scene3D_BuildDeckSlabList : Scene3D_BuildPlainSlabList;
  build(row.物体长度, row.物体宽度, row.物体高度, row.物体颜色R, row.物体颜色G, row.物体颜色B, row.三维文件名, N);
  return N;
}
