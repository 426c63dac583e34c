// Shared by the files of the component page (not part of the folder's interface).
#pragma once
#include "panel/component_model.h"

// A chosen pure blue (0x00BBGGRR) is replaced by a lighter one.
inline constexpr int kComponentPureBlue = 0xFF0000;
inline constexpr int kComponentBlueReplacement = 0xFF8030;

// Reads the page, changes the values and shows them.
void Component_ApplyToPage(void (*change)(ComponentPage&));

// The beam-section boxes and their captions as section s (0 to 8) shows them; the
// panel's creation shows them for the first section.
void Component_ShowBeamSectionInputs(int s);
