// The rack data documents of the sibling rack modules, behind a valid encryption: the
// input is the plain content (cells joined by the cell separator, up to the piece
// separator), enciphered as the writer does, so that the reader's split and the
// loader's checks see every mutation. A refused document leaves the table empty; a
// document that is read has rows of 234 cells, a cell outside the table reads as the
// empty text, and the table written again reads back equal.
#include <string_view>

#include "document/layout_file.h"
#include "fuzz.h"
#include "port/cipher/cipher.h"
#include "racks/rack_data.h"
#include "temp_file.h"

namespace {

// The key derivation at full strength takes most of an input's time; the reader
// accepts whatever count the writer used, so both use a small one here.
const bool kFastCipher = (CipherIterations = 10, true);

std::string plainOf(const std::string& file) {
  CipherResult plain = Cipher_DecryptData(Fuzz_ReadFile(file), DocumentPassword);
  if (!plain.ok) Fuzz_Fail("a written rack document does not decipher");
  return plain.text;
}

std::string writtenDocument(int rows) {
  std::vector<std::string> cells(static_cast<std::size_t>(rows) * kRackColumns);
  cells[8 * kRackColumns + 3] = rows >= kRackHeavyMinRows ? kRackHeavyType : "";
  cells[4 * kRackColumns + 25] = "2Δ3";
  cells[120 % rows * kRackColumns + 13] = "100Δ200";
  cells[119 % rows * kRackColumns + 14] = "50";
  cells[120 % rows * kRackColumns + 33] = "5";
  const std::string file = Fuzz_TempFile("种子.HV");
  if (!Rack_WriteRackDocument(file, cells).empty()) return {};
  return plainOf(file);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() { return {writtenDocument(kRackMinRows), writtenDocument(kRackHeavyMinRows)}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kFastCipher;
  const std::string file = Fuzz_TempFile("读入.HV");
  CipherResult enciphered =
      Cipher_EncryptData(std::string_view(reinterpret_cast<const char*>(data), size), DocumentPassword);
  FUZZ_CHECK(enciphered.ok);
  Fuzz_WriteFile(file, enciphered.text);
  RackTable table;
  if (!Rack_ReadRackDocument(file, table).empty()) {
    FUZZ_CHECK(table.rows == 0 && table.cells.empty());
    return 0;
  }
  FUZZ_CHECK(table.rows >= 1);
  FUZZ_CHECK(table.cells.size() == static_cast<std::size_t>(table.rows) * kRackColumns);
  FUZZ_CHECK(table.cell(table.rows, 0).empty() && table.cell(0, kRackColumns).empty());
  Rack_CheckRackTable(file, table, "");
  Rack_CheckRackTable(file, table, "10/20");

  const std::string again = Fuzz_TempFile("再读.HV");
  FUZZ_CHECK(Rack_WriteRackDocument(again, table.cells).empty());
  RackTable back;
  FUZZ_CHECK(Rack_ReadRackDocument(again, back).empty());
  FUZZ_CHECK(back.rows == table.rows && back.cells == table.cells);
  return 0;
}
