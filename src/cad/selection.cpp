/*
 * Scans CAD collections through variants, so one count and one lookup serve selection sets,
 * blocks, layers and the entities of a set. Data moves through holders: a caller fills
 * CadCurrentCollection to count, CadItemCollection to fetch, and reads the member from CadItem.
 * Creating and deleting selection sets are built on that scan over CadSelectionSets, which the
 * session must have filled before.
 */
#include "cad/selection.h"

#include "cad/session.h"

CadCollection CadCurrentCollection;
CadCollection CadItemCollection;
CadMember CadItem;
cadapp::SelectionSet CadSelectionSet;

namespace {

// Joins several lambdas into one visitor, so std::visit picks the one that fits the type held; an
// exact match goes before the generic lambda.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;  // clang 14 deduces no aggregate's arguments

CadMember ItemByIndex(const CadCollection& collection, int index) {
  return std::visit(Overloaded{[](std::monostate) { return CadMember(); },
                               [&](const auto& c) { return CadMember(c.Item(index)); }},
                    collection);
}

CadMember ItemByName(const CadCollection& collection, std::string_view name) {
  return std::visit(Overloaded{[](std::monostate) { return CadMember(); },
                               [](const cadapp::SelectionSet&) { return CadMember(); },  // members have no names to look up
                               [&](const auto& c) { return CadMember(c.Item(name)); }},
                    collection);
}

// Index of the set of that name in CadSelectionSets, scanning as the query does; -1 when none.
int FindSet(std::string_view name) {
  // Overwrites both collection holders and CadItem. On a match CadItem is still the set found,
  // which Cad_CreateSelectionSet relies on.
  CadCurrentCollection = CadSelectionSets;
  int n = Cad_CountCollection();
  for (int j = 0; j < n; ++j) {
    CadItemCollection = CadSelectionSets;
    Cad_GetCollectionItem(j, "");
    if (Cad_MemberName(CadItem) == name) return j;
  }
  return -1;
}

}  // namespace

std::string Cad_MemberName(const CadMember& member) {
  return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                               [](const auto& m) { return m.Name(); }},
                    member);
}

int Cad_CountCollection() {
  return std::visit(Overloaded{[](std::monostate) { return 0; }, [](const auto& c) { return c.Count(); }},
                    CadCurrentCollection);
}

void Cad_GetCollectionItem(int index, std::string_view name) {
  // An empty name means lookup by index, so a member whose name is empty can be reached only by
  // its index.
  CadItem = name.empty() ? ItemByIndex(CadItemCollection, index) : ItemByName(CadItemCollection, name);
}

void Cad_CreateSelectionSet(std::string_view name) {
  // Points into CadItem, so it holds only until CadItem is next assigned; the following line uses
  // it at once.
  const cadapp::SelectionSet* found = FindSet(name) >= 0 ? std::get_if<cadapp::SelectionSet>(&CadItem) : nullptr;
  CadSelectionSet = found && !found->empty() ? *found : CadSelectionSets.Add(name);
}

int Cad_DeleteSelectionSet(std::string_view name) {
  CadCurrentCollection = CadSelectionSets;
  int n = Cad_CountCollection();
  if (n <= 0) return 1;
  for (int j = 0; j < n; ++j) {
    CadItemCollection = CadSelectionSets;
    Cad_GetCollectionItem(j, "");
    auto* set = std::get_if<cadapp::SelectionSet>(&CadItem);
    if (set && set->Name() == name) set->Delete();
  }
  // A fresh scan decides the result, not the number of deletions made.
  return FindSet(name) < 0 ? 1 : 0;
}

void Cad_ReleaseSelectionHolders() {
  CadCurrentCollection = {};
  CadItemCollection = {};
  CadItem = {};
  CadSelectionSet = {};
}
