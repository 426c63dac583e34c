// The commands on the selected objects: elevation, nudges, copy, offset, group,
// drawing number and delete, on a real object table with scripted input boxes.
#include <gtest/gtest.h>

#include "common/text.h"
#include "document/object_store_fixture.h"

namespace {

// Both redraw hooks feed the one counter, so refreshes is the sum of board and scene redraws.
// panelBoxes keeps the last text written to each tool panel control, by control name; an empty map
// means the panel was not written to.
struct ObjectCommands : ObjectStoreFixture {
  ScriptedUiScope scripted;
  UiScripted& ui = scripted.ui;
  int refreshes = 0;
  std::map<std::string, std::string> panelBoxes;

  void SetUp() override {
    ObjectStoreFixture::SetUp();
    DocHooks.refreshBoard = [this] { ++refreshes; };
    DocHooks.refreshScene = [this] { ++refreshes; };
    DocToolPanelWindow = {};
    DocToolPanelWindow.isLoaded = [] { return true; };
    DocToolPanelWindow.setControlText = [this](std::string_view c, std::string_view t) {
      panelBoxes[std::string(c)] = std::string(t);
    };
  }
  void TearDown() override {
    // The panel callback captures this fixture, so it is dropped before the fixture goes away.
    DocToolPanelWindow = {};
    ObjectStoreFixture::TearDown();
  }
  // Three rows at x = 0, 1000, 2000 and z = 0, 500, 0; the first two selected, the
  // third selected and locked.
  void threeRows() {
    // The rows get the IDs 1, 2 and 3. Update saves the last pending row before the rebuild reads
    // the flags; the locked row 3 is kept out of SelectionIds, so the commands must leave it
    // alone. A failed ASSERT here ends only this helper, not the calling test.
    const double z[3] = {0, 500, 0};
    for (int i = 0; i < 3; ++i) {
      add("柱子");
      ObjectTable_SetField("物体坐标X", 1000.0 * i);
      ObjectTable_SetField("物体坐标Z", z[i]);
      ObjectTable_SetField("选中", true);
      ObjectTable_SetField("锁定", i == 2);
      ObjectTable_SetField("图号", "old");
    }
    ObjectTable_Update();
    Selection_Rebuild();
    ASSERT_EQ(SelectionIds, (std::vector<std::int64_t>{1, 2}));
  }
  // Makes the row current as a side effect, so a later ObjectTable_Get call in the test reads this
  // same row.
  double column(std::int64_t id, const char* name) {
    EXPECT_TRUE(ObjectTable_FindId(id));
    return ObjectTable_GetDouble(name);
  }
};

TEST_F(ObjectCommands, ElevationIsPresetFromTheFirstRowAndCancelChangesNothing) {
  threeRows();
  // The false marks the box as cancelled, so the typed 1200 must be ignored.
  ui.answerInput("1200", false);
  Objects_SetElevation();
  EXPECT_EQ(column(2, "物体坐标Z"), 500);
  ui.answerInput("1200");
  Objects_SetElevation();
  // The preset is the elevation of row 1, which is 0, and not the 500 of row 2.
  EXPECT_EQ(ui.events.back().preset, "0");
  EXPECT_EQ(ui.events.back().title, kObjectsInputTitle);
  EXPECT_EQ(column(1, "物体坐标Z"), 1200);
  EXPECT_EQ(column(2, "物体坐标Z"), 1200);
  EXPECT_EQ(column(3, "物体坐标Z"), 0) << "locked";
  EXPECT_EQ(panelBoxes["编辑框_层次"], "1200");
  // One redraw over both calls, so the cancelled one caused none.
  EXPECT_EQ(refreshes, 1);
}

// A text that is not a number within the limits is refused with the message; no
// row, box or board changes.
TEST_F(ObjectCommands, ElevationRefusesATextThatIsNotANumber) {
  threeRows();
  // Letters, a decimal comma, an exponent, a number beyond the limit and an empty text.
  for (const char* typed : {"abc", "12,5", "1e3", "2000000000", ""}) {
    SCOPED_TRACE(typed);
    // Without this, messages() would still hold the refusals of the earlier texts.
    ui.events.clear();
    ui.answerInput(typed);
    ui.answerMessage(UiAnswer::Ok);
    Objects_SetElevation();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kTextBadNumberMessage});
    EXPECT_EQ(column(1, "物体坐标Z"), 0);
    EXPECT_EQ(column(2, "物体坐标Z"), 500);
    EXPECT_TRUE(panelBoxes.empty());
    EXPECT_EQ(refreshes, 0);
  }
  // Spaces around a number are accepted, and so are a sign and a decimal point.
  ui.answerInput(" -12.5 ");
  Objects_SetElevation();
  EXPECT_EQ(column(1, "物体坐标Z"), -12.5);
  EXPECT_EQ(column(2, "物体坐标Z"), -12.5);
}

TEST_F(ObjectCommands, NudgesAddTheDeltaAndShowTheLastRow) {
  threeRows();
  Objects_MoveX(100);
  EXPECT_EQ(column(1, "物体坐标X"), 100);
  EXPECT_EQ(column(2, "物体坐标X"), 1100);
  EXPECT_EQ(column(3, "物体坐标X"), 2000);
  // The box shows the last selected row: 1000 + 100 for row 2.
  EXPECT_EQ(panelBoxes["编辑框_坐标X"], "1100");
  Objects_MoveY(-100);
  EXPECT_EQ(column(2, "物体坐标Y"), -100);
  SelectionIds.clear();
  // One answer for each of the six calls below, as each one reports the empty selection. The
  // vertical nudge and the elevation command share a message, which is why it is expected twice.
  for (int i = 0; i < 6; ++i) ui.answerMessage(UiAnswer::Ok);
  Objects_MoveZ(-100);
  Objects_MoveX(100);
  Objects_SetGroup();
  Objects_SetDrawingNumber();
  Objects_SetElevation();
  Objects_DeleteSelected();
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{kObjectsNoElevationSelection, kObjectsNoPositionSelection,
                                                     kObjectsNoGroupSelection, kObjectsNoDrawingNumberSelection,
                                                     kObjectsNoElevationSelection, kObjectsNothingSelected}));
  EXPECT_EQ(ObjectTable_RowCount(), 3u);
}

TEST_F(ObjectCommands, CopyLeavesCopiesInPlaceAndMovesTheSelection) {
  threeRows();
  // The originals, rows 1 and 2, move by 500 to 500 and 1500 and stay selected. The new rows 4 and
  // 5 take over the old places 0 and 1000.
  Objects_CopySelected(500, 0);
  ObjectTable_Open();
  EXPECT_EQ(ObjectTable_RowCount(), 5u);
  EXPECT_EQ(column(1, "物体坐标X"), 500);
  EXPECT_EQ(column(2, "物体坐标X"), 1500);
  EXPECT_EQ(column(4, "物体坐标X"), 0);
  EXPECT_EQ(column(5, "物体坐标X"), 1000);
  // Reads row 5, which the column call above made current.
  EXPECT_FALSE(ObjectTable_GetBool("选中")) << "copies are not selected";
  Selection_Rebuild();
  EXPECT_EQ(SelectionIds, (std::vector<std::int64_t>{1, 2}));
  expectIdsAscending();
}

TEST_F(ObjectCommands, OffsetMovesTheCurrentRow) {
  threeRows();
  // The offset applies to the current row and not to the selection, so the row has to be found
  // first. 10.5 is exact as a float, which allows the comparison with 1010.5.
  ASSERT_TRUE(ObjectTable_FindId(2));
  Objects_OffsetCurrent(10.5f, -20);
  EXPECT_EQ(column(2, "物体坐标X"), 1010.5);
  EXPECT_EQ(column(2, "物体坐标Y"), -20);
}

TEST_F(ObjectCommands, GroupAndDrawingNumberAreStoredAsTyped) {
  threeRows();
  // The comma is part of the text and must not split it into two numbers.
  ui.answerInput("T-1,T-2");
  Objects_SetDrawingNumber();
  // The group box is cancelled, so 群组 stays empty, while its preset can still be checked.
  ui.answerInput("", false);
  Objects_SetGroup();
  ObjectTable_FindId(1);
  EXPECT_EQ(ObjectTable_GetText("图号"), "T-1,T-2");
  EXPECT_EQ(ObjectTable_GetText("群组"), "");
  ObjectTable_FindId(3);
  EXPECT_EQ(ObjectTable_GetText("图号"), "old");
  EXPECT_EQ(ui.events[0].preset, "新图号名称");
  EXPECT_EQ(ui.events[1].preset, "新群组名称");
}

// Rows 1 and 2 go. The locked row 3 stays and keeps its ID.
TEST_F(ObjectCommands, DeleteRemovesTheUnlockedSelection) {
  threeRows();
  Objects_DeleteSelected();
  ObjectTable_Open();
  ASSERT_EQ(ObjectTable_RowCount(), 1u);
  EXPECT_EQ(ObjectTable_CurrentId(), 3);
}

}  // namespace
