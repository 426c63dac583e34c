// The crash rail's foot pads: the pad saved in the settings (CrashRailFootTemplate),
// the sizes the pad builder gets from it, and the references of the rail and its pads.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadparts/component_builders.h"

// Fields 1, 2, 3 and 24 (counted from 1) of the pad's ComponentModelRecord: its
// saved section width, section height, length and foot overhang 底脚外伸.
struct CrashRailFoot {
  float sectionWidth = 0, sectionHeight = 0, length = 0, overhang = 0;
};
inline constexpr std::size_t kCrashRailFootFields = 24;
inline constexpr const char* kCrashRailFootMissing = "请先用“置为防撞护栏底脚”保存底脚。";
// Nothing when the record holds fewer than 24 fields: no pad was saved with 按钮10,
// and the rail is refused before anything is saved or drawn.
std::optional<CrashRailFoot> Component_ReadCrashRailFoot(std::string_view padRecord);

// The pad builder's sizes: length field 1, width field 3, thickness field 2, and the
// float 5 it does not read.
ComponentDimensions Component_CrashRailPadDimensions(const CrashRailFoot& foot);

// One reference to insert: block, point (mm), rotation (radians).
struct ComponentReference {
  std::string blockName;
  double x = 0, y = 0, z = 0, rotation = 0;
};
// The pads at (X, 0, 0) and (-X, 0, 0), a third at (0, 0, 0) with three posts, then
// the rail at (0, 0, h); X = 组件长 / 2 + overhang - pad section width / 2 from the
// length as typed (a float, not cut to an integer).
std::vector<ComponentReference> Component_CrashRailReferences(std::string_view padBlock, std::string_view railBlock,
                                                              float railLength, const CrashRailFoot& foot,
                                                              bool threePosts, double elevation);
// Each reference with scales 1 and the six-digit block password.
void Component_InsertReferences(const std::vector<ComponentReference>& references);
