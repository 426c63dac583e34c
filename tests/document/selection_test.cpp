// The selection lists rebuilt from 选中 and 锁定, and clearing the selection.
#include "support/object_table_fixture.h"

namespace {

using Selection = ObjectStoreFixture;

// Leaves the row pending: there is no Update here, so the last row added is still unsaved when a
// test calls Selection_Rebuild.
void addRow(bool selected, bool locked) {
  ObjectTable_AddRow();
  ObjectTable_SetField("选中", selected);
  ObjectTable_SetField("锁定", locked);
}

TEST_F(Selection, RebuildSortsSelectedRowsByLockAndIsRepeatable) {
  Selection_Rebuild();  // empty table
  EXPECT_TRUE(SelectionIds.empty());
  EXPECT_TRUE(SelectionLockedIds.empty());
  // Each pair is selected, locked. Rows 1 and 4 are selected and free, row 3 is both, and row 5 is
  // locked but not selected, so it belongs in neither list.
  const bool rows[][2] = {{true, false}, {false, false}, {true, true}, {true, false}, {false, true}};
  for (const auto& r : rows) addRow(r[0], r[1]);
  Selection_Rebuild();
  // The second call would double the IDs if the lists were not emptied first.
  Selection_Rebuild();
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{1, 4}));
  EXPECT_EQ(SelectionLockedIds, (std::vector<std::int64_t>{3}));
  // Under a filter only the rows shown count.
  ObjectTable_Filter("ID='4'");
  Selection_Rebuild();
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{4}));
  EXPECT_TRUE(SelectionLockedIds.empty());
}

TEST_F(Selection, ClearDeselectsEveryRowAndReturnsToTheSelectTool) {
  // Row 2 is not selected and row 3 is selected and locked; rows 1 and 4 are selected and free.
  for (int i = 0; i < 4; ++i) addRow(i != 1, i == 2);
  Selection_Rebuild();
  int toolSelected = 0, hoverCleared = 0;
  DocHooks.selectTool = [&] { ++toolSelected; };
  DocHooks.clearBoardHover = [&] { ++hoverCleared; };
  Selection_Clear();
  EXPECT_TRUE(SelectionIds.empty());
  EXPECT_EQ(SelectionLockedIds.size(), 1u);  // emptied by the next rebuild
  EXPECT_EQ(toolSelected, 1);
  EXPECT_EQ(hoverCleared, 1);
  ObjectTable_Open();
  // The locked row 3 is deselected as well: a lock does not protect this flag.
  for (; !ObjectTable_AtEnd(); ObjectTable_Next()) EXPECT_FALSE(ObjectTable_GetBool("选中"));
  Selection_Rebuild();
  EXPECT_TRUE(SelectionLockedIds.empty());
}

}  // namespace
