// The eight exports of the host interface, their result slots, and the module's
// start and unload routines.
#include "shell/host_interface.h"

#include <string>

#include "port/ui/ui.h"
#include "shell/error_report.h"
#include "shell/exports.h"
#include "shell/plugin_bridge.h"
#include "shell/requirements.h"
#include "shell/shell_text.h"

intptr_t ProductionDbConnection = 0;
char* HostParameterText = nullptr;
char* HostPluginText = nullptr;

namespace {

// One result slot per text-returning export: a returned text stays valid until the
// next call of the same export, and the host never frees it.
enum ResultSlot { SlotBanner, SlotInterfaces, SlotRequirements, SlotFilters, SlotDatabaseCheck, SlotUnified, SlotCount };
char* ResultSlots[SlotCount] = {};

const char* storeResult(ResultSlot slot, std::string_view text) {
  Shell_StoreText(ResultSlots[slot], text);
  return ResultSlots[slot];
}

const char* fixedText(ResultSlot slot, const char* contextId, std::string_view text) {
  ErrorReport_SetContext(contextId, kErrorReportVersion);
  return storeResult(slot, text);
}

std::string copyOf(const char* text) { return text ? std::string(text) : std::string(); }

void refuseZeroHandle() { Ui_MessageBox(kZeroHandleMessage, "Vorlan", UiIcon::Stop, UiButtons::Ok); }

// The operations that the unified call reaches, in the order it compares them.
struct UnifiedCallRow {
  const char* operation;
  VorlanTextExport text;    // answers a copy of its text
  VorlanEditorCall editor;  // runs with (a, b, c, d) and answers no text
};
const UnifiedCallRow kUnifiedCalls[] = {
    {"系统接口_取版本信息", 系统接口_取版本信息, nullptr},
    {"系统接口_取接口信息", 系统接口_取接口信息, nullptr},
    {"系统接口_取版本需求", 系统接口_取版本需求, nullptr},
    {"系统接口_数据库需求", 系统接口_数据库需求, nullptr},
    {"系统接口_检测数据库", 系统接口_检测数据库, nullptr},
    {"外部接口_短消息", nullptr, 外部接口_短消息},
    {"外部接口_生成列表", nullptr, 外部接口_生成列表},
};

// Loading the library does no visible work: the globals start zero and empty.
__attribute__((constructor)) void Shell_ModuleStart() {
  ProductionDbConnection = 0;
  HostParameterText = nullptr;
  HostPluginText = nullptr;
  for (char*& slot : ResultSlots) slot = nullptr;
}

// Unload releases every module global the shell owns, the six result slots included.
__attribute__((destructor)) void Shell_ModuleUnload() {
  for (char*& slot : ResultSlots) Shell_FreeText(slot);
  Shell_FreeText(HostParameterText);
  Shell_FreeText(HostPluginText);
  ProductionDbConnection = 0;
  ErrorReport_Release();
}

}  // namespace

extern "C" {

const char* 系统接口_取版本信息() { return fixedText(SlotBanner, "JW_002_1001_001", Host_VersionBanner()); }

const char* 系统接口_取接口信息() {
  return fixedText(SlotInterfaces, "JW_002_1001_002",
                   "“Vorlan.vrl”\r\n“Deckora.dkra”\r\n“Rackora.rkra”\r\n“Towera.twra”");
}

const char* 系统接口_取版本需求() { return fixedText(SlotRequirements, "JW_002_1001_003", kModuleRequirements); }

const char* 系统接口_数据库需求() {
  return fixedText(SlotFilters, "JW_002_1001_004",
                   "“Vorlan(*.vrl)|*.vrl”\r\n“Deckora(*.dkra)|*.dkra”\r\n“Rackora(*.rkra)|*.rkra”\r\n“Towera(*.twra)|*.twra”");
}

const char* 系统接口_检测数据库() { return fixedText(SlotDatabaseCheck, "JW_002_1001_005", "处理结果"); }

const char* 外部接口_统一调用接口(intptr_t a, intptr_t b, const char* c, const char* d, const char* operation, intptr_t,
                                   intptr_t) {
  ErrorReport_SetContext("Vorlan  外部接口_统一调用接口", kErrorReportVersion);
  std::string name = copyOf(operation), cText = copyOf(c), dText = copyOf(d);
  Shell_FreeText(ResultSlots[SlotUnified]);
  for (const UnifiedCallRow& row : kUnifiedCalls) {
    if (name != row.operation) continue;
    if (row.text) return storeResult(SlotUnified, copyOf(row.text()));
    row.editor(a, b, cText.c_str(), dText.c_str());
    return nullptr;
  }
  return nullptr;
}

int 外部接口_短消息(intptr_t dbHandle, intptr_t, const char*, const char* parameters) {
  ErrorReport_SetContext("Vorlan  外部接口_短消息", kErrorReportVersion);
  std::string parameterText = copyOf(parameters);
  if (Host_CheckRequirements(kModuleRequirements) == 0) return 0;
  ProductionDbConnection = dbHandle;
  Shell_StoreText(HostPluginText, parameterText);
  Shell_StoreText(HostParameterText, parameterText);
  if (ProductionDbConnection == 0) {
    refuseZeroHandle();
    return 0;
  }
  // Each opening of the editor names a missing plug-in once again.
  Plugin_ForgetMissingLibraries();
  ShellMainWindowLoader();
  return 0;
}

int 外部接口_生成列表(intptr_t dbHandle, intptr_t, const char* pluginText, const char*) {
  ErrorReport_SetContext("Vorlan  外部接口_生成列表", kErrorReportVersion);
  std::string text = copyOf(pluginText);
  if (Host_CheckRequirements(kModuleRequirements) == 0) return 0;
  Shell_StoreText(HostPluginText, text);
  if (dbHandle == 0) refuseZeroHandle();
  return 0;
}

}  // extern "C"
