// The suite's CAD application started by the host inside the module's process: the
// registry of running applications lives in the module, so the host registers
// through it.
#include <filesystem>
#include <map>
#include <memory>

#include "cad/exports.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/ini.h"
#include "port/sys/sys.h"

namespace {

// Left alive at process end on purpose: quitting an application destroys its window,
// which must happen while the toolkit still runs (the host closes it first).
std::map<intptr_t, std::unique_ptr<CadRunningApplication>>& Running() {
  static auto* running = new std::map<intptr_t, std::unique_ptr<CadRunningApplication>>();
  return *running;
}

// The CAD drawing folder: CAD图纸 in the working folder of 窗口底图.ini, or in the
// home folder when the ini names no folder that exists here.
std::string DefaultDrawingFolder() {
  std::string working = Ini_Read(Sys_RunPath("窗口底图.ini"), "工作目录", "文件夹");
  std::error_code error;
  if (working.empty() || working[0] != '/' || !std::filesystem::is_directory(working, error)) working.clear();
  return CadApp_DefaultDrawingFolder(working);
}

}  // namespace

extern "C" {

intptr_t CadHost_StartApplication(const char* className, const char* drawingFolder) {
  static intptr_t lastNumber = 0;
  CadAppSettings settings;
  settings.drawingFolder = drawingFolder && *drawingFolder ? drawingFolder : DefaultDrawingFolder();
  std::string name = className ? className : kCadAppClassName;
  Running()[++lastNumber] = std::make_unique<CadRunningApplication>(name, settings);
  return lastNumber;
}

void CadHost_CloseApplication(intptr_t application) { Running().erase(application); }

}  // extern "C"
