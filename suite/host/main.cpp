// The suite's host program: loads the module libvorlan.so from its own folder, as
// the suite loads every module, and opens the layout editor on it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/exports.h"
#include "common/text.h"
#include "document/database.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "shell/exports.h"
#include "suite/host/production_connection.h"

namespace {

// The host's parameters, joined with "|". The third is the object database's password
// (a host setting with the module's default) in its scrambled form.
std::string hostParameterText() {
  std::string password = Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true);
  std::vector<std::string> parameters = {"Vorlan", Sys_RunFolder(), password};
  return Text_Join(parameters, "|");
}

// The suite's CAD application runs inside this process unless the environment
// variable VORLAN_NO_CAD is set (to anything but "0"): then the CAD commands find
// no CAD program, as on a desk without one.
bool cadWanted() {
  const char* noCad = std::getenv("VORLAN_NO_CAD");
  return noCad == nullptr || *noCad == '\0' || std::string(noCad) == "0";
}

}  // namespace

int main() {
  // Sys_RunFolder is this program's folder (or VORLAN_RUN_DIR).
  std::string modulePath = Sys_RunPath("libvorlan.so");
  SysLibrary module = Sys_LoadLibrary(modulePath);
  if (!module) {
    std::fprintf(stderr, "vorlan: cannot load %s: %s\n", modulePath.c_str(), module.error.c_str());
    return 1;
  }
  auto open = reinterpret_cast<VorlanEditorCall>(Sys_LibrarySymbol(module, "外部接口_短消息"));
  if (!open) {
    std::fprintf(stderr, "vorlan: %s has no 外部接口_短消息\n", modulePath.c_str());
    return 1;
  }
  Host_HoldEndingSignals();
  HostProductionDb production = Host_ConnectProductionDb(Host_ProductionPaths());
  if (!production.connection) {
    std::fprintf(stderr, "生产数据库连接失败：%s\n", production.error.c_str());
    return 1;
  }
  Host_StopServerOnSignals(production);
  // Registered through the module, whose registry of running applications the CAD
  // layer searches; its drawings go to the CAD drawing folder of the module's settings.
  auto startCad = reinterpret_cast<CadHostStart>(Sys_LibrarySymbol(module, "CadHost_StartApplication"));
  auto closeCad = reinterpret_cast<CadHostClose>(Sys_LibrarySymbol(module, "CadHost_CloseApplication"));
  intptr_t cad = cadWanted() && startCad && closeCad ? startCad(kCadAppClassName, "") : 0;
  std::string parameters = hostParameterText();
  open(production.connection, 0, "", parameters.c_str());
  if (cad) closeCad(cad);  // writes what is unsaved while the toolkit still runs
  Host_CloseProductionDb(production);
  // The module stays loaded until the process ends: its windows' toolkit lives in it.
  return 0;
}
