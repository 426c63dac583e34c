// Opening the document's object database, the password scrambling and compaction.
#include "support/object_table_fixture.h"

namespace {

// Gives each test its own run folder, scripted answers to dialogs, and a log of the hook calls in
// steps, so that the order of the editor's reset can be compared.
struct Database : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scripted;
  std::vector<std::string> steps;
  void SetUp() override {
    DocHooks.setPlanView = [&] { steps.push_back("plan"); };
    DocHooks.setupBoardContext = [&] { steps.push_back("gl"); };
    DocHooks.selectTool = [&] { steps.push_back("选择"); };
    DocHooks.closeMainWindow = [&] { steps.push_back("close"); };
    // Only the path is set here. A test that needs the file creates it, and the others see a
    // missing database.
    DocDatabasePath = run.file("布局.vrldb");
    DocCurrentPath = "old.vrl";
    // The password is the third host parameter and is kept scrambled.
    HostParameterList = {"a", "b", Doc_ScrambleText("数据库密码", kDocScrambleAlphabet, true)};
  }
  // The hooks capture this fixture, so they must be cleared before it is destroyed.
  void TearDown() override {
    Doc_CloseDatabase();
    DocHooks = {};
    HostParameterList.clear();
  }
};

TEST_F(Database, ScramblingRoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (bool useAlphabet : {true, false}) {
    const std::string scrambled = Doc_ScrambleText(all, kDocScrambleAlphabet, useAlphabet);
    // One byte becomes two characters in both modes, so 256 bytes give 512.
    EXPECT_EQ(scrambled.size(), 512u);
    EXPECT_EQ(Doc_UnscrambleText(scrambled, kDocScrambleAlphabet, useAlphabet), all);
  }
  const std::string scrambled = Doc_ScrambleText("Vorlan", kDocScrambleAlphabet, true);
  EXPECT_EQ(scrambled.find_first_not_of(kDocScrambleAlphabet), std::string::npos);
  // At least one character is not a letter, so the scrambled text draws on more than the letters
  // of the alphabet.
  EXPECT_NE(scrambled.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos);
  // Characters outside the alphabet and an odd last character give no byte.
  EXPECT_EQ(Doc_UnscrambleText("  " + scrambled + "^", kDocScrambleAlphabet, true), "Vorlan");
  // An alphabet of three characters is too short to scramble with, and the result is empty.
  EXPECT_EQ(Doc_ScrambleText("x", "abc", true), "");
}

TEST_F(Database, TheHostParametersSplitAtEverySeparator) {
  using List = std::vector<std::string>;
  EXPECT_EQ(Doc_SplitHostParameters("Vorlan|/运行|pw"), (List{"Vorlan", "/运行", "pw"}));
  // Two separators give three empty parameters. Text_Split would drop the one after the last
  // separator, and an empty password would then look like a missing one.
  EXPECT_EQ(Doc_SplitHostParameters("||"), (List{"", "", ""}));
  EXPECT_EQ(Doc_SplitHostParameters("Vorlan"), List{"Vorlan"});
  EXPECT_EQ(Doc_SplitHostParameters(""), List{});
  // An empty scrambled password is still the third parameter: the empty password.
  HostParameterList = Doc_SplitHostParameters("Vorlan|/运行|");
  std::string password = "before";
  ASSERT_TRUE(Doc_DatabasePassword(password));
  EXPECT_EQ(password, "");
  HostParameterList = Doc_SplitHostParameters("Vorlan|/运行");
  EXPECT_FALSE(Doc_DatabasePassword(password));
  EXPECT_EQ(password, "");
}

TEST_F(Database, OpensTheTableAndResetsTheEditor) {
  ObjectStore_CreateFile(DocDatabasePath, "数据库密码");
  ASSERT_TRUE(Doc_OpenDatabase());
  EXPECT_TRUE(ObjectTable_IsOpen());
  EXPECT_EQ(ObjectTable_RowCount(), 0u);
  EXPECT_EQ(DocCurrentPath, "");
  EXPECT_EQ(steps, (std::vector<std::string>{"plan", "gl", "选择"}));
  EXPECT_TRUE(scripted.ui.balloons().empty());
}

TEST_F(Database, AMissingFileLeavesTheEditorWithoutATable) {
  EXPECT_FALSE(Doc_OpenDatabase());
  EXPECT_EQ(scripted.ui.balloons(), (std::vector<std::string>{"Vorlan,数据库不存在"}));
  EXPECT_FALSE(ObjectTable_IsOpen());
  // The view, drawing context and tool are reset even though no table was opened.
  EXPECT_EQ(steps, (std::vector<std::string>{"plan", "gl", "选择"}));
}

// The main window is closed before the usual reset steps run. A password that is wrong and one
// that is absent must end the same way.
TEST_F(Database, AWrongPasswordClosesTheMainWindow) {
  ObjectStore_CreateFile(DocDatabasePath, "another");
  for (bool shortList : {false, true}) {
    // Two entries leave no third parameter, so the second pass has no password at all.
    if (shortList) HostParameterList.resize(2);
    steps.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    EXPECT_FALSE(Doc_OpenDatabase());
    EXPECT_FALSE(Db_IsOpen(数据库连接));
    EXPECT_EQ(scripted.ui.messages().back(), "Vorlan,数据库连接失败");
    EXPECT_EQ(scripted.ui.balloons().back(), "Vorlan,数据库连接失败");
    EXPECT_EQ(steps, (std::vector<std::string>{"close", "plan", "gl", "选择"}));
  }
}

TEST_F(Database, CompactionInPlaceKeepsEveryRow) {
  ObjectStore_CreateFile(DocDatabasePath, "数据库密码");
  ASSERT_TRUE(Doc_OpenDatabase());
  ObjectTable_BeginTransaction();
  // Row i gets the length 10 * i. The ids count from 1, so id 500 is the row of i = 499, with
  // length 4990.
  for (int i = 0; i < 500; ++i) Objects_AddRectangle("墙体", 10.f * i, 5, i, 0, 0, 0, 0, 0, 0);
  ObjectTable_CommitTransaction();
  Doc_CloseDatabase();
  // A result of 1 means failure and 0 success. The two failing calls come first, so the successful
  // one and the reopening also show that they left the file usable.
  EXPECT_EQ(Doc_CompactDatabase(DocDatabasePath, "wrong", true), 1);
  EXPECT_EQ(Doc_CompactDatabase(DocDatabasePath, "数据库密码", false), 1);
  ASSERT_EQ(Doc_CompactDatabase(DocDatabasePath, "数据库密码", true), 0);
  ASSERT_TRUE(Doc_OpenDatabase());
  ASSERT_EQ(ObjectTable_RowCount(), 500u);
  ASSERT_TRUE(ObjectTable_FindId(500));
  EXPECT_EQ(ObjectTable_GetFloat("物体长度"), 4990.f);
}

}  // namespace
