#include "editor/component_list.h"

#include <charconv>
#include <unordered_map>

#include "common/cost.h"
#include "common/text.h"
#include "document/document.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

namespace {

constexpr std::size_t kQuantityField = 4;
constexpr std::size_t kPartFieldCount = 26;  // a part with the usual 19-field ParamList
constexpr std::size_t kColumnCount = 13;     // A to M
const char* const kColumnNames[kColumnCount] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"};

// Where a column's value comes from: field F(index) of the line, number C(index) of
// its CostList, the guardrail name F0 + "(" + F(index) + "层)", the plan area S of a
// slab, or S × F(index).
enum class Source { None, Field, Cost, GuardrailName, Area, AreaTimes };
struct ColumnSource {
  Source source = Source::None;
  int index = 0;
};
struct ColumnMapRow {
  std::size_t fieldCount;  // N
  const char* name;        // F0 for a row of one kind; nullptr: every other F0
  ColumnSource columns[kColumnCount];
};

constexpr ColumnSource F(int i) { return {Source::Field, i}; }
constexpr ColumnSource C(int i) { return {Source::Cost, i}; }
constexpr ColumnSource kNone{};

// The column map of the workbook, A to M. Rows of one kind come before the default
// row of their field count.
const ColumnMapRow kColumnMap[] = {
    {8, nullptr, {F(0), F(1), F(2), F(3), kNone, kNone, kNone, C(0), C(1), F(4), kNone, kNone, kNone}},
    {26, "护栏立柱", {F(0), F(1), F(2), F(3), F(7), F(3), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
    {26, "护栏",
     {{Source::GuardrailName, 22}, F(1), F(2), F(3), F(7), F(1), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
    {26, "水平支撑", {F(0), F(1), F(2), F(3), F(7), F(1), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
    {26, "柱间支撑", {F(0), F(1), F(2), F(3), F(7), F(1), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
    {26, "封口角钢", {F(0), F(1), F(2), F(3), F(7), F(1), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
    {26, nullptr, {F(0), F(1), F(2), F(3), F(7), F(6), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
    {28, nullptr, {F(0), F(1), F(22), F(3), F(7), F(6), F(8), C(0), C(1), F(4), F(26), kNone, kNone}},
    {29, nullptr, {F(0), F(1), F(2), F(3), kNone, {Source::Area, 0}, F(13), C(0), C(1), F(4), F(27),
                   {Source::AreaTimes, 13}, {Source::AreaTimes, 27}}},
    {30, nullptr, {F(0), F(1), F(2), F(3), F(7), F(6), F(8), C(0), C(1), F(4), F(24), kNone, kNone}},
};

const ColumnMapRow* ComponentList_MapRow(const std::vector<std::string>& fields) {
  for (const ColumnMapRow& row : kColumnMap) {
    if (row.fieldCount != fields.size()) continue;
    if (row.name == nullptr || Text_Field(fields, 0) == row.name) return &row;
  }
  return nullptr;
}

// The plan area of a slab in m², rounded to two decimals and held in single precision.
float ComponentList_Area(const std::vector<std::string>& fields) {
  const float length = Text_ToFloat(Text_Field(fields, 1));
  const float width = Text_ToFloat(Text_Field(fields, 2));
  return static_cast<float>(r2(static_cast<double>(length) / 1000 * width / 1000));
}

std::string ComponentList_Value(const ColumnSource& column, const std::vector<std::string>& fields,
                                const std::vector<std::string>& costs) {
  switch (column.source) {
    case Source::None: return {};
    case Source::Field: return Text_Field(fields, column.index);
    case Source::Cost: return Text_Field(costs, column.index);
    case Source::GuardrailName: return Text_Field(fields, 0) + "(" + Text_Field(fields, column.index) + "层)";
    case Source::Area: return Text_FromFloat(ComponentList_Area(fields));
    case Source::AreaTimes:
      return Text_FromFloat(ComponentList_Area(fields) * Text_ToFloat(Text_Field(fields, column.index)));
  }
  return {};
}

// A cell is a number cell when its whole text reads as a number.
bool ComponentList_IsNumberText(const std::string& text) {
  if (text.empty()) return false;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::size_t ComponentList_FieldCount(const std::string& line) { return Text_Split(line, "/").size(); }

}  // namespace

std::vector<ComponentSourceRow> ComponentList_ReadRows() {
  std::vector<ComponentSourceRow> rows;
  ObjectTable_First();
  const std::size_t count = ObjectTable_RowCount();
  for (std::size_t i = 0; i < count; ++i, ObjectTable_Next()) {
    ComponentSourceRow row;
    row.drawingName2d = ObjectTable_GetText("绘图名称二维");
    row.file3d = ObjectTable_GetText("三维文件名");
    row.rackName = ObjectTable_GetText("货架名称");
    row.kind = ObjectTable_GetText("物体名称");
    row.groupNumber = ObjectTable_GetText("组编号");
    row.length = ObjectTable_GetFloat("物体长度");
    row.width = ObjectTable_GetFloat("物体宽度");
    row.height = ObjectTable_GetFloat("物体高度");
    row.color = ObjectTable_GetInt("物体颜色");
    row.quantity = ObjectTable_GetInt("数量");
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string ComponentList_LineOf(const ComponentSourceRow& row) {
  const std::string name = row.rackName + (row.groupNumber.empty() ? row.kind : row.groupNumber);
  const std::int64_t quantity = row.quantity <= 0 ? 1 : row.quantity;
  // A ParamList kept with "/" after its last field adds as many fields as it has, so
  // that separator is not doubled by the join.
  std::string params = row.file3d;
  if (!params.empty() && params.back() == '/') params.pop_back();
  return Text_Join({name, Text_FromFloat(row.length), Text_FromFloat(row.width), Text_FromFloat(row.height),
                    Text_FromInt(quantity), Text_FromInt(row.color), params, row.drawingName2d},
                   "/");
}

ComponentList ComponentList_Build(const std::vector<ComponentSourceRow>& rows) {
  ComponentList list;
  for (const ComponentSourceRow& row : rows) {
    if (!CostList_IsPriced(row.drawingName2d)) continue;
    list.lines.push_back(ComponentList_LineOf(row));
    list.quantities.push_back(row.quantity <= 0 ? 1 : row.quantity);
  }
  return list;
}

void ComponentList_Merge(ComponentList& list) {
  // The first line of each text collects the quantities of its later copies; a map
  // from text to that first line gives the same result as comparing every pair.
  std::unordered_map<std::string, std::size_t> first;
  for (std::size_t k = 0; k < list.lines.size(); ++k) {
    const auto [it, isNew] = first.emplace(list.lines[k], k);
    if (isNew) continue;
    list.quantities[it->second] += list.quantities[k];
    list.quantities[k] = 0;
  }
}

std::vector<std::string> ComponentList_Rewrite(const ComponentList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.lines.size(); ++i) {
    std::vector<std::string> fields = Text_Split(list.lines[i], "/");
    if (fields.size() > kQuantityField) fields[kQuantityField] = Text_FromInt(list.quantities[i]);
    std::string line;
    for (const std::string& field : fields) line += field + "/";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> ComponentList_Order(const std::vector<std::string>& lines) {
  std::vector<std::string> parts, others;
  for (const std::string& line : lines) {
    (ComponentList_FieldCount(line) == kPartFieldCount ? parts : others).push_back(line);
  }
  parts.insert(parts.end(), others.begin(), others.end());
  return parts;
}

std::vector<WorkbookRow> ComponentList_SheetRows(const std::vector<std::string>& orderedLines) {
  std::vector<WorkbookRow> rows;
  int id = 1;
  for (const std::string& line : orderedLines) {
    const std::vector<std::string> fields = Text_Split(line, "/");
    if (!Num_Greater(Text_ToDouble(Text_Field(fields, kQuantityField)), 0)) continue;
    const ColumnMapRow* map = ComponentList_MapRow(fields);
    if (map != nullptr) {
      const std::vector<std::string> costs = Text_Split(fields.back(), kCostListSeparator);
      WorkbookRow row{id, {}};
      for (std::size_t c = 0; c < kColumnCount; ++c) {
        if (map->columns[c].source == Source::None) continue;
        std::string value = ComponentList_Value(map->columns[c], fields, costs);
        // The name column stays text even when a group number reads as a number.
        const bool number = c != 0 && ComponentList_IsNumberText(value);
        row.cells.push_back({kColumnNames[c], std::move(value), number});
      }
      rows.push_back(std::move(row));
    }
    ++id;
  }
  return rows;
}

std::string ComponentList_Export(const std::string& templatePath, const std::string& workbookPath,
                                 const std::vector<std::string>& orderedLines, int& rowsWritten) {
  const std::vector<WorkbookRow> rows = ComponentList_SheetRows(orderedLines);
  rowsWritten = 0;
  const WorkbookFillResult result = Workbook_FillFirstSheet(templatePath, workbookPath, rows);
  switch (result.status) {
    case WorkbookFillStatus::Ok: rowsWritten = static_cast<int>(rows.size()); return {};
    case WorkbookFillStatus::TemplateNotCopied: return "无法复制模板文件：" + templatePath;
    case WorkbookFillStatus::Unreadable: return "数据库连接失败！";
    case WorkbookFillStatus::BadHeader:
    case WorkbookFillStatus::WriteFailed: return "导出数据失败！";
  }
  return "导出数据失败！";
}

void Export_ComponentList() {
  Objects_RecountLinkedParts();
  ComponentList list = ComponentList_Build(ComponentList_ReadRows());
  ComponentList_Merge(list);
  const std::vector<std::string> lines = ComponentList_Order(ComponentList_Rewrite(list));
  const std::string workbook = Sys_RunPath(kComponentListWorkbook);
  int written = 0;
  const std::string error = ComponentList_Export(Sys_RunPath(kComponentListTemplate), workbook, lines, written);
  if (!error.empty()) {
    Ui_MessageBox(error, "", UiIcon::Stop);
    return;
  }
  Ui_MessageBox("恭喜您，导出成功！", "", UiIcon::Information);
  Ui_OpenWithAssociatedProgram(workbook);
}
