// Shared between the files of the stairs window: the kinds of its controls, the map of
// its controls by objectName and the page builder.
#pragma once
#include <map>
#include <string>

class QTabWidget;
class QWidget;

enum class StairsControlKind {
  Edit,     // a text field
  Spin,     // a text field with spin buttons whose steps the window's handlers make
  Scale,    // 编辑框_绘图倍数: a spin field that steps its own whole number by 1
  Label,    // a field the calculation writes
  Caption,  // a fixed text
  Radio,
  Check,
  Button,
};

using StairsControls = std::map<std::string, QWidget*, std::less<>>;

QWidget* StairsWindow_MakeSpinField(QWidget* parent);
QWidget* StairsWindow_MakeScaleBox(QWidget* parent);
// The ten pages with their controls, entered into controls by objectName.
void StairsWindow_BuildPages(QTabWidget* tab, StairsControls& controls);
