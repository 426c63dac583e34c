// Shared by the files of the property page.
#pragma once
#include <string_view>

class QWidget;

inline constexpr int kPanelPickerStartColour = 255;  // 颜色选择器1 at creation: pure red
inline constexpr int kPanelListHeight = 150;          // the two list grids, pixels

// The two list grids of the page and their handlers, from that top (pixels).
void Property_BuildLists(QWidget* page, int top);
// Shows or hides the panel's control of that name (nothing when there is none).
void Property_SetVisible(std::string_view control, bool visible);
