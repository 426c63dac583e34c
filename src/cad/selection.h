// Selection sets of the drawing and the scanning of a CAD collection by index or
// name, on which the drawing query and the collection exports rest.
#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "port/cadapp/cadapp.h"

// ---- Collections and their members ------------------------------------------------------------
using CadCollection =
    std::variant<std::monostate, cadapp::SelectionSets, cadapp::SelectionSet, cadapp::Blocks, cadapp::Layers>;
using CadMember = std::variant<std::monostate, cadapp::SelectionSet, cadapp::Entity, cadapp::Block, cadapp::Layer>;
std::string Cad_MemberName(const CadMember& member);  // empty for an empty member

// ---- Holders ---------------------------------------------------------------------------------
extern CadCollection CadCurrentCollection;  // counted by Cad_CountCollection
extern CadCollection CadItemCollection;     // read by Cad_GetCollectionItem
extern CadMember CadItem;                   // the member last taken
extern cadapp::SelectionSet CadSelectionSet;  // the working selection set

// ---- Operations ----------------------------------------------------------------------------------
int Cad_CountCollection();  // 0 when the holder is empty
// CadItem = the member of that name when the name is not empty, else member index.
void Cad_GetCollectionItem(int index, std::string_view name);
// CadSelectionSet = the set of that name, added when the drawing has none (a set
// left over from an interrupted query is taken over as it is).
void Cad_CreateSelectionSet(std::string_view name);
int Cad_DeleteSelectionSet(std::string_view name);  // 1 when no set of that name is left

void Cad_ReleaseSelectionHolders();
