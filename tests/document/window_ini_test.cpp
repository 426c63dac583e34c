/*
 * Exercises a small INI reader and writer on real files in a temporary folder, then the settings
 * layer built on it. The first tests call Ini_Read and Ini_Write directly and compare the whole
 * text left on disk. The later ones go through the WindowIni functions, which find their file in
 * the current run folder, so a TempRunFolder must exist before the first call. FavouriteColourKey
 * and DocumentPassword are globals that outlive a test, so the tests that change them put the
 * default back at the end.
 */
#include <gtest/gtest.h>

#include "document/layout_file.h"
#include "document/window_ini.h"
#include "port/sys/ini.h"
#include "support/support.h"

TEST(IniFile, RoundTripWithChineseSectionsAndKeys) {
  TempRunFolder run;
  std::string path = run.file("设置.ini");
  EXPECT_EQ(Ini_Read(path, "工作目录", "文件夹"), "");  // no file yet

  ASSERT_TRUE(Ini_Write(path, "工作目录", "文件夹", "/home/设计/布局"));
  ASSERT_TRUE(Ini_Write(path, "是否置0", "X", "是"));
  ASSERT_TRUE(Ini_Write(path, "工作目录", "硬盘", "D:"));  // joins its section
  // The value holds a '=' itself, so a line has to be split at its first '=' for the read below to
  // return the whole path.
  ASSERT_TRUE(Ini_Write(path, "工作目录", "文件夹", "/srv/新=目录"));  // replaced in place

  EXPECT_EQ(Ini_Read(path, "工作目录", "文件夹"), "/srv/新=目录");
  EXPECT_EQ(Ini_Read(path, "工作目录", "硬盘"), "D:");
  EXPECT_EQ(Ini_Read(path, "是否置0", "x"), "是");  // ASCII case does not matter
  EXPECT_EQ(Ini_Read(path, "是否置0", "Y"), "");
  EXPECT_EQ(Ini_Read(path, "常用颜色", "颜色"), "");
  // 硬盘 was written after the section 是否置0 existed, yet stands under 工作目录: a new key goes to the
  // end of its own section, not of the file.
  EXPECT_EQ(Test_ReadFile(path), "[工作目录]\r\n文件夹=/srv/新=目录\r\n硬盘=D:\r\n[是否置0]\r\nX=是\r\n");
}

TEST(IniFile, ReadsFilesWrittenByOthersAndKeepsTheirLines) {
  TempRunFolder run;
  std::string path = run.file("窗口底图.ini");
  // Input the writer would not produce itself: a byte order mark, a comment line, bare LF ends,
  // and blanks inside the brackets and around '='.
  Test_WriteFile(path, "\xEF\xBB\xBF; 安装程序写入\n[ 是否置0 ]\nX = 是 \n\n[gsmc]\ngsmc=AbC\n");
  EXPECT_EQ(Ini_Read(path, "是否置0", "X"), "是 ");  // a trailing blank stays part of the value
  EXPECT_EQ(Ini_Read(path, "GSMC", "gsmc"), "AbC");
  ASSERT_TRUE(Ini_Write(path, "是否置0", "Y", "否"));
  // One write rewrites the whole file with CRLF ends and without the mark, but keeps the comment
  // and the spacing of old lines. Y lands before the blank line that closes its section.
  EXPECT_EQ(Test_ReadFile(path), "; 安装程序写入\r\n[ 是否置0 ]\r\nX = 是 \r\nY=否\r\n\r\n[gsmc]\r\ngsmc=AbC\r\n");
}

TEST(IniFile, TextsThatCouldNotBeReadBackAreRefused) {
  TempRunFolder run;
  std::string path = run.file("a.ini");
  ASSERT_TRUE(Ini_Write(path, "s", "k", "v"));
  std::string before = Test_ReadFile(path);
  struct Case { const char* section; const char* key; const char* value; };
  // Written as they are, these would read back differently: a line break splits the entry, '='
  // ends the key early, ']' ends the section name, a leading blank is trimmed and ';' starts a
  // comment.
  const Case refused[] = {{"s", "k", "a\nb"}, {"s", "k=1", "v"}, {"s", "", "v"}, {"a]b", "k", "v"},
                          {"s", " k", "v"}, {"s", ";k", "v"}, {"s\r", "k", "v"}};
  for (const Case& c : refused) EXPECT_FALSE(Ini_Write(path, c.section, c.key, c.value)) << c.section << c.key;
  EXPECT_EQ(Test_ReadFile(path), before);
}

TEST(WindowIni, ZeroSwitchesFollowTheCheckBoxes) {
  TempRunFolder run;
  EXPECT_FALSE(WindowIni_ReadZero(WindowIniItem::ZeroX));  // missing file: nothing is zeroed
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, true));
  EXPECT_EQ(Ini_Read(run.file("窗口底图.ini"), "是否置0", "X"), "是");
  EXPECT_TRUE(WindowIni_ReadZero(WindowIniItem::ZeroX));
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, false));
  EXPECT_EQ(WindowIni_Read(WindowIniItem::ZeroX), "否");
  EXPECT_FALSE(WindowIni_ReadZero(WindowIniItem::ZeroX));
  // Only the exact text 是 switches zeroing on. The reader keeps the trailing blank, so this value
  // does not match.
  ASSERT_TRUE(WindowIni_Write(WindowIniItem::ZeroY, "是 "));
  EXPECT_FALSE(WindowIni_ReadZero(WindowIniItem::ZeroY));
  EXPECT_EQ(WindowIni_Read(WindowIniItem::WorkFolder), "");
}

TEST(WindowIni, FavouriteColoursAreNotReadableWithoutTheKey) {
  TempRunFolder run;
  EXPECT_TRUE(WindowIni_ReadFavouriteColours().empty());
  const std::vector<std::string> colours = {"苹果绿", "深灰", "RAL5015"};
  ASSERT_TRUE(WindowIni_WriteFavouriteColours(colours));
  EXPECT_EQ(WindowIni_ReadFavouriteColours(), colours);

  std::string file = Test_ReadFile(WindowIni_Path());
  EXPECT_NE(file.find("[常用颜色]"), std::string::npos);
  for (const auto& c : colours) EXPECT_EQ(file.find(c), std::string::npos) << c;

  FavouriteColourKey = "anotherKey12";
  EXPECT_TRUE(WindowIni_ReadFavouriteColours().empty());
  FavouriteColourKey = kFavouriteColourKeyDefault;
  // A value that is no whole cipher text reads as no colours.
  for (const char* damaged : {"====", "AA====", "A===", "==", "AAAA===="}) {
    // Writes the raw text through the plain item call, past the encryption.
    ASSERT_TRUE(WindowIni_Write(WindowIniItem::FavouriteColours, damaged));
    EXPECT_TRUE(WindowIni_ReadFavouriteColours().empty()) << damaged;
  }
  ASSERT_TRUE(WindowIni_WriteFavouriteColours(colours));
  FavouriteColourKey = kFavouriteColourKeyDefault;
  EXPECT_EQ(WindowIni_ReadFavouriteColours(), colours);
}

// Each key of [安装设置] fills its setting; a missing file, section or key, or an
// empty value, keeps the default, so documents written before still open.
TEST(WindowIni, InstallationSettingsFillTheirSettingsOrKeepTheDefaults) {
  const struct {
    const char* name;
    const char* file;  // nullptr: no ini
    const char* passPhrase;
    const char* insertion;
  } cases[] = {
      {"no file", nullptr, kDocumentPasswordDefault, "807392"},
      {"other section", "[工作目录]\nDocumentPassword=elsewhere\n", kDocumentPasswordDefault, "807392"},
      {"both keys", "[安装设置]\nDocumentPassword=*our*own*key\nCadLongInsertPassword=123456\n", "*our*own*key",
       "123456"},
      {"one key", "[安装设置]\nCadLongInsertPassword=654321\n", kDocumentPasswordDefault, "654321"},
      {"empty values", "[安装设置]\nDocumentPassword=\nCadLongInsertPassword=\n", kDocumentPasswordDefault,
       "807392"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempRunFolder run;
    if (c.file) Test_WriteFile(WindowIni_Path(), c.file);
    // Stale values show that a default is really assigned, not merely left untouched.
    DocumentPassword = "left over";
    std::string insertion = "left over";
    const IniSetting settings[] = {{"DocumentPassword", &DocumentPassword, kDocumentPasswordDefault},
                                   {"CadLongInsertPassword", &insertion, "807392"}};
    WindowIni_ReadSettings(settings);
    EXPECT_EQ(DocumentPassword, c.passPhrase);
    EXPECT_EQ(insertion, c.insertion);
  }
  DocumentPassword = kDocumentPasswordDefault;
}
