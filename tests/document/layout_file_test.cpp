// The layout document: save and read back, refused documents, failed saves, the
// template, and the question about unsaved changes.
#include <filesystem>

#include "layout_fixture.h"
#include "port/cipher/cipher.h"

namespace {

// Tells which cells opening a document may set anew, so that the comparison after a read skips
// them. The index runs row by row: 2 * kSettingsColumns + 45 is row 2, column 45.
bool rewrittenCell(std::size_t index) {
  const int row = static_cast<int>(index / kSettingsColumns), column = static_cast<int>(index % kSettingsColumns);
  return (column == 41 && row >= 2 && row <= 5) || (row == 5 && column == 51) || (row == 2 && column == 45) ||
         (row == 14 && column == 7);
}

// Gives the sheet text of a grid of three rows and two columns with the text in its last cell,
// enough to recognise the sheet later.
std::string hardwareSheet(const char* text) {
  Grid grid;
  Grid_SetRowCount(grid, 3);
  Grid_SetColumnCount(grid, 2);
  Grid_SetText(grid, 2, 1, text);
  return Grid_SheetText(grid);
}

}  // namespace

using LayoutFile = LayoutFixture;

// Fills a layout, saves it, replaces it with the template, and opens the file again. The template
// in between matters: without it, leftovers in memory could pass for values read from the
// document.
TEST_F(LayoutFile, SaveAndReadBackRestoreTheWholeLayout) {
  // Cells of every sort, rows of objects, three page grids and the live hardware grid.
  Settings_Write(20, 100, "中文 text/1v2");
  // Rows count from zero, so row 138 is the 139th, the last one a document must have.
  Settings_Write(138, 233, "last");
  Settings_Write(3, 13, "12.5");
  for (int i = 0; i < 3; ++i) {
    // The texts and row heights differ from grid to grid, so grids stored in the wrong order would
    // not compare equal.
    Grid_SetText(DocPageGrids[i]->grid, 1, 0, "表" + Text_FromInt(i));
    Grid_SetRowHeight(DocPageGrids[i]->grid, 2, 40 + i);
  }
  addRow("墙体", 1500);
  addRow("楼板", -20.25);
  ASSERT_TRUE(ObjectTable_BeginTransaction());  // an open undo step is saved committed
  // The id is kept to look the row up after reopening, because its transaction is still open when
  // the save begins.
  std::int64_t pending = addRow("柱子", 7);
  const std::string live = hardwareSheet("五金");
  DocPlatformWindow.isLoaded = [] { return true; };
  // With the platform window loaded, the save takes the hardware grid from this callback, which
  // has to write the sheet to the given path and report success.
  DocPlatformWindow.saveHardwareGrid = [&](const std::string& path) { return Sys_WriteFileAtomic(path, live); };

  saveAs(run.file("a.vrl"));
  EXPECT_EQ(ui().balloons().back(), "保存成功");
  EXPECT_EQ(DocCurrentPath, run.file("a.vrl"));
  EXPECT_EQ(title(), run.file("a.vrl"));
  EXPECT_TRUE(ObjectTable_IsOpen());  // reopened after the compaction
  for (const char* f : {"1.egd", "2.egd", "3.egd", "4.egd"}) EXPECT_FALSE(Sys_FileExists(run.file(f))) << f;
  // The snapshots are taken while the saved layout is still open, since Doc_New replaces the
  // cells, the rows and the grids.
  const std::vector<std::string> saved = cells();
  const std::string rows = rowsText();
  Grid grids[3] = {DocPageGrids[0]->grid, DocPageGrids[1]->grid, DocPageGrids[2]->grid};

  DocPlatformWindow = {};
  Doc_New();  // the template again: nothing of the layout above
  EXPECT_EQ(title(), "Vorlan");
  EXPECT_EQ(Settings_Read(20, 100), "");
  EXPECT_EQ(ObjectTable_RowCount(), 0u);

  // The host parameters change between save and open, so that cell (5,51) can show whether it
  // holds those of the running host or the ones stored in the document.
  Shell_StoreText(HostParameterText, Layout_HostParameters("Other"));
  HostParameterList = Text_Split(HostParameterText, "|");
  open(run.file("a.vrl"));
  EXPECT_EQ(DocCurrentPath, run.file("a.vrl"));
  EXPECT_EQ(DocDatabasePath, run.file("a.vrldb"));
  const std::vector<std::string> read = cells();
  ASSERT_EQ(read.size(), saved.size());
  for (std::size_t i = 0; i < read.size(); ++i)
    if (!rewrittenCell(i)) EXPECT_EQ(read[i], saved[i]) << "cell " << i / kSettingsColumns << "," << i % kSettingsColumns;
  EXPECT_EQ(Settings_Read(5, 51), Layout_HostParameters("Other"));
  EXPECT_EQ(Settings_Read(2, 45), "Brennick");
  EXPECT_EQ(rowsText(), rows);
  EXPECT_TRUE(ObjectTable_FindId(pending));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DocPageGrids[i]->grid, grids[i]) << i;
  // The hardware sheet arrives in two places, in memory and as 7.egd. The other sheet files
  // checked here are gone after the open.
  EXPECT_EQ(DocHardwareSheet, live);
  EXPECT_EQ(Test_ReadFile(run.file("7.egd")), live);
  for (const char* f : {"4.egd", "5.egd", "6.egd"}) EXPECT_FALSE(Sys_FileExists(run.file(f))) << f;

  // Without the platform window the document's own hardware grid is saved again,
  // not the template sheet of 模板.
  saveAs(run.file("b.vrl"));
  LayoutContent b;
  // Reads the file without opening it as the current layout, so the check sees what was stored and
  // not what is in memory.
  ASSERT_EQ(Doc_ReadLayoutFile(run.file("b.vrl"), b), "");
  EXPECT_EQ(b.hardwareSheet, live);
  EXPECT_NE(b.hardwareSheet, Test_ReadFile(run.file("模板/4.egd")));
}

// Each damaged document goes through the ordinary open command. It must be refused before the
// settings, the paths, the table or a file on disk is touched.
TEST_F(LayoutFile, UnreadableDocumentsAreRefusedAndChangeNothing) {
  addRow("墙体", 1);
  saveAs(run.file("good.vrl"));
  LayoutContent good;
  ASSERT_EQ(Doc_ReadLayoutFile(run.file("good.vrl"), good), "");
  const std::string goodBytes = Test_ReadFile(run.file("good.vrl"));
  const std::string plain = Doc_JoinLayout(good);

  LayoutContent fewCells = good;
  fewCells.settings = std::string(233, '&');
  // Tables short of the 139 rows that the module reads: five rows (no cell (5,51)) and
  // 138 rows with one cell of the 139th missing.
  LayoutContent fiveRows = good, fewRows = good;
  fiveRows.settings.clear();
  // The separator ends a cell, so this many repeats make five complete rows and no partial one.
  for (int i = 0; i < 5 * kSettingsColumns; ++i) fiveRows.settings += "x&";
  fewRows.settings.clear();
  for (int i = 0; i < 139 * kSettingsColumns - 1; ++i) fewRows.settings += "x&";
  // Cutting at the last § drops the sixth piece and leaves the five before it intact.
  const std::string fivePieces = plain.substr(0, plain.rfind("§"));
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"wrong pass phrase", Cipher_EncryptData(plain, "another-pass").text},
      {"truncated", goodBytes.substr(0, goodBytes.size() / 2)},
      {"five pieces", Cipher_EncryptData(fivePieces, DocumentPassword).text},
      {"233 cells", Cipher_EncryptData(Doc_JoinLayout(fewCells), DocumentPassword).text},
      {"five rows", Cipher_EncryptData(Doc_JoinLayout(fiveRows), DocumentPassword).text},
      {"138 rows", Cipher_EncryptData(Doc_JoinLayout(fewRows), DocumentPassword).text},
      {"not base64", Cipher_EncryptData(good.settings + "§!!§§§§", DocumentPassword).text},
      {"empty file", ""},
  };
  // This text marks the open layout. Marking it as saved afterwards keeps the question about
  // changes away, so the refusal is the one message that each case expects.
  Settings_Write(30, 30, "open layout");
  Doc_MarkSaved();
  const std::string databasePath = DocDatabasePath;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = run.file("bad.vrl");
    Test_WriteFile(path, c.bytes);
    const std::size_t messages = ui().messages().size();
    const std::string rows = rowsText();
    // The answers are queued in the order in which they are used: first the file dialog, then the
    // message that refuses the document.
    ui().answerFile(path);
    ui().answerMessage(UiAnswer::Ok);
    Doc_Open();
    ASSERT_EQ(ui().messages().size(), messages + 1);
    EXPECT_NE(ui().messages().back().find("无法读入文档"), std::string::npos);
    EXPECT_EQ(Settings_Read(30, 30), "open layout");
    EXPECT_EQ(DocCurrentPath, run.file("good.vrl"));
    EXPECT_EQ(DocDatabasePath, databasePath);
    EXPECT_TRUE(ObjectTable_IsOpen());
    EXPECT_EQ(rowsText(), rows);
    EXPECT_EQ(Test_ReadFile(path), c.bytes);  // no file deleted
    // The extracted database would be named bad.vrldb. Its absence shows that the document was
    // refused before extraction.
    EXPECT_FALSE(Sys_FileExists(path + "db"));
    EXPECT_TRUE(Sys_FileExists(databasePath));
  }
}

// Covers a failure before the document is written and one while it is written. The added row makes
// the layout differ from the stored one, so an overwritten document would show.
TEST_F(LayoutFile, AFailedSaveIsReportedAndLeavesTheOldDocument) {
  saveAs(run.file("a.vrl"));
  const std::string before = Test_ReadFile(run.file("a.vrl"));
  addRow("墙体", 5);

  // The hardware grid cannot be written: nothing is written.
  DocPlatformWindow.isLoaded = [] { return true; };
  DocPlatformWindow.saveHardwareGrid = [](const std::string&) { return false; };
  ui().answerMessage(UiAnswer::Ok);
  EXPECT_FALSE(Doc_SaveLayout());
  EXPECT_NE(ui().messages().back().find("无法写出五金表格文件"), std::string::npos);
  EXPECT_EQ(Test_ReadFile(run.file("a.vrl")), before);
  DocPlatformWindow = {};

  // The document's path is a folder: the write fails, the folder stays, no temporary file.
  std::filesystem::create_directory(run.file("folder.vrl"));
  // The count is taken before the attempt, because the first save of this test has already shown
  // its success balloon.
  const std::size_t balloons = ui().balloons().size();
  ui().answerFile(run.file("folder.vrl"));
  ui().answerMessage(UiAnswer::Ok);
  Doc_SaveAs();
  EXPECT_NE(ui().messages().back().find("无法写入文件"), std::string::npos);
  EXPECT_EQ(ui().balloons().size(), balloons);  // no "保存成功"
  EXPECT_TRUE(std::filesystem::is_directory(run.file("folder.vrl")));
  for (const auto& entry : std::filesystem::directory_iterator(run.path))
    EXPECT_EQ(entry.path().filename().string().find(kSysTempMark), std::string::npos) << entry.path();
  EXPECT_TRUE(ObjectTable_IsOpen());
  EXPECT_TRUE(Doc_IsModified());  // the failed save did not count as saved
}

TEST_F(LayoutFile, SaveWithACancelledDialogWritesNothing) {
  // An empty file name stands for a cancelled dialog. The save then returns false, and the path
  // and title stay as they were.
  ui().answerFile("");
  EXPECT_FALSE(Doc_SaveLayout());
  EXPECT_EQ(DocCurrentPath, "");
  EXPECT_EQ(title(), "Vorlan");
  for (const auto& entry : std::filesystem::directory_iterator(run.path))
    EXPECT_TRUE(entry.path().extension() != ".vrl" || entry.path().filename() == "Vorlan.vrl") << entry.path();
}

TEST_F(LayoutFile, SaveAsTemplateOnlyInThePlanView) {
  const std::string templateBytes = Test_ReadFile(Doc_TemplatePath());
  int mode = 0;
  // The hook captures mode by reference, so the assignment further down switches the view without
  // a new hook.
  DocHooks.viewMode = [&] { return mode; };
  Settings_Write(40, 40, "样板");
  ui().answerMessage(UiAnswer::Ok);
  Doc_SaveAsTemplate();
  EXPECT_EQ(ui().messages().back(), "请切换到前视图，再存为样板。");
  EXPECT_EQ(Test_ReadFile(Doc_TemplatePath()), templateBytes);
  EXPECT_EQ(DocCurrentPath, "");

  mode = 1;
  Doc_SaveAsTemplate();
  EXPECT_NE(Test_ReadFile(Doc_TemplatePath()), templateBytes);
  // The title shows the template's path but the current path stays empty. A later save therefore
  // asks for a name and does not write over the template.
  EXPECT_EQ(DocCurrentPath, "");
  EXPECT_EQ(title(), Doc_TemplatePath());
  LayoutContent saved;
  ASSERT_EQ(Doc_ReadLayoutFile(Doc_TemplatePath(), saved), "");
  EXPECT_NE(saved.settings.find("样板"), std::string::npos);

  // The next 保存 asks for a name.
  const std::size_t events = ui().events.size();
  ui().answerFile("");
  Doc_SaveLayout();
  ASSERT_GT(ui().events.size(), events);
  // The count taken before the save is the index of the first event after it, which must be the
  // save dialog.
  EXPECT_EQ(ui().events[events].kind, "save");
  EXPECT_EQ(ui().events[events].text, "Vorlan(*.vrl)|*.vrl");
}

TEST_F(LayoutFile, ChangedLayoutsAskBeforeTheyAreDropped) {
  EXPECT_FALSE(Doc_IsModified());
  Settings_Write(3, 13, "99");  // the camera alone is not a change of the layout
  EXPECT_FALSE(Doc_IsModified());
  addRow("墙体", 1);
  EXPECT_TRUE(Doc_IsModified());

  // The answers are tried in turn: Cancel keeps the layout for both a new document and closing, No
  // drops it, and Yes saves it first.
  ui().answerMessage(UiAnswer::Cancel);
  Doc_New();
  EXPECT_EQ(ui().messages().back(), kDocSaveChangesQuestion);
  EXPECT_EQ(ObjectTable_RowCount(), 1u);

  ui().answerMessage(UiAnswer::Cancel);
  EXPECT_FALSE(Doc_OnMainWindowClose());
  EXPECT_TRUE(ObjectTable_IsOpen());

  ui().answerMessage(UiAnswer::No);
  Doc_New();
  EXPECT_EQ(ObjectTable_RowCount(), 0u);
  EXPECT_FALSE(Doc_IsModified());

  // Yes saves first; closing then deletes the extracted database and unloads the windows.
  Grid_SetText(DocPageGrids[1]->grid, 0, 0, "备注");
  EXPECT_TRUE(Doc_IsModified());
  bool unloaded = false;
  DocStairsWindow.isLoaded = [] { return true; };
  DocStairsWindow.unload = [&] { unloaded = true; };
  ui().answerMessage(UiAnswer::Yes);
  // The new layout has no path yet, so answering Yes leads on to the file dialog, which needs its
  // own answer.
  ui().answerFile(run.file("closed.vrl"));
  EXPECT_TRUE(Doc_OnMainWindowClose());
  EXPECT_TRUE(Sys_FileExists(run.file("closed.vrl")));
  // Neither the working database of the saved document nor that of the template may remain after
  // closing.
  EXPECT_FALSE(Sys_FileExists(run.file("closed.vrldb")));
  EXPECT_FALSE(Sys_FileExists(run.file("Vorlan.vrldb")));
  EXPECT_TRUE(unloaded);
}

// The compaction of a save keeps every row: the table in memory is not read again,
// and the record set stands open at its first row.
TEST_F(LayoutFile, SaveKeepsTheTableInMemory) {
  addRow("墙体", 1);
  addRow("楼板", 2);
  // The address is compared after the save to tell a table that was kept from one that was
  // replaced.
  const DbTable* before = 记录集.table.get();
  const std::string rows = rowsText();
  saveAs(run.file("kept.vrl"));
  EXPECT_EQ(ui().balloons().back(), "保存成功");
  ASSERT_TRUE(ObjectTable_IsOpen());
  EXPECT_EQ(记录集.table.get(), before);
  // The value 1 belongs to the first row added, so the cursor stands there and not on the second
  // row.
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 1);
  EXPECT_EQ(rowsText(), rows);
  // Opening the document reads its stored rows, which checks the saved file as well as the table
  // kept in memory.
  open(run.file("kept.vrl"));
  EXPECT_EQ(rowsText(), rows);
}

// The question about changes looks at every row, whatever the shared record set
// shows, and leaves its filter and cursor; a change taken back is no change.
TEST_F(LayoutFile, TheChangeCheckLeavesTheRecordSetAlone) {
  addRow("墙体", 1);
  addRow("楼板", 2);
  Doc_MarkSaved();
  // The filter hides one of two rows. If the check compared just the visible row with the saved
  // state, it would report a change here.
  ASSERT_TRUE(ObjectTable_Filter("物体名称='楼板'"));
  EXPECT_FALSE(Doc_IsModified());
  EXPECT_EQ(ObjectTable_RowCount(), 1u);
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "楼板");

  ASSERT_TRUE(ObjectTable_BeginTransaction());
  ObjectTable_Filter("");
  ObjectTable_SetField("物体坐标X", 5.0);
  // The change counts while its transaction is still open. After the rollback the rows match the
  // saved state again, and so does the answer.
  EXPECT_TRUE(Doc_IsModified());
  ObjectTable_RollbackTransaction();
  EXPECT_FALSE(Doc_IsModified());
}

TEST_F(LayoutFile, TheTemplateHoldsWorkingCells) {
  EXPECT_GE(Settings_RowCount(), kSettingsMinRows);
  EXPECT_EQ(DocDatabasePath, run.file("Vorlan.vrldb"));
  EXPECT_EQ(DocCurrentPath, "");
  EXPECT_TRUE(Num_IsNonZero(Settings_ReadNumber(7, 13)));  // a zoom of 0 shows nothing
  EXPECT_EQ(Settings_Read(4, 15), "假");
  EXPECT_EQ(Settings_Read(2, 15), "假");
  EXPECT_EQ(Settings_Read(5, 51), Layout_HostParameters());
  for (int row : {2, 3, 4, 5}) EXPECT_EQ(Settings_Read(row, 41).empty(), false) << row;
  EXPECT_TRUE(Sys_FileExists(run.file("7.egd")));
  // The grids are looked up by object name, so renaming one in the window without changing this
  // list breaks the lookup.
  for (const char* name : kDocPageGridNames) EXPECT_NE(window->findChild<GridView*>(name), nullptr) << name;
  EXPECT_NE(window->findChild<QWidget*>("画板1"), nullptr);
  EXPECT_NE(Doc_MenuAction("存为样板"), nullptr);
  EXPECT_NE(Doc_MenuAction("前视图"), nullptr);
}

// The extension is added before the path is stored, so path, title and file agree on 布局.vrl and
// nothing is written under the bare name.
TEST_F(LayoutFile, ANameTypedWithoutExtensionIsSavedAsAVrlDocument) {
  saveAs(run.file("布局"));
  EXPECT_EQ(DocCurrentPath, run.file("布局.vrl"));
  EXPECT_EQ(title(), run.file("布局.vrl"));
  EXPECT_FALSE(Sys_FileExists(run.file("布局")));
  LayoutContent content;
  EXPECT_EQ(Doc_ReadLayoutFile(run.file("布局.vrl"), content), "");
}
