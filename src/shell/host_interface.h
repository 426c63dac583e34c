// The host interface: the module globals it fills for the rest of the system, the
// fixed texts of the eight exports (src/shell/exports.h) and the hook through which
// the editor's main window is loaded.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// ---- Module globals (zero at load, freed at unload) ------------------------------------
extern intptr_t ProductionDbConnection;  // the host's production database connection (a MYSQL*)
extern char* HostParameterText;          // the host's parameter text (nullptr: none yet)
extern char* HostPluginText;             // handed to every sibling plug-in call

// ---- Opening the editor ------------------------------------------------------------------
// Loads the main window modally and returns when it has closed. The default opens an
// empty main window; the layout document replaces it with the editor's main window.
using ShellMainWindowLoaderFunction = void (*)();
extern ShellMainWindowLoaderFunction ShellMainWindowLoader;
void Shell_LoadEmptyMainWindow();

// The requirement list the editor checks before it opens: the default template document.
inline constexpr const char* kModuleRequirements = "Vorlan.vrl\r\n";
inline constexpr const char* kZeroHandleMessage = "数据库句柄不可为0！";

// ---- Fixed texts --------------------------------------------------------------------------
// The twelve-line version banner (labels, "：", values, CR LF after each line, then two
// more CR LF); lines 6 to 11 (the maker's contact data) come from resources/shell/maker.txt.
std::string Host_VersionBanner();
