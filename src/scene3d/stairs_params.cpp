// The stairs parameter list that a stairs row keeps in 三维文件名 (written by the
// stairs calculation as its StairsParamRecord), read position by position, and the
// stairs row's step of the row walk.
#include <cmath>
#include <cstdint>

#include "board/scene.h"
#include "common/text.h"
#include "port/ui/ui.h"
#include "scene3d/object_lists.h"

namespace {

using Params = Scene3DStairsParams;

// One position of the list: read as a single-precision number, kept as text, or
// not read by the model (null members).
struct Position {
  float Params::*number;
  std::string Params::*text;
};
constexpr Position Number(float Params::*member) { return {member, nullptr}; }
constexpr Position Text(std::string Params::*member) { return {nullptr, member}; }
constexpr Position kUnread{nullptr, nullptr};

// The 33 positions, from 0.
constexpr Position kStairsPositions[] = {
    Number(&Params::L),               // 0 run along y (编辑框_楼梯长度)
    Number(&Params::W),               // 1 overall width along x (编辑框_楼梯宽度)
    Number(&Params::H),               // 2 rise along z (编辑框_楼梯高度)
    Number(&Params::overlap),         // 3 plate overlap
    Number(&Params::angle),           // 4 stairs angle, degrees
    Text(&Params::section),           // 5 stringer section
    Number(&Params::w),               // 6 stringer thickness along x
    Number(&Params::stringerHeight),  // 7 stringer section height
    Text(&Params::treadType),         // 8 tread profile
    Number(&Params::treadDepth),      // 9 tread depth along y
    Number(&Params::treadFlange),     // 10 tread flange height
    Number(&Params::treads),          // 11 number of treads
    Text(&Params::railTube),          // 12 方管 or 圆管
    Text(&Params::connection),        // 13 焊 or 铰
    Number(&Params::d),               // 14 tube size
    Number(&Params::h),               // 15 post height
    Number(&Params::posts),           // 16 posts per side
    Number(&Params::spacing),         // 17 post spacing along y
    Number(&Params::base),            // 18 post bottoms above the stringers' corner A
    Number(&Params::first),           // 19 first post from the bottom end
    Number(&Params::e1),              // 20 stringer height at the bottom end
    Number(&Params::e2),              // 21 level foot at the bottom
    Number(&Params::e3),              // 22 drop of the lower edge at the top end
    Number(&Params::e4),              // 23 level top at the top end
    Number(&Params::going),           // 24 tread to tread along y
    Number(&Params::rise),            // 25 tread to tread along z
    Number(&Params::offset),          // 26 y offset of the tread run
    Number(&Params::postRise),        // 27 post to post along z
    Number(&Params::railLength),      // 28 handrail length
    Text(&Params::middleRail),        // 29 中横有 or 中横无
    kUnread,                          // 30 储备一
    kUnread,                          // 31 储备二
    kUnread,                          // 32 储备三
};
constexpr std::size_t kStairsPieces = std::size(kStairsPositions);
static_assert(kStairsPieces == 33);

// A count is drawn that many times (none below 1); one beyond the run in
// millimetres, or beyond kScene3DMaxRepeats, is no count of a real stairs.
bool countFits(float count, float run) {
  const double whole = std::trunc(static_cast<double>(count));
  return whole < 1 || (whole <= run && whole <= kScene3DMaxRepeats);
}

}  // namespace

std::optional<Scene3DStairsParams> Scene3D_ReadStairsParams(std::string_view parameters) {
  const auto pieces = Text_Split(parameters, "/");
  if (pieces.size() != kStairsPieces) return std::nullopt;
  Params p;
  for (std::size_t i = 0; i < kStairsPieces; ++i) {
    if (kStairsPositions[i].number) p.*kStairsPositions[i].number = Text_ToFloat(pieces[i]);
    if (kStairsPositions[i].text) p.*kStairsPositions[i].text = pieces[i];
  }
  if (!countFits(p.treads, p.L) || !countFits(p.posts, p.L)) return std::nullopt;
  return p;
}

int Scene3D_BuildStairsRow(int k, const Scene3DObjectRow& row) {
  const int N = Board_StairsList(k);
  if (!Scene3D_ReadStairsParams(row.三维文件名)) {
    Ui_MessageBox(kScene3DStairsDataMessage);
    return N;
  }
  Scene3D_BuildStairsList(row.物体长度, row.物体宽度, row.物体高度, row.物体颜色R, row.物体颜色G, row.物体颜色B,
                          row.三维文件名, N);
  return N;
}
