// Reading and checking rack documents, and writing them as the sibling modules do.
#include "racks/rack_data.h"

#include "common/text.h"
#include "port/cipher/cipher.h"
#include "document/layout_file.h"
#include "shell/error_report.h"
#include "port/sys/sys.h"

namespace {

// Reads, checks and writes enciphered rack documents as flat lists of cells. Reading deciphers the
// bytes, cuts the text at the first piece separator and shapes its cells into full rows, while
// writing joins the cells again and enciphers them. The check is a separate step that a caller
// runs on a table already read, before relying on particular cells. All three report through the
// returned text, where empty means success.
inline constexpr const char* kCellSeparator = "&";

std::string readError(std::string_view path) { return "无法读入货架数据文件：" + std::string(path) + "\r\n"; }
std::string shortError(std::string_view path) { return "货架数据文件不完整：" + std::string(path) + "\r\n"; }
std::string cellName(int row, int column) {
  return "(" + Text_FromInt(row) + "," + Text_FromInt(column) + ")";
}

}  // namespace

// Cells lie row by row, so (8, 3) is element 8 × 234 + 3 = 1875. The column needs its own bound,
// because (8, 234) would otherwise read (9, 0). The empty text is static so that the returned
// reference stays valid.
const std::string& RackTable::cell(int row, int column) const {
  static const std::string empty;
  if (row < 0 || column < 0 || column >= kRackColumns || row >= rows) return empty;
  return cells[static_cast<std::size_t>(row) * kRackColumns + static_cast<std::size_t>(column)];
}

// The table is cleared first and filled only after the last check, so each refusal leaves it
// empty.
std::string Rack_ReadRackDocument(std::string_view path, RackTable& table) {
  table = {};
  ErrorReport_SetContext(kRackReadContextId, kRackReadContextVersion);
  CipherResult plain;
  {
    // The inner scope releases the enciphered bytes before the text is split, which keeps fewer
    // copies of a large document in memory.
    std::string bytes;
    if (!Sys_ReadFile(path, bytes)) return readError(path) + "文件不存在或无法读取。";
    plain = Cipher_DecryptData(bytes, DocumentPassword);
  }
  if (!plain.ok) return readError(path) + "口令不符或文件已损坏。";
  const std::size_t end = plain.text.find(kDocPieceSeparator);
  // Only the first piece holds cells. A text without the separator is taken whole.
  if (end != std::string::npos) plain.text.resize(end);
  std::vector<std::string> cells = Text_Split(plain.text, kCellSeparator);
  std::string().swap(plain.text);
  // Integer division counts full rows only: 500 cells make 2 rows, of which 468 cells are kept and
  // 32 dropped.
  const std::size_t rows = cells.size() / kRackColumns;
  if (rows == 0)
    return shortError(path) + "只有 " + Text_FromInt(static_cast<long long>(cells.size())) + " 个单元格，至少要 " +
           Text_FromInt(kRackColumns) + " 个。";
  int rowCount = 0;
  if (!Num_ToInt(static_cast<double>(rows), rowCount)) return shortError(path) + "行数超出范围。";
  cells.resize(rows * kRackColumns);  // the cells beyond the last full row are dropped
  table.rows = rowCount;
  table.cells = std::move(cells);
  return {};
}

std::string Rack_CheckRackTable(std::string_view path, const RackTable& table, std::string_view catalogueGeometry) {
  // A table with fewer than nine rows yields an empty type here, counts as not heavy and then
  // fails the minimum of 36 rows.
  const bool heavy = table.cell(8, 3) == kRackHeavyType;
  const int minRows = heavy ? kRackHeavyMinRows : kRackMinRows;
  if (table.rows < minRows)
    return shortError(path) + "只有 " + Text_FromInt(table.rows) + " 行，至少要 " + Text_FromInt(minRows) + " 行。";
  if (!heavy) return {};
  // The loader takes the last value of this list, which must therefore have at least one.
  if (Text_Split(table.cell(120, 13), kRackLayerSeparator).empty())
    return shortError(path) + "单元格 " + cellName(120, 13) + " 没有数值。";
  const std::size_t layers = Text_Split(table.cell(4, 25), kRackLayerSeparator).size();
  // Three layers need two values in each list. The test for zero keeps the unsigned subtraction
  // from wrapping to a huge number when there are no layers.
  const std::size_t needed = layers > 0 ? layers - 1 : 0;
  struct LayerList {
    int row, column;
    const char* name;
  };
  static constexpr LayerList kLayerLists[] = {{119, 14, "柱抓高度"}, {120, 33, "焊接上移"}};
  for (const LayerList& list : kLayerLists) {
    const std::size_t count = Text_Split(table.cell(list.row, list.column), kRackLayerSeparator).size();
    if (count < needed)
      return shortError(path) + list.name + cellName(list.row, list.column) + " 只有 " +
             Text_FromInt(static_cast<long long>(count)) + " 个值，至少要 " +
             Text_FromInt(static_cast<long long>(needed)) + " 个。";
  }
  if (Text_Split(catalogueGeometry, "/").size() < 2) return "立柱连接板的几何参数不足两个，无法读入货架数据。";
  return {};
}

std::string Rack_WriteRackDocument(std::string_view path, const std::vector<std::string>& cells) {
  std::string plain;
  for (const std::string& cell : cells) {
    // A separator inside a cell would shift every later cell on reading, so the whole document is
    // refused before anything is enciphered or written.
    if (std::string bad = Text_FindSeparator(cell, {kCellSeparator, kDocPieceSeparator}); !bad.empty())
      return "货架数据不能含有字符“" + bad + "”。";
    plain += cell;
    plain += kCellSeparator;
  }
  plain += kDocPieceSeparator;
  CipherResult enciphered = Cipher_EncryptData(plain, DocumentPassword);
  if (!enciphered.ok) return "无法加密货架数据：" + enciphered.error;
  if (!Sys_WriteFileAtomic(path, enciphered.text)) return "无法写入文件：" + std::string(path);
  return {};
}
