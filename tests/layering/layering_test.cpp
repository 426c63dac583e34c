// The layering of the tree: outside port/, no code of src/ or suite/ names the
// platform's database, dialogs, dynamic loading or ciphers; they are reached through
// the port layer (port/db, port/ui, port/sys, port/cipher) only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text.h"

namespace {

namespace fs = std::filesystem;

// What only the port layer may write.
const char* const kPortOnly[] = {"sqlite3",      "QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog",
                                 "QFontDialog",  "dlopen(",     "dlsym(",      "<openssl/"};
// The folders of a tree that are checked.
const char* const kCheckedFolders[] = {"src", "suite"};

// The names of kPortOnly that a line holds.
std::vector<std::string> portOnlyNames(const std::string& line) {
  std::vector<std::string> found;
  for (const char* name : kPortOnly)
    if (line.find(name) != std::string::npos) found.push_back(name);
  return found;
}

// "folder/file:line: name" for every place below the checked folders of a tree, in
// path order.
std::vector<std::string> layeringViolations(const fs::path& root) {
  std::vector<std::string> places;
  for (const char* folder : kCheckedFolders) {
    if (!fs::is_directory(root / folder)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number)
        for (const std::string& name : portOnlyNames(line))
          places.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) + ": " + name);
    }
  }
  return places;
}

TEST(Layering, NoSubsystemOrSuiteProgramReachesPastThePortLayer) {
  const std::vector<std::string> places = layeringViolations(VORLAN_SOURCE_DIR);
  EXPECT_TRUE(places.empty()) << "use the port layer instead:\n" << Text_Join(places, "\n");
}

TEST(Layering, TheCheckNamesTheFileAndLineOfAStrayUse) {
  const fs::path fixture = fs::path(VORLAN_SOURCE_DIR) / "tests/layering/fixture";
  ASSERT_TRUE(fs::exists(fixture / "port/ui/qt_backend.cpp")) << "the port layer of the fixture uses them freely";
  EXPECT_EQ(layeringViolations(fixture), std::vector<std::string>{"src/shell/stray.cpp:4: QMessageBox"});
}

TEST(Layering, EveryPortOnlyNameIsFound) {
  struct Case {
    const char* line;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"#include <sqlcipher/sqlite3.h>", {"sqlite3"}},
      {"QMessageBox::warning(nullptr, t, t);", {"QMessageBox"}},
      {"QString p = QFileDialog::getOpenFileName();", {"QFileDialog"}},
      {"QInputDialog box;", {"QInputDialog"}},
      {"QColorDialog::getColor();", {"QColorDialog"}},
      {"#include <QFontDialog>", {"QFontDialog"}},
      {"void* h = dlopen(name, RTLD_NOW);", {"dlopen("}},
      {"auto f = dlsym(h, \"x\");", {"dlsym("}},
      {"#include <openssl/evp.h>", {"<openssl/"}},
      {"QMessageBox and QFileDialog", {"QMessageBox", "QFileDialog"}},
      {"Sys_LoadLibrary(path); Ui_MessageBox(text); Cipher_AesEncrypt(t, k);", {}},
      {"// openssl and dlopen without a call", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(portOnlyNames(c.line), c.names) << c.line;
}

}  // namespace
