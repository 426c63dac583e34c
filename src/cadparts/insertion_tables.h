// Data of the component insertion: the colour picker's values as CAD colour
// indexes, and the placement patterns of the references of a component block.
#pragma once
#include <string_view>
#include <vector>

// ---- Colour map ------------------------------------------------------------------------
inline constexpr unsigned kComponentPickerWhite = 0xFFFFFF;
struct ComponentColour {
  int index = 7;
  bool resetPicker = false;  // no row matched: the picker is set to white
};
// A picker value (0x00BBGGRR) as a CAD colour index 1 to 7.
ComponentColour Component_ColourIndex(unsigned pickerValue);

// ---- Placement patterns ------------------------------------------------------------------
// CrashRail has no fixed placements: its references follow the rail's own sizes.
enum class ComponentPattern { FourSide, Single, ClawRight, ClawLeft, FootGuard, CrashRail };
struct ComponentPlacement {
  double x = 0, y = 0, rotation = 0;  // radians
};
// The references of a pattern; the four-side pattern stands at the distance L.
std::vector<ComponentPlacement> Component_Placements(ComponentPattern pattern, double length);
// Inserts the references of the pattern at elevation h, scales 1, with the long
// insertion password.
void Component_InsertPattern(ComponentPattern pattern, std::string_view blockName, double length, double elevation);
