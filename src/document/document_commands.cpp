// The main window's creation and closing and the commands of its File menu.
#include <string>

#include "common/text.h"
#include "document/database.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "document/window_ini.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"
#include "shell/error_report.h"
#include "shell/host_interface.h"
#include "shell/plugin_bridge.h"

namespace {

// Carries the open layout through its life: the template document is read once the main window is
// built, the File commands replace or store the layout, and closing removes the working database.
// Whatever would drop the open layout asks about changes first. A successful read or save ends in
// Doc_MarkSaved, which sets the state that the next question compares with. DocCurrentPath steers
// saving: while it is empty, a save asks for a name.
void runHook(const std::function<void()>& hook) {
  if (hook) hook();
}

// Without a hook the view counts as 1, so the template can be saved.
int viewMode() { return DocHooks.viewMode ? DocHooks.viewMode() : 1; }

std::string workFolder() { return WindowIni_Read(WindowIniItem::WorkFolder); }

void showError(const std::string& text) { Ui_MessageBox(text, "Vorlan", UiIcon::Warning); }

// Reads a document in place of the open layout and opens its database. False (and
// the open layout as it was) when the document cannot be read.
bool replaceLayout(const std::string& path) {
  if (std::string error = Doc_ReadLayout(path); !error.empty()) {
    showError(error);
    return false;
  }
  // Doc_ReadLayout has closed the old connection and only written the new database file, so it is
  // opened here.
  Doc_OpenDatabase();
  return true;
}

}  // namespace

bool Doc_OnMainWindowCreated() {
  ErrorReport_SetContext("Vorlan  _绘图窗口_创建完毕", kErrorReportVersion);
  HostParameterList = Doc_SplitHostParameters(HostParameterText ? HostParameterText : "");
  if (!replaceLayout(Doc_TemplatePath())) return false;
  Doc_MarkSaved();
  return true;
}

bool Doc_OnMainWindowClose() {
  if (!Doc_AskToSaveChanges()) return false;
  Doc_CloseDatabase();
  if (!DocDatabasePath.empty()) Sys_RemoveFile(DocDatabasePath);
  // The design windows go after the question above: a save takes the hardware grid from the
  // platform window while that is loaded.
  Doc_UnloadIfLoaded(DocToolPanelWindow);
  Doc_UnloadIfLoaded(DocStairsWindow);
  Doc_UnloadIfLoaded(DocPlatformWindow);
  return true;
}

// True lets the caller go on. Yes counts only when the save succeeds, so a cancelled file dialog
// or a failed write stops a close, 新建 or 打开 just as Cancel does.
bool Doc_AskToSaveChanges() {
  if (!Doc_IsModified()) return true;
  switch (Ui_MessageBox(kDocSaveChangesQuestion, "Vorlan", UiIcon::Question, UiButtons::YesNoCancel)) {
    case UiAnswer::Yes: return Doc_SaveLayout();
    case UiAnswer::No: return true;
    default: return false;
  }
}

void Doc_New() {
  if (!Doc_AskToSaveChanges()) return;
  if (!replaceLayout(Doc_TemplatePath())) return;
  Plugin_CallbackRefreshScene();
  DocCurrentPath.clear();
  runHook(DocHooks.setBoardProjection);
  Doc_SetTitle(kDocBaseTitle);
  Doc_MarkSaved();
}

void Doc_Open() {
  ErrorReport_SetContext("Vorlan  子程序_读入样板", kErrorReportVersion);
  if (!Doc_AskToSaveChanges()) return;
  const std::string path = Ui_OpenFileDialog("打开", kDocFileFilter, workFolder());
  if (path.empty()) return;
  if (!replaceLayout(path)) return;
  runHook(DocHooks.setBoardProjection);
  Plugin_CallbackRefreshScene();
  DocCurrentPath = path;
  Doc_SetTitle(path);
  Doc_MarkSaved();
}

bool Doc_SaveLayout() {
  Doc_PrepareSave();
  if (DocCurrentPath.empty()) {
    const std::string path = Ui_SaveFileDialog("保存", kDocFileFilter, workFolder());
    if (path.empty()) return false;
    DocCurrentPath = path;
    Doc_SetTitle(path);
  }
  if (std::string error = Doc_WriteLayout(DocCurrentPath); !error.empty()) {
    showError(error);
    return false;
  }
  Balloon_Show("保存成功");
  Doc_MarkSaved();
  return true;
}

void Doc_SaveAs() {
  const std::string path = Ui_SaveFileDialog("另存为", kDocFileFilter, workFolder());
  if (path.empty()) return;
  DocCurrentPath = path;
  Doc_SetTitle(path);
  Doc_SaveLayout();
}

void Doc_SaveAsTemplate() {
  if (viewMode() != 1) {
    Ui_MessageBox(kDocTemplateViewMessage);
    return;
  }
  Doc_SaveTemplateDocument();
}

void Doc_SaveTemplateDocument() {
  // With the path set, Doc_SaveLayout writes to the template without asking for a name.
  DocCurrentPath = Doc_TemplatePath();
  Doc_SetTitle(DocCurrentPath);
  Doc_SaveLayout();
  DocCurrentPath.clear();  // the next 保存 asks for a name; the title keeps the template path
}
