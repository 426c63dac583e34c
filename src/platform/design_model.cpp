// The inputs of the platform design window: one state per control of the catalogue,
// read and written by name. A write of an edit box's text runs its change reaction
// inside the write, whether the user typed it or a calculation wrote it; choices and
// ticks set from code run nothing.
#include "common/text.h"
#include "platform/platform.h"

// Keeps the live values of the window's controls in a vector that runs parallel to the catalogue,
// so a control's position in the catalogue is also the position of its state. Every access by name
// goes through find, which fills the vector on first use. A write stores the value first, then
// reports the control's name through PlatformControlChanged, and only then runs a reaction if one
// is due. The user entry points check the control's kind, hand over to the same setters, and add
// the reaction that the choice and tick setters leave out.
PlatformDesign PlatformDesignInputs;
// May be left empty; changed tests it before calling. It is called inside the write, once the new
// state is stored, so a listener that reads the control back sees the new value.
std::function<void(std::string_view control)> PlatformControlChanged;

namespace {

using K = PlatformControlKind;

PlatformControlState initialState(const PlatformControl& control) {
  PlatformControlState state;
  state.text = control.initial;
  state.value = control.initialValue;
  state.visible = control.visible;
  state.enabled = control.enabled;
  return state;
}

// The state and the control of a name, both null when the window has none.
struct Found {
  const PlatformControl* control = nullptr;
  // Points into PlatformDesignInputs.states, so it is valid only until that vector is rebuilt. Do
  // not keep a Found across Platform_ResetDesign.
  PlatformControlState* state = nullptr;
};

Found find(std::string_view name) {
  const PlatformControl* control = Platform_FindControl(name);
  if (!control) return {};
  // A size mismatch means the states have not been built yet or do not fit the catalogue.
  // Rebuilding here lets any read or write work before an explicit reset, and keeps the index
  // below within range.
  if (PlatformDesignInputs.states.size() != Platform_Catalogue().size()) Platform_ResetDesign();
  // Pointer subtraction gives the index, which needs Platform_FindControl to return an element of
  // the catalogue's own contiguous storage, not a copy.
  const std::size_t index = static_cast<std::size_t>(control - Platform_Catalogue().data());
  return {control, &PlatformDesignInputs.states[index]};
}

void changed(std::string_view name) {
  if (PlatformControlChanged) PlatformControlChanged(name);
}

bool isChoice(const PlatformControl& control) {
  return control.kind == K::Combo || control.kind == K::List;
}

void runReaction(std::string_view name) {
  // A control without a reaction yields an empty operation, and nothing runs.
  if (PlatformOperation reaction = Platform_ReactionOf(name)) reaction();
}

// Ticks a radio button and clears the others of its group.
void tickRadio(const Found& found) {
  for (std::size_t i = 0; i < Platform_Catalogue().size(); ++i) {
    const PlatformControl& other = Platform_Catalogue()[i];
    // Skips anything that is not a radio button, radios of other groups, and the button being
    // ticked, which is recognised by its address in the catalogue.
    if (other.kind != K::Radio || other.radioGroup != found.control->radioGroup || &other == found.control) continue;
    // Only a button that was really ticked is cleared and reported, so listeners hear of at most
    // the buttons that changed. The ticked button itself is reported even when it was already on.
    if (PlatformDesignInputs.states[i].value != 0) {
      PlatformDesignInputs.states[i].value = 0;
      changed(other.name);
    }
  }
  found.state->value = 1;
  changed(found.control->name);
}

}  // namespace

void Platform_ResetDesign() {
  PlatformDesignInputs.states.clear();
  // States are pushed in catalogue order, which is what makes the index in find correct. No change
  // is reported and no reaction runs for the restored values.
  for (const PlatformControl& control : Platform_Catalogue()) PlatformDesignInputs.states.push_back(initialState(control));
}

// ---- Reads ---------------------------------------------------------------------------------------

std::string Platform_Text(std::string_view control) {
  const Found found = find(control);
  if (!found.control) return {};
  // An edit box or label gives its stored text, a choice gives the selected item's text, and the
  // other kinds give the fixed label from the catalogue.
  switch (found.control->kind) {
    case K::Edit:
    case K::Label: return found.state->text;
    case K::Combo:
    case K::List: return Platform_ItemText(control);
    default: return found.control->label;
  }
}

double Platform_Double(std::string_view control) { return Text_ToDouble(Platform_Text(control)); }
float Platform_Float(std::string_view control) { return Text_ToFloat(Platform_Text(control)); }
long long Platform_Whole(std::string_view control) { return Text_ToInt(Platform_Text(control)); }

bool Platform_Checked(std::string_view control) {
  const Found found = find(control);
  return found.control && found.state->value != 0;
}

int Platform_Index(std::string_view control) {
  const Found found = find(control);
  // An unknown name gives -1, the same value that stands for no selection, so callers cannot tell
  // the two apart.
  return found.control ? found.state->value : -1;
}

std::string Platform_ItemText(std::string_view control) {
  const Found found = find(control);
  if (!found.control || found.state->value < 0) return {};
  const auto index = static_cast<std::size_t>(found.state->value);
  // A selection of -1 has already returned above; an index past the last item also gives an empty
  // string rather than reading outside the list.
  return index < found.control->items.size() ? found.control->items[index] : std::string();
}

int Platform_Colour(std::string_view control) {
  const Found found = find(control);
  return found.control ? found.state->value : 0;
}

bool Platform_Visible(std::string_view control) {
  const Found found = find(control);
  return found.control && found.state->visible;
}

bool Platform_Enabled(std::string_view control) {
  const Found found = find(control);
  return found.control && found.state->enabled;
}

// ---- Writes from code -----------------------------------------------------------------------------

void Platform_SetText(std::string_view control, std::string_view text) {
  const Found found = find(control);
  if (!found.control || (found.control->kind != K::Edit && found.control->kind != K::Label)) return;
  found.state->text = std::string(text);
  changed(control);
  // Runs after the text is stored, so the reaction reads the new value. A reaction that writes
  // another edit box runs that box's reaction too, nested, before this call returns. There is no
  // test for equal text, so writing the same text again runs it again.
  if (found.control->kind == K::Edit) runReaction(control);
}

void Platform_SetIndex(std::string_view control, int index) {
  const Found found = find(control);
  if (!found.control || !isChoice(*found.control)) return;
  const int count = static_cast<int>(found.control->items.size());
  // Any index outside the list becomes -1, no selection. With 3 items, 2 is kept, while 3 and -5
  // both become -1.
  found.state->value = index >= 0 && index < count ? index : -1;
  changed(control);
}

void Platform_SetChecked(std::string_view control, bool checked) {
  const Found found = find(control);
  if (!found.control) return;
  // Ticking a radio button has to clear the rest of its group. Unticking one falls through to the
  // plain store below and may leave the group with none ticked.
  if (found.control->kind == K::Radio && checked) return tickRadio(found);
  if (found.control->kind != K::Radio && found.control->kind != K::Check) return;
  found.state->value = checked ? 1 : 0;
  changed(control);
}

void Platform_SetColour(std::string_view control, int colour) {
  const Found found = find(control);
  if (!found.control || found.control->kind != K::Colour) return;
  found.state->value = colour;
  changed(control);
}

void Platform_SetVisible(std::string_view control, bool visible) {
  const Found found = find(control);
  if (!found.control) return;
  found.state->visible = visible;
  changed(control);
}

void Platform_SetEnabled(std::string_view control, bool enabled) {
  const Found found = find(control);
  if (!found.control) return;
  found.state->enabled = enabled;
  changed(control);
}

void Platform_ShowPage(int page) {
  const Found found = find("选择夹_平台");
  // A page outside 0 to kPlatformPageCount - 1 is ignored, so the current page stays and
  // Platform_OnPageChanged does not run.
  if (page < 0 || page >= kPlatformPageCount) return;
  found.state->value = page;
  changed(found.control->name);
  Platform_OnPageChanged();
}

// ---- The user -------------------------------------------------------------------------------------

void Platform_UserEdit(std::string_view control, std::string_view text) {
  const Found found = find(control);
  // Narrower than Platform_SetText, which also accepts labels: a user's typing reaches edit boxes
  // only. The reaction comes from Platform_SetText.
  if (found.control && found.control->kind == K::Edit) Platform_SetText(control, text);
}

void Platform_UserChoose(std::string_view control, int index) {
  const Found found = find(control);
  if (!found.control) return;
  // Tabs have their own path: Platform_ShowPage checks the page and calls Platform_OnPageChanged
  // in place of a reaction.
  if (found.control->kind == K::Tabs) return Platform_ShowPage(index);
  if (!isChoice(*found.control)) return;
  Platform_SetIndex(control, index);
  // Platform_SetIndex runs no reaction, so a user's choice adds it here, after the new index is
  // stored.
  runReaction(control);
}

void Platform_UserClick(std::string_view control) {
  const Found found = find(control);
  if (!found.control || !found.state->enabled) return;
  // A check box toggles, while a radio button is only ever ticked by a click. Both are stored
  // before the reaction below, which therefore sees the new state; a button has no state to change
  // and just runs its reaction.
  if (found.control->kind == K::Check) Platform_SetChecked(control, found.state->value == 0);
  if (found.control->kind == K::Radio) Platform_SetChecked(control, true);
  if (found.control->kind == K::Check || found.control->kind == K::Radio || found.control->kind == K::Button)
    runReaction(control);
}

// ---- The seam of the main window ------------------------------------------------------------------

std::string Platform_ControlText(std::string_view control) { return Platform_Text(control); }

int Platform_ControlValue(std::string_view control) {
  const Found found = find(control);
  return found.control ? found.state->value : 0;
}

void Platform_SetControlText(std::string_view control, std::string_view text) {
  const Found found = find(control);
  if (!found.control) return;
  if (!isChoice(*found.control)) return Platform_SetText(control, text);
  const auto& items = found.control->items;
  // The first item that matches exactly is selected. When none matches, the current choice stays
  // and nothing is reported.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return Platform_SetIndex(control, static_cast<int>(i));
}

void Platform_SetControlValue(std::string_view control, int value) {
  const Found found = find(control);
  if (!found.control) return;
  switch (found.control->kind) {
    case K::Combo:
    case K::List: return Platform_SetIndex(control, value);
    case K::Check:
    case K::Radio: return Platform_SetChecked(control, value != 0);
    case K::Colour: return Platform_SetColour(control, value);
    case K::Tabs: return Platform_ShowPage(value);
    // Edit boxes, labels and buttons have no numeric value to set, so the call does nothing for
    // them.
    default: return;
  }
}
