// The four-scheme board layout: one pass engine for all start corners, driven by the
// corner table (header) and the scheme table below.
#include "racks/four_scheme_layout.h"

#include <cmath>

#include "racks/layout_rows.h"

namespace {

// ---- The schemes ----------------------------------------------------------------------------------
// The depth marks a scheme writes besides the closing, pair and last-row marks.
struct SchemeMarkRules {
  bool aisleFirstOfAll;      // before the frame marks: the first aisle, V at Hb + D + V/2
  bool firstRow;             // before the passes: the first row, D at Hb + D/2
  bool firstAisle;           // before the passes: the first aisle, V at V/2
  bool aisleAtFront;         // aisle pass, after its step 1: V at front + V/2
  bool firstRowInPass1;      // aisle pass 1, after the row: D at front - D/2
  bool aisleAfterRow;        // aisle pass, after the row: V at front + V/2
  bool partnerAisle;         // back pass, after the pair mark: V at front + D + V/2
  bool aisleBehindFront;     // back pass, after its need test: V at front - V/2
  bool closingOnBackRefusal; // a back pass without room ends with the closing mark
};
constexpr SchemeMarkRules kWallFirstAlongX{false, false, false, true, true, false, false, false, true};
constexpr SchemeMarkRules kAisleFirst{false, false, true, false, false, false, true, false, true};
constexpr SchemeMarkRules kAisleFirstRightUpper{false, false, true, false, false, false, true, false, false};
constexpr SchemeMarkRules kAisleFirstRightLower{false, false, false, false, false, false, false, true, false};
constexpr SchemeMarkRules kWallFirstAlongY{false, true, false, false, false, true, false, false, true};
constexpr SchemeMarkRules kWallFirstAlongYRight{true, true, false, false, false, false, true, false, true};

struct SchemeKind {
  bool alongX;     // rows run along X (frame marks 水平标注, depth marks 垂直标注)
  bool wallFirst;  // a single row against the start wall, else an aisle along it
  SchemeMarkRules marks[3];  // by SchemeCornerMarks
};
constexpr SchemeKind kSchemes[4] = {
    {true, true, {kWallFirstAlongX, kWallFirstAlongX, kWallFirstAlongX}},
    {true, false, {kAisleFirst, kAisleFirstRightLower, kAisleFirstRightUpper}},
    {false, true, {kWallFirstAlongY, kWallFirstAlongYRight, kWallFirstAlongYRight}},
    {false, false, {kAisleFirst, kAisleFirst, kAisleFirst}},
};

constexpr double kMarkOffset = 200;
constexpr float kBuildingMarkCommon = 1300;

// ---- One building ---------------------------------------------------------------------------------
struct Building {
  double xb;
  float xL, xR, yB, yT;
};

class SchemePass {
 public:
  SchemePass(const SchemeBoardInputs& in, const SchemeBoardCorner& c, const SchemeKind& scheme, const Building& b,
             std::vector<SchemeBoardRow>& out)
      : in_(in), c_(c), scheme_(scheme), rules_(scheme.marks[static_cast<int>(c.marks)]), b_(b), out_(out) {}

  void run() {
    const float J = in_.K + 2 * in_.U, I = in_.K + in_.U;
    const float R = scheme_.alongX ? in_.A : in_.B;
    S_ = scheme_.alongX ? in_.B : in_.A;
    const float whole = std::trunc((R - in_.Wc - J) / I);
    n_ = whole < 1 ? 0 : static_cast<int>(whole);
    const float r = std::fmod(scheme_.alongX ? in_.A - in_.Wc - in_.U : in_.B - in_.Wc - J, I);
    t0_ = static_cast<double>(in_.Wc) + static_cast<double>(J) / 2;
    pitch_ = I;
    if (rules_.aisleFirstOfAll) depthMark(in_.V, double(in_.Hb) + in_.D + double(in_.V) / 2);
    for (int k = 0; k <= n_; ++k) frameMark(in_.K, t0_ + double(k) * I);
    frameMark(r, double(R) - double(r) / 2);
    if (rules_.firstRow) depthMark(in_.D, double(in_.Hb) + double(in_.D) / 2);
    if (rules_.firstAisle) depthMark(in_.V, double(in_.V) / 2);
    front_ = used_ = scheme_.wallFirst ? in_.Hb : in_.V;
    f_ = S_ - used_;
    for (int j = 1; j <= kSchemeMaxPasses; ++j) {
      const bool aisle = (j % 2 == 1) == scheme_.wallFirst;
      if (!(aisle ? aislePass(j) : backPass())) return;
    }
  }

 private:
  // False when the pass ends the scheme.
  bool aislePass(int j) {
    const float D = in_.D, V = in_.V;
    front_ += D;
    if (rules_.aisleAtFront) depthMark(V, double(front_) + double(V) / 2);
    if (V + D > f_) return closing();
    row(double(front_) - double(D) / 2);
    if (j == 1 && rules_.firstRowInPass1) depthMark(D, double(front_) - double(D) / 2);
    if (rules_.aisleAfterRow) depthMark(V, double(front_) + double(V) / 2);
    used_ += D + V;
    front_ += V;
    f_ = S_ - used_;
    return true;
  }

  bool backPass() {
    const float D = in_.D, V = in_.V, P = in_.P;
    if (D + in_.Hb > f_) return rules_.closingOnBackRefusal ? closing() : false;
    if (rules_.aisleBehindFront) depthMark(V, double(front_) - double(V) / 2);
    front_ += D;
    row(double(front_) - double(D) / 2);
    used_ += D;
    f_ = S_ - used_;
    if (P + D + V > f_) {
      depthMark(D, double(front_) - double(D) / 2);
      return closing();
    }
    used_ += P;
    front_ += P;
    f_ = S_ - used_;
    depthMark(P + 2 * D, double(front_) - double(P) / 2);
    if (rules_.partnerAisle) depthMark(V, double(front_) + D + double(V) / 2);
    return true;
  }

  bool closing() {
    depthMark(f_, double(front_) + double(f_) / 2);
    return false;
  }

  // The board position of a distance t along a row and s across the stack.
  double boardX(double t, double s) const {
    const double along = scheme_.alongX ? t : s;
    return c_.fromLeft ? b_.xL + along : b_.xR - along;
  }
  double boardY(double t, double s) const {
    const double across = scheme_.alongX ? s : t;
    return c_.fromBottom ? b_.yB + across : b_.yT - across;
  }

  void row(double s) {
    const float angle = scheme_.alongX ? c_.rotationAlongX : c_.rotationAlongY;
    const double halfUpright = double(in_.U) / 2;
    out_.push_back({SchemeBoardRowKind::MainFrame, boardX(t0_, s), boardY(t0_, s), 0, 0, angle, 0, ""});
    for (int k = 1; k <= n_; ++k) {
      const double t = t0_ + halfUpright + double(k) * pitch_;
      out_.push_back({SchemeBoardRowKind::SubFrame, boardX(t, s), boardY(t, s), 0, 0, angle, 0, ""});
    }
  }

  void mark(bool measuresX, float length, double along) {
    if (measuresX)
      out_.push_back({SchemeBoardRowKind::HorizontalMark, along, b_.yT + kMarkOffset, length, 0, 0, 0, ""});
    else
      out_.push_back({SchemeBoardRowKind::VerticalMark, b_.xL - kMarkOffset, along, length, 0, 0, 0, ""});
  }
  void frameMark(float length, double t) {
    mark(scheme_.alongX, length, scheme_.alongX ? boardX(t, 0) : boardY(t, 0));
  }
  void depthMark(float length, double s) {
    mark(!scheme_.alongX, length, scheme_.alongX ? boardY(0, s) : boardX(0, s));
  }

  const SchemeBoardInputs& in_;
  const SchemeBoardCorner& c_;
  const SchemeKind& scheme_;
  const SchemeMarkRules& rules_;
  Building b_;
  std::vector<SchemeBoardRow>& out_;
  float S_ = 0, front_ = 0, used_ = 0, f_ = 0;
  int n_ = 0;
  double t0_ = 0, pitch_ = 0;
};

Building building(const SchemeBoardInputs& in, int b) {
  const float step = in.A + in.G;
  const double xb = in.X0 + double(b - 1) * step;
  return {xb, static_cast<float>(xb - in.A / 2), static_cast<float>(xb + in.A / 2),
          static_cast<float>(in.Y0 - in.B / 2), static_cast<float>(in.Y0 + in.B / 2)};
}

}  // namespace

std::vector<SchemeBoardRow> SchemeBoard_Layout(const SchemeBoardInputs& in, const SchemeBoardCorner& corner) {
  std::vector<SchemeBoardRow> rows;
  const float floorLength = in.A + in.F, floorWidth = in.B + in.F;
  for (int b = 1; b <= 4; ++b) {
    const Building bd = building(in, b);
    const std::string suffix = corner.floorPrefix + std::to_string(b);
    rows.push_back({SchemeBoardRowKind::Floor, bd.xb, in.Y0, floorLength, floorWidth, 0, 0, suffix});
    if (corner.wallsAndBuilding5) rows.push_back({SchemeBoardRowKind::Walls, bd.xb, in.Y0, 0, 0, 0, 0, suffix});
    rows.push_back({SchemeBoardRowKind::VerticalMark, bd.xL - kMarkOffset, in.Y0, in.B, 0, 0, kBuildingMarkCommon, ""});
    rows.push_back({SchemeBoardRowKind::HorizontalMark, bd.xb, bd.yT + kMarkOffset, in.A, 0, 0, kBuildingMarkCommon, ""});
    if (b == 1 && corner.wallsAndBuilding5) {
      const float gridY = bd.yB - in.B - in.G;
      rows.push_back({SchemeBoardRowKind::ColumnGrid, bd.xL, gridY, 0, 0, 0, 0, ""});
      rows.push_back({SchemeBoardRowKind::Floor, in.X0, in.Y0 - in.B - in.G, floorLength, floorWidth, 0, 0,
                      std::string(corner.floorPrefix) + "5"});
    }
    SchemePass(in, corner, kSchemes[b - 1], bd, rows).run();
  }
  return rows;
}
