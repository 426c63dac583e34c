/*
 * Runs the drawing buttons of the component page: it opens, checks and copies drawing files in the
 * folder 模板, and arms the board tools that insert the model or its dimension. The file commands
 * take the name from the box 编辑框_模型图号 and turn it into a path through Component_DrawingFile, where
 * an empty result means the name is refused. Inserting a model first checks and saves the page's
 * values, and arms the tool only after that.
 */
#include "panel/component_drawings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "editor/editor_state.h"
#include "panel/component_page.h"
#include "panel/page_widgets.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

const ComponentDrawingTexts kComponentDrawingTexts;

namespace {

const ComponentDrawingTexts& T = kComponentDrawingTexts;

// The first text is the button's object name. "按钮_插入" is also looked up when the button is enabled
// and passed on when the tool is armed, so rename it in all three places.
const PanelButtonRow kDrawingButtons[] = {
    {"按钮_查看图纸", "编辑图纸", Component_EditDrawing},
    {"按钮_是否有图纸", "是否有图纸", Component_CheckDrawing},
    {"按钮_新建图纸", "新建图纸", Component_NewDrawing},
    {"按钮_插入", "插入模型", Component_InsertModel},
    {"按钮_插入标注", "插入标注", Component_InsertDimension},
};
const int kKindsWithoutInsert[] = {15, 16, 20, 21, 22};

std::string drawingNumber() { return Panel_ControlText("编辑框_模型图号"); }
bool hasExtension(std::string_view name) { return name.find(T.extension) != std::string_view::npos; }

// The checks of 是否有图纸 and 新建图纸; the file, or "" after the message.
std::string checkedDrawingFile(const std::string& name) {
  if (name.empty()) {
    Ui_MessageBox(T.noName);
    return "";
  }
  // A name without the extension ends in the same message as one refused as a path.
  std::string file = hasExtension(name) ? Component_DrawingFile(name) : "";
  if (file.empty()) Ui_MessageBox(T.badName);
  return file;
}

// A copy that never replaces a file: false when the target exists or anything fails.
bool copyDrawing(const std::string& from, const std::string& to) {
  std::string contents;
  if (Sys_FileExists(to) || !Sys_ReadFile(from, contents)) return false;
  return Sys_WriteFileAtomic(to, contents);
}

}  // namespace

std::string Component_DrawingFile(std::string_view name) {
  // The name must be a single file name. Separators are refused, and so is ".." anywhere, even
  // inside "a..b".
  if (name.empty() || name == "." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos)
    return "";
  const std::string folder = Sys_RunPath("模板");
  std::string file = cadapp::DrawingFileOf(folder + "/" + std::string(name));
  // The test is made on the path DrawingFileOf returned, not on the one put together from the
  // typed name.
  return Sys_PathInside(file, folder) ? file : "";
}

void Component_EditDrawing() {
  const std::string name = drawingNumber();
  if (name.empty()) {
    Ui_MessageBox(T.noNumber);
    return;
  }
  const std::string file = Component_DrawingFile(name);
  // A refused name and a file that does not exist both end in the same balloon.
  if (!file.empty() && Sys_FileExists(file))
    Ui_OpenWithAssociatedProgram(file);
  else
    Balloon_Show(name + T.missing);
}

void Component_CheckDrawing() {
  const std::string name = drawingNumber();
  const std::string file = checkedDrawingFile(name);
  // The message has already been shown by then, so the command just ends.
  if (file.empty()) return;
  if (Sys_FileExists(file))
    Balloon_Show(name + T.present);
  else
    Ui_MessageBox(name + T.missingMessage);
}

void Component_NewDrawing() {
  const std::string name = drawingNumber();
  const std::string from = checkedDrawingFile(name);
  if (from.empty()) return;
  if (!Sys_FileExists(from)) {
    Balloon_Show(T.missing);
    return;
  }
  const UiInputResult input = Ui_InputBox(T.newNamePrompt, T.title, name);
  if (!input.confirmed) return;
  std::string newName = input.text;
  // The source name must carry the extension, but for the new name it is added when left out.
  if (!hasExtension(newName)) newName += T.extension;
  const std::string to = Component_DrawingFile(newName);
  // The box offers the old name; confirming it unchanged makes the target an existing file, so the
  // copy is refused and the drawing stays as it is.
  if (to.empty() || !copyDrawing(from, to)) {
    Balloon_Show(T.copyFailed);
    return;
  }
  Ui_OpenWithAssociatedProgram(to);
}

// box names the control that supplies the suggested text and receives the answer. Cancelling or
// entering nothing keeps the old text.
void Component_AskDrawingName(const char* box) {
  const UiInputResult input = Ui_InputBox(T.namePrompt, T.title, Panel_ControlText(box));
  if (input.confirmed && !input.text.empty()) Panel_SetControlText(box, input.text);
}

void Component_InsertModel() {
  ComponentPage page = Component_ReadPageControls();
  // A refused page stops here, before the record is saved or the tool armed.
  if (const std::string refused = Component_CheckPage(page); !refused.empty()) {
    Ui_MessageBox(refused);
    return;
  }
  // The parameters are composed before saving and showing, as both of those work from this same
  // page value.
  Component_ComposeKindParams(page);
  Component_SaveModelRecord(page);
  Component_ShowPageValues(page);
  // This only selects the tool together with the model's name; no model is placed by this call.
  Editor_ArmTool("按钮_插入", Panel_ControlText("组合框_模型"));
}

void Component_InsertDimension() { Editor_ArmTool("按钮_插入标注"); }

void Component_EnableInsertButton(int kind) {
  // Either the panel window or the button may not exist yet; the call then does nothing.
  auto* insert = PanelControls.window ? PanelControls.window->findChild<QPushButton*>("按钮_插入") : nullptr;
  if (!insert) return;
  bool enabled = true;
  // One match is enough to turn the button off: kind 16 disables it, kind 14 leaves it enabled.
  for (int k : kKindsWithoutInsert) enabled = enabled && k != kind;
  insert->setEnabled(enabled);
}

void Component_BuildDrawingButtons(QWidget* content) {
  // The cast is unchecked, so content must already have a QGridLayout when this is called.
  auto* grid = static_cast<QGridLayout*>(content->layout());
  auto* group = new QGroupBox(QString::fromUtf8("图纸"));
  group->setObjectName("分组框_图纸");
  auto* buttons = new QGridLayout(group);
  buttons->setContentsMargins(6, 4, 6, 4);
  Panel_AddButtons(buttons, kDrawingButtons, 2);
  // rowCount() puts the group below the rows present at this moment, across two columns.
  grid->addWidget(group, grid->rowCount(), 0, 1, 2);
  // The caption is only found if it was built before this call; otherwise the double click is not
  // bound.
  if (auto* caption = content->findChild<QLabel*>("标签_模型图号"))
    Panel_OnDoubleClick(caption, [] { Component_AskDrawingName("编辑框_模型图号"); });
}
