// The corbel parts of the high-bay warehouse in the 3D model: the corbel beam with
// its placeholder goods, and the one-piece corbels with one or two cantilevers.
#include <string>
#include <vector>

#include "common/text.h"
#include "scene3d/model_rules.h"
#include "scene3d/shapes.h"

namespace {

using Row = Scene3DModelRow;
using Fields = std::vector<std::string>;

// The goods descriptor: shape, red, green, blue, depth (Y), length (X), height (Z).
struct Goods {
  std::string shape;
  double red, green, blue;
  double depth, length, height;
};

bool goodsOf(const Fields& fields, Goods& g) {
  if (fields.size() <= 17) return false;
  const Fields d = Text_Split(fields[17], "\\");
  if (d.size() < 7) return false;
  g = {d[0], Text_ToDouble(d[1]), Text_ToDouble(d[2]), Text_ToDouble(d[3]),
       Text_ToFloat(d[4]), Text_ToFloat(d[5]), Text_ToFloat(d[6])};
  return true;
}

void goodsCylinder(const Goods& g) {
  glPushMatrix();
  glRotated(90, 1, 0, 0);
  Scene3D_DrawCylinder(g.height / 2.0, g.depth, 15);
  glPopMatrix();
}

// The goods on the beam's top, on the -Y side of its centre line.
void drawGoods(const Row& r, const Goods& g) {
  glColor4d(g.red, g.green, g.blue, 1);
  Scene3D_Moved(0, -g.depth / 2.0, g.height / 2.0 + r.H / 2.0, [&] {
    if (g.shape == "长方体") Scene3D_DrawBox(g.length, g.depth, g.height);
    if (g.shape == "容器") Scene3D_DrawOpenTopBox(g.length, g.depth, g.height);
    if (g.shape == "圆柱体") goodsCylinder(g);
  });
}

// The cantilever values: length, height and the drop of its top below the claw's.
struct Cantilever {
  float length, height, drop;
};

// The claw needs the cantilever's length (field 19), the cantilevers all three.
struct Corbel {
  bool hasClaw, hasCantilevers;
  Cantilever c;
};

Corbel corbelOf(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  return {fields.size() > 19, fields.size() > 21,
          {Text_ToFloat(Text_Field(fields, 19)), Text_ToFloat(Text_Field(fields, 20)),
           Text_ToFloat(Text_Field(fields, 21))}};
}

void claw(const Row& r, double length) {
  Scene3D_Moved(0, 0, r.H / 2.0, [&] { Scene3D_DrawUprightCSection(length, r.W, r.H, 2); });
}

void cantileverAt(const Row& r, const Cantilever& c, double x) {
  Scene3D_Moved(x, 0, r.H - c.drop - c.height / 2.0, [&] { Scene3D_DrawSideCSection(c.length, r.W, c.height, 2); });
}

}  // namespace

void Scene3D_DrawCorbelBeamRow(const Row& r) {
  const Fields fields = Text_Split(r.paramList, "/");
  Scene3D_DrawCorbelBeam(r.L, r.W, r.H, Text_Field(fields, 3));
  Goods g;
  if (Num_Equal(r.C, 2) && goodsOf(fields, g)) drawGoods(r, g);
}

void Scene3D_DrawSingleCorbel(const Row& r) {
  const Corbel k = corbelOf(r);
  if (k.hasClaw) claw(r, r.L - k.c.length);
  if (!k.hasCantilevers) return;
  if (Num_Equal(r.C, 1) || Num_Equal(r.C, 3)) cantileverAt(r, k.c, -r.L / 2.0);
  if (Num_Equal(r.C, 2) || Num_Equal(r.C, 4)) cantileverAt(r, k.c, r.L / 2.0);
}

void Scene3D_DrawDoubleCorbel(const Row& r) {
  const Corbel k = corbelOf(r);
  if (k.hasClaw) claw(r, r.L - 2 * k.c.length);
  if (!k.hasCantilevers) return;
  cantileverAt(r, k.c, -(r.L - k.c.length) / 2.0);
  cantileverAt(r, k.c, (r.L - k.c.length) / 2.0);
}
