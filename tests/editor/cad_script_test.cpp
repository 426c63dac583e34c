// The plan as a CAD script: the layer sections, the line commands per kind and the
// file in GBK.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/text.h"
#include "editor/editor_fixture.h"

namespace {

namespace fs = std::filesystem;

// The initial texts of the eight sections, as the CAD program expects them.
const std::map<std::string, std::string> kStart = {
    {"墙体", "layer M 墙体 C 7\r\n墙体 S 墙体 \r\nlayer S 墙体 \r\n "},
    {"柱子", "layer M 柱子 C 7\r\n柱子 S 柱子 \r\nlayer S 柱子 \r\n "},
    {"立柱", "layer M 立柱 C 5\r\n立柱 S 立柱 \r\nlayer S 立柱 \r\n "},
    {"横梁", "layer M 横梁 C 1\r\n横梁 S 横梁 \r\nlayer S 横梁 \r\n "},
    {"主梁", "layer M 主梁 C 1\r\n主梁 S 主梁 \r\nlayer S 主梁 \r\n "},
    {"次梁", "layer M 次梁 C 3\r\n次梁 S 次梁 \r\nlayer S 次梁 \r\n "},
    {"平台立柱", "layer M 平台立柱 C 5\r\n平台立柱 S 平台立柱 \r\nlayer S 平台立柱 \r\n "},
    {"底板", "layer M 底板 C 5\r\n底板 S 底板 \r\nlayer S 底板 \r\n "},
};
// The order of the sections in the script. Iterating kStart would not give it, because a std::map
// sorts by key.
const char* const kOrder[] = {"墙体", "柱子", "底板", "平台立柱", "次梁", "主梁", "立柱", "横梁"};

// The script with the given line commands appended to their sections.
std::string Expected(const std::map<std::string, std::vector<std::string>>& lines) {
  // A section appears even when it has no line commands, so an empty map still gives all the start
  // texts, joined by CRLF and closed by one blank. Lines filed under a name that is not in kOrder
  // would be dropped silently.
  std::string script;
  for (const char* section : kOrder) {
    if (!script.empty()) script += "\r\n";
    script += kStart.at(section);
    if (lines.count(section)) {
      for (const std::string& line : lines.at(section)) script += "\r\n" + line;
    }
  }
  return script + " ";
}

struct KindCase {
  // Kind, centre x and y, Z angle, length, width, and last the common value, which the rack frames
  // use as the width of an upright.
  CadScriptRow row;
  std::map<std::string, std::vector<std::string>> lines;
};

TEST(CadScriptKinds, LineCommandsPerKindAndTurn) {
  // Each box is four lines, given as a start point and a relative step. The first wall is turned,
  // so its length runs along y: x is 1500 ± 100, from 1400 to 1600, and y is 500 ± 1500, from
  // -1000 to 2000. A rack frame puts its long edges in 横梁 and its uprights in 立柱, with the inner
  // edge one upright width in: 2500 - 90 = 2410. 主架 draws uprights at both ends, 副架 only at the
  // far end. The last three kinds add no lines.
  const KindCase cases[] = {
      {{"墙体", 1500, 500, 90, 3000, 200, 0},
       {{"墙体", {"Line 1400,-1000 @0,3000 ", "Line 1600,-1000 @0,3000 ", "Line 1400,-1000 @200,0 ",
                  "Line 1400,2000 @200,0 "}}}},
      {{"底板", 10, 10, 0, 301, 200, 0},
       {{"底板", {"Line -140.5,-90 @0,200 ", "Line 160.5,-90 @0,200 ", "Line -140.5,-90 @301,0 ",
                  "Line -140.5,110 @301,0 "}}}},
      {{"主梁", 0, 0, -30, 100, 40, 0},  // any non-zero angle is a quarter turn
       {{"主梁", {"Line -20,-50 @0,100 ", "Line 20,-50 @0,100 ", "Line -20,-50 @40,0 ", "Line -20,50 @40,0 "}}}},
      {{"次梁", 0, 0, 0, 100, 40, 0},
       {{"次梁", {"Line -50,-20 @0,40 ", "Line 50,-20 @0,40 ", "Line -50,-20 @100,0 ", "Line -50,20 @100,0 "}}}},
      {{"平台立柱", 0, 0, 0, 100, 100, 0},
       {{"平台立柱",
         {"Line -50,-50 @0,100 ", "Line 50,-50 @0,100 ", "Line -50,-50 @100,0 ", "Line -50,50 @100,0 "}}}},
      {{"副架", 1250, 2000, 0, 2500, 1000, 90},
       {{"立柱", {"Line 2500,1500 @0,1000 ", "Line 2410,1500 @0,1000 "}},
        {"横梁", {"Line 0,1500 @2500,0 ", "Line 0,2500 @2500,0 "}}}},
      {{"副架", 0, 0, 90, 2500, 1000, 90},
       {{"横梁", {"Line -500,-1250 @0,2500 ", "Line 500,-1250 @0,2500 "}},
        {"立柱", {"Line -500,1250 @1000,0 ", "Line -500,1160 @1000,0 "}}}},
      {{"主架", 0, 0, 90, 2500, 1000, 90},
       {{"横梁", {"Line -500,-1250 @0,2500 ", "Line 500,-1250 @0,2500 "}},
        {"立柱", {"Line -500,-1250 @1000,0 ", "Line -500,1250 @1000,0 ", "Line -500,-1160 @1000,0 ",
                  "Line -500,1160 @1000,0 "}}}},
      {{"立柱", 0, 0, 0, 100, 100, 0}, {}},
      {{"横梁", 0, 0, 0, 100, 100, 0}, {}},
      {{"楼梯", 0, 0, 0, 100, 100, 0}, {}},
  };
  for (const KindCase& c : cases) {
    EXPECT_EQ(CadScript_Build({c.row}), Expected(c.lines)) << c.row.kind << " at " << c.row.zAngle;
  }
}

using CadScriptExport = ObjectStoreFixture;

// Runs the whole export, from table rows to the bytes of the saved file. The geometry per kind is
// covered above; here the rows share one script, and each must reach its own section.
TEST_F(CadScriptExport, OneWallOneColumnAndOneRackFrameInGbk) {
  TempRunFolder run;
  const struct {
    const char* kind;
    double x, y, angle;
    float length, width, common;
  } rows[] = {
      {"墙体", 1500, 500, 0, 3000, 200, 0},
      {"柱子", 5000, 5000, 90, 400, 400, 0},
      {"主架", 1250, 2000, 0, 2500, 1000, 90},
  };
  for (const auto& r : rows) {
    add(r.kind, {{"物体坐标X", r.x}, {"物体坐标Y", r.y}, {"Z角度", r.angle}, {"物体长度", r.length},
                 {"物体宽度", r.width}, {"公用", r.common}});
  }
  // Sets the flag on the row the record set stands on after the last add. The expected script
  // still contains the rack frame's lines.
  ObjectTable_SetField("隐藏", true);  // hidden rows are drawn too
  ScriptedUiScope ui;
  Editor_SaveAsCadScript();
  const std::string folder = run.file(kCadScriptFolder);
  // The only contact with the user is the request to open the folder; a message box would add a
  // second event.
  ASSERT_EQ(ui.ui.events.size(), 1u);
  EXPECT_EQ(ui.ui.events[0].kind, "open-with");
  EXPECT_EQ(ui.ui.events[0].text, folder);
  // The file name comes from the clock, so the test lists the folder instead of predicting the
  // name.
  std::vector<fs::path> files{fs::directory_iterator(folder), fs::directory_iterator()};
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".SCR");

  // The column is turned by 90 degrees, but it is square, so its edges stay at 5000 ± 200.
  const std::string expected = Expected({
      {"墙体", {"Line 0,400 @0,200 ", "Line 3000,400 @0,200 ", "Line 0,400 @3000,0 ", "Line 0,600 @3000,0 "}},
      {"柱子", {"Line 4800,4800 @0,400 ", "Line 5200,4800 @0,400 ", "Line 4800,4800 @400,0 ",
                "Line 4800,5200 @400,0 "}},
      {"立柱", {"Line 0,1500 @0,1000 ", "Line 2500,1500 @0,1000 ", "Line 90,1500 @0,1000 ",
                "Line 2410,1500 @0,1000 "}},
      {"横梁", {"Line 0,1500 @2500,0 ", "Line 0,2500 @2500,0 "}},
  });
  const std::string bytes = Test_ReadFile(files[0].string());
  // Comparing after the conversion keeps the expected text readable. The check of the raw bytes
  // below it shows that the file itself is GBK: eight ASCII bytes, then two bytes for each of the
  // two characters.
  EXPECT_EQ(Text_GbkToUtf8(bytes), expected);
  // 墙体 in GBK: C7 BD CC E5.
  EXPECT_EQ(bytes.substr(0, 12), "layer M \xC7\xBD\xCC\xE5");
}

TEST(CadScriptFile, DateTimeNameValidEverywhereAndATakenNameGetsASuffix) {
  TempRunFolder run;
  std::tm time{};
  // std::tm counts years from 1900 and months from 0, so 124 and 4 mean May 2024.
  time.tm_year = 124;
  time.tm_mon = 4;
  time.tm_mday = 1;
  time.tm_hour = 13;
  time.tm_min = 5;
  time.tm_sec = 9;
  // The time is joined with hyphens because Windows does not allow a colon in a file name.
  EXPECT_EQ(CadScript_FileName(time), "2024-05-01 13-05-09.SCR");
  const std::string folder = run.file(kCadScriptFolder);
  const std::string first = CadScript_Save("a", folder, time);
  // The same time gives the same name, so this save has to step aside. The suffix goes before the
  // extension, and the last read of the first file shows that it was not overwritten.
  const std::string second = CadScript_Save("b", folder, time);
  EXPECT_EQ(first, folder + "/2024-05-01 13-05-09.SCR");
  EXPECT_EQ(second, folder + "/2024-05-01 13-05-09 (2).SCR");
  for (const std::string& path : {first, second}) EXPECT_TRUE(Sys_PathInside(path, folder)) << path;
  EXPECT_EQ(Test_ReadFile(first), "a");
  // A folder that cannot be made (a file stands in its place) fails with no path.
  Test_WriteFile(run.file("blocked"), "");
  EXPECT_EQ(CadScript_Save("c", run.file("blocked"), time), "");
}

}  // namespace
