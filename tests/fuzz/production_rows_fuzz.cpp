// The rows the program reads from the production database, as a result set of any
// shape: columns of any names (repeated or missing), rows shorter or longer than the
// columns, NULL fields and texts of any bytes. They go where the program puts them:
// the process groups into the component page's combo box, the order sheet's header
// and title texts, the check for an order sent before. What must hold: a field
// reads as the row's value when the row has it and as nothing otherwise, and the
// combo box holds one item per row, the row's group or the empty text.
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <string_view>

#include "common/text.h"
#include "fuzz.h"
#include "panel/tool_panel.h"
#include "port/proddb/proddb.h"
#include "query/production_orders.h"

namespace {

constexpr const char* kCombo = "组合框_工艺组";
constexpr std::size_t kMaxRows = 2000;
// A field of this text is NULL.
constexpr std::string_view kNull = "\\N";

QComboBox* combo() {
  static QComboBox* box = [] {
    static int argc = 1;
    static char name[] = "fuzz_production_rows";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    auto* window = new QWidget;
    auto* made = new QComboBox(window);
    made->setObjectName(QString::fromUtf8(kCombo));
    PanelControls.window = window;
    return made;
  }();
  return box;
}

// The input: the column names on the first line, then one row a line, fields
// separated by tabs.
ProdDbResult resultOf(std::string_view input) {
  ProdDbResult result;
  const std::vector<std::string> lines = Text_Split(input, "\n");
  if (lines.empty()) return result;
  result.columns = Text_Split(lines[0], "\t");
  for (std::size_t i = 1; i < lines.size() && result.rows.size() < kMaxRows; ++i) {
    std::vector<std::optional<std::string>>& row = result.rows.emplace_back();
    for (const std::string& field : Text_Split(lines[i], "\t"))
      row.push_back(field == kNull ? std::nullopt : std::optional<std::string>(field));
  }
  return result;
}

void checkFields(const ProdDbResult& result, std::string_view column) {
  const int c = ProdDb_ColumnIndex(result, column);
  FUZZ_CHECK(c < static_cast<int>(result.columns.size()));
  for (std::size_t row = 0; row <= result.rows.size(); ++row) {
    const std::optional<std::string> field = ProdDb_Field(result, row, column);
    const bool present = c >= 0 && row < result.rows.size() && static_cast<std::size_t>(c) < result.rows[row].size();
    FUZZ_CHECK(present ? field == result.rows[row][static_cast<std::size_t>(c)] : !field.has_value());
    FUZZ_CHECK(ProdDb_Text(result, row, column) == field.value_or(""));
  }
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  return {"组名称\n焊接组\n喷粉组\n\\N\n", "id\t内容\t内容名称\n1\t表头\t标题\n2\n3\t\\N\t\t多余\n",
          "组名称\t组名称\n甲\t乙\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QComboBox* box = combo();
  const ProdDbResult result = resultOf(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::string_view column : {"组名称", "内容", "内容名称", "id", ""}) checkFields(result, column);

  ListExport_ShowProcessGroups(result, kCombo);
  FUZZ_CHECK(box->count() == static_cast<int>(result.rows.size()));
  for (int i = 0; i < box->count(); ++i)
    FUZZ_CHECK(box->itemText(i) == QString::fromStdString(ProdDb_Text(result, static_cast<std::size_t>(i), "组名称")));
  FUZZ_CHECK(box->currentIndex() == (result.rows.empty() ? -1 : 0));
  return 0;
}
