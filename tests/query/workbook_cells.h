// A workbook read back by an independent reader: the standard library's strict XML
// parser of the system's Python (tests/query/spreadsheetml_cells.py), and the cells
// a grid's workbook must show.
#pragma once
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "support/support.h"

// A cell text as the reader prints it (JSON's escapes of backslash, quote, tab, line
// feed and carriage return).
inline std::string WorkbookCells_Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += ch;
    }
  }
  return out;
}

// One cell line of the reader: sheet row and column (from 1), type, text, merge across, merge down.
inline std::string WorkbookCells_Line(int row, int column, const std::string& type, const std::string& text,
                                      int across = 0, int down = 0) {
  return std::to_string(row) + "\t" + std::to_string(column) + "\t" + type + "\t" + WorkbookCells_Escaped(text) +
         "\t" + std::to_string(across) + "\t" + std::to_string(down);
}

// The cells with data in the workbook file, each a WorkbookCells_Line; the sheet's
// name into sheet. A file that the parser refuses fails the test.
inline std::vector<std::string> WorkbookCells_Read(const std::string& path, std::string& sheet) {
  std::istringstream out(Test_RunSystemPython("tests/query/spreadsheetml_cells.py", path));
  std::vector<std::string> cells;
  for (std::string line; std::getline(out, line);) {
    if (line.rfind("sheet\t", 0) == 0)
      sheet = line.substr(6);
    else
      cells.push_back(line);
  }
  return cells;
}

// The same for a workbook text, written to a file of its own.
inline std::vector<std::string> WorkbookCells_ReadText(const std::string& text) {
  const std::string path = Sys_TempFile(".xls");
  Test_WriteFile(path, text);
  std::string sheet;
  return WorkbookCells_Read(path, sheet);
}

// A workbook number: a plain decimal, -?[0-9]+(\.[0-9]+)?; any other text is a string.
inline const char* WorkbookCells_Type(const std::string& text) {
  static const std::regex kNumber("-?[0-9]+(\\.[0-9]+)?");
  return std::regex_match(text, kNumber) ? "Number" : "String";
}

// What the grid's workbook shows: every shown cell with a text, one row and column
// further than in the grid (the workbook's first row and column are the margin).
inline std::vector<std::string> WorkbookCells_Expected(const Grid& g) {
  std::vector<std::string> cells;
  for (int r = 0; r < Grid_RowCount(g); ++r)
    for (int c = 0; c < Grid_ColumnCount(g); ++c) {
      if (Grid_IsCovered(g, r, c) || Grid_Text(g, r, c).empty()) continue;
      const GridRange shown = Grid_ShownRange(g, r, c);
      const std::string& text = Grid_Text(g, r, c);
      cells.push_back(WorkbookCells_Line(r + 2, c + 2, WorkbookCells_Type(text), text,
                                         shown.col2 - shown.col1, shown.row2 - shown.row1));
    }
  return cells;
}
