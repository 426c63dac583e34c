// The pages 牛腿, 背拉竖 and 材料 on the real tool panel: their buttons, colour pickers,
// list and grids reach the corbel levels, the back-tie segments and the catalogue.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTest>

#include "page_fixture.h"

namespace {

// Drives the corbel, back-tie and material pages through real widgets and checks what they change
// in grids, labels and settings cells. A test writes its inputs first, into the tier grid, the
// panel's boxes or the settings table, then presses a control by its name and reads the result
// back. Answers to dialogs are scripted before the action that opens them, because the dialog runs
// inside that click or selection. The helpers read a label's colour and type into a grid cell.
struct AsrsPageDesignTwo : AsrsPageFixture {
  // The label's background as a Windows colour value.
  int background(const char* label) {
    const QColor c = find<QLabel>(label)->palette().color(QPalette::Window);
    // Red sits in the lowest byte and blue in the third, so pure red gives 255 and compares
    // directly with the page's colour constants.
    return c.red() + 256 * c.green() + 65536 * c.blue();
  }
  // A cell typed over in its grid's editor, committed with Enter.
  void typeIntoCell(GridView* view, int row, int column, const char* text) {
    Grid_SetCurrentCell(view->grid, row, column);
    view->editCurrentCell(QString(), true);
    auto* editor = view->findChild<QLineEdit*>();
    // A failed ASSERT leaves only this helper; the calling test goes on with the cell unchanged.
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QString::fromUtf8(text));
    QTest::keyClick(editor, Qt::Key_Return);
  }
};

TEST_F(AsrsPageDesignTwo, TheCorbelButtonsGenerateMoveAndColourTheCounter) {
  // Pitch 75, upright top 6000; welded style A = 300, B = 100, Hc = 80, E = 20, Hr = 60.
  setTier(1, {{21, "75"}});
  Panel_SetControlText("编辑框_立柱顶标高", "6000");
  // Each cell is a slash-separated list read by position from 0, so the leading zeros only hold
  // places: B = 100 stands at position 2 of cell (35, 211).
  Settings_Write(35, 215, "0/300/");
  Settings_Write(35, 211, "0/0/100/");
  Settings_Write(34, 211, "0/80/");
  Settings_Write(34, 215, "0/20/");
  Settings_Write(33, 211, "0/60/");
  click("单选框_牛腿式单深");
  click("按钮_生成牛腿层高");
  // A reference to the live grid, so the row counts checked after inserting and deleting need no
  // second lookup.
  const Grid& corbels = grid(kAsrsCorbelGridName)->grid;
  ASSERT_EQ(Grid_RowCount(corbels), 6);
  EXPECT_EQ(Grid_Text(corbels, 5, 2), "300");
  EXPECT_EQ(Grid_Text(corbels, 2, 2), "5700");
  EXPECT_EQ(background(kAsrsCorbelCounterLabel), kAsrsLightGrey);
  // The move buttons act on the current row, so one must be chosen first. The counter is red at 2
  // and grey again once two steps down bring it back to 0.
  Grid_SetCurrentCell(grid(kAsrsCorbelGridName)->grid, 4, 1);
  click("超级按钮_牛腿上调");
  click("超级按钮_牛腿上调");
  EXPECT_EQ(Panel_ControlText(kAsrsCorbelCounterLabel), "2");
  EXPECT_EQ(background(kAsrsCorbelCounterLabel), kAsrsRed);
  click("超级按钮_牛腿下调");
  click("超级按钮_牛腿下调");
  EXPECT_EQ(Panel_ControlText(kAsrsCorbelCounterLabel), "0");
  EXPECT_EQ(background(kAsrsCorbelCounterLabel), kAsrsLightGrey);
  // 插入行 and 删除行 on the current level row.
  click("超级按钮_插入行");
  EXPECT_EQ(Grid_RowCount(corbels), 7);
  click("超级按钮_删除行");
  EXPECT_EQ(Grid_RowCount(corbels), 6);
  expectMessages({});
}

TEST_F(AsrsPageDesignTwo, TheBackTieButtonsLayOutTheSegmentsAndShowTheWarning) {
  setTier(1, {{1, "2600"}, {5, "100"}});
  Panel_SetControlText("编辑框_顶部标高", "6100");
  Grid_SetRowCount(grid(kAsrsBracingGridName)->grid, 3);
  click("按钮_背拉竖向计算");
  const Grid& segments = grid(kAsrsBackTieGridName)->grid;
  ASSERT_EQ(Grid_RowCount(segments), 5);
  EXPECT_EQ(Grid_Text(segments, 0, 1), "2250");
  EXPECT_EQ(Grid_Text(segments, 1, 2), "3850");
  auto* warning = find<QLabel>(kAsrsBackTieWarningLabel);
  // Visibility is asked relative to the tab page, since a label on a tab that is not in front
  // never counts as visible on screen.
  QWidget* page = designTabs()->widget(AsrsPageBackTiesUp);
  EXPECT_FALSE(warning->isVisibleTo(page));
  Grid_SetCurrentCell(grid(kAsrsBackTieGridName)->grid, 1, 1);
  // Before the press 3850 + 2250 gives 6100, exactly the top elevation set above. One step of 75
  // lifts the top segment to 6175, past that limit, so the warning appears; the step down removes
  // it.
  click("超级按钮_上调");
  EXPECT_EQ(Grid_Text(segments, 1, 1), "1800");
  EXPECT_EQ(Grid_Text(segments, 0, 2), "6175");
  EXPECT_TRUE(warning->isVisibleTo(page));
  EXPECT_EQ(warning->text().toStdString(), kAsrsBackTieTooTallMessage);
  EXPECT_EQ(Panel_ControlText(kAsrsBackTieCounterLabel), "1");
  click("超级按钮_下调");
  EXPECT_FALSE(warning->isVisibleTo(page));
  expectMessages({});
}

// List row 0 stands for settings row 1. Selecting it spreads the slash-separated lists over the
// grids, field k in grid row k, and saving joins them again, so only field 3 may differ
// afterwards.
TEST_F(AsrsPageDesignTwo, AnItemLoadedEditedAndSavedChangesTheSettingsCells) {
  std::string labels, values;
  for (int k = 0; k < 12; ++k) {
    labels += "项" + std::to_string(k) + "/";
    values += std::to_string(k) + "/";
  }
  for (int column : {210, 212}) Settings_Write(1, column, labels);
  for (int column : {211, 213}) Settings_Write(1, column, values);
  Settings_Write(1, 214, "a/b/c/d/e/f/");
  Settings_Write(1, 215, "1/2/3/4/5/6/");
  answerOk();
  find<QListWidget>(kAsrsCatalogueList)->setCurrentRow(0);
  expectMessages({"2"});
  GridView* geometry = grid(kAsrsGeometryGridName);
  EXPECT_EQ(Grid_Text(geometry->grid, 3, 0), "项3");
  typeIntoCell(geometry, 3, 1, "45.5");
  // Declining the file name must not stop the save: the settings cells are still expected to be
  // written.
  scripted.ui.answerFile("");  // the layout's file name asked for and not given
  click("按钮_立库保存");
  EXPECT_EQ(Settings_Read(1, kAsrsNameColumn), "吊梁");
  EXPECT_EQ(Settings_Read(1, kAsrsGeometryColumn), "0/1/2/45.5/4/5/6/7/8/9/10/11/");
  EXPECT_EQ(Settings_Read(1, kAsrsSupplementLabelColumn), "a/b/c/d/e/f/");
}

TEST_F(AsrsPageDesignTwo, TheMaterialTypeCellOffersItsFourEntries) {
  GridView* supplement = grid(kAsrsSupplementGridName);
  Grid_SetText(supplement->grid, 2, 0, kAsrsMaterialTypeLabel);
  supplement->refresh();
  // A real mouse click, not a call that sets the current cell, so that the page's own handler runs
  // and picks the cell type from the label in column 0.
  QTest::mouseClick(supplement->viewport(), Qt::LeftButton, Qt::NoModifier, supplement->cellRect(2, 1).center());
  ASSERT_EQ(Grid_CurrentRow(supplement->grid), 2);
  EXPECT_EQ(Grid_EffectiveCellType(supplement->grid, 2, 1), GridCellType::DropDown);
  supplement->editCurrentCell();
  auto* box = supplement->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  std::vector<std::string> entries;
  for (int i = 0; i < box->count(); ++i) entries.push_back(box->itemText(i).toStdString());
  EXPECT_EQ(entries, (std::vector<std::string>{"矩形", "C型", "圆形", "L型"}));
  // Closes the open editor without committing a choice before the next row is clicked.
  supplement->cancelEdit();
  // Another row is a plain text cell.
  QTest::mouseClick(supplement->viewport(), Qt::LeftButton, Qt::NoModifier, supplement->cellRect(3, 1).center());
  EXPECT_EQ(Grid_EffectiveCellType(supplement->grid, 3, 1), GridCellType::Text);
}

TEST_F(AsrsPageDesignTwo, TheColourPickersWriteTheGoodsFractionsAndTheComponentColour) {
  // The pickers divide each byte by 255: 255 becomes 1, 51 becomes 0.2 and 0 stays 0.
  scripted.ui.answerColor(255 + 51 * 256);  // red 255, green 51, blue 0
  click("颜色选择器_货物颜色");
  EXPECT_EQ(Panel_ControlText("标签_R"), "1");
  EXPECT_EQ(Panel_ControlText("标签_G"), "0.2");
  EXPECT_EQ(Panel_ControlText("标签_B"), "0");
  scripted.ui.answerColor(0x123456);
  click("颜色选择器_立库组件颜色");
  // The component colour is kept whole, as decimal text: 0x123456 is stored as 1193046.
  EXPECT_EQ(Grid_Text(grid(kAsrsPricingGridName)->grid, 9, 1), std::to_string(0x123456));
}

TEST_F(AsrsPageDesignTwo, CalculateAllWithCorbelRackingGeneratesTheLevels) {
  setTier(1, {{1, "2600"}, {2, "1000"}, {3, "6000"}, {5, "100"}, {11, "100"}, {21, "75"}});
  Panel_SetControlText("编辑框_顶部标高", "6100");
  Panel_SetControlText("编辑框_立柱顶标高", "6000");
  Settings_Write(35, 215, "0/300/");
  Settings_Write(35, 211, "0/0/100/");
  click("单选框_牛腿式双深");
  // Replaces the handler for unscripted dialogs, so notices from the single steps do not disturb
  // the run.
  scripted.ui.onUnexpected = [](const std::string&) {};  // the steps' notices, whatever they are
  click("按钮_全部计算");
  // The last row holds the lowest level, whose height is the 300 given in cell (35, 215).
  EXPECT_EQ(Grid_Text(grid(kAsrsCorbelGridName)->grid, Grid_RowCount(grid(kAsrsCorbelGridName)->grid) - 1, 2), "300");
  EXPECT_FALSE(Grid_Text(grid(kAsrsBackTieGridName)->grid, 1, 2).empty());
}

}  // namespace
