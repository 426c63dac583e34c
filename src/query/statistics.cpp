/*
 * Turns the picked products of 高级表格2 into rows of the family grids and a closing summary of
 * weights and areas. The click handler empties the output grids, then hands each product's comment
 * and quantity to distribute, which runs it through a table of family tests. A passing test names
 * a grid and a layout, and the layout's cells say which piece of the comment goes to which column
 * and how it is converted. The summary then adds up the texts of the finished grids, not the
 * comments, so it has to run after the last row is appended.
 */
#include "query/statistics.h"

#include <QListWidget>

#include <span>
#include <vector>

#include "cadparts/block_comment.h"
#include "common/text.h"
#include "panel/panel.h"
#include "port/grid/grid.h"
#include "query/product_grids.h"
#include "shell/balloon.h"

namespace {

// ---- Colour names -------------------------------------------------------------------------------------
struct ColourName {
  const char* number;
  const char* name;
};
// Numbers are compared as text, so a piece must match digit for digit, and a number missing here
// gives an empty colour cell.
constexpr ColourName kColourNames[] = {
    {"16711680", "蓝色"}, {"16744496", "蓝色"}, {"65280", "青色"},    {"16776960", "艳青"},
    {"255", "红色"},      {"16711935", "紫色"}, {"65535", "黄色"},    {"16777215", "白色"},
};

// ---- Layouts ---------------------------------------------------------------------------------------------
enum class Conversion {
  Stored,       // the piece as it stands
  Quantity,     // the row's quantity (no piece)
  Colour,       // ProductColourNames of the piece
  Total,        // round2(piece × quantity)
  UnitRounded,  // round2(piece), single precision
  UnitTotal,    // round2(round2(piece) × quantity), single precision
  Name,         // #0,2, or the custom name in the piece when it is neither empty nor 自定名称
  Join,         // the pieces (blank-separated names) joined, then the suffix
  LeftEmpty,    // never shown: the tax or margin of the price record, or a column the
                // record has no field for
};
// One cell of a row: the piece of the comment to read, in the notation of Query_CommentPiece, and
// the column it lands in. Join alone uses joiner and suffix, and takes several pieces separated by
// blanks.
struct LayoutCell {
  int column;
  const char* piece;
  Conversion conversion = Conversion::Stored;
  const char* joiner = "";
  const char* suffix = "";
};
using C = Conversion;

// Reads comma fields of the whole comment and no "#" record, which is why its family test does not
// ask for records.
const LayoutCell kRackFrame[] = {
    {1, ",2"}, {2, ",5 ,6 ,7 ,8", C::Join, "x", "层"}, {3, "", C::Quantity}, {4, ",3"}, {5, ",4"},
    {6, ",3", C::Total}, {7, ",4", C::Total}, {8, ",13"},
};
const LayoutCell kSlidingDoor[] = {
    {1, "#0,2"}, {2, "#1/24 #1/25 #1/1", C::Join, "x", "mm"}, {3, "", C::Quantity}, {4, "#2v1"}, {5, "#2v2"},
    {6, "#2v1", C::Total}, {7, "#2v2", C::Total}, {8, "#3"}, {9, "#1/22", C::LeftEmpty},
};
const LayoutCell kStairs[] = {
    {1, "#0,2"}, {2, "#2/1 #2/2 #2/3", C::Join, "x", "mm"}, {3, "", C::Quantity}, {4, "#3v1"}, {5, "#3v2"},
    {6, "#3v1", C::Total}, {7, "#3v2", C::Total}, {8, "#4"}, {9, "#2/31"},
};
// The columns are shared knowledge: the summary adds up 14 and 15 of this grid, and kOrderColumns
// in production_orders.cpp picks its order values by the same numbers. Moving a cell here means
// changing both.
const LayoutCell kSingleComponent[] = {
    {1, "#4", C::Name}, {2, "#1/3"}, {3, "#1/1"}, {4, "#1/2"}, {5, "#1/4"}, {6, "#1/5"}, {7, "#1/6"},
    {8, "#1/11", C::Colour}, {9, "#1/27"}, {10, "#3"}, {11, "#2v1", C::UnitRounded}, {12, "#2v2", C::UnitRounded},
    {13, "", C::Quantity}, {14, "#2v1", C::UnitTotal}, {15, "#2v2", C::UnitTotal},
    {16, "#1/21", C::LeftEmpty}, {17, "#1/22", C::LeftEmpty}, {18, "#last"},
};
// Lands in the same grid as kSingleComponent and so keeps its column meaning, but takes the unit
// values from record 3 instead of record 2.
const LayoutCell kPlatformPart[] = {
    {1, "#0,2"}, {2, "#1/3"}, {3, "#1/1"}, {4, "#1/2"}, {5, "#1/4"}, {6, "#1/5"}, {7, "#1/6"},
    {8, "#1/11", C::Colour}, {9, "#1/14"}, {10, "#1/12"}, {11, "#3v1", C::UnitRounded}, {12, "#3v2", C::UnitRounded},
    {13, "", C::Quantity}, {14, "#3v1", C::UnitTotal}, {15, "#3v2", C::UnitTotal},
    {16, "#2/20"}, {17, "#2/21"}, {18, "#last"},
};
// 材质: the component record holds no material (its field 6 is the sheet thickness).
const LayoutCell kOutsourcedMesh[] = {
    {1, "#4", C::Name}, {2, "#1/1"}, {3, "#1/2"}, {4, "#1/3"}, {5, "", C::LeftEmpty}, {6, "#1/11", C::Colour},
    {7, "", C::Quantity}, {8, "#3"}, {9, "#1/22", C::LeftEmpty},
};
// Differs from the mesh layout in columns 3 and 4, which take fields 3 and 2 here and fields 2 and
// 3 there.
const LayoutCell kOutsourcedPlain[] = {
    {1, "#4", C::Name}, {2, "#1/1"}, {3, "#1/3"}, {4, "#1/2"}, {5, "", C::LeftEmpty}, {6, "#1/11", C::Colour},
    {7, "", C::Quantity}, {8, "#3"}, {9, "#1/22", C::LeftEmpty},
};
const LayoutCell kHardware[] = {
    {1, ",2"}, {2, ",3"}, {3, ",4"}, {4, ",5"}, {5, "", C::Quantity}, {6, ",6"},
};

// ---- Family tests, in their order --------------------------------------------------------------------
// The family word is looked for in the kind word (the comment's text before its first
// ","), so that a customer or model name holding it adds no row; the model words
// (移门, 楼梯) and the mesh word 网 in the whole comment.
struct FamilyTest {
  const char* kindWord;
  bool withRecords;       // the comment also holds a "#"
  const char* modelWord;  // null: none needed
  const char* grid;
  std::span<const LayoutCell> layout;
  const char* formWord = nullptr;  // when the comment holds it, the other layout
  std::span<const LayoutCell> formLayout = {};
};
// The tests do not exclude each other: a 组合部件 comment holding both 移门 and 楼梯 gives two rows in the
// same grid.
const FamilyTest kFamilyTests[] = {
    {"组合产品", false, nullptr, kQueryRackGrid, kRackFrame},
    {"组合部件", true, "移门", kQueryCombinedGrid, kSlidingDoor},
    {"组合部件", true, "楼梯", kQueryCombinedGrid, kStairs},
    {"单一组件", true, nullptr, kQuerySingleGrid, kSingleComponent},
    {"外协部件", true, nullptr, kQueryOutsourcedGrid, kOutsourcedPlain, "网", kOutsourcedMesh},
    {"五金", false, nullptr, kQueryHardwareGrid, kHardware},
    {"平台组件", true, nullptr, kQuerySingleGrid, kPlatformPart},
};

// Rows are only ever appended, so without this clearing a second click would double them. 高级表格2 is
// left out because it is the input.
const char* const kClearedGrids[] = {kQueryRackGrid,       kQueryHardwareGrid,   kQuerySingleGrid,
                                     kQueryCombinedGrid,   kQueryOutsourcedGrid, kQueryStatisticsGrid};

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

std::string Format(float value) { return Text_FromFloat(value); }

std::string convert(const LayoutCell& cell, std::string_view comment, long long quantity) {
  // A Join cell holds a list of names, not one name, so its pieces are read one by one in its own
  // case below.
  const std::string piece = cell.conversion == C::Join ? std::string() : Query_CommentPiece(comment, cell.piece);
  const float number = Text_ToFloat(piece);
  switch (cell.conversion) {
    case C::Stored: return piece;
    case C::Quantity: return Text_FromInt(quantity);
    case C::Colour: return ProductColourNames(piece);
    case C::Total: return Format(static_cast<float>(r2(static_cast<double>(number) * quantity)));
    case C::UnitRounded: return Format(static_cast<float>(r2(number)));
    // Rounding the unit first keeps the total in step with the unit weight shown in the row: 1.234
    // × 3 gives 1.23 × 3 = 3.69, where Total would give 3.7.
    case C::UnitTotal: {
      const float unit = static_cast<float>(r2(number));
      return Format(static_cast<float>(r2(static_cast<double>(unit) * quantity)));
    }
    case C::Name:
      return piece.empty() || piece == "自定名称" ? Query_CommentPiece(comment, "#0,2") : piece;
    case C::Join: {
      std::string text;
      bool first = true;
      for (const std::string& name : Text_Split(cell.piece, " ")) {
        // The joiner is added even around an empty piece, so three missing sizes with "x" and "mm"
        // come out as "xxmm".
        if (!first) text += cell.joiner;
        first = false;
        text += Query_CommentPiece(comment, name);
      }
      return text + cell.suffix;
    }
    case C::LeftEmpty: break;
  }
  return {};
}

void appendRow(Grid& g, std::span<const LayoutCell> layout, std::string_view comment, long long quantity) {
  // The count before the append is the index of the new row; with the title row at 0 it also
  // serves as the running number, starting at 1.
  const int row = Grid_RowCount(g);
  Grid_AppendRow(g, Text_FromInt(row));
  for (const LayoutCell& cell : layout) Grid_SetText(g, row, cell.column, convert(cell, comment, quantity));
}

void distribute(std::string_view comment, long long quantity) {
  const std::string kind = BlockComment_Field(comment, ",", 0);
  const bool records = contains(comment, "#");
  for (const FamilyTest& test : kFamilyTests) {
    if (!contains(kind, test.kindWord) || (test.withRecords && !records)) continue;
    if (test.modelWord && !contains(comment, test.modelWord)) continue;
    GridView* view = Query_Grid(test.grid);
    // Without its grid the row is dropped, and the remaining tests still run.
    if (!view) continue;
    const bool otherForm = test.formWord && contains(comment, test.formWord);
    appendRow(view->grid, otherForm ? test.formLayout : test.layout, comment, quantity);
  }
}

// ---- The summary -----------------------------------------------------------------------------------------
struct SummaryFamily {
  const char* product;
  const char* grid;
  int weightColumn;  // -1: only 有 or 无
  int areaColumn;
};
// The order matters: the total adds summary rows 1 to kWeighedFamilies, so the families with
// weight and area columns must stay first.
constexpr SummaryFamily kSummaryFamilies[] = {
    {"货架", kQueryRackGrid, 6, 7},           {"单一部件", kQuerySingleGrid, 14, 15},
    {"组合部件", kQueryCombinedGrid, 6, 7},   {"外协部件", kQueryOutsourcedGrid, -1, -1},
    {"五金", kQueryHardwareGrid, -1, -1},
};
constexpr const char* kSummaryTitles[] = {"序号", "产品", "有无", "重量", "面积"};
constexpr int kTotalRow = 7, kWeighedFamilies = 3;

float columnSum(const Grid& g, int column) {
  float sum = 0;
  for (int r = 1; r < Grid_RowCount(g); ++r) sum += Text_ToFloat(Grid_Text(g, r, column));
  return sum;
}

void writeSummary(Grid& s) {
  Grid_SetRowCount(s, kQueryStatisticsRows);
  for (int c = 0; c < 5; ++c) Grid_SetText(s, 0, c, kSummaryTitles[c]);
  int row = 1;
  for (const SummaryFamily& family : kSummaryFamilies) {
    Grid_SetText(s, row, 0, Text_FromInt(row));
    Grid_SetText(s, row, 1, family.product);
    GridView* view = Query_Grid(family.grid);
    const bool found = view && Grid_RowCount(view->grid) > 1;
    Grid_SetText(s, row, 2, found ? "有" : "无");
    // The weight column alone decides for both sums, so a family needs either both columns or
    // neither.
    if (found && family.weightColumn >= 0) {
      Grid_SetText(s, row, 3, Format(columnSum(view->grid, family.weightColumn)));
      Grid_SetText(s, row, 4, Format(columnSum(view->grid, family.areaColumn)));
    }
    ++row;
  }
  // The total takes rows 7 and 8 merged in every column, so the grid needs at least nine rows; row
  // 6 stays free below the five families.
  for (int c = 0; c < 5; ++c) Grid_MergeCells(s, {kTotalRow, c, kTotalRow + 1, c});
  Grid_SetText(s, kTotalRow, 0, "合计");
  for (int c = 3; c <= 4; ++c) {
    float total = 0;
    for (int r = 1; r <= kWeighedFamilies; ++r) total += Text_ToFloat(Grid_Text(s, r, c));
    Grid_SetText(s, kTotalRow, c, Format(total));
  }
}

}  // namespace

std::string ProductColourNames(std::string_view colourNumber) {
  for (const ColourName& c : kColourNames)
    if (colourNumber == c.number) return c.name;
  return {};
}

// Records count from 0, fields from 1. For "a,b#c#3.5v0.8" the name ",2" splits the whole comment
// at commas, "#0,2" gives "b", "#2" gives "3.5v0.8", and "#2v1" splits that record at "v" and
// gives "3.5". The character after the digits is the separator, a single byte, so it must be
// ASCII. An empty name or another first character gives an empty text.
std::string Query_CommentPiece(std::string_view comment, std::string_view piece) {
  if (piece.empty()) return {};
  if (piece[0] == ',') return BlockComment_Field(comment, ",", Text_ToInt(piece.substr(1)) - 1);
  if (piece[0] != '#') return {};
  const std::vector<std::string> records = BlockComment_Fields(comment, "#");
  std::string_view rest = piece.substr(1);
  if (rest == "last") return records.back();
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  const std::string& record = Text_Field(records, static_cast<std::size_t>(Text_ToInt(rest.substr(0, digits))));
  if (digits == rest.size()) return record;
  const std::string separator(1, rest[digits]);
  const long long k = Text_ToInt(rest.substr(digits + 1));
  // The check comes before the cast, since a field number below 1 would wrap to a huge index.
  return k >= 1 ? BlockComment_Field(record, separator, static_cast<std::size_t>(k - 1)) : std::string();
}

// Clears, distributes, sums up, and only then refreshes the grids and turns to the page 统计结果.
// Without 高级表格2 the outputs are still cleared and the summary shows 无 for the families.
void Query_OnStatisticsClick() {
  for (const char* name : kClearedGrids)
    if (GridView* view = Query_Grid(name)) Grid_SetRowCount(view->grid, 1);
  if (PanelControls.window)
    if (auto* list = PanelControls.window->findChild<QListWidget*>(QString::fromUtf8(kQuerySortList))) list->clear();
  if (GridView* input = Query_Grid(kQueryProductGrid)) {
    const Grid& g = input->grid;
    for (int r = 1; r < Grid_RowCount(g); ++r) {
      // These stay references while distribute appends rows, which works because no family test
      // targets 高级表格2 itself.
      const std::string& product = Grid_Text(g, r, 1);
      const std::string& comment = Grid_Text(g, r, 3);
      if (product.empty() || comment.empty()) continue;
      distribute(comment, Text_ToInt(Grid_Text(g, r, 2)));
    }
  }
  if (GridView* summary = Query_Grid(kQueryStatisticsGrid)) writeSummary(summary->grid);
  for (const ProductGridRow& gridRow : Query_ProductGrids())
    if (GridView* view = Query_Grid(gridRow.name)) view->refresh();
  Panel_SetControlValue(kQueryProductTabName, QueryPageStatistics);
  Balloon_Show(kQueryStatisticsDoneTip);
}
