// The guardrail run of a platform on racks: one panel per column span of the four outer
// edges, flush with the outer faces of the outermost columns, the side edges (along Y)
// priced as one panel length and the end edges (along X) as another; closing angles along
// the side edges for 横向 and along the end edges for 竖向.
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/accessories.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/row_internal.h"
#include "platform/row_writers.h"

namespace {

// What every panel of the run shares.
struct RackPanels {
  float f0 = 0, f1 = 0;  // the guardrail model's section
  double z = 0;
  std::string paramList, drawingNumber;
};

RackPanels readPanels() {
  const std::vector<std::string> model = Text_Split(PlatformSettings_Cell(1, 52), "/");
  RackPanels p;
  p.f0 = Text_ToFloat(Text_Field(model, 0));
  p.f1 = Text_ToFloat(Text_Field(model, 1));
  const double top = Platform_Double("编辑框_次梁标高") + Platform_Double("编辑框_次梁截面高");
  p.z = top - p.f1 / 2.0 + Text_ToFloat(PlatformSettings_Cell(8, 60));
  p.paramList = PlatformSettings_Cell(1, 54);
  p.drawingNumber = PlatformSettings_Cell(14, 60);
  return p;
}

void addPanel(const RackPanels& p, double x, double y, float length, double angle, const std::string& cost) {
  PlatformRowValues row;
  row.kind = "护栏";
  row.length = length;
  row.width = p.f0;
  row.height = p.f1;
  row.angleZ = angle;
  row.x = x;
  row.y = y;
  row.z = p.z;
  PlatformRow_SetColour(row, 255);
  row.paramList = p.paramList;
  row.drawingNumber = p.drawingNumber;
  row.costList = cost;
  PlatformRow_Write(row);
}

bool alongXDirection() { return Platform_Index("组合框_主梁方向") == 0; }

}  // namespace

void Platform_LayRackPlatformGuardrail(double x, double y, float, float, float angle, int, long long ny, float sY,
                                       long long nx, float sX) {
  const RackPanels p = readPanels();
  const float cw = Platform_Float("编辑框_立柱截面宽"), ch = Platform_Float("编辑框_立柱截面高");
  const bool horizontal = alongXDirection();
  const float cX = horizontal ? cw : ch, cY = horizontal ? ch : cw;
  const float gap = Platform_Float("编辑框_栏柱间隙");
  const float sideLength = sY - cY, endLength = sX - cX - gap;
  const double right = x + static_cast<double>(nx - 1) * sX, bottom = y - static_cast<double>(ny - 1) * sY;

  const std::string sideCost = PlatformModel_GuardrailCost(sY - ch);
  for (long long k = 1; k <= ny - 1; ++k) {
    const double yk = y - sY / 2.0 - static_cast<double>(k - 1) * sY;
    addPanel(p, x - cX / 2.0 + p.f0 / 2.0, yk, sideLength, angle, sideCost);
    addPanel(p, right + cX / 2.0 - p.f0 / 2.0, yk, sideLength, angle, sideCost);
    if (!alongXDirection()) continue;
    Platform_AddRackClosingAngle(x - cw / 2.0 - 10, yk, sideLength, angle + 180, 1);
    Platform_AddRackClosingAngle(right + cw / 2.0 + 10, yk, sideLength, angle, 0);
  }

  const std::string endCost = PlatformModel_GuardrailCost(sX - cw);
  for (long long k = 1; k <= nx - 1; ++k) {
    const double xk = x + (static_cast<double>(k) - 0.5) * sX;
    addPanel(p, xk, y + cY / 2.0 - p.f0 / 2.0, endLength, static_cast<double>(angle) + 90, endCost);
    addPanel(p, xk, bottom - cY / 2.0 + p.f0 / 2.0, endLength, static_cast<double>(angle) + 90, endCost);
    if (alongXDirection()) continue;
    Platform_AddRackClosingAngle(xk, y + cw / 2.0 + 10, endLength, angle + 90, 0);
    Platform_AddRackClosingAngle(xk, bottom - cw / 2.0 - 10, endLength, angle - 90, 1);
  }
}
