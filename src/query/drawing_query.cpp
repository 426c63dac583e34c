/*
 * Turns an on-screen pick in the CAD drawing into two grids: one row per block reference with its
 * position, and one row per block name with its count. Block definitions are read before the
 * picked entities, because an entity's comment is looked up by name among them. Kinds are
 * translated before the coordinate grid is filled, since the filter compares the translated word.
 * The product grid is then counted from the coordinate grid's cells, not from the entity records,
 * so it must come last. The records and definitions are globals that a new query replaces.
 */
#include "query/drawing_query.h"

#include <QPointer>
#include <QProgressBar>

#include <string_view>
#include <unordered_map>

#include "cad/cad.h"
#include "cadparts/block_comment.h"
#include "common/text.h"
#include "panel/panel.h"
#include "port/grid/grid.h"
#include "query/product_grids.h"
#include "racks/cad_products.h"
#include "shell/balloon.h"

std::vector<QueryEntityRecord> QueryEntityRecords;
std::vector<BlockDefinitionInfo> QueryBlockDefinitions;
std::string QuerySelectionSetName = kQuerySelectionSetNameDefault;

namespace {

struct KindWord {
  const char* objectName;
  const char* kind;
};
constexpr KindWord kKindWords[] = {
    {"AcDbBlockReference", kQueryBlockReferenceKind},
    {"AcDb3dPolyline", "三维多段线"},
};

QProgressBar* progressBar() {
  static QPointer<QProgressBar> bar;
  // Looked up again when the window has been rebuilt, because QPointer drops to null with the old
  // widget.
  if (!bar && PanelControls.window)
    bar = PanelControls.window->findChild<QProgressBar*>(QString::fromUtf8(kQueryProgressBar));
  return bar;
}

// The first definition of each name: where its comment is found.
std::unordered_map<std::string, std::size_t> definitionIndex() {
  std::unordered_map<std::string, std::size_t> index;
  index.reserve(QueryBlockDefinitions.size());
  // emplace leaves an existing entry alone, so a repeated name keeps its first position. The
  // positions hold until QueryBlockDefinitions is changed, so an index has to be built after the
  // definitions are read.
  for (std::size_t i = 0; i < QueryBlockDefinitions.size(); ++i) index.emplace(QueryBlockDefinitions[i].name, i);
  return index;
}

const std::string& commentOf(const std::unordered_map<std::string, std::size_t>& index, const std::string& name) {
  // Static so that a reference can be returned for an unknown name. For a known name the reference
  // points into QueryBlockDefinitions and lasts as long as that entry.
  static const std::string none;
  auto found = index.find(name);
  return found == index.end() ? none : QueryBlockDefinitions[found->second].comment;
}

// Step 6: every block definition of the active drawing, in collection order.
void readBlockDefinitions() {
  const cadapp::Blocks blocks = CadActiveDocument.Blocks();
  QueryBlockDefinitions.clear();
  // Cad_CountCollection has no parameter; the collection to count is handed over through this
  // global.
  CadCurrentCollection = blocks;
  const int count = Cad_CountCollection();
  Query_ShowProgress(true);
  Query_SetProgressMaximum(count);
  // A negative count would turn into a huge size here, hence the clamp.
  QueryBlockDefinitions.reserve(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i) {
    const cadapp::Block block = blocks.Item(i);
    QueryBlockDefinitions.push_back({block.Name(), block.Comments()});
    Query_SetProgress(i + 1);
  }
}

// Step 7: the picked entities, in the order of the set.
void readPickedEntities(const cadapp::SelectionSet& set, int n) {
  const auto index = definitionIndex();
  Query_SetProgressMaximum(n);
  QueryEntityRecords.reserve(n > 0 ? n : 0);
  for (int i = 1; i <= n; ++i) {
    Query_SetProgress(i);
    CadItemCollection = set;
    // The item arrives in the global CadItem. The loop runs from 1 for the progress bar, while
    // items are numbered from 0.
    Cad_GetCollectionItem(i - 1, "");
    const auto* entity = std::get_if<cadapp::Entity>(&CadItem);
    QueryEntityRecord record;
    // An item that is not an entity still adds a record, so the list keeps one record per picked
    // item.
    if (entity) {
      record.name = entity->Name();
      record.kind = entity->ObjectName();
      const cadapp::PointArray point = entity->InsertionPoint();
      // With fewer than three coordinates the record keeps its default position.
      if (point.size() >= 3) {
        record.x = point[0];
        record.y = point[1];
        record.z = point[2];
      }
      record.rotation = entity->Rotation();
    }
    record.comment = commentOf(index, record.name);
    QueryEntityRecords.push_back(std::move(record));
  }
}

// Step 8.
void translateKinds() {
  Query_SetProgressMaximum(static_cast<int>(QueryEntityRecords.size()));
  int done = 0;
  for (QueryEntityRecord& record : QueryEntityRecords) {
    record.kind = Query_TranslateKind(record.kind);
    Query_SetProgress(++done);
  }
}

void setCell(Grid& g, int row, int column, std::string_view text) { Grid_SetText(g, row, column, text); }

}  // namespace

void Query_ShowProgress(bool shown) {
  if (QProgressBar* bar = progressBar()) bar->setVisible(shown);
}
// A negative maximum becomes 0. Qt shows a bar with the range 0 to 0 as a busy indicator.
void Query_SetProgressMaximum(int maximum) {
  if (QProgressBar* bar = progressBar()) bar->setRange(0, maximum > 0 ? maximum : 0);
}
void Query_SetProgress(int value) {
  if (QProgressBar* bar = progressBar()) bar->setValue(value);
}

// An object name without an entry in kKindWords comes back unchanged, so such entities keep their
// CAD class name as kind.
std::string Query_TranslateKind(const std::string& objectName) {
  for (const KindWord& k : kKindWords)
    if (objectName == k.objectName) return k.kind;
  return objectName;
}

void Query_OnQueryClick() {
  if (CadApp_PickRunning()) return;  // the query before this one still waits for its pick
  Query_ReadSelectedBlocks();
  Query_CountAccessories();
}

void Query_ReadSelectedBlocks() {
  Cad_Connect();
  QueryEntityRecords.clear();
  CadSelectionSets = CadActiveDocument.SelectionSets();
  Cad_CreateSelectionSet(QuerySelectionSetName);
  // A local handle to the set that Cad_CreateSelectionSet left in the global; the pick, the
  // reading and the deletion below all use it.
  cadapp::SelectionSet set = CadSelectionSet;
  set.SelectOnScreen();
  CadCurrentCollection = set;
  // Counted before the definitions are read, because readBlockDefinitions puts the blocks into
  // CadCurrentCollection.
  const int n = Cad_CountCollection();
  readBlockDefinitions();
  readPickedEntities(set, n);
  translateKinds();
  Query_FillCoordinateGrid();
  // The set can go now, since the entities' data has been copied into QueryEntityRecords.
  set.Delete();
  Cad_DeleteSelectionSet(QuerySelectionSetName);
  Query_AggregateProducts();
  Query_ShowProgress(false);
  Balloon_Show(kQueryDoneTip);
}

void Query_FillCoordinateGrid() {
  // These pointers stay valid because QueryEntityRecords is not resized in this function.
  std::vector<const QueryEntityRecord*> references;
  for (const QueryEntityRecord& record : QueryEntityRecords)
    if (record.kind == kQueryBlockReferenceKind) references.push_back(&record);
  GridView* view = Query_Grid(kQueryCoordinateGrid);
  if (!view) return;
  Grid& g = view->grid;
  const int rows = static_cast<int>(references.size());
  // Shrinking to the heading row before growing again drops the rows of the previous query.
  Grid_SetRowCount(g, 1);
  Grid_ClearCells(g);
  Grid_SetRowCount(g, rows + 1);
  Query_SetupCoordinateGrid();
  Query_SetProgressMaximum(rows);
  for (int r = 1; r <= rows; ++r) {
    const QueryEntityRecord& e = *references[r - 1];
    setCell(g, r, 0, Text_FromInt(r));
    setCell(g, r, 1, e.name);
    setCell(g, r, 2, Text_FromDouble(e.x));
    setCell(g, r, 3, Text_FromDouble(e.y));
    setCell(g, r, 4, Text_FromDouble(e.z));
    // The record holds radians and the grid degrees, which is what the import expects: a quarter
    // turn of about 1.5708 shows as 90.
    setCell(g, r, 5, Text_FromDouble(r2(e.rotation * 180 / kQueryPi)));
    setCell(g, r, 6, e.comment);
    Query_SetProgress(r);
  }
  view->refresh();
}

void Query_AggregateProducts() {
  GridView* products = Query_Grid(kQueryProductGrid);
  GridView* coordinates = Query_Grid(kQueryCoordinateGrid);
  if (!products || !coordinates) return;
  Grid& out = products->grid;
  const Grid& in = coordinates->grid;
  Grid_SetRowCount(out, 1);
  Query_SetProgressMaximum(40);
  Query_SetProgress(10);
  // The name column is found by its heading in row 0. If 名称 is absent no names are collected, and
  // the product grid keeps just its heading row.
  int nameColumn = -1;
  for (int c = 0; c < Grid_ColumnCount(in) && nameColumn < 0; ++c)
    if (Grid_Text(in, 0, c) == "名称") nameColumn = c;
  Query_SetProgress(20);
  std::vector<std::string> names;                   // products in order of first appearance
  std::unordered_map<std::string, long long> counts;  // references per name
  if (nameColumn >= 0)
    for (int r = 1; r < Grid_RowCount(in); ++r) {
      const std::string& name = Grid_Text(in, r, nameColumn);
      // The old count is compared, so a name is listed at its first appearance: A, B, A gives the
      // names A, B with counts 2 and 1.
      if (counts[name]++ == 0) names.push_back(name);
    }
  Query_SetProgress(30);
  Grid_SetRowCount(out, static_cast<int>(names.size()) + 1);
  if (!names.empty()) {
    RackCadProducts.clear();
    Query_SetProgress(40);
    const auto index = definitionIndex();
    std::unordered_map<std::string, std::size_t> firstRecord;  // product name -> its first record
    for (std::size_t k = 1; k <= names.size(); ++k) {
      const std::string& name = names[k - 1];
      const std::string& comment = commentOf(index, name);
      if (BlockComment_Fields(comment, ",").size() >= 2) {
        RackCadProduct record;
        record.name = BlockComment_Field(comment, ",", 1);
        record.schemeNumber = comment;
        // The size before push_back is the position of the new record. An index is stored and not
        // a pointer, because push_back may move the vector's contents.
        firstRecord.emplace(record.name, RackCadProducts.size());
        RackCadProducts.push_back(std::move(record));
      }
      // Searched by the grid's block name, while the records are filed under the name inside the
      // comment. When the two differ and no product up to this one carries the block name, the
      // last column stays empty.
      auto shown = firstRecord.find(name);
      const int row = static_cast<int>(k);
      setCell(out, row, 0, Text_FromInt(row));
      setCell(out, row, 1, name);
      setCell(out, row, 2, Text_FromInt(counts[name]));
      setCell(out, row, 3, shown == firstRecord.end() ? std::string() : RackCadProducts[shown->second].schemeNumber);
    }
  }
  products->refresh();
}
