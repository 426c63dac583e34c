// The rack documents of the sibling rack modules (light, medium, sub-heavy and heavy
// racks, extensions ltrk, mdrk, sv and HV): enciphered as a whole under the document
// pass phrase; deciphered, pieces joined by "§" of which the first is a text of
// cells, each followed by "&", shaped into rows of 234 columns. The reader checks
// the whole document before any caller uses a cell of it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kRackColumns = 234;
inline constexpr int kRackMinRows = 36;        // every document
inline constexpr int kRackHeavyMinRows = 121;  // a heavy-rack document
inline constexpr const char* kRackHeavyType = "重型货架";
inline constexpr const char* kRackLayerSeparator = "Δ";
inline constexpr const char* kRackClassExtensions[] = {"ltrk", "mdrk", "sv", "HV"};
inline constexpr const char* kRackReadContextId = "Vorlan  子程序_读入样板";
inline constexpr const char* kRackReadContextVersion = "3.0";

// The cells of one document; a cell outside the table reads as the empty text.
struct RackTable {
  int rows = 0;
  std::vector<std::string> cells;  // rows × 234, row by row
  const std::string& cell(int row, int column) const;
};

// Sets the error-report context, reads, deciphers and shapes the document at path.
// Returns the empty text and fills table, or a message and leaves table empty:
// a file that cannot be read or does not decipher, or fewer than 234 cells.
std::string Rack_ReadRackDocument(std::string_view path, RackTable& table);
// The checks of the cells that the loader reads, for a document of its rack type:
// 36 rows (121 for a heavy rack); for a heavy rack also a value in the "Δ"-list
// (120,13), claw heights (119,14) and welding shifts (120,33) for every layer but the
// last of (4,25), and two geometry fields in catalogueGeometry (the settings cell of
// 立柱连接板). The empty text when the loader can complete, else what is missing.
std::string Rack_CheckRackTable(std::string_view path, const RackTable& table, std::string_view catalogueGeometry);

// Writes a document of the cells given (row by row) as a sibling module does; refuses
// a cell holding "&" or "§" with a message naming it. The empty text on success.
std::string Rack_WriteRackDocument(std::string_view path, const std::vector<std::string>& cells);
