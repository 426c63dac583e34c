#include "cadparts/insertion_kinds.h"

#include "cadparts/cadparts.h"
#include "common/text.h"

namespace {

constexpr const char* kLength = "编辑框_组件长";
constexpr const char* kSectionWidth = "编辑框_截面宽";
constexpr const char* kSectionHeight = "编辑框_截面高";
constexpr const char* kDoorWidth = "编辑框_移门宽";

using P = ComponentPattern;
constexpr ComponentBuilder kRectangle = &Component_DrawRectangleBlock;

}  // namespace

const ComponentKindRow kComponentKindRows[kComponentInsertKindCount] = {
    {kLength, kSectionWidth, P::FourSide, kRectangle, false},         // 0 护栏 (repeated per rail layer)
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 1 扣板角钢
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 2 封口角钢
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 3 踢脚板
    {kSectionWidth, kSectionHeight, P::FourSide, nullptr, false},     // 4 立柱
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 5 横梁
    {kLength, kSectionWidth, P::Single, kRectangle, false},           // 6 长方体
    {kSectionWidth, kSectionHeight, P::Single, nullptr, false},       // 7 圆柱体
    {kSectionWidth, kSectionHeight, P::FourSide, nullptr, false},     // 8 封板
    {kSectionWidth, kSectionHeight, P::FourSide, nullptr, false},     // 9 封网
    {kDoorWidth, kSectionWidth, P::FourSide, nullptr, false},         // 10 移门
    {kLength, kSectionWidth, P::Single, nullptr, false},              // 11 层板
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 12 钢扣板
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 13 C扣板
    {kLength, kSectionWidth, P::FourSide, nullptr, false},            // 14 边扣板
    {kLength, kSectionWidth, P::Single, nullptr, false},              // 15 脚垫
    {kSectionWidth, kSectionHeight, P::ClawRight, nullptr, false},    // 16 柱抓 (then ClawLeft)
    {kSectionWidth, kSectionHeight, P::Single, kRectangle, false},    // 17 地板
    {kSectionWidth, kSectionHeight, P::Single, kRectangle, false},    // 18 墙体
    {kSectionWidth, kSectionHeight, P::Single, kRectangle, false},    // 19 柱子
    {kLength, kSectionWidth, P::CrashRail, nullptr, false},           // 20 防撞护栏
    {kSectionWidth, kSectionHeight, P::FootGuard, nullptr, false},    // 21 防撞护脚
    {kLength, kSectionWidth, P::Single, kRectangle, true},            // 22 非标组件
};

ComponentNames Component_BlockNames(const ComponentKindRow& row, std::string_view itemText, std::string_view number,
                                    std::string_view customName) {
  std::string model(row.customModelName ? customName : itemText);
  return {model, model + "_" + std::string(number), std::string(itemText) + std::string(number)};
}

std::string Component_ReservedCharacter(std::string_view text) {
  return Text_FindSeparator(text, {kCommentRecordSeparator, kCommentFieldSeparator, kCommentSizeSeparator});
}
