// What the plate and rib parts share: a centred rectangle block with an optional
// label and an optional slanted line, and the command that reads its inputs.
#pragma once
#include <optional>
#include <string_view>

#include "platform/cad/platform_cad.h"

enum class PlatformCadLabel { None, TenthOfA, Twenty };

struct PlatformCadRectanglePart {
  PlatformPartComment (*compose)();
  PlatformCadLabel label = PlatformCadLabel::None;
};
// The block prefix + part word + "_" + n: rectangle a x b, the line from (-a/2, b/2 - e)
// to (a/2, -b/2 + e) when e is given, the label.
void PlatformCad_BuildRectanglePart(const PlatformCadRectanglePart& part, double a, double b, std::string_view prefix,
                                    int colourIndex, std::string_view n, std::string_view partWord,
                                    std::optional<float> inset);

// The one reference of a plate or rib: its block at the origin, a half turn.
std::vector<PlatformCadReference> PlatformCad_OriginReference(std::string_view partWord, const std::string& n);
