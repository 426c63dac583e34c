// The handlers of the page 货架 on the panel's controls (through DocToolPanelWindow)
// and on the record set 记录集 of 物体库.
#include "racks/rack_page_commands.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

#include "common/text.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "racks/cad_products.h"
#include "racks/rack_loading.h"
#include "racks/rack_pages.h"

namespace {

// Answers the controls of the rack page. One group lists the racks placed in the layout and copies
// a stored rack back into the inputs; another turns the chosen drive, folder and file into the
// stored path that Rack_LoadRackData reads. Texts go through the tool panel by control name, while
// list widgets are looked up under RackPageWidget and may be absent. The handlers that use the
// object table move its shared current row and do not put it back.
QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
void setPanelText(std::string_view control, std::string_view text) {
  Doc_SetControlText(DocToolPanelWindow, control, text);
}

template <class W>
W* pageControl(const char* name) {
  // Gives null when the page is not built or has no child of that name and class, so callers test
  // the result.
  return RackPageWidget ? RackPageWidget->findChild<W*>(QString::fromUtf8(name)) : nullptr;
}

// The rack inputs that a chosen rack name fills, from the columns of its first row.
struct RowToBox {
  const char* column;
  const char* box;
  bool number;  // a single-precision column shown as its text
};
// Number columns are read as floats and formatted again, the others are copied as text. The column
// names must match the object table and the box names the panel.
constexpr RowToBox kRackRowBoxes[] = {
    {"物体长度", "编辑框_货架长度", true}, {"物体宽度", "编辑框_货架宽", true},
    {"物体高度", "编辑框_货架高度", true}, {"公用", "编辑框_立柱宽", true},
    {"货架名称", "编辑框_货架名称", false}, {"三维文件名", "编辑框_三维文件", false},
    {"绘图名称三维", "组合框_货架编号", false},
};

// The folder a folder-list text names on this file system.
QDir folderDir(std::string_view folder) { return QDir(qText(Sys_StoredPathToFile(folder))); }

}  // namespace

std::vector<std::string> Rack_PlacedRackNames() {
  std::vector<std::string> names;
  // Walks the whole table and leaves its current row at the end. Searching the names gathered so
  // far drops duplicates without disturbing the order.
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    std::string name = ObjectTable_GetText("货架名称");
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

void Rack_RefreshRackList() {
  auto* racks = pageControl<QComboBox>("组合框_所有货架");
  if (!racks) return;
  const std::vector<std::string> names = Rack_PlacedRackNames();
  racks->clear();
  for (const std::string& name : names) racks->addItem(qText(name));
  racks->setCurrentIndex(names.empty() ? -1 : 0);
}

std::string Rack_NameCriterion(std::string_view name) {
  std::string quoted;
  // A doubled quote stands for a literal one, so A'1 becomes 货架名称='A''1' and the name cannot end
  // the criterion early. Going byte by byte is sound in UTF-8, where a quote byte does not occur
  // inside a longer character.
  for (char c : name) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return "货架名称='" + quoted + "'";
}

void Rack_OnRackChosen() {
  // Starting from the first row keeps the result independent of where an earlier command left the
  // table.
  ObjectTable_First();
  if (!ObjectTable_Find(Rack_NameCriterion(panelText("组合框_所有货架")))) return;
  for (const RowToBox& r : kRackRowBoxes)
    setPanelText(r.box, r.number ? Text_FromFloat(ObjectTable_GetFloat(r.column)) : ObjectTable_GetText(r.column));
}

void Rack_OnRackNumberChosen() {
  if (RackTypeName.empty()) {
    Ui_MessageBox(kRackNoModelFileMessage);
    setPanelText("组合框_货架编号", "");
    return;
  }
  const std::string number = panelText("组合框_货架编号");
  // An emptied number box leaves the rack name as it is instead of cutting it down to the type
  // alone.
  if (number.empty()) return;
  setPanelText("编辑框_货架名称", RackTypeName + number);
}

void Rack_OnMainWeightChanged() {
  // "35.5" passes quietly, while "0" or a negative weight brings up the message.
  if (Text_ToFloat(panelText("编辑框_主架重量")) > kTolerance) return;
  Ui_MessageBox(kRackMainWeightMessage);
}

// The load reports nothing back, so the products are rebuilt even when the document was refused.
void Rack_SelectRack() {
  Rack_LoadRackData();
  Rack_BuildCadProducts();
}

void Rack_HideGoods() {
  ObjectTable_Open();
  // Selected ids that are no longer in the table are skipped. The table is opened before the loop
  // and updated once after it.
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) ObjectTable_SetField("货物", "是");
  ObjectTable_Update();
}

void Rack_OnDriveChanged() { setPanelText("目录框1", panelText("驱动器框_工作目录")); }

void Rack_OnFolderChanged() {
  const QDir dir = folderDir(panelText("目录框1"));
  auto* files = pageControl<QListWidget>("文件框1");
  if (!files) return;
  // Blocks the list's signals until the function returns, so that clearing and refilling do not
  // set off the file handler.
  const QSignalBlocker quiet(files);
  files->clear();
  // A folder that does not exist leaves the list empty. Subfolders are left out, and the files are
  // sorted by name.
  if (dir.exists()) files->addItems(dir.entryList(QDir::Files, QDir::Name));
}

// "D:/" and "a.HV" give "D:/a.HV", and "D:/racks" gives "D:/racks/a.HV". An empty folder returns
// the file name alone, without a leading separator.
std::string Rack_JoinFolderFile(std::string_view folder, std::string_view file) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + std::string(file);
}

void Rack_OnFileChosen() {
  const std::string file = panelText("文件框1");
  // Losing the selection keeps the path chosen before.
  if (file.empty()) return;
  setPanelText("编辑框_三维文件", Sys_FileToStoredPath(Rack_JoinFolderFile(panelText("目录框1"), file)));
}

void Rack_WriteTierGridTitles() {
  GridView* view = Doc_GridView(DocToolPanelWindow, kRackTierGridName);
  if (!view) return;
  Grid& grid = view->grid;
  // Four rows are the title row and three tiers. Only row 0 and column 0 are written, so tier
  // values already loaded stay.
  if (Grid_RowCount(grid) < 4) Grid_SetRowCount(grid, 4);
  if (Grid_ColumnCount(grid) < kRackTierGridColumns) Grid_SetColumnCount(grid, kRackTierGridColumns);
  for (int column = 0; column < kRackTierGridColumns; ++column) Grid_SetText(grid, 0, column, kRackTierGridTitles[column]);
  for (int tier = 1; tier <= 3; ++tier) Grid_SetText(grid, tier, 0, kRackTierRowTitles[tier - 1]);
  view->refresh();
}
