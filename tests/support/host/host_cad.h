// The suite's CAD application inside the built module, started and quit through
// the module's host calls, and the drawings it keeps in its drawing folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The module's CadHost_StartApplication and CadHost_CloseApplication, looked up in
// the loaded libvorlan.so of the run folder; null when either is missing.
struct HostCad {
  std::intptr_t (*start)(const char* className, const char* drawingFolder) = nullptr;
  void (*close)(std::intptr_t application) = nullptr;
};
HostCad HostCad_Look(const std::string& runFolder);
// The DXF files below the folder that hold the text (in the drawing's code page, GBK).
std::vector<std::string> HostCad_DrawingsHolding(const std::string& folder, const std::string& utf8);
