// CAD 导入: the pre-pass over stacked rails and the dispatch of the coordinate grid's
// rows to the object creators, inside one undo step.
#include "query/block_import.h"

#include <QPointer>
#include <QProgressBar>

#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "common/text.h"
#include "document/object_table.h"
#include "editor/move_copy.h"
#include "panel/panel.h"
#include "panel/tool_panel.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"
#include "query/product_grids.h"
#include "shell/balloon.h"

namespace {

// ---- Columns of 高级表格1 --------------------------------------------------------------------------
enum ImportColumn { ColNumber = 0, ColName = 1, ColX = 2, ColY = 3, ColZ = 4, ColRotation = 5, ColComment = 6 };

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// ---- The progress bar 进度条_导入 --------------------------------------------------------------------
QProgressBar* progressBar() {
  // QPointer turns null when the widget is destroyed, so a rebuilt panel window gets a fresh
  // lookup. While there is no window or no such child the result is null, and the helpers below
  // then do nothing.
  static QPointer<QProgressBar> bar;
  if (!bar && PanelControls.window)
    bar = PanelControls.window->findChild<QProgressBar*>(QString::fromUtf8(kImportProgressBar));
  return bar;
}
void showProgress(bool shown) {
  if (QProgressBar* bar = progressBar()) bar->setVisible(shown);
}
void advanceProgress() {
  if (QProgressBar* bar = progressBar()) bar->setValue(bar->value() + 1);
}

// ---- The pre-pass -------------------------------------------------------------------------------------
// Guardrail and rod blocks stack; a row of both words is one row of one group.
bool isStackingRow(const std::string& name, const std::string& comment) {
  // The "#" requirement matches that of the 护栏 and 连接杆 dispatch rows: without it the comment has
  // no model record to rewrite.
  return (contains(name, "护栏") || contains(name, "连接杆")) && contains(comment, "#");
}

// These positions count from 1 in the "/"-separated model record, so the code subtracts 1 when it
// indexes.
constexpr std::size_t kElevationValue = 7;
constexpr std::size_t kRailHeightValue = 24;
constexpr std::size_t kRailCountValue = 25;

// ---- The dispatch table ------------------------------------------------------------------------------
struct DispatchTest {
  std::string_view nameWord;     // empty: no name word
  std::string_view commentWord;  // empty: no comment word
  bool needsHash;
  ImportCreator creator;
  bool writesResult;  // "真"/"假" into 序号
};
// Order decides when several rows would pass. A comment with "长方体" and "#" stops at the 横梁 row
// even if the name holds 楼梯, because the stairs row stands further down.
const DispatchTest kDispatchTests[] = {
    {"主架", "", false, Import_AddMainFrame, false},
    {"副架", "", false, Import_AddSubFrame, false},
    {"扣板", "脚垫", true, Import_AddLengthComponent, false},
    {"角钢", "踢脚板", true, Import_AddLengthComponent, false},
    {"护栏", "", true, Import_AddLengthComponent, false},
    {"连接杆", "", true, Import_AddLengthComponent, false},
    {"圆柱体", "", true, Import_AddCylinder, false},
    {"立柱", "", true, Import_AddUpright, true},
    {"横梁", "长方体", true, Import_AddLengthComponent, false},
    {"封板", "封网", true, Import_AddUpright, false},
    {"移门", "", true, Import_AddDoorOrShelf, false},
    {"层板", "", true, Import_AddDoorOrShelf, false},
    {"楼梯", "", true, Import_AddStairs, false},
    {"柱抓", "", true, Import_AddClawOrGuardFoot, false},
    {"防撞护脚", "", true, Import_AddClawOrGuardFoot, false},
    {"底板", "", true, Import_AddBasePlate, false},
    {"顶板", "", true, Import_AddTopPlate, false},
    {"主梁", "", true, Import_AddPlatformBeam, true},
    {"次梁", "", true, Import_AddPlatformBeam, false},
    {"水平支撑", "", true, Import_AddPlatformBeam, false},
    {"柱间支撑", "", true, Import_AddColumnBracing, false},
    {"护柱", "", true, Import_AddPlatformBeam, false},
    {"墙体", "", true, Import_AddBuildingPart, false},
    {"柱子", "", true, Import_AddBuildingPart, false},
    {"地板", "", true, Import_AddBuildingPart, false},
};

bool passes(const DispatchTest& t, const std::string& name, const std::string& comment) {
  // One matching word is enough, in the name or in the comment. The empty() checks are needed
  // because find("") succeeds in any text, so an unused word would otherwise match each row.
  const bool word = (!t.nameWord.empty() && contains(name, t.nameWord)) ||
                    (!t.commentWord.empty() && contains(comment, t.commentWord));
  return word && (!t.needsHash || contains(comment, "#"));
}
// The first passing test: a row is one object.
const DispatchTest* dispatchTestOf(const std::string& name, const std::string& comment) {
  for (const DispatchTest& t : kDispatchTests)
    if (passes(t, name, comment)) return &t;
  return nullptr;
}

// The store refused a write: the import's undo step is taken back.
void takeBack() {
  // Reached when a creator returns false for a complete comment. The caller returns straight
  // afterwards, so no later row is tried and the closing balloon is not shown.
  ObjectTable_RollbackTransaction();
  ObjectTable_Open();
  showProgress(false);
  Ui_MessageBox(kImportWriteFailedMessage);
}

}  // namespace

// With skipped = 2 the tip reads "写入完毕!（2行未写入）"; zero or less gives the plain text.
std::string Import_DoneTip(int skipped) {
  if (skipped <= 0) return kImportDoneTip;
  return std::string(kImportDoneTip) + "（" + Text_FromInt(skipped) + "行未写入）";
}

// Rank k lifts the rail by k/rails of the height. Elevation 100, height 1200 and 3 rails give
// floor(100 + 2 * 1200 / 3) = 900 for rank 2, and 1300, the full height, for rank 3.
std::string Import_SpreadRail(const std::string& comment, int rank) {
  std::vector<std::string> fields = Text_Split(comment, "#");
  std::vector<std::string> values = Text_Split(Text_Field(fields, 1), "/");
  // The rail count is the highest position read, so this one check also covers the elevation and
  // height, and it means that fields[1] exists for the write below.
  if (values.size() < kRailCountValue) return comment;
  const double rails = Text_ToDouble(values[kRailCountValue - 1]);
  // Written as !(rails >= 1) so that NaN is refused too; it also keeps zero out of the division.
  if (!(rails >= 1) || rails != std::floor(rails)) return comment;
  const float elevation = Text_ToFloat(values[kElevationValue - 1]);
  const float height = Text_ToFloat(values[kRailHeightValue - 1]);
  const double spread = std::floor(elevation + rank * height / static_cast<float>(rails));
  // Converting a non-finite or out-of-range double to long long is undefined; 9e18 lies just below
  // the type's limit of about 9.22e18.
  if (!std::isfinite(spread) || std::fabs(spread) > 9e18) return comment;
  values[kElevationValue - 1] = Text_FromInt(static_cast<long long>(spread));
  std::string record;
  // The separator follows the last value as well, and the "#" join below does the same.
  for (const std::string& v : values) record += v + "/";
  fields[1] = record;
  std::string joined;
  for (const std::string& f : fields) joined += f + "#";
  return joined;
}

std::vector<std::string> Import_SpreadStackedRails() {
  std::vector<std::string> comments;
  GridView* view = Query_Grid(kQueryCoordinateGrid);
  if (!view) return comments;
  const Grid& g = view->grid;
  const int rows = Grid_RowCount(g);
  // Pass 1, keys: name, X, Y and comment as four texts.
  using Key = std::tuple<std::string, std::string, std::string, std::string>;
  // Coordinates are compared as text, so "100" and "100.0" are different points. The full comment
  // is part of the key, and Z is not.
  std::map<Key, int> groupSizes;
  // Rank 0 marks a row that does not stack; the size is clamped because a grid with no data rows
  // would give a negative count.
  std::vector<int> ranks(rows > 1 ? rows - 1 : 0, 0);
  for (int r = 1; r < rows; ++r) {
    advanceProgress();
    comments.push_back(Grid_Text(g, r, ColComment));
  }
  // Pass 2, groups: each stacking row's rank among its group in grid order.
  for (int r = 1; r < rows; ++r) {
    advanceProgress();
    const std::string& name = Grid_Text(g, r, ColName);
    if (!isStackingRow(name, comments[r - 1])) continue;
    // A new key starts at 0, so the first row of a group gets rank 1, the next 2, and so on down
    // the grid.
    ranks[r - 1] = ++groupSizes[{name, Grid_Text(g, r, ColX), Grid_Text(g, r, ColY), comments[r - 1]}];
  }
  // Pass 3, heights.
  for (int r = 1; r < rows; ++r) {
    advanceProgress();
    // A row alone in its group has rank 1 and is rewritten too.
    if (ranks[r - 1] > 0) comments[r - 1] = Import_SpreadRail(comments[r - 1], ranks[r - 1]);
  }
  return comments;
}

void Import_OnImportClick() {
  GridView* view = Query_Grid(kQueryCoordinateGrid);
  if (!view) return;
  Grid& g = view->grid;
  const int rows = Grid_RowCount(g);
  showProgress(true);
  if (QProgressBar* bar = progressBar()) {
    // The pre-pass advances the bar three times per data row and the dispatch loop once: 11 grid
    // rows make 40 steps.
    bar->setRange(0, rows > 1 ? 4 * (rows - 1) : 0);
    bar->setValue(0);
  }
  Editor_BeginUndoStep();
  const std::vector<std::string> comments = Import_SpreadStackedRails();
  int skipped = 0;
  for (int r = 1; r < rows; ++r) {
    // Taken from the pre-pass and not from the grid, whose cell still shows the old elevation.
    const std::string& comment = comments[r - 1];
    const std::string& name = Grid_Text(g, r, ColName);
    advanceProgress();
    const DispatchTest* test = dispatchTestOf(name, comment);
    // An unrecognised row is passed over without counting as skipped.
    if (!test) continue;
    bool appended = false;
    // Checked before the creator runs, because a creator returns false both for a short comment
    // and for a refused write. A short comment costs one row; a refusal cancels the whole import.
    if (!Import_CommentIsComplete(test->creator, comment)) {
      ++skipped;
    } else {
      const ImportCreatorArgs args{comment, Text_ToFloat(Grid_Text(g, r, ColX)), Text_ToFloat(Grid_Text(g, r, ColY)),
                                   Text_ToFloat(Grid_Text(g, r, ColZ)), Text_ToFloat(Grid_Text(g, r, ColRotation))};
      appended = test->creator(args);
      if (!appended) return takeBack();
    }
    // An upright or main beam skipped for a short comment gets "假" here, since appended is still
    // false.
    if (test->writesResult) Grid_SetText(g, r, ColNumber, Text_FromBool(appended));
  }
  view->refresh();
  showProgress(false);
  Balloon_Show(Import_DoneTip(skipped));
}
