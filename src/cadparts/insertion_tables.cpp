/*
 * Maps panel choices to CAD values through fixed tables: a picked colour to a colour index, and a
 * pattern to points and rotations. Insertion then puts one reference at each point, all at the
 * same elevation. A pattern without points inserts nothing.
 */
#include "cadparts/insertion_tables.h"

#include <string>

#include "cad/blocks.h"
#include "cad/session.h"

namespace {

// Picker values hold red in the low byte, so 0x0000FF is red, index 1.
struct ColourRow {
  unsigned picker;
  int index;
};
const ColourRow kColourRows[] = {
    {0x0000FF, 1}, {0x00FFFF, 2}, {0x00FF00, 3}, {0xFFFF00, 4},
    {0xFF0000, 5}, {0xFF8030, 5}, {0xFF00FF, 6}, {kComponentPickerWhite, 7},
};

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;
constexpr double kQuarterPi = 0.785398163375;
constexpr double kThreeQuarterPi = 2.356194490125;

}  // namespace

ComponentColour Component_ColourIndex(unsigned pickerValue) {
  for (const ColourRow& row : kColourRows)
    if (row.picker == pickerValue) return {row.index, false};
  // True marks a colour outside the table, which tells this 7 from a picked white.
  return {7, true};
}

std::vector<ComponentPlacement> Component_Placements(ComponentPattern pattern, double length) {
  switch (pattern) {
    case ComponentPattern::FourSide:
      // Length is the distance from the origin, not a full span: 1000 puts blocks at y = 1000 and
      // -1000.
      return {{0, length, kPi}, {0, -length, 0}, {-length, 0, -kHalfPi}, {length, 0, kHalfPi}};
    case ComponentPattern::Single: return {{0, 0, 0}};
    case ComponentPattern::ClawRight: return {{200, -100, 0}, {-200, 100, kPi}};
    case ComponentPattern::ClawLeft: return {{-200, -100, 0}, {200, 100, kPi}};
    case ComponentPattern::FootGuard:
      return {{0, -300, -kQuarterPi}, {-300, 0, -kThreeQuarterPi}, {300, 0, kQuarterPi}, {0, 300, kThreeQuarterPi}};
    // Left empty because Component_CrashRailReferences computes these positions from the pad
    // sizes.
    case ComponentPattern::CrashRail: break;
  }
  return {};
}

void Component_InsertPattern(ComponentPattern pattern, std::string_view blockName, double length, double elevation) {
  const std::string name(blockName);
  for (const ComponentPlacement& p : Component_Placements(pattern, length))
    Cad_InsertBlock({p.x, p.y, elevation, name.c_str(), 1, 1, 1, p.rotation, CadLongInsertPassword.c_str()});
}
