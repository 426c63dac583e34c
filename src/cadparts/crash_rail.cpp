/*
 * Turns the saved pad record into four sizes, which serve both the pad's own outline and its
 * position under the rail. Positions are worked out as plain data first and inserted in a separate
 * step. The record therefore has to be read successfully before the other steps have sizes to use.
 */
#include "cadparts/crash_rail.h"

#include "cad/blocks.h"
#include "cad/session.h"
#include "cadparts/cadparts.h"
#include "common/text.h"

namespace {

constexpr float kPadUnreadFlange = 5.0f;

}  // namespace

std::optional<CrashRailFoot> Component_ReadCrashRailFoot(std::string_view padRecord) {
  const std::vector<std::string> fields = Text_Split(padRecord, kCommentSizeSeparator);
  // Has to come before the reads below, since the overhang is taken from index 23.
  if (fields.size() < kCrashRailFootFields) return std::nullopt;
  return CrashRailFoot{Text_ToFloat(fields[0]), Text_ToFloat(fields[1]), Text_ToFloat(fields[2]),
                       Text_ToFloat(fields[kCrashRailFootFields - 1])};
}

ComponentDimensions Component_CrashRailPadDimensions(const CrashRailFoot& foot) {
  return {foot.sectionWidth, foot.length, foot.sectionHeight, kPadUnreadFlange, 0};
}

std::vector<ComponentReference> Component_CrashRailReferences(std::string_view padBlock, std::string_view railBlock,
                                                              float railLength, const CrashRailFoot& foot,
                                                              bool threePosts, double elevation) {
  // Places the pad's outer edge the overhang beyond the rail's end: length 2000, overhang 30 and
  // pad width 100 give x = 980 and an edge at 1030.
  const double x = static_cast<double>(railLength) / 2 + foot.overhang - static_cast<double>(foot.sectionWidth) / 2;
  const std::string pad(padBlock);
  std::vector<ComponentReference> references{{pad, x, 0, 0, 0}, {pad, -x, 0, 0, 0}};
  if (threePosts) references.push_back({pad, 0, 0, 0, 0});
  references.push_back({std::string(railBlock), 0, 0, elevation, 0});
  return references;
}

void Component_InsertReferences(const std::vector<ComponentReference>& references) {
  for (const ComponentReference& r : references)
    Cad_InsertBlock({r.x, r.y, r.z, r.blockName.c_str(), 1, 1, 1, r.rotation, CadLongInsertPassword.c_str()});
}
