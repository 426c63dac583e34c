/*
 * Finds the module's two CAD calls with dlopen and dlsym, and finds drawings by searching the
 * bytes of DXF files for a text converted to GBK.
 */
#include "support/host/host_cad.h"

#include <dlfcn.h>

#include <filesystem>

#include "cad/exports.h"
#include "common/text.h"
#include "support/support.h"

HostCad HostCad_Look(const std::string& runFolder) {
  HostCad cad;
  void* module = dlopen((runFolder + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return cad;
  cad.start = reinterpret_cast<decltype(&CadHost_StartApplication)>(dlsym(module, "CadHost_StartApplication"));
  cad.close = reinterpret_cast<decltype(&CadHost_CloseApplication)>(dlsym(module, "CadHost_CloseApplication"));
  // Both calls or neither, so a caller needs to test only one.
  if (!cad.start || !cad.close) cad = {};
  return cad;
}

std::vector<std::string> HostCad_DrawingsHolding(const std::string& folder, const std::string& utf8) {
  std::vector<std::string> found;
  std::error_code error;
  const std::string gbk = Text_Utf8ToGbk(utf8);
  // With the error code given, a folder that cannot be opened yields no entries instead of
  // throwing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
    if (entry.path().extension() == ".dxf" && Test_ReadFile(entry.path().string()).find(gbk) != std::string::npos)
      found.push_back(entry.path().string());
  return found;
}
