// The platform data file: saved from the pages, opened into them, refused whole when it
// is damaged or foreign, and written so that a failure keeps the old file.
#include <filesystem>

#include "common/text.h"
#include "template_fixture.h"

namespace {

// Cells come back in the order of kPlatformDataCells, which is also the order of the records in
// the file, so joining them with a leading "#" each gives the expected content.
std::vector<std::string> dataCells() {
  std::vector<std::string> cells;
  for (const PlatformDataCell& cell : kPlatformDataCells) cells.push_back(Settings_Read(cell.row, cell.column));
  return cells;
}

// A part record of the cell's field count: fields "1", "2", ... with the given text last.
std::string partRecord(std::size_t count, const std::string& last = "L") {
  // The loop stops one short of count to leave room for the last field: a count of 3 gives
  // "1/2/L", and a count of 1 gives just "L".
  std::vector<std::string> fields;
  for (std::size_t i = 1; i < count; ++i) fields.push_back(std::to_string(i));
  fields.push_back(last);
  return Text_Join(fields, "/");
}

class PlatformDataFileTest : public PlatformTemplateTest {
 protected:
  // The path is set before the call because Platform_SaveDataFile takes no argument and gets its
  // path from the dialog. An empty path plays a cancelled dialog.
  void saveTo(const std::string& path) {
    ui.ui.answerFile(path);
    Platform_SaveDataFile();
  }
  void openFrom(const std::string& path) {
    ui.ui.answerFile(path);
    Platform_OpenDataFile();
  }
  // Every cell of the file holds a full record, as a user's saved pages would.
  void fillCells() {
    // The last field is 图 with the row number, so a record of three fields in row 6 would be
    // "1/2/图6". The Chinese character makes the GBK conversion count in tests that save these
    // cells.
    for (const PlatformDataCell& cell : kPlatformDataCells)
      Settings_Write(cell.row, cell.column, partRecord(Template_PlatformFieldCount(cell.row, cell.column), "图" + std::to_string(cell.row)));
    // Saving runs the savers, which read the controls and not the cells, so the records have to be
    // loaded into the controls first.
    Template_LoadPlatformAll();
    // Tests count messages afterwards, so whatever loading reported must not be among them.
    clearMessages();
  }
  TempRunFolder run;
};

}  // namespace

TEST_F(PlatformDataFileTest, EverySaverRefusingOnEmptyCellsGivesFourteenHashes) {
  // 编辑框_护柱间距 has a catalogue default of 1500, so a fresh design would not leave it empty.
  for (const char* box : {"编辑框_平台总长", "编辑框_护柱间距"}) Platform_SetText(box, "");
  for (const PlatformPartPage& page : Platform_PartPages())
    Platform_SetText(std::string("编辑框_") + page.prefix + "截面宽", "");
  saveTo(run.file("empty.pt"));
  // A refused record still contributes its "#", so the file keeps its fourteen places even when
  // the cells hold nothing.
  EXPECT_EQ(Test_ReadFile(run.file("empty.pt")), "##############");
  EXPECT_EQ(messages().size(), 14u);
  // The file dialog is the first event, ahead of the savers' messages.
  EXPECT_EQ(ui.ui.events.front().title, kPlatformDataSaveTitle);
  EXPECT_EQ(ui.ui.events.front().text, kPlatformDataFilter);
}

TEST_F(PlatformDataFileTest, ANameWithoutExtensionGetsPt) {
  saveTo(run.file("plan"));
  EXPECT_TRUE(std::filesystem::exists(run.file("plan.pt")));
}

TEST_F(PlatformDataFileTest, ASavedFileHoldsTheFourteenRecordsAsGbk) {
  fillCells();
  Platform_SetText("编辑框_主梁截面宽", "");  // its saver refuses: the old record goes in
  // Read before saving, so the check after it can tell that the refusing saver left the cell as it
  // was.
  const std::string oldMainBeam = Settings_Read(6, 59);
  Platform_SetText("编辑框_立柱说明", "焊接后喷粉");
  saveTo(run.file("a.pt"));
  EXPECT_EQ(messages(), std::vector<std::string>{kTemplateIncompleteMessage});
  EXPECT_EQ(Settings_Read(6, 59), oldMainBeam);
  const std::string bytes = Test_ReadFile(run.file("a.pt"));
  std::string byHand;
  // The cells are read after the save because the savers write the controls into them first; that
  // is how the new 立柱说明 text gets into byHand.
  for (const std::string& cell : dataCells()) byHand += "#" + cell;
  EXPECT_NE(byHand.find("焊接后喷粉"), std::string::npos);
  // The GBK bytes of 焊接后喷粉 by hand: 焊 BA B8, 接 BD D3, 后 BA F3, 喷 C5 E7, 粉 B7 DB.
  EXPECT_NE(bytes.find("\xBA\xB8\xBD\xD3\xBA\xF3\xC5\xE7\xB7\xDB"), std::string::npos);
  EXPECT_EQ(bytes, Text_Utf8ToGbk(byHand));
  EXPECT_EQ(bytes.front(), '#');
  // Counting bytes works on GBK text because the second byte of a two-byte character is 0x40 or
  // higher and cannot be "#" (0x23).
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '#'), 14);
}

TEST_F(PlatformDataFileTest, SaveThenOpenGivesTheSameCellsAndInputs) {
  fillCells();
  Platform_SetText("编辑框_立柱说明", "备注一");
  Platform_SetChecked("选择框_标注上", true);
  Platform_SetChecked("选择框_移门", true);
  saveTo(run.file("b.pt"));
  // Taken after saving, since the save itself rewrites the cells from the controls.
  const std::vector<std::string> cells = dataCells();
  const auto inputs = snapshot();
  // This cell is not one of the file's cells, so opening must leave it alone, yet its 侧 and 700
  // must show in the controls afterwards.
  Settings_Write(4, 60, "侧/700/凸/3");

  // Another document: other cells, other inputs.
  for (const PlatformDataCell& cell : kPlatformDataCells) Settings_Write(cell.row, cell.column, "");
  Platform_ResetDesign();
  Platform_SetChecked("选择框_标注上", true);
  Platform_SetChecked("选择框_移门", true);
  // The state is noted just before opening because the file must not change this tick.
  const bool dimensionLower = Platform_Checked("选择框_标注下");
  openFrom(run.file("b.pt"));
  EXPECT_EQ(dataCells(), cells);
  EXPECT_EQ(Settings_Read(4, 60), "侧/700/凸/3");
  EXPECT_TRUE(Platform_Checked("单选框_侧"));  // from the document's connection, not the file
  EXPECT_EQ(Platform_Text("编辑框_护柱间距"), "700");
  EXPECT_EQ(Platform_Checked("选择框_标注下"), dimensionLower);
  EXPECT_EQ(Platform_Text("编辑框_立柱说明"), "备注一");
  EXPECT_TRUE(messages().empty()) << messages().front();
  for (const PlatformPartPage& page : Platform_PartPages())
    for (const char* field : {"截面宽", "料厚", "税率", "图号"}) {
      const std::string name = std::string("编辑框_") + page.prefix + field;
      // The snapshot follows the catalogue's order, so the control's offset from the start of the
      // catalogue is its index in inputs. The name must exist in the catalogue for the subtraction
      // to mean anything.
      const std::size_t at = static_cast<std::size_t>(Platform_FindControl(name) - Platform_Catalogue().data());
      if (std::string(field) == "图号" && std::string(page.prefix) == "护板") continue;  // no template keeps it
      EXPECT_EQ(Platform_Text(name), inputs[at].first) << name;
    }
}

TEST_F(PlatformDataFileTest, ADamagedOrForeignFileChangesNothing) {
  fillCells();
  std::string good;
  for (const std::string& cell : dataCells()) good += "#" + cell;
  std::string wide = good;
  // The search starts at 1 to skip the leading "#", so the slashes land at the end of the first
  // record. Twenty more separators turn its 25 fields into 45, while the record count stays at
  // fourteen.
  wide.insert(good.find('#', 1), std::string(20, '/'));  // the general record: 45 fields
  std::string ampersand = good;
  // Position 2 lies just after "#1", so the first record begins "#1&/2".
  ampersand.insert(2, "&");
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Each reason is a fragment the message must contain, which shows that the intended check
  // refused the file. The bad bytes, "&", zero byte and padding add no "#", so those files still
  // have fourteen records and do not fail on the count.
  const std::vector<Case> cases = {
      {"empty.pt", "", "#"},
      {"two.pt", "#a#b", "14"},
      {"fifteen.pt", Text_Utf8ToGbk(good + "#extra"), "14"},
      {"wide.pt", Text_Utf8ToGbk(wide), "字段"},
      {"gbk.pt", "#\xFF\xFF" + Text_Utf8ToGbk(good.substr(1)), "GBK"},
      {"big.pt", Text_Utf8ToGbk(good) + std::string(2 * 1024 * 1024, 'x'), "1MB"},
      {"amp.pt", Text_Utf8ToGbk(ampersand), "&"},
      {"nul.pt", Text_Utf8ToGbk(good).insert(2, 1, '\0'), "字节0"},
      {"missing.pt", "", "无法读出"},
  };
  const std::vector<std::string> cells = dataCells();
  const auto inputs = snapshot();
  for (const Case& c : cases) {
    // missing.pt is not written, so opening it has to fail at reading.
    if (std::string(c.name) != "missing.pt") Test_WriteFile(run.file(c.name), c.bytes);
    clearMessages();
    openFrom(run.file(c.name));
    // An ASSERT, because the next lines index messages()[0].
    ASSERT_EQ(messages().size(), 1u) << c.name;
    EXPECT_TRUE(messages()[0].starts_with(std::string(kPlatformDataInvalid) + c.name)) << messages()[0];
    EXPECT_NE(messages()[0].find(c.reason), std::string::npos) << messages()[0];
    // Cells and inputs are compared after each case and not restored between cases, so a file
    // applied in part before its refusal would show here.
    EXPECT_EQ(dataCells(), cells) << c.name;
    EXPECT_EQ(snapshot(), inputs) << c.name;
  }
  EXPECT_EQ(ui.ui.events.front().title, kPlatformDataOpenTitle);
}

TEST_F(PlatformDataFileTest, AFailedWriteKeepsTheOldFile) {
  // A folder already standing at the target path makes the write fail.
  std::filesystem::create_directory(run.file("folder.pt"));
  saveTo(run.file("folder.pt"));
  // The last message is taken because savers refusing empty inputs can report before the write is
  // tried.
  EXPECT_EQ(messages().back(), std::string(kPlatformDataWriteFailed) + run.file("folder.pt"));
  EXPECT_TRUE(std::filesystem::is_directory(run.file("folder.pt")));

  Test_WriteFile(run.file("kept.pt"), "old");
  Platform_SetText("编辑框_平台总长", "9000");
  Platform_SetText("编辑框_平台荷载", "\xF0\x9F\x98\x80");  // no GBK form
  clearMessages();
  saveTo(run.file("kept.pt"));
  // The message quotes the character that could not be converted, and the old content survives
  // because conversion fails before the file is replaced.
  EXPECT_NE(messages().back().find("\xF0\x9F\x98\x80"), std::string::npos) << messages().back();
  EXPECT_EQ(Test_ReadFile(run.file("kept.pt")), "old");
}

TEST_F(PlatformDataFileTest, ACancelledDialogDoesNothing) {
  Platform_SetText("编辑框_平台总长", "9000");
  const auto before = snapshot();
  saveTo("");
  // The typed length must not have reached its cell: savers that ran before the dialog was
  // answered would leave a record here.
  EXPECT_EQ(Settings_Read(1, 55), "");
  openFrom("");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(snapshot(), before);
}
