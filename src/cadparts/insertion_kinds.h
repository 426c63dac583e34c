// The 23 component kinds of the insertion command as data: the block builder of
// each kind (or the section combo that picks it), the edit boxes its sizes come
// from, and the placement pattern of its references; and the names a block, its
// layer and its model take from the panel's texts.
#pragma once
#include <string>
#include <string_view>

#include "cadparts/component_builders.h"
#include "cadparts/insertion_tables.h"

// Kinds whose builder the section combo picks, by its index, with its text as prefix.
enum class ComponentSection { None, Upright, Beam };

struct ComponentKindRow {
  const char* lengthBox;  // the edit box of the builder's length (argument 1)
  const char* widthBox;   // and of its width (argument 2)
  const char* extraBox;   // argument 3: thickness, small edge, post diameter; null: none
  const char* flangeBox;  // the float the builder reads after it (flange F); null: none
  ComponentPattern pattern;
  ComponentBuilderId builder;  // the first piece, or the one of every section
  ComponentSection section;
  bool customModelName;  // the block is named after 编辑框_自定名称
};
inline constexpr int kComponentInsertKindCount = 23;
extern const ComponentKindRow kComponentKindRows[kComponentInsertKindCount];

inline constexpr int kComponentUprightKind = 4;
inline constexpr int kComponentBeamKind = 5;
inline constexpr int kComponentClawKind = 16;
inline constexpr int kComponentCrashRailKind = 20;
inline constexpr const char* kComponentUprightLipBox = "编辑框_C型小边";  // the C section's lip C
inline constexpr const char* kComponentPBeamLipBox = "编辑框_c梁小边";    // argument 3 of the P型 beam
inline constexpr int kComponentPBeamSection = 8;

struct ComponentNames {
  std::string modelName, blockName, layerName;
};
// Block: model name "_" number (the custom name as model name where the kind says
// so); layer: list item text and number, no separator.
ComponentNames Component_BlockNames(const ComponentKindRow& row, std::string_view itemText, std::string_view number,
                                    std::string_view customName);

// The first record separator ("#", "," or "/") a text bound for a block name, layer
// or comment holds, the empty text when it holds none.
std::string Component_ReservedCharacter(std::string_view text);
