// The bridge to the sibling plug-in libraries plug_*.so of the run folder: one call
// through their unified entry, the callbacks the module publishes to them in
// settings cells (2..5, 41), and the operations behind those callbacks: the cutting
// lists with their switches and the production calculation.
//
// The settings table belongs to src/document, which builds on this folder; the bridge
// therefore reaches the table only through SettingsTableAddress and the shared form
// of shell/plugin_exports.h, exactly as the plug-ins do. The document sets the
// address whenever it replaces the table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/plugin_exports.h"

// ---- Module globals -------------------------------------------------------------------------
// Address of the module variable that refers to the settings table; 0 before the
// first document read.
extern std::intptr_t SettingsTableAddress;
// HostPluginText (shell/host_interface.h) is passed unchanged to every plug-in.

// The decimal text of SettingsTableAddress, the usual text argument of a call.
std::string Plugin_AddressText();

// ---- Calls --------------------------------------------------------------------------------------
// Calls operation of library (named as the suite names it, "plug_arm2.dll"; the file is
// plug_arm2.so in the run folder) through its unified entry and returns a copy of the
// text it returned. A library that does not load shows "找不到" + library, a missing
// unified entry or operation "找不到" + operation; the call is then skipped and ""
// returned (the process goes on so that no unsaved work is lost). Each message is
// shown once per library while the editor is open; later calls skip quietly.
std::string Plugin_Call(std::string_view library, std::string_view operation, std::string_view text, int value);
// Forgets which plug-ins were found missing, so that they are named again; done when
// the editor opens.
void Plugin_ForgetMissingLibraries();

// ---- Operations behind the callbacks -------------------------------------------------------
// The eight cutting-list plug-ins in order, between two settings of the switches.
void Plugin_RunCuttingLists();
// (40,231) := "真"; (41,231) := "假" when the number in (8,7) leaves 1 when divided by 2.
void Plugin_SetCuttingListFlags();
void Plugin_RunArmCuttingList();
// The production plug-in, then the sums of every product into its result cells, then
// the summary on the board when (15,15) and (2,15) are both "真".
void Plugin_RunProductionCalc();

// The sums of the production calculation over the item cells (no plug-in call).
void Plugin_SumProduction();

// One text of the production summary at a board pixel position.
struct PluginSummaryText {
  int x = 0;  // board pixels from the left
  int y = 0;  // board pixels from the top
  std::string text;
};
// The summary texts of rows 29 to 32, columns 183 and 184; empty unless (15,15) and
// (2,15) are both "真".
std::vector<PluginSummaryText> Plugin_ProductionSummary();

// ---- Published callbacks ----------------------------------------------------------------------
void Plugin_CallbackRefreshScene();
void Plugin_CallbackCuttingLists();
void Plugin_CallbackProductionCalc();
void Plugin_CallbackArmCuttingList();
// Writes the decimal addresses of the four callbacks into (2..5, 41); done at every
// document read, after the table was replaced.
void Plugin_PublishCallbacks();

// ---- Hooks of the board ------------------------------------------------------------------------
// The board registers its scene refresh and the drawing of the summary texts; while
// none is registered the callback and the drawing do nothing.
using PluginSceneRefreshHook = void (*)();
using PluginSummaryDrawHook = void (*)(const std::vector<PluginSummaryText>& texts);
void Plugin_SetSceneRefreshHook(PluginSceneRefreshHook hook);
void Plugin_SetSummaryDrawHook(PluginSummaryDrawHook hook);
