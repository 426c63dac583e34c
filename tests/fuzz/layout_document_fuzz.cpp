// The layout document: the outer layer (any bytes handed to the decipher) and the
// inner layer (the plain content handed to the split and the reads of the settings
// table and the sheets). A refused content leaves the content given as it was; a
// content that is read is joined again and splits back equal.
#include <string_view>

#include "document/layout_file.h"
#include "document/settings_table.h"
#include "fuzz.h"
#include "port/cipher/cipher.h"
#include "port/grid/grid.h"

namespace {

bool sameContent(const LayoutContent& a, const LayoutContent& b) {
  return a.settings == b.settings && a.pageSheets[0] == b.pageSheets[0] && a.pageSheets[1] == b.pageSheets[1] &&
         a.pageSheets[2] == b.pageSheets[2] && a.database == b.database && a.hardwareSheet == b.hardwareSheet;
}

LayoutContent makeSoundContent() {
  Grid grid;
  Grid_SetRowCount(grid, 2);
  Grid_SetColumnCount(grid, 2);
  Grid_SetText(grid, 1, 0, "表");
  LayoutContent content;
  for (int cell = 0; cell < kSettingsMinRows * 234; ++cell) content.settings += (cell % 97 == 0 ? "12.5&" : "&");
  for (std::string& sheet : content.pageSheets) sheet = Grid_SheetText(grid);
  content.database = "SQLite format 3";
  content.hardwareSheet = Grid_SheetText(Grid{});
  return content;
}

const LayoutContent& soundContent() {
  static const LayoutContent content = makeSoundContent();
  return content;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  const std::string plain = Doc_JoinLayout(soundContent());
  return {plain, Cipher_EncryptData(plain, DocumentPassword).text};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Outer layer: any bytes as a document file.
  CipherResult plain = Cipher_DecryptData(bytes, DocumentPassword);
  FUZZ_CHECK(plain.ok || plain.text.empty());
  // Inner layer: the same bytes as the plain content.
  const LayoutContent& before = soundContent();
  LayoutContent content = before;
  if (!Doc_SplitLayout(bytes, content).empty()) {
    FUZZ_CHECK(sameContent(content, before));
    return 0;
  }
  LayoutContent again;
  FUZZ_CHECK(Doc_SplitLayout(Doc_JoinLayout(content), again).empty());
  FUZZ_CHECK(sameContent(again, content));
  return 0;
}
