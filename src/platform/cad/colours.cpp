#include "cadparts/insertion_tables.h"
#include "platform/cad/platform_cad.h"

// The platform pickers share the component pickers' table of colour indexes.
int PlatformCad_ColourIndexOf(std::string_view picker) {
  const ComponentColour colour = Component_ColourIndex(static_cast<unsigned>(Platform_Colour(picker)));
  if (colour.resetPicker) Platform_SetColour(picker, static_cast<int>(kComponentPickerWhite));
  return colour.index;
}
