// Rack documents written as the sibling modules write them and read back: the cells
// in rows of 234, and every damaged, foreign or short document refused with its
// message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/layout_file.h"
#include "port/sys/sys.h"
#include "racks/rack_data.h"
#include "shell/error_report.h"
#include "support/support.h"

namespace {

// Writes flat lists of cells as rack documents, reads them back and checks both the table and the
// wording of each refusal. Cell (row, column) lies at row * kRackColumns + column, a rule that put
// relies on and RackTable::cell mirrors. The fixture's write, overwrite and read share one path,
// so a later write replaces the earlier document. Reading refuses what cannot be deciphered or
// fills no whole row; Rack_CheckRackTable then judges a table that was read. DocumentPassword is
// global, so a test that changes it has to put it back.
std::vector<std::string> cellsOf(int rows) {
  return std::vector<std::string>(static_cast<std::size_t>(rows) * kRackColumns);
}
void put(std::vector<std::string>& cells, int row, int column, std::string text) {
  // There is no range check, so the cell must already exist. With 234 columns, (8, 3) is index
  // 8·234 + 3 = 1875.
  cells[static_cast<std::size_t>(row) * kRackColumns + column] = std::move(text);
}
// A heavy-rack document that the loader can complete: three layers.
std::vector<std::string> heavyCells(int rows = kRackHeavyMinRows) {
  // Built at the full 121 rows whatever is asked, so that the cells of row 120 can be put; the
  // resize then cuts them off for a shorter document.
  std::vector<std::string> cells = cellsOf(kRackHeavyMinRows);
  put(cells, 8, 3, kRackHeavyType);
  put(cells, 4, 25, "1500Δ1500Δ800");
  put(cells, 119, 14, "100Δ110");
  // Three layers need two claw heights and two shifts, one fewer than the layers.
  put(cells, 120, 33, "5Δ6");
  put(cells, 120, 13, "3Δ4Δ7.5");
  cells.resize(static_cast<std::size_t>(rows) * kRackColumns);
  return cells;
}

struct RackDataTest : ::testing::Test {
  TempRunFolder run;
  // Initialised from run, which therefore has to be declared before it.
  std::string path = run.file("rack.HV");
  // Returns the file's bytes, so that a test can damage them and put them back with overwrite.
  std::string write(const std::vector<std::string>& cells) {
    EXPECT_EQ(Rack_WriteRackDocument(path, cells), "");
    return Test_ReadFile(path);
  }
  void overwrite(const std::string& bytes) { ASSERT_TRUE(Sys_WriteFileAtomic(path, bytes)); }
  std::string read(RackTable& table) { return Rack_ReadRackDocument(path, table); }
};

TEST_F(RackDataTest, CellsComeBackInRowsOf234AndTheRestOfARowIsDropped) {
  std::vector<std::string> cells = cellsOf(36);
  put(cells, 35, 203, "客户/业务/设计/x/合同/日期/a/b/c/d/e/f/g/h");
  put(cells, 0, 0, "第一");
  cells.back() = "末格";
  // 36·234 + 2 cells are written; the last two start a row they cannot fill.
  cells.insert(cells.end(), {"多1", "多2"});
  write(cells);
  RackTable table;
  ASSERT_EQ(read(table), "");
  EXPECT_EQ(table.rows, 36);
  EXPECT_EQ(table.cells.size(), 36u * kRackColumns);
  EXPECT_EQ(table.cell(0, 0), "第一");
  EXPECT_EQ(table.cell(35, 203), "客户/业务/设计/x/合同/日期/a/b/c/d/e/f/g/h");
  EXPECT_EQ(table.cell(35, 233), "末格");
  EXPECT_EQ(table.cell(36, 0), "");   // the dropped cells are not there
  EXPECT_EQ(table.cell(0, 234), "");  // nor any cell outside the table
  EXPECT_EQ(table.cell(-1, 0), "");
  // Reading also leaves its context and version in the globals of the error report.
  EXPECT_STREQ(ErrorReportContextId, "Vorlan  子程序_读入样板");
  EXPECT_STREQ(ErrorReportVersion, "3.0");
}

TEST_F(RackDataTest, AFileThatDoesNotDecipherIsRefused) {
  const std::string good = write(cellsOf(36));
  const std::string refused = "无法读入货架数据文件：" + path + "\r\n口令不符或文件已损坏。";
  struct Case {
    const char* name;
    std::string bytes;
    std::string password;
  };
  std::string flipped = good;
  // Flips a single bit in the middle of the file, the smallest possible damage.
  flipped[flipped.size() / 2] ^= 0x01;
  const Case cases[] = {
      {"one byte flipped", flipped, DocumentPassword},
      {"cut", good.substr(0, good.size() - 20), DocumentPassword},
      {"cut to the header", good.substr(0, 10), DocumentPassword},
      {"foreign", "a&b&c&§", DocumentPassword},
      {"empty", "", DocumentPassword},
      {"another pass phrase", good, DocumentPassword + "x"},
  };
  const std::string saved = DocumentPassword;
  for (const Case& c : cases) {
    overwrite(c.bytes);
    // Changed after the file is in place, so the password affects the reading alone.
    DocumentPassword = c.password;
    RackTable table;
    EXPECT_EQ(read(table), refused) << c.name;
    EXPECT_EQ(table.rows, 0) << c.name;
    EXPECT_TRUE(table.cells.empty()) << c.name;
    // Restored in every pass. The checks above are EXPECT and not ASSERT, so a failure cannot skip
    // this line.
    DocumentPassword = saved;
  }
}

TEST_F(RackDataTest, AMissingFileAndAShortFirstPieceAreRefused) {
  RackTable table;
  // Has to come before the first write, while the path still names no file.
  EXPECT_EQ(read(table), "无法读入货架数据文件：" + path + "\r\n文件不存在或无法读取。");
  // One cell short of a row, so the document deciphers but yields no row.
  write(std::vector<std::string>(kRackColumns - 1, "1"));
  EXPECT_EQ(read(table), "货架数据文件不完整：" + path + "\r\n只有 233 个单元格，至少要 234 个。");
  EXPECT_EQ(table.rows, 0);
}

TEST_F(RackDataTest, TheCheckSaysWhatIsMissing) {
  const std::string head = "货架数据文件不完整：" + path + "\r\n";
  // Takes the cells by value, so every case starts from an undamaged copy.
  auto without = [](std::vector<std::string> cells, int row, int column, std::string text) {
    put(cells, row, column, std::move(text));
    return cells;
  };
  std::vector<std::string> medium = cellsOf(36);
  put(medium, 8, 3, "中型货架");
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    std::string geometry;
    std::string message;
  };
  // A medium rack passes with no plate geometry, while a heavy one needs two fields: "10/" counts
  // as one. At 120 rows the lists of row 120 are missing too, but the row count is reported first.
  const Case cases[] = {
      {"medium, 36 rows", medium, "", ""},
      {"medium, 35 rows", std::vector<std::string>(medium.begin(), medium.end() - kRackColumns), "",
       head + "只有 35 行，至少要 36 行。"},
      {"heavy, 121 rows", heavyCells(), "10/20/", ""},
      {"heavy, 120 rows", heavyCells(120), "10/20/", head + "只有 120 行，至少要 121 行。"},
      {"empty plate list", without(heavyCells(), 120, 13, ""), "10/20/", head + "单元格 (120,13) 没有数值。"},
      {"short claws", without(heavyCells(), 119, 14, "100"), "10/20/",
       head + "柱抓高度(119,14) 只有 1 个值，至少要 2 个。"},
      {"short shifts", without(heavyCells(), 120, 33, ""), "10/20/",
       head + "焊接上移(120,33) 只有 0 个值，至少要 2 个。"},
      {"one catalogue field", heavyCells(), "10/", "立柱连接板的几何参数不足两个，无法读入货架数据。"},
  };
  for (const Case& c : cases) {
    write(c.cells);
    RackTable table;
    // The reader accepts even the incomplete tables, because completeness is left to the check
    // below.
    ASSERT_EQ(read(table), "") << c.name;
    EXPECT_EQ(Rack_CheckRackTable(path, table, c.geometry), c.message) << c.name;
  }
}

TEST_F(RackDataTest, TheWriterRefusesACellHoldingASeparator) {
  for (const char* bad : {"&", "§"}) {
    std::vector<std::string> cells = cellsOf(1);
    cells[5] = std::string("a") + bad;
    EXPECT_EQ(Rack_WriteRackDocument(path, cells), std::string("货架数据不能含有字符“") + bad + "”。");
    // The refusal comes before anything is written, so the path is still free in the second pass.
    EXPECT_FALSE(Sys_FileExists(path));
  }
}

}  // namespace
