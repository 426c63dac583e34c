// 按钮_四方案 (四方案CAD): the four schemes of the page 阵列 in a new CAD drawing with
// the rack page's frames, read back by ezdxf; and the pass loop's ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "editor/editor_state.h"
#include "rack_cad_fixture.h"
#include "common/work_limits.h"
#include "racks/scheme_cad.h"
#include "racks/scheme_checks.h"

namespace {

// Clicks 四方案 on the panel and checks the drawing that results by reading its block references back
// as JSON. Five halls stand side by side along x, 40000 apart: the first four hold the schemes and
// the fifth the column grid, so an x range picks out a scheme. Bad inputs have to be refused
// before a drawing is opened. The last test calls the pass loop and the frame count directly,
// without a panel or CAD.
constexpr double kPi = 3.1415926535;

struct SchemeCad : RackCadFixture {
  void SetUp() override {
    RackCadFixture::SetUp();
    // The sizes are length, upright and depth, so the main frame is 2300 + 2 * 80 = 2460 long and
    // the sub frame 2300 + 80 = 2380. The positions expected below follow from these.
    rack("A1", "2300", "80", "1000");
    type("组合框_货架编号", "7");
  }
  // Exactly one new drawing must appear; otherwise readActive could be reading an older one.
  QJsonObject draw() {
    const int before = drawings();
    click("按钮_四方案");
    EXPECT_EQ(drawings(), before + 1);
    return readActive();
  }
  void corner(const char* radio) { control<QAbstractButton>(radio)->setChecked(true); }
};

// Gives evenly spaced positions: Steps(3700, 2380, 3) is 3700, 6080, 8460.
std::vector<double> Steps(double first, double step, int count) {
  std::vector<double> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i * step);
  return v;
}

TEST_F(SchemeCad, LowerLeftLaysTheRowsOfTheFourSchemes) {
  EditorCurrentTool = "四方案";
  const QJsonObject read = draw();
  const auto mains = ReadReferences(read, "A1主架"), subs = ReadReferences(read, "A1副架");
  // With true, Distinct gives y values and with false x values; the two numbers limit x in both
  // cases. The rows alternate between steps of 4000 and 1300, which for frames 1000 deep leaves
  // 3000 and 300 between them.
  EXPECT_EQ(Distinct(mains, true, 0, 30000),
            (std::vector<double>{600, 4600, 5900, 9900, 11200, 15200, 16500}));
  // Positions are frame centres. The main frame starts 50 from the wall, so its centre is at 50 +
  // 2460 / 2 = 1280 and its end at 2510. The first sub frame follows at 2510 + 2380 / 2 = 3700.
  EXPECT_EQ(Distinct(mains, false, 0, 30000), std::vector<double>{1280});
  EXPECT_EQ(Distinct(subs, false, 0, 30000), Steps(3700, 2380, 11));
  EXPECT_EQ(Distinct(mains, true, 40000, 70000),
            (std::vector<double>{3500, 4800, 8800, 10100, 14100, 15400, 19400}));
  // The last two schemes are turned by a quarter, so their frames run along y. The 20000 side has
  // room for 7 sub frames after the main frame, and ten rows stand along x.
  EXPECT_EQ(Distinct(mains, true, 80000, 150000), std::vector<double>{1280});
  EXPECT_EQ(Distinct(subs, true, 80000, 150000), Steps(3700, 2380, 7));
  EXPECT_EQ(Distinct(mains, false, 80000, 110000).size(), 10u);
  EXPECT_EQ(Distinct(mains, false, 120000, 150000).size(), 10u);
  EXPECT_EQ(mains.size(), 7u + 7 + 10 + 10);
  EXPECT_EQ(subs.size(), 7u * 11 + 7 * 11 + 10 * 7 + 10 * 7);
  for (const ReadReference& r : mains) {
    EXPECT_NEAR(r.rotation * M_PI / 180, r.x < 80000 ? 0 : kPi / 2, 1e-9);
    EXPECT_EQ(r.layer, "货架");
  }
  for (const ReadReference& r : subs) EXPECT_NEAR(r.rotation * M_PI / 180, r.x < 80000 ? 0 : kPi / 2, 1e-9);
  EXPECT_EQ(balloons(), std::vector<std::string>{"阵列完毕"});
  EXPECT_EQ(EditorCurrentTool, "选择");
  EXPECT_EQ(EditorBoardCursor, CursorSelect);
}

// The layout is mirrored: the first row is at 20000 - 600 = 19400 and the main frames at 30000 -
// 1280 = 28720, with both lists running downward. In the first two schemes only the sub frames
// turn by half a circle, while in the last two both kinds stand at three quarters.
TEST_F(SchemeCad, UpperRightStacksFromTheTopAndTurnsTheSubFrames) {
  corner("单选框_右上");
  const QJsonObject read = draw();
  const auto mains = ReadReferences(read, "A1主架"), subs = ReadReferences(read, "A1副架");
  EXPECT_EQ(Distinct(mains, true, 0, 30000),
            (std::vector<double>{19400, 15400, 14100, 10100, 8800, 4800, 3500}));
  EXPECT_EQ(Distinct(mains, false, 0, 30000), std::vector<double>{28720});
  EXPECT_EQ(Distinct(subs, false, 0, 30000), Steps(26300, -2380, 11));
  for (const ReadReference& r : mains) EXPECT_NEAR(r.rotation * M_PI / 180, r.x < 80000 ? 0 : 3 * kPi / 2, 1e-9);
  for (const ReadReference& r : subs) EXPECT_NEAR(r.rotation * M_PI / 180, r.x < 80000 ? kPi : 3 * kPi / 2, 1e-9);
}

TEST_F(SchemeCad, TheFrameBlocksCarryTheirCommentsAndLabelsOnLayerOne) {
  const QJsonObject read = draw();
  const QJsonObject main = read["blocks"]["A1主架"].toObject();
  EXPECT_EQ(JsonText(main["description"]), "组合产品,A1主架,0,0,2460,1000,0,0,80,7,0,,,");
  std::multiset<std::string> layers;
  // A multiset keeps repeats, so this checks the number of entities too: four on 货架 and a single
  // one on layer 1.
  for (const QJsonValue& e : main["entities"].toArray()) layers.insert(JsonText(e["layer"]));
  EXPECT_EQ(layers, (std::multiset<std::string>{"1", "货架", "货架", "货架", "货架"}));
  EXPECT_TRUE(read["styles"].toArray().contains(QString::fromUtf8("字体样式1")));
}

TEST_F(SchemeCad, WallsGapAndColumnGridStandWhereTheLayoutPutsThem) {
  // The fraction is dropped: a hall of 30000 and a gap of 10000.7 still put the halls exactly
  // 40000 apart.
  type("编辑框_仓库间距", "10000.7");
  const QJsonObject read = draw();
  const auto walls = ReadReferences(read, "仓库墙");
  ASSERT_EQ(walls.size(), 10u);
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(walls[2 * b].x, b * 40000.0);
    EXPECT_EQ(walls[2 * b].y, 0);
    EXPECT_EQ(walls[2 * b].xScale, 1);
    // Each hall has two wall references. The outer one starts 200 before the inner and is scaled
    // to 30000 + 2 * 200 = 30400 by 20400, which leaves a wall 200 thick on all sides.
    EXPECT_EQ(walls[2 * b + 1].x, b * 40000.0 - 200);
    EXPECT_EQ(walls[2 * b + 1].y, -200);
    EXPECT_DOUBLE_EQ(walls[2 * b + 1].xScale, 30400.0 / 30000);
    EXPECT_DOUBLE_EQ(walls[2 * b + 1].yScale, 20400.0 / 20000);
    EXPECT_EQ(walls[2 * b].layer, "建筑");
  }
  const auto corner = ReadReferences(read, "角柱"), left = ReadReferences(read, "列柱");
  const auto bottom = ReadReferences(read, "行柱"), inner = ReadReferences(read, "中柱");
  ASSERT_EQ(corner.size(), 1u);
  EXPECT_EQ(corner[0].x, 160000);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].y, 7300);
  EXPECT_EQ(left[1].y, 15000);
  EXPECT_EQ(Distinct(bottom, false, 0, 1e9), (std::vector<double>{167100, 174600, 182100, 189600}));
  // Four columns along the bottom times two up the side give the eight inner ones.
  EXPECT_EQ(inner.size(), 8u);
  EXPECT_EQ(Distinct(inner, true, 0, 1e9), (std::vector<double>{7300, 15000}));
  EXPECT_EQ(ReadReferences(read, "矩形").size(), 0u);
  EXPECT_TRUE(read["blocks"].toObject().contains(QString::fromUtf8("矩形")));
}

TEST_F(SchemeCad, NoCornerDrawsWallsAndColumnsOnly) {
  // Qt does not let the checked button of an exclusive group be unchecked, so the exclusion is
  // switched off first. Otherwise the lower left corner would stay chosen.
  control<QAbstractButton>("单选框_左下")->setAutoExclusive(false);
  control<QAbstractButton>("单选框_左下")->setChecked(false);
  const QJsonObject read = draw();
  EXPECT_EQ(ReadReferences(read, "A1主架").size(), 0u);
  EXPECT_EQ(ReadReferences(read, "仓库墙").size(), 10u);
  EXPECT_EQ(ReadReferences(read, "中柱").size(), 8u);
  EXPECT_EQ(balloons(), std::vector<std::string>{"阵列完毕"});
}

TEST_F(SchemeCad, WithoutACadApplicationTheToolStays) {
  app.reset();
  Cad_ReleaseSession();
  EditorCurrentTool = "四方案";
  click("按钮_四方案");
  EXPECT_EQ(balloons(), std::vector<std::string>{kCadNotRunningTip});
  // The tool goes back to 选择 only after a finished drawing, so here it stays as it was.
  EXPECT_EQ(EditorCurrentTool, "四方案");
}

// The bad inputs of 四方案CAD and of the frame list's 写入CAD, each refused with its
// message before a drawing is opened: no drawing, no tip, the tool and the boxes as
// they were.
struct CadRefusal {
  RacksFixture::Typed typed;
  std::string message;
};
// Each entry changes only the boxes it names, and the others keep the fixture's values. Gaps
// between halls and between backs may be 0, but sizes and aisles may not. The last two entries
// have valid sizes but ask for too much work: a sub frame of 2.3 + 0.08 = 2.38 would fit about
// 12,600 times along 30000.
std::vector<CadRefusal> CadRefusals() {
  const std::string notANumber = std::string("：") + kTextBadNumberMessage;
  return {
      {{{"编辑框_货架长度", "-80"}}, "请输入货架长度！"},
      {{{"编辑框_货架宽", ""}}, "请输入货架宽度！"},
      {{{"编辑框_立柱宽", "-2300"}}, "请输入立柱宽度！"},
      {{{"编辑框_仓库长", "abc"}}, "仓库 长" + notANumber},
      {{{"编辑框_行间距", "1e10"}}, "行间距" + notANumber},
      {{{"编辑框_仓库长", "-30000"}}, "仓库 长：必须大于0！"},
      {{{"编辑框_仓库宽", ""}}, "仓库 宽：必须大于0！"},
      {{{"编辑框_仓库间距", "-30000"}}, "仓库间距：不能小于0！"},
      {{{"编辑框_货架通道", ""}, {"编辑框_背间距", ""}}, "货架通道：必须大于0！"},
      {{{"编辑框_背间距", "-300"}}, "背  间距：不能小于0！"},
      {{{"编辑框_柱子宽", "0"}}, "柱子宽度：必须大于0！"},
      {{{"编辑框_半柱长", "-300"}}, "边柱长度：必须大于0！"},
      {{{"编辑框_列间距", "-700"}}, "列间距：必须大于0！"},
      {{{"编辑框_列间距", "0.01"}}, "列间距：与柱子长度之和（柱距）不能小于1000！"},
      {{{"编辑框_仓库宽", "1000"}}, "仓库 宽：放不下一排货架（梁墙间距、货架宽与货架通道之和）！"},
      {{{"编辑框_仓库长", "30"}, {"编辑框_仓库宽", "20"}}, "仓库 长：放不下一排货架（梁墙间距、货架宽与货架通道之和）！"},
      {{{"编辑框_柱墙间距", "8800"}}, "仓库 宽：放不下一个主架（柱墙间距与主架长之和）！"},
      {{{"编辑框_货架长度", "2.3"}, {"编辑框_货架宽", "1"}, {"编辑框_立柱宽", "0.08"}}, Work_TooMuchMessage("货架长度")},
      {{{"编辑框_仓库长", "999999999"}}, Work_TooMuchMessage("仓库 长")},
  };
}

TEST_F(SchemeCad, BadInputsAreRefusedBeforeADrawingIsOpened) {
  EditorCurrentTool = "四方案";
  for (const CadRefusal& c : CadRefusals()) {
    expectRefused("按钮_四方案", c.typed, c.message);
    EXPECT_EQ(EditorCurrentTool, "四方案");
  }
  // Boxes that the drawing does not read.
  withTyped({{"编辑框_仓库高", "abc"}, {"编辑框_地板延伸", "-1"}}, [&] {
    scripted.ui.events.clear();
    const QJsonObject read = draw();
    EXPECT_TRUE(messages().empty());
    // The same 7 + 7 + 10 + 10 main frames as with untouched boxes, so the odd texts had no
    // effect.
    EXPECT_EQ(ReadReferences(read, "A1主架").size(), 34u);
  });
}

// The references the limit is held against are never fewer than the drawing inserts.
TEST_F(SchemeCad, TheEstimateBoundsTheReferences) {
  // Covers the usual hall, a narrow one with few rows, and a small rack whose frames are many.
  for (const RacksFixture::Typed& design : {RacksFixture::Typed{}, RacksFixture::Typed{{"编辑框_仓库宽", "4100"}},
                                            RacksFixture::Typed{{"编辑框_货架长度", "230"}, {"编辑框_立柱宽", "8"}}})
    withTyped(design, [&] {
      const double estimate = Scheme_EstimateCadReferences();
      const QJsonObject read = draw();
      const double refs = read["inserts"].toArray().size();
      EXPECT_GE(estimate, refs);
      // The estimate may not be far too high either, or the limit would refuse designs that could
      // be drawn. The extra 100 gives room to small designs.
      EXPECT_LE(estimate, 2 * refs + 100);
    });
}

TEST(SchemePasses, EndAfterTwoIdlePassesOrTheBound) {
  int rows = 0;
  auto count = [&](float) { ++rows; };
  EXPECT_EQ(SchemeCad_RunPasses(0, {4000, 4000, 1100}, {1100, 1300, 4000}, count), 0);
  // Passes that take no depth.
  EXPECT_EQ(SchemeCad_RunPasses(10, {0, 0, 0}, {0, 0, 0}, count), kSchemeCadMaxPasses);
  EXPECT_EQ(rows, kSchemeCadMaxPasses);
  // After the 50 at the wall and the main frame, 3000 leaves 490, too short for a sub frame. With
  // 30000 there are 27490 left, enough for 11 whole ones.
  EXPECT_EQ(SchemeCad_SubFrameCount(3000, 50, 2460, 2380), 0);
  EXPECT_EQ(SchemeCad_SubFrameCount(30000, 50, 2460, 2380), 11);
}

}  // namespace
