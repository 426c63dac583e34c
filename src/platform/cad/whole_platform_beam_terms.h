// The positions of the beam sections' rule tables as sums of terms: each term a
// quantity of the node or of the window with its factor (±1, ±½, ±¼), added in the
// order listed, the first term starting the sum. Halving and quartering are exact,
// so a row gives the same double as the written-out formula in that order.
#pragma once
#include <array>
#include <initializer_list>

#include "platform/cad/whole_platform_beams.h"

// What a term reads. X and Y are the node's point after the edge adjustment, Yc the
// row's unadjusted y and Yi its whole-number part; Step the k-th inner spacing.
enum PlatformCadBeamQuantity {
  kBeamX, kBeamY, kBeamYc, kBeamYi, kBeamXi, kBeamX1, kBeamXB, kBeamYTop, kBeamStep,
  kBeamColH, kBeamColW, kBeamMW, kBeamTW, kBeamEL, kBeamML, kBeamSW, kBeamSL, kBeamESL,
  kBeamBg, kBeamG, kBeamH, kBeamV, kBeamWholeTw, kBeamWholeColW,
  kBeamQuantityCount
};
using PlatformCadBeamValues = std::array<double, kBeamQuantityCount>;

struct PlatformCadBeamTerm {
  double factor;
  PlatformCadBeamQuantity quantity;
};

class PlatformCadBeamSum {
 public:
  constexpr PlatformCadBeamSum(std::initializer_list<PlatformCadBeamTerm> terms) {
    for (const PlatformCadBeamTerm& t : terms) terms_[count_++] = t;
  }
  double operator()(const PlatformCadBeamValues& v) const {
    double sum = terms_[0].factor * v[terms_[0].quantity];
    for (int k = 1; k < count_; ++k) sum = sum + terms_[k].factor * v[terms_[k].quantity];
    return sum;
  }

 private:
  std::array<PlatformCadBeamTerm, 5> terms_{};
  int count_ = 0;
};

// The window's quantities; the node's are set by the rule set.
inline PlatformCadBeamValues PlatformCad_BeamValues(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in) {
  PlatformCadBeamValues v{};
  v[kBeamColH] = in.ch, v[kBeamColW] = in.cw, v[kBeamMW] = in.mw, v[kBeamTW] = in.tw;
  v[kBeamEL] = in.el, v[kBeamML] = in.ml, v[kBeamSW] = in.sw, v[kBeamSL] = in.sl, v[kBeamESL] = in.esl;
  v[kBeamBg] = in.bg, v[kBeamG] = in.gap, v[kBeamH] = grid.H, v[kBeamV] = grid.V;
  v[kBeamWholeTw] = in.wholeTw, v[kBeamWholeColW] = in.wholeCw;
  return v;
}

// Step 1's row of a section: the first and the last edge line or row moved to the beam's
// face (both on a grid of one line or row).
struct PlatformCadEdgeShift {
  PlatformCadBeamSum first, last;
};
// Step 2's row of a bay or span: the main beam's part word and its position by joint.
struct PlatformCadJointRow {
  const char* part;
  PlatformCadBeamSum sideJoint, topJoint;
};

// The main-beam sections by what their rule tables tell apart: 1 and 2 alike.
enum class PlatformCadSectionClass { H, Box, C };
inline PlatformCadSectionClass PlatformCad_SectionClass(int sec) {
  return sec == 0 ? PlatformCadSectionClass::H : sec == 3 ? PlatformCadSectionClass::C : PlatformCadSectionClass::Box;
}
