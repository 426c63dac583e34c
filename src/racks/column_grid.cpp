// The building-column grid: inner columns on the pitches of the page 阵列, with the
// edge switch the edge and corner columns and the two chains of dimension marks
// (below the building along X, right of it along Y), each adding up to its side.
#include <cmath>

#include "common/text.h"
#include "document/objects.h"
#include "racks/layout_rows.h"

namespace {

// Lays out building columns as a list of plain rows and then turns each row into a drawing object.
// An axis calculation first finds how many whole pitches fit each side and what gap is left. The
// row builder places columns and marks from those counts, with every position the centre of its
// piece. Only the last function reads the panel and draws, so the geometry can be worked out
// without either.
constexpr double kHorizontalMarkAngle = 180;
constexpr double kVerticalMarkAngle = 270;

struct GridBuilder {
  std::vector<SchemeGridRow> rows;
  void column(double x, double y, double length, double width) {
    rows.push_back({SchemeGridRowKind::Column, x, y, length, width});
  }
  void horizontal(double x, double y, double length) {
    rows.push_back({SchemeGridRowKind::HorizontalMark, x, y, length, 0});
  }
  void vertical(double x, double y, double length) {
    rows.push_back({SchemeGridRowKind::VerticalMark, x, y, length, 0});
  }
};

}  // namespace

SchemeGridAxis SchemeGrid_Axis(double span, double pitch) {
  SchemeGridAxis a;
  // Written as a negation so that a NaN pitch is refused too.
  if (!(pitch > 0) || !std::isfinite(span)) return a;
  const double quotient = std::floor(span / pitch);
  // A span shorter than one pitch (or negative) has no inner column; the last gap is
  // then the whole span.
  if (!Num_ToInt(quotient > 0 ? quotient : 0, a.count)) return a;
  a.valid = true;
  // A span of 20000 with a pitch of 6500 gives 3 columns and a last gap of 500.
  a.lastGap = span - a.count * pitch;
  return a;
}

std::vector<SchemeGridRow> SchemeGrid_Rows(const FourSchemeParams& p, double x, double y) {
  const double l = p.仓库长, w = p.仓库宽, cl = p.柱子长, cw = p.柱子宽, hl = p.半柱长, hw = p.半柱宽;
  const double pitchX = p.列间距 + cl, pitchY = p.行间距 + cw;
  const bool edges = p.有无边柱;
  const double ox = edges ? x + hl : x, oy = edges ? y + hw : y;
  // With edge columns the inner grid starts and ends at their inner faces, so a half column comes
  // off both ends.
  const SchemeGridAxis ax = SchemeGrid_Axis(edges ? l - 2 * hl : l, pitchX);
  const SchemeGridAxis ay = SchemeGrid_Axis(edges ? w - 2 * hw : w, pitchY);
  GridBuilder g;
  if (!ax.valid || !ay.valid) return g.rows;
  // A pitch is the clear gap followed by the column: with a gap of 6000 and a column of 500,
  // column 1 spans 6000 to 6500 and its centre is 6250.
  const auto columnX = [&](int j) { return ox + j * pitchX - cl / 2; };
  const auto rowY = [&](int i) { return oy + i * pitchY - cw / 2; };
  for (int i = 1; i <= ay.count; ++i)
    for (int j = 1; j <= ax.count; ++j) g.column(columnX(j), rowY(i), cl, cw);
  if (!edges) return g.rows;

  const double markY = y - kSchemeMarkOffset, markX = x + l + kSchemeMarkOffset;
  // The X chain closes on the side: for length 20600 and half columns of 300 it is 300 + 3 × (6000
  // + 500) + 500 + 300.
  for (int j = 1; j <= ax.count; ++j) {
    g.column(columnX(j), y + hw / 2, cl, hw);
    g.horizontal(columnX(j), markY, cl);
    g.column(columnX(j), y + w - hw / 2, cl, hw);
    g.horizontal(ox + (j - 1) * pitchX + p.列间距 / 2, markY, p.列间距);
  }
  g.horizontal(x + l - hl - ax.lastGap / 2, markY, ax.lastGap);
  g.horizontal(x + hl / 2, markY, hl);
  g.horizontal(x + l - hl / 2, markY, hl);
  for (int i = 1; i <= ay.count; ++i) {
    g.column(x + hl / 2, rowY(i), hl, cw);
    g.column(x + l - hl / 2, rowY(i), hl, cw);
    g.vertical(markX, rowY(i), cw);
    // Centre of the gap before column i, the same point as (i - 1) pitches plus half a gap.
    g.vertical(markX, oy + (i - 0.5) * pitchY - cw / 2, pitchY - cw);
  }
  g.vertical(markX, y + w - hw - ay.lastGap / 2, ay.lastGap);
  g.vertical(markX, y + w - hw / 2, hw);
  g.vertical(markX, y + hw / 2, hw);
  g.column(x + hl / 2, y + hw / 2, hl, hw);
  g.column(x + hl / 2, y + w - hw / 2, hl, hw);
  g.column(x + l - hl / 2, y + hw / 2, hl, hw);
  g.column(x + l - hl / 2, y + w - hw / 2, hl, hw);
  return g.rows;
}

void Scheme_AddColumnGrid(float x, float y) {
  // The sizes come from the panel at the moment of the call; the caller supplies only the corner
  // from which the grid is measured.
  for (const SchemeGridRow& r : SchemeGrid_Rows(FourScheme_ReadParams(), x, y)) {
    const float length = static_cast<float>(r.length);
    switch (r.kind) {
      case SchemeGridRowKind::Column: Scheme_AddColumn(r.x, r.y, 0, length, static_cast<float>(r.width)); break;
      case SchemeGridRowKind::HorizontalMark:
        Objects_AddRectangle(kSchemeHorizontalMark, length, kSchemeMarkWidth, r.x, r.y, 0, 0, 0,
                             kHorizontalMarkAngle, 0);
        break;
      case SchemeGridRowKind::VerticalMark:
        Objects_AddRectangle(kSchemeVerticalMark, length, kSchemeMarkWidth, r.x, r.y, 0, 0, 0, kVerticalMarkAngle, 0);
        break;
    }
  }
}
