#include "document/recount.h"

#include <cstdint>
#include <map>

#include "document/object_table.h"

namespace {

// One link column of a group range: which rows name which shared row.
struct LinkRule {
  int first, last;     // group numbers in 物体编号
  const char* column;  // the beam's column that holds the shared row's ID
};
constexpr LinkRule kLinkRules[] = {
    {kSecondaryBeamGroupFirst, kSecondaryBeamGroupLast, "筋编号"},
    {kSecondaryBeamGroupFirst, kSecondaryBeamGroupLast, "连接编号"},
    {kMainBeamGroupFirst, kMainBeamGroupLast, "封口编号"},
};

struct GroupLink {
  std::int64_t sharedId = 0;  // named by the group's first row that names one
  int beams = 0;              // rows of the group naming that ID
};

}  // namespace

void Objects_RecountLinkedParts() {
  if (!ObjectTable_Open()) return;
  // One walk over the table gathers every group; gaps in the numbering (a deleted
  // group) do not hide the groups after them, and rows of the group number that do
  // not name the shared row (high-bay parts stamped with the number) do not count.
  std::map<std::int64_t, GroupLink> groups[std::size(kLinkRules)];
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    const std::int64_t number = ObjectTable_GetInt("物体编号");
    for (std::size_t r = 0; r < std::size(kLinkRules); ++r) {
      const LinkRule& rule = kLinkRules[r];
      if (number < rule.first || number > rule.last) continue;
      const std::int64_t named = ObjectTable_GetInt(rule.column);
      if (named == 0) continue;
      GroupLink& group = groups[r][number];
      if (group.sharedId == 0) group.sharedId = named;
      if (group.sharedId == named) ++group.beams;
    }
  }
  for (const auto& byNumber : groups)
    for (const auto& [number, group] : byNumber)
      if (ObjectTable_FindId(group.sharedId)) ObjectTable_SetField("数量", 2 * group.beams);
  ObjectTable_First();
}
