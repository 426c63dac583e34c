// The three part drawings of the pages 单一组件, 组合部件 and 外协部件 through their
// buttons, into a CAD application of the test's own; every drawing read by ezdxf.
#include <tuple>

#include "drawing_fixture.h"

namespace {

// Drives the three part pages by typing into their boxes and clicking their write buttons, then
// checks the record list of the family, the drawings opened, and the blocks and references read
// from the saved files. An accepted click puts its record into the list and then draws, so a
// record is kept even when no CAD application is there to draw in. Refused input must change
// neither. The lists are global and the drawings stay open from click to click, so the checks
// count both.
struct PartDrawing : DrawingFixture {
  std::size_t listed(PartFamily family) const {
    switch (family) {
      case PartFamily::Single: return PartSingleRecords.size();
      case PartFamily::Combined: return PartCombinedRecords.size();
      case PartFamily::Outsourced: return PartOutsourcedRecords.size();
    }
    // Reached only by a value outside the three cases; without it such a value would run off the
    // end of a function that must return something.
    return 0;
  }
};

struct PartCase {
  PartFamily family;
  const char* button;
  const char* nameBox;
  const char* block;
  const char* comment;
};
// What the pages hold before anything is typed. The row order matters: the test without a CAD
// application takes the combined part as kDefaults[1]. The outsourced record ends in "/" where the
// others end in ",".
const PartCase kDefaults[] = {
    {PartFamily::Single, "按钮_写入单一部件", "编辑框_单组件名称", "一体梁",
     "单一组件,一体梁,1500,50,100,1500,300,1.5,45,蓝色,2,一体梁.dwg,"},
    {PartFamily::Combined, "按钮_写入组合部件", "编辑框_组合部件名称", "抱焊梁",
     "组合部件,抱焊梁,1500,300,1500,50,100,45,一体梁.dwg,1.5,"},
    {PartFamily::Outsourced, "按钮_写入外协部件", "编辑框_外协部件名称", "脚垫",
     "外协部件,脚垫,1500,50,100,Q235,蓝色,一体梁.dwg,黑件回厂，自行喷涂。/"},
};

TEST_F(PartDrawing, EachButtonTwiceGivesTwoDrawingsOfOneBlockAtTheOrigin) {
  for (const PartCase& c : kDefaults) {
    // Drawings pile up over the three families, so the count is taken anew for each: the two
    // clicks then give the drawings numbered before and before + 1.
    const int before = drawings();
    click(c.button);
    click(c.button);
    ASSERT_EQ(drawings(), before + 2) << c.block;
    // The second click carries the same name and leaves one record, yet it still opens a drawing
    // of its own.
    EXPECT_EQ(listed(c.family), 1u) << c.block;
    for (int i : {before, before + 1}) {
      QJsonObject saved = read(drawing(i));
      QJsonObject blocks = saved["blocks"].toObject();
      EXPECT_EQ(blocks.size(), 1) << c.block;  // besides the anonymous ones
      QJsonObject block = blocks[QString::fromUtf8(c.block)].toObject();
      EXPECT_EQ(Str(block["description"]), c.comment);
      QJsonArray entities = block["entities"].toArray();
      ASSERT_EQ(entities.size(), 1) << c.block;
      QJsonObject outline = entities[0].toObject();
      EXPECT_TRUE(outline["closed"].toBool());
      // The lower left corner is the block's origin, with the length of 1500 along x and the width
      // of 50 along y.
      EXPECT_EQ(Points(outline["points"]),
                (std::vector<std::vector<double>>{{0, 0}, {1500, 0}, {1500, 50}, {0, 50}}));
      EXPECT_EQ(outline["color"].toInt(), 256);  // no colour of its own
      EXPECT_EQ(Str(outline["layer"]), "0");
      std::vector<Reference> refs = ReferencesOf(saved, c.block);
      ASSERT_EQ(refs.size(), 1u) << c.block;
      EXPECT_EQ(refs[0].x, 0);
      EXPECT_EQ(refs[0].y, 0);
      EXPECT_EQ(refs[0].scales, (std::vector<double>{1, 1, 1}));
    }
  }
  EXPECT_TRUE(balloons().empty());  // no completion tip
}

TEST_F(PartDrawing, TypedSizesAreWrittenAsSingleNumbers) {
  type("编辑框_单组件成形长", "1500.0");
  type("编辑框_单组件料厚", "1.50");
  // Loses its fraction: 2.9 is recorded as 2, not rounded to 3.
  type("编辑框_单组件受粉面", "2.9");
  click("按钮_写入单一部件");
  ASSERT_EQ(PartSingleRecords.size(), 1u);
  EXPECT_EQ(PartSingleRecords[0].成形长, 1500);
  QJsonObject block = readActive()["blocks"].toObject()["一体梁"].toObject();
  EXPECT_EQ(Str(block["description"]), "单一组件,一体梁,1500,50,100,1500,300,1.5,45,蓝色,2,一体梁.dwg,");
}

// The CAD takes no block without a name: the command is refused before the list changes.
TEST_F(PartDrawing, AnEmptyPartNameIsRefusedBeforeAnythingChanges) {
  // Leaves one record and its drawing behind, so that a later refusal which touched either would
  // show.
  click("按钮_写入外协部件");
  const int before = drawings();
  for (const PartCase& c : kDefaults) {
    type(c.nameBox, "");
    // Queued before the click, because the message is answered while the click is still being
    // handled.
    scripted.ui.answerMessage(UiAnswer::Ok);
    click(c.button);
  }
  EXPECT_EQ(messages(), std::vector<std::string>(3, kPartNameMissing));
  EXPECT_EQ(drawings(), before);
  ASSERT_EQ(PartOutsourcedRecords.size(), 1u);
  EXPECT_EQ(PartOutsourcedRecords[0].name, "脚垫");
  EXPECT_TRUE(PartSingleRecords.empty());
}

// A name the CAD takes as no block name, or a "," in a text of the ","-joined record:
// refused before the list or a drawing changes.
TEST_F(PartDrawing, ANameNoBlockTakesOrACommaInTheRecordIsRefused) {
  struct Case {
    const char* button;
    const char* box;
    std::string typed;
    std::string message;
  };
  std::vector<Case> cases;
  // One case for each page and each character of the excluded list, with the character placed
  // inside the name, between "梁" and "1".
  for (const PartCase& c : kDefaults)
    for (const char* ch = kCadAppSymbolNameExcluded; *ch; ++ch)
      cases.push_back({c.button, c.nameBox, std::string("梁") + *ch + "1",
                       std::string("“名称”中不能含有字符“") + *ch + "”，请修改后再输入。"});
  const std::tuple<const char*, const char*, const char*> texts[] = {
      {"按钮_写入单一部件", "编辑框_单组件颜色", "颜色"},     {"按钮_写入单一部件", "编辑框_单组件图纸", "图纸"},
      {"按钮_写入组合部件", "编辑框_组合部件图纸", "图纸"},   {"按钮_写入组合部件", "编辑框_组合部件备注", "备注"},
      {"按钮_写入外协部件", "编辑框_外协部件材质", "材质"},   {"按钮_写入外协部件", "编辑框_外协部件颜色", "颜色"},
      {"按钮_写入外协部件", "编辑框_外协部件图纸", "图纸"},   {"按钮_写入外协部件", "编辑框_外协部件备注", "备注"}};
  // A comma here would split one field of the joined record into two, 甲 and 乙.
  for (auto [button, box, caption] : texts)
    cases.push_back({button, box, "甲,乙", std::string("“") + caption + "”中不能含有字符“,”，请修改后再输入。"});
  click("按钮_写入外协部件");
  const int before = drawings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " in " + c.box);
    // Put back at the end of the case; otherwise the next one would start with two bad boxes and
    // could be refused for the earlier one.
    const std::string kept = text(c.box);
    type(c.box, c.typed.c_str());
    // The messages gather from click to click, so the events are emptied to leave this case's
    // message alone.
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    click(c.button);
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(drawings(), before);
    ASSERT_EQ(PartOutsourcedRecords.size(), 1u);
    EXPECT_EQ(PartOutsourcedRecords[0].name, "脚垫");
    EXPECT_TRUE(PartSingleRecords.empty());
    EXPECT_TRUE(PartCombinedRecords.empty());
    type(c.box, kept.c_str());
  }
}

TEST_F(PartDrawing, ASizeThatIsNoNumberIsRefused) {
  // The digit 3 followed by two letters O, not zeros.
  type("编辑框_组合部件面积", "3OO");
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮_写入组合部件");
  EXPECT_EQ(messages(), (std::vector<std::string>{kTextBadNumberMessage}));
  EXPECT_EQ(drawings(), 1);
  EXPECT_TRUE(PartCombinedRecords.empty());
}

TEST_F(PartDrawing, WithoutACadApplicationTheRecordIsStillKept) {
  // With the application gone, the click reports through a balloon tip instead of a message box,
  // so no answer is queued here.
  app->Close();
  click("按钮_写入组合部件");
  ASSERT_EQ(PartCombinedRecords.size(), 1u);
  EXPECT_EQ(CombinedPartComment_Compose(PartCombinedRecords[0]), kDefaults[1].comment);
  EXPECT_EQ(balloons(), (std::vector<std::string>{kCadNotRunningTip}));
}

// Two records of one list: defined first, then inserted up +Y by half the width and 300.
TEST_F(PartDrawing, TheRecordsOfAListStandOneAboveTheOther) {
  PartSingleRecords = {{"甲", 1000, 40}, {"乙", 800, 60}, {"丙", 500, 20}};
  Part_DrawSingleBlocks();
  QJsonObject saved = readActive();
  // Each step takes half the width of the record below it: 0 + 40 / 2 + 300 = 320, then 320 + 60 /
  // 2 + 300 = 650.
  EXPECT_EQ(ReferencesOf(saved, "甲")[0].y, 0);
  EXPECT_EQ(ReferencesOf(saved, "乙")[0].y, 320);
  EXPECT_EQ(ReferencesOf(saved, "丙")[0].y, 650);
  QJsonObject block = saved["blocks"].toObject()["乙"].toObject();
  EXPECT_EQ(Points(block["entities"].toArray()[0].toObject()["points"]),
            (std::vector<std::vector<double>>{{0, 0}, {800, 0}, {800, 60}, {0, 60}}));
}

}  // namespace
