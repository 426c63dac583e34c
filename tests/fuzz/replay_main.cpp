// The normal build's driver of a fuzz harness: runs the harness's seeds and every
// file of the folders or files named on the command line (the kept inputs that once
// broke a reader). A broken property aborts, which fails the test.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz.h"

namespace {

void runOne(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void runFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  runOne(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace

int main(int argc, char** argv) {
  int inputs = 0;
  for (const std::string& seed : Fuzz_Seeds()) {
    runOne(seed);
    ++inputs;
  }
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path named(argv[i]);
    if (std::filesystem::is_directory(named)) {
      for (const auto& entry : std::filesystem::directory_iterator(named)) {
        if (entry.is_regular_file()) runFile(entry.path()), ++inputs;
      }
    } else if (std::filesystem::exists(named)) {
      runFile(named), ++inputs;
    }
  }
  std::printf("%d inputs read back as they must\n", inputs);
  return 0;
}
