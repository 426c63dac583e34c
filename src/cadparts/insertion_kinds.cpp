/*
 * Describes each component kind as a row of data, so that a kind's sizes, builder and placement
 * can be looked up by its index. The row position is the kind number, and the header's constants
 * for upright, beam, claw and crash rail rely on it; inserting or moving a row shifts them all. A
 * null box means the builder gets no such size from the panel. The naming function takes a row
 * too, because the row decides which text becomes the model name.
 */
#include "cadparts/insertion_kinds.h"

#include "cadparts/cadparts.h"
#include "common/text.h"

namespace {

constexpr const char* kLength = "编辑框_组件长";
// Fills different roles by row: the builder's width for kinds laid out along their length, but its
// length for those drawn in section, such as 4 and 16. Row 20 uses it twice, so the crash rail's
// post diameter equals its width.
constexpr const char* kSectionWidth = "编辑框_截面宽";
constexpr const char* kSectionHeight = "编辑框_截面高";
constexpr const char* kDoorWidth = "编辑框_移门宽";
constexpr const char* kThickness = "编辑框_组件料厚";
// Passed as the third size, in the place where other rows pass the thickness; the shelf and the
// three deck panels in rows 11 to 14 use it.
constexpr const char* kSmallEdge = "编辑框_层板小边";
constexpr const char* kOuterFlange = "编辑框_外翻边一";
// Like the outer flange in row 12, this goes to the flange size; only row 21 uses it.
constexpr const char* kFoldOverhang = "编辑框_折边外伸";

using P = ComponentPattern;
using B = ComponentBuilderId;
using S = ComponentSection;

}  // namespace

// The closure panel's and the pad's flange boxes go unread, so they are not listed.
const ComponentKindRow kComponentKindRows[kComponentInsertKindCount] = {
    {kLength, kSectionWidth, nullptr, nullptr, P::FourSide, B::Rectangle, S::None, false},             // 0 护栏
    {kLength, kSectionWidth, kThickness, nullptr, P::FourSide, B::Angle, S::None, false},              // 1 扣板角钢
    {kLength, kSectionWidth, kThickness, nullptr, P::FourSide, B::Angle, S::None, false},              // 2 封口角钢
    {kLength, kSectionWidth, kThickness, nullptr, P::FourSide, B::Angle, S::None, false},              // 3 踢脚板
    {kSectionWidth, kSectionHeight, kThickness, nullptr, P::FourSide, B::SquareUpright, S::Upright, false},  // 4 立柱
    {kLength, kSectionWidth, kThickness, nullptr, P::FourSide, B::Beam, S::Beam, false},               // 5 横梁
    {kLength, kSectionWidth, nullptr, nullptr, P::Single, B::Rectangle, S::None, false},               // 6 长方体
    {kSectionWidth, kSectionHeight, kThickness, nullptr, P::Single, B::RoundUpright, S::None, false},  // 7 圆柱体
    {kSectionWidth, kSectionHeight, nullptr, nullptr, P::FourSide, B::ClosurePanel, S::None, false},   // 8 封板
    {kSectionWidth, kSectionHeight, nullptr, nullptr, P::FourSide, B::ClosurePanel, S::None, false},   // 9 封网
    {kDoorWidth, kSectionWidth, nullptr, nullptr, P::FourSide, B::SlidingDoor, S::None, false},        // 10 移门
    {kLength, kSectionWidth, kSmallEdge, nullptr, P::Single, B::Shelf, S::None, false},                // 11 层板
    {kLength, kSectionWidth, kSmallEdge, kOuterFlange, P::FourSide, B::SteelDeckPanel, S::None, false},  // 12 钢扣板
    {kLength, kSectionWidth, kSmallEdge, nullptr, P::FourSide, B::CDeckPanel, S::None, false},         // 13 C扣板
    {kLength, kSectionWidth, kSmallEdge, nullptr, P::FourSide, B::EdgeDeckPanel, S::None, false},      // 14 边扣板
    {kLength, kSectionWidth, nullptr, nullptr, P::Single, B::Pad, S::None, false},                     // 15 脚垫
    {kSectionWidth, kSectionHeight, kThickness, nullptr, P::ClawRight, B::RightClaw, S::None, false},  // 16 柱抓
    {kSectionWidth, kSectionHeight, nullptr, nullptr, P::Single, B::Rectangle, S::None, false},        // 17 地板
    {kSectionWidth, kSectionHeight, nullptr, nullptr, P::Single, B::Rectangle, S::None, false},        // 18 墙体
    {kSectionWidth, kSectionHeight, nullptr, nullptr, P::Single, B::Rectangle, S::None, false},        // 19 柱子
    {kLength, kSectionWidth, kSectionWidth, nullptr, P::CrashRail, B::CrashRail, S::None, false},      // 20 防撞护栏
    {kSectionWidth, kSectionHeight, kThickness, kFoldOverhang, P::FootGuard, B::CrashFoot, S::None, false},  // 21 防撞护脚
    {kLength, kSectionWidth, nullptr, nullptr, P::Single, B::Rectangle, S::None, true},                // 22 非标组件
};

// For item 立柱 and number 3 the block is 立柱_3 and the layer 立柱3. For row 22 with the custom name
// ABC, the block is ABC_3, while the layer still follows the list item.
ComponentNames Component_BlockNames(const ComponentKindRow& row, std::string_view itemText, std::string_view number,
                                    std::string_view customName) {
  std::string model(row.customModelName ? customName : itemText);
  // The order has to match the fields of ComponentNames: model, block, layer.
  return {model, model + "_" + std::string(number), std::string(itemText) + std::string(number)};
}

std::string Component_ReservedCharacter(std::string_view text) {
  return Text_FindSeparator(text, {kCommentRecordSeparator, kCommentFieldSeparator, kCommentSizeSeparator});
}
