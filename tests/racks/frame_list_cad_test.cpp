// The frame list of the page 阵列 (加入数据, 查, 删除数据, 删) and its drawing 写入CAD:
// blocks from the lower-left corner with the ten-field comment, walls and columns as
// scaled insertions of 模板/矩形.dwg, rows of the four schemes from the lower left.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/work_limits.h"
#include "rack_cad_fixture.h"
#include "racks/frame_list_cad.h"

namespace {

// Puts one rack's two frames into the frame list, draws the list through the CAD button and reads
// the resulting drawing back as JSON to check blocks, positions and scales. The list lives outside
// the fixture, so it is cleared before and after each test to keep frames from leaking into the
// next. draw() expects exactly one new drawing per click and reads the active one, so a test must
// add the frames first.
struct FrameListCad : RackCadFixture {
  void SetUp() override {
    RackCadFixture::SetUp();
    FrameList_Clear();
    rack("B2", "2300", "90", "1000");
    type("组合框_货架编号", "5");
    type("编辑框_主架重量", "30.126");
    type("编辑框_副架重量", "18");
    type("编辑框_主架面积", "1.5");
    type("编辑框_三维文件", "b2.sv");
  }
  void TearDown() override {
    FrameList_Clear();
    RackCadFixture::TearDown();
  }
  QJsonObject draw() {
    const int before = drawings();
    click("按钮_四方案CAD");
    EXPECT_EQ(drawings(), before + 1);
    return readActive();
  }
};

TEST_F(FrameListCad, AddingTwiceTellsOfBothDuplicatesAndClearingEmptiesTheList) {
  click("按钮_加入CAD");
  // Two answers are queued because the second add reports the main and the sub frame separately.
  // The count stays 2 after it, and is 0 after either way of emptying the list.
  answer();
  answer();
  click("按钮_加入CAD");
  answer();
  click("按钮6");
  click("按钮7");
  answer();
  click("按钮6");
  click("按钮_加入CAD");
  click("按钮_删除数据");
  answer();
  click("按钮6");
  EXPECT_EQ(messages(), (std::vector<std::string>{kFrameListDuplicateMessage, kFrameListDuplicateMessage, "2", "0",
                                                  "0"}));
}

TEST_F(FrameListCad, TheBlocksStartAtTheirLowerLeftCornerWithTheShortComment) {
  click("按钮_加入CAD");
  const QJsonObject read = draw();
  const QJsonObject main = read["blocks"]["B2主架"].toObject(), sub = read["blocks"]["B2副架"].toObject();
  // The weight 30.126 is rounded to 30.13. The length 2480 is 2300 plus two uprights of 90; the
  // sub frame has one upright, hence 2390, and leaves the number field empty.
  EXPECT_EQ(JsonText(main["description"]), "B2主架,5,30.13,1.5,2480,1000,0,90,0,b2.sv");
  EXPECT_EQ(JsonText(sub["description"]), "B2副架,,18,0,2390,1000,0,90,0,b2.sv");
  std::vector<std::string> kinds;
  for (const QJsonValue& e : main["entities"].toArray()) kinds.push_back(JsonText(e["type"]));
  ASSERT_EQ(kinds.size(), 4u);
  const QJsonArray subEntities = sub["entities"].toArray();
  ASSERT_EQ(subEntities.size(), 3);
  EXPECT_EQ(subEntities[0]["color"].toInt(), 5);
  EXPECT_EQ(subEntities[0]["points"][0][0].toDouble(), 2300);
  EXPECT_EQ(subEntities[1]["color"].toInt(), 1);
  EXPECT_EQ(subEntities[1]["points"][0][0].toDouble(), 0);
  EXPECT_EQ(subEntities[1]["points"][1][0].toDouble(), 2300);
  EXPECT_EQ(main["entities"][1]["points"][0][0].toDouble(), 2390);
}

TEST_F(FrameListCad, TheFourSchemesLieFromTheLowerLeftCorner) {
  click("按钮_加入CAD");
  const QJsonObject read = draw();
  const auto mains = ReadReferences(read, "B2主架"), subs = ReadReferences(read, "B2副架");
  // Rows start at the wall gap of 100, then step by turns 4000 (depth 1000 plus aisle 3000) and
  // 1300 (depth plus back gap 300). After 16000 the next would start at 20000, the far wall.
  EXPECT_EQ(Distinct(mains, true, 0, 30000), (std::vector<double>{100, 4100, 5400, 9400, 10700, 14700, 16000}));
  EXPECT_EQ(Distinct(mains, false, 0, 30000), std::vector<double>{50});
  std::vector<double> subX;
  // The main frame starts at 50 and is 2480 long, so the first sub frame lies at 2530, which is
  // 140 + 2390. An eleventh ends at 28820; a twelfth would pass 30000.
  for (int j = 1; j <= 11; ++j) subX.push_back(140 + j * 2390);
  EXPECT_EQ(Distinct(subs, false, 0, 30000), subX);
  EXPECT_EQ(Distinct(mains, true, 40000, 70000), (std::vector<double>{3000, 4300, 8300, 9600, 13600, 14900, 18900}));
  EXPECT_EQ(Distinct(mains, false, 40000, 70000), std::vector<double>{40050});
  std::vector<double> s3, s4;
  // These frames are turned by 90 degrees, so the insertion corner lies one depth further right:
  // 100 + 1000 gives 1100, and 3000 + 1000 gives 4000 in the last scheme.
  for (double x : {1100, 5100, 6400, 10400, 11700, 15700, 17000, 21000, 22300, 26300}) s3.push_back(80000 + x);
  for (double x : {4000, 5300, 9300, 10600, 14600, 15900, 19900, 21200, 25200, 26500}) s4.push_back(120000 + x);
  EXPECT_EQ(Distinct(mains, false, 80000, 120000), s3);
  EXPECT_EQ(Distinct(mains, false, 120000, 160000), s4);
  EXPECT_EQ(subs.size(), 7u * 11 * 2 + 10 * 7 * 2);
  for (const ReadReference& r : mains) EXPECT_NEAR(r.rotation * M_PI / 180, r.x < 80000 ? 0 : 1.57079632675, 1e-9);
}

TEST_F(FrameListCad, WallsAndColumnsAreScaledRectangleDrawings) {
  click("按钮_加入CAD");
  const QJsonObject read = draw();
  const auto rects = ReadReferences(read, "矩形");
  ASSERT_EQ(rects.size(), 10u + 15);
  EXPECT_EQ(rects[0].xScale, 30000);
  EXPECT_EQ(rects[0].yScale, 20000);
  // The outer rectangle reaches 200 past the inner one on both sides, so 30000 becomes 30400.
  EXPECT_EQ(rects[1].x, -200);
  EXPECT_EQ(rects[1].xScale, 30400);
  EXPECT_EQ(rects[1].yScale, 20400);
  EXPECT_EQ(rects[8].x, 160000);
  EXPECT_EQ(rects[10].x, 160000);  // the corner column
  EXPECT_EQ(rects[10].xScale, 300);
  EXPECT_EQ(rects[11].y, 7300);
  EXPECT_EQ(rects[11].yScale, 700);
  // 160000 is four times length plus spacing; the corner column's 300 and the column spacing 6800
  // bring the next column to 167100.
  EXPECT_EQ(rects[13].x, 167100);
  EXPECT_EQ(rects[13].yScale, 300);
}

TEST_F(FrameListCad, AListWithoutTheRacksFramesIsRefusedBeforeADrawingIsOpened) {
  const int before = drawings();
  answer();
  click("按钮_四方案CAD");
  click("按钮_加入CAD");
  type("编辑框_货架名称", "C3");
  answer();
  click("按钮_四方案CAD");
  EXPECT_EQ(drawings(), before);
  EXPECT_EQ(messages(), (std::vector<std::string>{"数据中没有块B2主架，请先加入数据。", "数据中没有块C3主架，请先加入数据。"}));
}

// The frame list's drawing checks the same boxes as 四方案CAD.
std::vector<std::pair<RacksFixture::Typed, std::string>> ListRefusals() {
  return {
      {{{"编辑框_仓库长", "abc"}}, std::string("仓库 长：") + kTextBadNumberMessage},
      {{{"编辑框_货架通道", "-900"}}, "货架通道：必须大于0！"},
      {{{"编辑框_货架宽", ""}}, "请输入货架宽度！"},
      {{{"编辑框_仓库宽", "1000"}}, "仓库 宽：放不下一排货架（梁墙间距、货架宽与货架通道之和）！"},
      {{{"编辑框_货架长度", "2.3"}, {"编辑框_货架宽", "1"}, {"编辑框_立柱宽", "0.09"}}, Work_TooMuchMessage("货架长度")},
      {{{"编辑框_仓库长", "999999999"}}, Work_TooMuchMessage("仓库 长")},
  };
}

TEST_F(FrameListCad, BadInputsAreRefusedBeforeADrawingIsOpened) {
  // The frames must be listed first, or the missing block would be refused instead of the typed
  // value.
  click("按钮_加入CAD");
  for (const auto& [typed, message] : ListRefusals()) expectRefused("按钮_四方案CAD", typed, message);
  scripted.ui.events.clear();
  answer();
  click("按钮6");
  EXPECT_EQ(messages(), std::vector<std::string>{"2"});
}

// A rack whose name holds a frame word: each block has the drawing of its own frame.
TEST_F(FrameListCad, TheBlocksTakeTheirFrameFromTheRecordNotTheName) {
  type("编辑框_货架名称", "副架库");
  click("按钮_加入CAD");
  const QJsonObject read = draw();
  EXPECT_EQ(read["blocks"]["副架库主架"]["entities"].toArray().size(), 4);
  EXPECT_EQ(read["blocks"]["副架库副架"]["entities"].toArray().size(), 3);
}

TEST_F(FrameListCad, WithoutACadApplicationOnlyTheTipShows) {
  click("按钮_加入CAD");
  // The fixture's application goes first, then the session held by the program, so the click finds
  // neither.
  app.reset();
  Cad_ReleaseSession();
  click("按钮_四方案CAD");
  EXPECT_EQ(balloons(), std::vector<std::string>{kCadNotRunningTip});
}

}  // namespace
