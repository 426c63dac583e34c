// The 23 component kinds of the insertion command as data: the block builder of
// each kind (none yet for the kinds whose outlines are still to come), the edit boxes
// its length and width come from, and the placement pattern of its references; and
// the names a block, its layer and its model take from the panel's texts.
#pragma once
#include <string>
#include <string_view>

#include "cadparts/insertion_tables.h"
#include "cadparts/outline_block.h"

using ComponentBuilder = void (*)(double length, double width, const ComponentBlockTarget& target);

struct ComponentKindRow {
  const char* lengthBox;  // the edit box of the builder's length
  const char* widthBox;   // and of its width
  ComponentPattern pattern;
  ComponentBuilder builder;  // null: the kind cannot be drawn yet
  bool customModelName;      // the block is named after 编辑框_自定名称
};
inline constexpr int kComponentInsertKindCount = 23;
extern const ComponentKindRow kComponentKindRows[kComponentInsertKindCount];
inline constexpr const char* kComponentBuilderMissing = "该模型的CAD图块尚未提供";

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
