// The rack data documents of the sibling rack modules: a refused document leaves the
// table empty; a document that is read has rows of 234 cells and a cell outside the
// table reads as the empty text.
#include <string_view>

#include "fuzz.h"
#include "racks/rack_data.h"
#include "temp_file.h"

namespace {

std::string writtenDocument(int rows) {
  std::vector<std::string> cells(static_cast<std::size_t>(rows) * kRackColumns);
  cells[4 * kRackColumns + 25] = "2";
  cells[120 % rows * kRackColumns + 13] = "100Δ200";
  const std::string file = Fuzz_TempFile("种子.HV");
  if (!Rack_WriteRackDocument(file, cells).empty()) return {};
  return Fuzz_ReadFile(file);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() { return {writtenDocument(kRackMinRows), writtenDocument(kRackHeavyMinRows)}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = Fuzz_TempFile("读入.HV");
  Fuzz_WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  RackTable table;
  if (!Rack_ReadRackDocument(file, table).empty()) {
    FUZZ_CHECK(table.rows == 0 && table.cells.empty());
    return 0;
  }
  FUZZ_CHECK(table.rows >= 1);
  FUZZ_CHECK(table.cells.size() == static_cast<std::size_t>(table.rows) * kRackColumns);
  FUZZ_CHECK(table.cell(table.rows, 0).empty() && table.cell(0, kRackColumns).empty());
  Rack_CheckRackTable(file, table, "");
  return 0;
}
