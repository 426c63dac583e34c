/*
 * Checks the settings table as one grid of text cells, 234 to a row, seen through three forms: the
 * Settings functions, the stored text with "&" after each cell, and the memory block that plug-ins
 * reach by address. Cells go in through a replace, are read or changed singly, and come out
 * through Settings_Join, which gives either the stored text or an error. The table is shared by
 * the whole process, so each test first loads the cells it needs.
 */
#include <gtest/gtest.h>

#include "common/text.h"
#include "document/settings_table.h"
#include "shell/plugin_bridge.h"

namespace {

// Cells of a table of rows x 234 with a text of its own in every cell, a few empty and
// a few with the list separators that cells do hold.
std::vector<std::string> sampleCells(std::size_t count) {
  // The test for 97 comes first, so cell 0 is empty, and so is cell 1261, which 13 divides too.
  // Cell 13 reads "货架/13v1.5Δ2,真".
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 97 == 0)
      cells.emplace_back("");
    else if (i % 13 == 0)
      cells.push_back("货架/" + Text_FromInt(static_cast<long long>(i)) + "v1.5Δ2,真");
    else
      cells.push_back(Text_FromInt(static_cast<long long>(i)));
  }
  return cells;
}

// The separator follows the last cell too, so n cells give n separators.
std::string storedForm(const std::vector<std::string>& cells) {
  std::string s;
  for (const auto& c : cells) s += c + "&";
  return s;
}

}  // namespace

TEST(SettingsTable, StoredFormLoadsWholeRowsAndDropsTheRest) {
  // 139 whole rows are 32526 cells; the five extra ones do not fill another row.
  const std::size_t full = 234 * 139;
  std::vector<std::string> cells = sampleCells(full + 5);
  std::string withFinal = storedForm(cells);
  // The same cells without the closing separator must load alike, with the last cell still
  // counted.
  std::string withoutFinal = withFinal.substr(0, withFinal.size() - 1);

  for (const std::string& form : {withFinal, withoutFinal}) {
    Settings_ReplaceFromStoredForm(form);
    ASSERT_EQ(Settings_RowCount(), 139);
    EXPECT_EQ(Settings_Read(0, 1), "1");
    // Row 138, column 233 is index 138 * 234 + 233 = 32525, the last cell of a whole row.
    EXPECT_EQ(Settings_Read(138, 233), cells[full - 1]);
    // Saving keeps every loaded cell byte for byte; the five extra cells are gone.
    SettingsJoinResult joined = Settings_Join();
    ASSERT_TRUE(joined.error.empty()) << joined.error;
    EXPECT_EQ(joined.storedForm, storedForm(std::vector<std::string>(cells.begin(), cells.begin() + full)));
  }
}

TEST(SettingsTable, SaveAndReadBackKeepsEveryCell) {
  std::vector<std::string> cells = sampleCells(234 * 140);
  // The trailing space and the lone tab would be lost if saving or loading trimmed cells.
  cells[5] = "中文 带空格 ";
  cells[6] = "\t";
  Settings_Replace(cells);
  std::string saved = Settings_Join().storedForm;
  // Emptied so that the cells read back can only come from the saved text.
  Settings_Clear();
  EXPECT_EQ(Settings_RowCount(), 0);
  Settings_ReplaceFromStoredForm(saved);
  ASSERT_EQ(Settings_RowCount(), 140);
  for (int r = 0; r < 140; ++r)
    for (int c = 0; c < 234; ++c) ASSERT_EQ(Settings_Read(r, c), cells[r * 234 + c]) << r << "," << c;
}

TEST(SettingsTable, FewerThanOneRowOfCellsGivesNoRow) {
  // One cell short of a row.
  Settings_Replace(sampleCells(233));
  EXPECT_EQ(Settings_RowCount(), 0);
  EXPECT_EQ(Settings_Join().storedForm, "");
}

TEST(SettingsTable, NumbersAndTruthTexts) {
  Settings_Replace(std::vector<std::string>(234 * 139));
  struct Case { const char* text; bool isTrue; double number; };
  // Only the exact text 真 is true, so a space on either side makes it false. A number is read from
  // the start of the text after leading spaces: " 3mm" gives 3, and a text that starts with no
  // number gives 0.
  const Case cases[] = {
      {"真", true, 0}, {"假", false, 0}, {" 真", false, 0}, {"真 ", false, 0},
      {"", false, 0}, {"abc", false, 0}, {"12.5", false, 12.5}, {" 3mm", false, 3},
  };
  for (const Case& c : cases) {
    Settings_Write(8, 7, c.text);
    EXPECT_EQ(Settings_IsTrue(8, 7), c.isTrue) << c.text;
    EXPECT_EQ(Settings_ReadNumber(8, 7), c.number) << c.text;
  }
  Settings_WriteNumber(6, 15, 9.92);
  EXPECT_EQ(Settings_Read(6, 15), "9.92");
  Settings_WriteBool(2, 15, false);
  EXPECT_EQ(Settings_Read(2, 15), "假");
}

TEST(SettingsTable, UserTextWithASeparatorIsRefusedNamingIt) {
  Settings_Replace(std::vector<std::string>(234 * 139));
  Settings_Write(60, 52, "旧名称");
  for (const char* separator : {"&", "§"}) {
    // An empty result means the text was stored. A refused text leaves the old name in the cell,
    // and the message quotes the separator found.
    std::string error = Settings_WriteUserText(60, 52, std::string("横梁") + separator + "A");
    EXPECT_NE(error.find(std::string("“") + separator + "”"), std::string::npos) << error;
    EXPECT_EQ(Settings_Read(60, 52), "旧名称");
  }
  EXPECT_EQ(Settings_WriteUserText(60, 52, "横梁/A,Δ"), "");
  EXPECT_EQ(Settings_Read(60, 52), "横梁/A,Δ");
}

TEST(SettingsTable, SaveRefusesACellThatWouldBreakTheStoredForm) {
  Settings_Replace(std::vector<std::string>(234 * 139));
  // Writing through the block skips the separator check of Settings_WriteUserText, so the join has
  // to catch it. The message counts rows and columns from 0, and no partial text is returned.
  SettingsBlock_Write(SettingsTable, 7, 3, "a&b");  // as a plug-in could write it
  SettingsJoinResult joined = Settings_Join();
  EXPECT_TRUE(joined.storedForm.empty());
  EXPECT_NE(joined.error.find("第7行第3列"), std::string::npos) << joined.error;
}

TEST(SettingsTable, SharedInMemoryFormIsTheTableItself) {
  Settings_Replace(sampleCells(234 * 139));
  ASSERT_NE(SettingsTableAddress, 0);
  SettingsTableBlock* block = SettingsBlock_FromAddressText(Plugin_AddressText().c_str());
  ASSERT_EQ(block, SettingsTable);
  EXPECT_EQ(block->dimensionCount, 2);
  EXPECT_EQ(block->rows, 139);
  EXPECT_EQ(block->columns, 234);
  EXPECT_EQ(SettingsBlock_Slots(block)[0], nullptr);  // an empty cell is a null slot
  EXPECT_STREQ(SettingsBlock_Read(block, 1, 0), Settings_Read(1, 0).c_str());

  // A write on either side is seen at once on the other, with no step to copy it across.
  Settings_Write(5, 51, "主机参数");
  EXPECT_STREQ(SettingsBlock_Read(block, 5, 51), "主机参数");
  ASSERT_TRUE(SettingsBlock_Write(block, 30, 184, "22"));
  EXPECT_EQ(Settings_Read(30, 184), "22");
  // Row 139 and column 234 are one past the end. The block functions answer with false or an empty
  // text there, whereas Settings_Read and Settings_Write end the process.
  EXPECT_FALSE(SettingsBlock_Write(block, 139, 0, "x"));
  EXPECT_STREQ(SettingsBlock_Read(block, 0, 234), "");

  // The address stays the one of the module variable when the table is replaced.
  std::intptr_t address = SettingsTableAddress;
  Settings_Replace(sampleCells(234 * 150));
  EXPECT_EQ(SettingsTableAddress, address);
  // The same address now leads to the new block with 150 rows, so a plug-in has to look up the
  // block again after a replace.
  EXPECT_EQ(SettingsBlock_FromAddressText(Plugin_AddressText().c_str())->rows, 150);
}

TEST(SettingsTableDeathTest, CellOutsideTheTableIsAFault) {
  Settings_Replace(std::vector<std::string>(234 * 139));
  // Any exit status is accepted; the tests only require that the process ends. EXPECT_EXIT runs
  // each statement in a child process, so the test program itself goes on.
  auto anyExit = [](int) { return true; };
  EXPECT_EXIT(Settings_Read(139, 0), anyExit, "");
  EXPECT_EXIT(Settings_Write(0, -1, "x"), anyExit, "");
}
