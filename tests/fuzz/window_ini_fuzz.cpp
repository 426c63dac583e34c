// The window background ini of the run folder, favourite colours included: any
// bytes read as some values; a value written into the file reads back equal.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "document/window_ini.h"
#include "fuzz.h"
#include "temp_file.h"

namespace {

// Runs the ini readers over whatever bytes the fuzzer puts in the file, then checks one write
// against a read. Both entry points call useTempRunFolder first, so that VORLAN_RUN_DIR is set
// before the path of the ini is asked for. The ini file is the state they share, and each input
// overwrites it.
constexpr WindowIniItem kItems[] = {WindowIniItem::WorkFolder, WindowIniItem::WorkDrive,
                                    WindowIniItem::ZeroX,      WindowIniItem::ZeroY,
                                    WindowIniItem::FavouriteColours, WindowIniItem::CompanyText};

void useTempRunFolder() {
  // The static does the set-up once per process; later calls just check its result again.
  static const bool set = [] {
    const std::string folder = std::filesystem::path(Fuzz_TempFile("run")).string();
    std::filesystem::create_directories(folder);
    return setenv("VORLAN_RUN_DIR", folder.c_str(), 1) == 0;
  }();
  FUZZ_CHECK(set);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  useTempRunFolder();
  // Values left in an older ini would otherwise end up in the seed.
  std::filesystem::remove(WindowIni_Path());
  WindowIni_Write(WindowIniItem::WorkFolder, "D:\\图纸");
  WindowIni_WriteZero(WindowIniItem::ZeroX, true);
  WindowIni_WriteFavouriteColours({"255", "65280", "16711680"});
  return {Fuzz_ReadFile(WindowIni_Path())};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  useTempRunFolder();
  Fuzz_WriteFile(WindowIni_Path(), std::string_view(reinterpret_cast<const char*>(data), size));
  for (WindowIniItem item : kItems) WindowIni_Read(item);
  WindowIni_ReadZero(WindowIniItem::ZeroY);
  WindowIni_ReadFavouriteColours();
  // A refused write is accepted; a write that reports success has to read back.
  if (WindowIni_Write(WindowIniItem::WorkDrive, "E:")) FUZZ_CHECK(WindowIni_Read(WindowIniItem::WorkDrive) == "E:");
  return 0;
}
