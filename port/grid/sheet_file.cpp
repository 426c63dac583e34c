// The sheet file of the grid control (.egd): versioned JSON holding the whole grid.
// Cells store only what differs from the grid's default cell, so a sheet of plain
// texts stays small. The reader checks every value against the model's rules and
// builds a new grid; only a complete, valid sheet replaces the caller's grid.
#include <nlohmann/json.hpp>

#include "common/text.h"
#include "port/grid/checks.h"
#include "port/sys/sys.h"

using nlohmann::json;

namespace {

// ---- Writing ------------------------------------------------------------------------------------
json rangeJson(const GridRange& r) { return json::array({r.row1, r.col1, r.row2, r.col2}); }

// A key is written only where the font differs from base, so an equal font gives an empty object,
// which styleJson then leaves out altogether.
json fontJson(const GridFont& f, const GridFont& base) {
  json j = json::object();
  if (f.name != base.name) j["name"] = f.name;
  if (f.size != base.size) j["size"] = f.size;
  if (f.bold != base.bold) j["bold"] = f.bold;
  if (f.italic != base.italic) j["italic"] = f.italic;
  if (f.underline != base.underline) j["underline"] = f.underline;
  if (f.strikeOut != base.strikeOut) j["strikeOut"] = f.strikeOut;
  return j;
}

// The fields of style that differ from base (all of them against a default style).
json styleJson(const GridStyle& s, const GridStyle& base) {
  // An omitted key means "as in base". The reader must therefore start from the same base, or the
  // omitted fields would take other values.
  json j = json::object();
  if (s.align != base.align) j["align"] = static_cast<int>(s.align);
  if (json f = fontJson(s.font, base.font); !f.empty()) j["font"] = f;
  if (s.textColor != base.textColor) j["textColor"] = s.textColor;
  if (s.backColor != base.backColor) j["backColor"] = s.backColor;
  return j;
}

// A cell with no text, no check mark, no type of its own and the base style becomes {}. It still
// takes its place in the row array, because cells are found by position.
json cellJson(const GridCell& cell, const GridStyle& base) {
  json j = json::object();
  if (!cell.text.empty()) j["text"] = cell.text;
  if (cell.checked) j["checked"] = true;
  // Written only when the cell has a type of its own. When the key is absent the reader leaves the
  // type unset.
  if (cell.type) j["type"] = static_cast<int>(*cell.type);
  if (json s = styleJson(cell.style, base); !s.empty()) j["style"] = s;
  return j;
}

// Columns have no base to differ from here, so all three keys are written, and the reader demands
// all three.
json columnJson(const GridColumn& c) {
  return {{"cellType", static_cast<int>(c.cellType)}, {"dataType", static_cast<int>(c.dataType)}, {"items", c.items}};
}

// ---- Reading ----------------------------------------------------------------------------------------
// Reads typed values out of the JSON tree; the first failure is kept as the error.
struct SheetReader {
  std::string error;

  // Later failures do not overwrite the first message, so an outer check may report a general
  // error without hiding the precise one. The false result lets a caller write "return fail(...)".
  bool fail(const std::string& what) {
    if (error.empty()) error = "表格文件已损坏：" + what;
    return false;
  }

  // The key must exist and hold a whole number; 3.0 is refused because JSON parses it as a
  // floating-point value. The range is tested on the long long before the cast, so a huge number
  // cannot wrap into a valid int. out is written only on success.
  bool integer(const json& object, const char* key, long long low, long long high, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fail(std::string("缺少整数 ") + key);
    long long value = it->get<long long>();
    if (value < low || value > high) return fail(std::string(key) + " 超出范围：" + Text_FromInt(value));
    out = static_cast<int>(value);
    return true;
  }

  // An absent key succeeds and leaves out as it was, so the caller puts the default there
  // beforehand. A key that is present but wrong still fails.
  bool optionalInteger(const json& object, const char* key, long long low, long long high, int& out) {
    return !object.contains(key) || integer(object, key, low, high, out);
  }

  bool optionalBool(const json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return fail(std::string(key) + " 不是真假值");
    out = it->get<bool>();
    return true;
  }

  bool optionalText(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return fail(std::string(key) + " 不是文本");
    out = it->get<std::string>();
    return true;
  }

  // The length must match exactly, because these arrays run parallel to the rows or columns. On a
  // bad element out is left partly filled, which is harmless as the whole grid being read is then
  // thrown away.
  bool intArray(const json& object, const char* key, std::size_t size, long long low, long long high,
                std::vector<int>& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != size) return fail(std::string(key) + " 的个数不对");
    out.clear();
    for (const json& v : *it) {
      if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
        return fail(std::string(key) + " 含无效的值");
      out.push_back(static_cast<int>(v.get<long long>()));
    }
    return true;
  }

  // Four numbers in the order row1, col1, row2, col2, the same as rangeJson writes.
  bool range(const json& v, const Grid& grid, GridRange& out) {
    if (!v.is_array() || v.size() != 4) return fail("区域应为四个整数");
    int values[4];
    for (int i = 0; i < 4; ++i) {
      if (!v[i].is_number_integer() || v[i].get<long long>() < 0 || v[i].get<long long>() > kGridMaxRows)
        return fail("区域含无效的值");
      values[i] = static_cast<int>(v[i].get<long long>());
    }
    out = {values[0], values[1], values[2], values[3]};
    // Grid_CheckRange would quietly reorder the corners, so a reversed range such as [3,0,1,2] has
    // to be caught first by comparing it with its ordered form.
    if (out != Grid_Ordered(out) || !Grid_CheckRange(grid, out)) return fail("区域超出表格");
    return true;
  }

  bool font(const json& j, GridFont& f) {
    if (!j.is_object()) return fail("字体不是对象");
    if (!optionalText(j, "name", f.name)) return false;
    if (j.contains("size")) {
      // A size of 0 is refused and 1000 is the largest accepted. Fractions such as 10.5 are fine,
      // unlike in the integer fields.
      if (!j["size"].is_number() || !(j["size"].get<double>() > 0 && j["size"].get<double>() <= 1000))
        return fail("字号无效");
      f.size = j["size"].get<double>();
    }
    return optionalBool(j, "bold", f.bold) && optionalBool(j, "italic", f.italic) &&
           optionalBool(j, "underline", f.underline) && optionalBool(j, "strikeOut", f.strikeOut);
  }

  bool style(const json& j, GridStyle& s) {
    if (!j.is_object()) return fail("样式不是对象");
    // Starts from the present alignment so that an absent key writes the same value back. The
    // bounds 0 to 3 are tested before the number is cast to the enum.
    int align = static_cast<int>(s.align);
    if (!optionalInteger(j, "align", 0, 3, align)) return false;
    s.align = static_cast<GridAlign>(align);
    if (j.contains("font") && !font(j["font"], s.font)) return false;
    return optionalInteger(j, "textColor", 0, 0xFFFFFF, s.textColor) &&
           optionalInteger(j, "backColor", 0, 0xFFFFFF, s.backColor);
  }

  // The cell comes in already holding the grid's default style, and the keys found are laid over
  // it. This undoes the omissions of cellJson.
  bool cell(const json& j, GridCell& c) {
    if (!j.is_object()) return fail("单元格不是对象");
    if (!optionalText(j, "text", c.text) || !optionalBool(j, "checked", c.checked)) return false;
    if (j.contains("type")) {
      int type = 0;
      if (!integer(j, "type", 0, 2, type)) return false;
      c.type = static_cast<GridCellType>(type);
    }
    return !j.contains("style") || style(j["style"], c.style);
  }

  bool column(const json& j, GridColumn& c) {
    if (!j.is_object()) return fail("列设置不是对象");
    // Both types are read into plain ints and bounded before the casts, so no value outside the
    // enum gets into the grid.
    int cellType = 0, dataType = 0;
    if (!integer(j, "cellType", 0, 2, cellType) || !integer(j, "dataType", 0, 2, dataType)) return false;
    c.cellType = static_cast<GridCellType>(cellType);
    c.dataType = static_cast<GridDataType>(dataType);
    auto items = j.find("items");
    if (items == j.end() || !items->is_array()) return fail("缺少下拉项");
    for (const json& item : *items) {
      if (!item.is_string()) return fail("下拉项不是文本");
      // Items are appended, so the column must come in with an empty list, as the newly made
      // columns do.
      c.items.push_back(item.get<std::string>());
    }
    return true;
  }

  // Merges inside the grid, of two cells or more, none over another.
  bool merges(const json& list, Grid& grid) {
    if (!list.is_array()) return fail("缺少合并单元格");
    // One mark per cell, row after row: in a grid of 3 columns, cell (2,1) is mark 2 * 3 + 1 = 7.
    // The cast comes before the multiplication so that it is done in std::size_t. The cost is
    // bounded by the cell limit checked in sizes.
    std::vector<char> used(static_cast<std::size_t>(Grid_RowCount(grid)) * Grid_ColumnCount(grid), 0);
    for (const json& v : list) {
      GridRange m;
      if (!range(v, grid, m)) return false;
      if (m.row1 == m.row2 && m.col1 == m.col2) return fail("合并区域只有一个单元格");
      for (int r = m.row1; r <= m.row2; ++r)
        for (int c = m.col1; c <= m.col2; ++c) {
          // A mark that is already set belongs to an earlier merge. Since overlaps end the
          // reading, each cell is marked at most once, however many merges the list holds.
          char& mark = used[static_cast<std::size_t>(r) * Grid_ColumnCount(grid) + c];
          if (mark) return fail("合并区域互相重叠");
          mark = 1;
        }
      grid.merges.push_back(m);
    }
    return true;
  }

  bool cells(const json& list, Grid& grid) {
    // The grid already has its final shape, and the list must match it row by row. Missing cells
    // are not filled in, and extra ones are not ignored.
    if (!list.is_array() || list.size() != grid.cells.size()) return fail("单元格行数不对");
    for (std::size_t r = 0; r < grid.cells.size(); ++r) {
      if (!list[r].is_array() || list[r].size() != grid.cells[r].size()) return fail("单元格列数不对");
      for (std::size_t c = 0; c < grid.cells[r].size(); ++c)
        if (!cell(list[r][c], grid.cells[r][c])) return false;
    }
    return true;
  }

  bool sizes(const json& j, Grid& grid) {
    int rows = 0, columns = 0;
    // The counts must be known and within limits before anything is allocated for them.
    if (!integer(j, "rows", 0, kGridMaxRows, rows) || !integer(j, "columns", 0, kGridMaxColumns, columns))
      return false;
    if (!Grid_CheckDimensions(rows, columns)) return fail("单元格数过多");
    if (!integer(j, "defaultRowHeight", 0, kGridMaxSize, grid.defaultRowHeight) ||
        !integer(j, "defaultColumnWidth", 0, kGridMaxSize, grid.defaultColumnWidth))
      return false;
    // The default style has to be read before the grid is sized, because new cells copy it. If
    // style has already stored a message, the general one given here does not replace it.
    if (!j.contains("defaultStyle") || !style(j["defaultStyle"], grid.defaultStyle)) return fail("缺少默认样式");
    // Makes the rows first, still without columns, then widens each of them with default cells.
    // The sizes set here are replaced just below by arrays of the same length, so the counts stay
    // right.
    Grid_SetRowCount(grid, rows);
    Grid_SetColumnCount(grid, columns);
    return intArray(j, "rowHeights", rows, 0, kGridMaxSize, grid.rowHeights) &&
           intArray(j, "columnWidths", columns, 0, kGridMaxSize, grid.columnWidths) &&
           integer(j, "fixedRows", 0, rows, grid.fixedRows) && integer(j, "fixedColumns", 0, columns, grid.fixedColumns);
  }

  bool cursor(const json& j, Grid& grid) {
    // The lower bound -1 lets "no current cell" through as [-1,-1]. Grid_SetCurrentCell then
    // refuses a mixed pair such as [-1,2] and positions outside the grid.
    std::vector<int> current;
    if (!intArray(j, "current", 2, -1, kGridMaxRows, current)) return false;
    if (!Grid_SetCurrentCell(grid, current[0], current[1])) return fail("当前单元格超出表格");
    auto selection = j.find("selection");
    // The key is required even without a selection; null stands for none.
    if (selection == j.end()) return fail("缺少选择区");
    if (selection->is_null()) return true;
    GridRange s;
    if (!range(*selection, grid, s)) return false;
    grid.selection = s;
    return true;
  }

  bool lines(const json& j, Grid& grid) {
    return integer(j, "gridLines", kGridLinesNone, kGridLinesBoth, grid.gridLines) &&
           integer(j, "lineWidth", 0, 100, grid.lineWidth) && integer(j, "lineColor", 0, 0xFFFFFF, grid.lineColor) &&
           integer(j, "fixedBackColor", 0, 0xFFFFFF, grid.fixedBackColor);
  }

  bool columns(const json& j, Grid& grid) {
    auto list = j.find("columnTypes");
    if (list == j.end() || !list->is_array() || list->size() != grid.columns.size()) return fail("列设置的个数不对");
    for (std::size_t c = 0; c < grid.columns.size(); ++c)
      if (!column((*list)[c], grid.columns[c])) return false;
    return true;
  }

  // sizes must come first, since the other steps compare against the counts it sets. The && chain
  // stops at the first failure.
  bool grid(const json& j, Grid& out) {
    return sizes(j, out) && columns(j, out) && lines(j, out) && j.contains("merges") && merges(j["merges"], out) &&
           j.contains("cells") && cells(j["cells"], out) && cursor(j, out);
  }
};

}  // namespace

std::string Grid_SheetText(const Grid& grid) {
  json j;
  j["format"] = kGridSheetFormat;
  j["version"] = kGridSheetVersion;
  j["rows"] = Grid_RowCount(grid);
  j["columns"] = Grid_ColumnCount(grid);
  j["fixedRows"] = grid.fixedRows;
  j["fixedColumns"] = grid.fixedColumns;
  j["defaultRowHeight"] = grid.defaultRowHeight;
  j["defaultColumnWidth"] = grid.defaultColumnWidth;
  // The default style is stored relative to GridStyle{}, while the cells below are stored relative
  // to this default style. The values built into GridStyle are thus part of the format: changing
  // them changes what an omitted key means in sheets already saved.
  j["defaultStyle"] = styleJson(grid.defaultStyle, GridStyle{});
  j["rowHeights"] = grid.rowHeights;
  j["columnWidths"] = grid.columnWidths;
  j["gridLines"] = grid.gridLines;
  j["lineWidth"] = grid.lineWidth;
  j["lineColor"] = grid.lineColor;
  j["fixedBackColor"] = grid.fixedBackColor;
  j["current"] = json::array({grid.currentRow, grid.currentColumn});
  j["selection"] = grid.selection ? rangeJson(*grid.selection) : json(nullptr);
  j["columnTypes"] = json::array();
  for (const GridColumn& c : grid.columns) j["columnTypes"].push_back(columnJson(c));
  j["merges"] = json::array();
  for (const GridRange& m : grid.merges) j["merges"].push_back(rangeJson(m));
  j["cells"] = json::array();
  for (const auto& row : grid.cells) {
    json cells = json::array();
    for (const GridCell& c : row) cells.push_back(cellJson(c, grid.defaultStyle));
    j["cells"].push_back(std::move(cells));
  }
  // Texts that are not valid UTF-8 are written with replacement characters rather
  // than failing the whole save.
  return j.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

GridResult Grid_ReadSheetText(Grid& grid, std::string_view text) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
  // reported as an ordinary error.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return Grid_Error("表格文件已损坏：不是完整的 JSON 文本");
  // The tests depend on their order: contains guards the lookup, because operator[] on a non-const
  // object would add a missing key.
  if (!j.is_object() || !j.contains("format") || j["format"] != kGridSheetFormat)
    return Grid_Error("不是表格文件（.egd）");
  if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<long long>() < 1)
    return Grid_Error("表格文件已损坏：缺少版本号");
  // A newer version is refused before its fields are looked at. Versions from 1 up to the current
  // one are read by the same code.
  if (j["version"].get<long long>() > kGridSheetVersion)
    return Grid_Error("表格文件的版本 " + Text_FromInt(j["version"].get<long long>()) + " 较新，无法读取");
  // Everything is read into a separate grid and moved over at the end, so a failure at any step
  // leaves the caller's grid untouched.
  Grid read;
  SheetReader reader;
  if (!reader.grid(j, read)) return Grid_Error(reader.error);
  grid = std::move(read);
  return Grid_Ok();
}

// The whole sheet text is built in memory before writing begins.
GridResult Grid_SaveSheet(const Grid& grid, std::string_view path) {
  if (!Sys_WriteFileAtomic(path, Grid_SheetText(grid))) return Grid_Error("无法写入表格文件：" + std::string(path));
  return Grid_Ok();
}

// A file that cannot be read and a file with bad content give different errors, and in both cases
// the grid keeps its old content.
GridResult Grid_LoadSheet(Grid& grid, std::string_view path) {
  std::string text;
  if (!Sys_ReadFile(path, text)) return Grid_Error("无法读取表格文件：" + std::string(path));
  return Grid_ReadSheetText(grid, text);
}
