// Small pieces the pages of the tool panel build from: a grid of push buttons from a
// table, an action on a control's double click, and the one reading of a number box.
#pragma once
#include <span>

class QGridLayout;
class QWidget;

// One push button of a page: its objectName, its caption and what a click runs.
struct PanelButtonRow {
  const char* control;
  const char* caption;
  void (*click)();
};
// The buttons into the grid, `columns` to a row from row `firstRow`.
void Panel_AddButtons(QGridLayout* grid, std::span<const PanelButtonRow> buttons, int columns, int firstRow = 0);

// A double click on the control runs the action (the control still gets the click).
void Panel_OnDoubleClick(QWidget* control, void (*action)());

// A number box of the panel: an empty text is 0; a text that is no number
// (Editor_ParseNumber) is false, with the message "请输入一个有效的数字！" unless quiet.
bool Panel_ReadNumberBox(const char* box, double& value, bool quiet = false);
