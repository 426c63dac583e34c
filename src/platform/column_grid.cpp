// The members that stand at a node of the column grid: the column, its base plate and
// ribs, its top plate and ribs, and the beam inputs the layouts share.
#include "common/text.h"
#include "platform/generator.h"
#include "platform/generator_internal.h"
#include "platform/platform.h"

// The cast drops the fraction towards zero and does not round: a node at 1250.9 gives 1250, one at
// −1250.9 gives −1250.
double PlatformFrame::nodeYWhole(long long j) const { return static_cast<double>(static_cast<long long>(nodeY(j))); }

PlatformBeamInputs PlatformBeam_Read() {
  PlatformBeamInputs b;
  b.ch = Platform_Double("编辑框_立柱截面高");
  b.cw = Platform_Double("编辑框_立柱截面宽");
  b.tw = Platform_Double("编辑框_顶板截面宽");
  b.mw = Platform_Double("编辑框_主梁截面宽");
  b.ml = Platform_Double("编辑框_主梁长");
  b.el = Platform_Double("编辑框_边梁长度");
  b.sec = Platform_Index("组合框_主梁截面");
  b.topJoint = Platform_Index("选择列表框_立柱连接") == 0;
  b.sl = Platform_Double("编辑框_次梁长");
  b.esl = Platform_Double("编辑框_边次梁长度");
  b.sw = Platform_Double("编辑框_次梁截面宽");
  b.gap = Platform_Float("编辑框_主次梁间隙");
  b.n = Platform_Whole("编辑框_次梁数量");
  b.flush = Platform_Checked("单选框_次梁平接");
  // The same edit boxes as tw and cw, read again through the whole-number reader; both forms are
  // kept side by side, so choose deliberately between them.
  b.wholeTw = static_cast<double>(Platform_Whole("编辑框_顶板截面宽"));
  b.wholeCw = static_cast<double>(Platform_Whole("编辑框_立柱截面宽"));
  // Compares the text itself, so "1.0" does not count as one span.
  b.oneSpanText = Platform_Text("编辑框_次梁跨数") == "1";
  const float count = Platform_Float("编辑框_次梁数量");
  // A main beam of 6000 with a count of 4 gives a pitch of 1500; the edge beam is divided by the
  // same count.
  b.pMid = Platform_Float("编辑框_主梁长") / count;
  b.pEdge = Platform_Float("编辑框_边梁长度") / count;
  return b;
}

// A line of count nodes has count − 1 spans, numbered from 1. With 4 nodes, spans 1, 2, 3 are
// First, Middle, Last; with 2 nodes the single span is First, because that test comes first.
PlatformSpan PlatformBeam_MainSpan(long long k, long long count) {
  if (k == 1) return PlatformSpan::First;
  if (count >= 3 && k == count - 1) return PlatformSpan::Last;
  return PlatformSpan::Middle;
}

std::vector<PlatformCall> Platform_ColumnCalls(const PlatformFrame& f, long long i, long long j) {
  const double x = f.nodeX(i), y = f.nodeY(j);
  std::vector<PlatformCall> calls;
  if (Platform_Checked("选择框_立柱")) {
    const bool edge = i == 1 || j == 1 || i == f.nx || j == f.ny;
    double length = Platform_Float("编辑框_立柱长");
    // Only the outer columns of a rack platform are lengthened: 3000 with a guard height of 1100
    // becomes 4140.
    if (f.rack && edge) length = length + static_cast<double>(f.guardHeight) + 40;
    calls.push_back({PlatformWriter::Column, x, y, static_cast<double>(static_cast<float>(length)), 0});
  }
  if (Platform_Checked("选择框_底板")) calls.push_back({PlatformWriter::BasePlate, x, y, 0, 0});
  if (Platform_Checked("选择框_底筋")) calls.push_back({PlatformWriter::BaseRibs, x, y, 0, 0});
  // A rack platform gets no top plate even when the box is ticked; the ribs below depend on their
  // box alone.
  if (Platform_Checked("选择框_顶板") && !f.rack) calls.push_back({PlatformWriter::TopPlate, x, y, 0, 0});
  if (Platform_Checked("选择框_顶筋")) calls.push_back({PlatformWriter::TopRibs, x, y, 0, 0});
  return calls;
}
