// The tool panel's controls by name (objectName), as the editor, the object store
// and the pages of other subsystems read and write them through DocToolPanelWindow.
// Every call on a name that no control of the panel carries, or while the panel is
// not loaded, reads the empty text and 0 and writes nothing.
//
// | control                  | text               | value                          |
// |--------------------------|--------------------|--------------------------------|
// | edit, multi-line box     | its text           | the text as an integer         |
// | label                    | its caption        | the caption as an integer      |
// | combo box                | the current text   | the selected index, -1 none    |
// | list box                 | the current item   | the current row, -1 none       |
// | tab control              | the page's caption | the current page               |
// | check box, radio button  | its caption        | 1 ticked, 0 not                |
// | colour picker            | the colour, digits | the Windows colour value       |
// Writing a value into a text control writes its decimal text; writing a text into
// a combo box selects the item with that text (or types it, when the box is editable),
// into a list box the item with that text;
// a tab control's captions are not written. A kind not in the table (a push button,
// say) reads and writes as an unknown name.
#pragma once
#include <string>
#include <string_view>

class GridView;

std::string Panel_ControlText(std::string_view control);
int Panel_ControlValue(std::string_view control);
void Panel_SetControlText(std::string_view control, std::string_view text);
void Panel_SetControlValue(std::string_view control, int value);
void Panel_FocusControl(std::string_view control);
// The grid control of that name on the panel's pages; null when there is none.
GridView* Panel_GridView(std::string_view name);
