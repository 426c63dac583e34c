// With VORLAN_FUZZ_SEEDS=<folder>, a fuzz program writes its seeds there and ends;
// scripts/fuzz starts each run from them.
#include <filesystem>
#include <fstream>

#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("VORLAN_FUZZ_SEEDS");
  if (folder == nullptr) return 0;
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const std::string& seed : Fuzz_Seeds()) {
    std::ofstream out(std::filesystem::path(folder) / ("seed" + std::to_string(n++)), std::ios::binary);
    out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
  }
  std::exit(0);
}
