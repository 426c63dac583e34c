// The thirteen part blocks of the stairs shop drawing and the assembly block, drawn
// into a CAD application of the test and read back by ezdxf: entities, vertices,
// linetype, colour and comment of each.
#include <gtest/gtest.h>

#include <functional>

#include "stairs_cad_fixture.h"

namespace {

using Points = std::vector<std::vector<double>>;

// One expected entity. The radius is compared for circles only; linetype and linetype scale keep
// their defaults unless the entity is a hidden line.
struct Entity {
  std::string type;       // POLYLINE, CIRCLE, LINE
  Points points;          // vertices, the centre, or both ends
  double radius = 0;
  int colour = 0;
  std::string linetype = "BYLAYER";
  double ltscale = 1;
};
struct BlockCase {
  std::string name;
  std::function<void()> build;
  std::vector<Entity> entities;
  std::string comment;
};

Points pointsOf(const QJsonValue& value) {
  Points points;
  for (const QJsonValue& p : value.toArray()) points.push_back({p[0].toDouble(), p[1].toDouble()});
  return points;
}

// Compares one block with the drawing as it was read back. A block that is not there reads as an
// empty object, so it fails on the comment and the entity count. Entities and vertices are
// compared by position, so a builder has to keep its drawing order and its starting corner.
void expectBlock(const QJsonObject& read, const BlockCase& c) {
  SCOPED_TRACE(c.name);
  const QJsonObject block = read["blocks"].toObject()[QString::fromStdString(c.name)].toObject();
  EXPECT_EQ(Str(block["description"]), c.comment);
  const QJsonArray entities = block["entities"].toArray();
  // The loop uses the same i for the expected entities, so unequal counts have to stop here. The
  // ASSERT leaves only this function; the blocks after this one are still compared.
  ASSERT_EQ(entities.size(), static_cast<qsizetype>(c.entities.size()));
  for (qsizetype i = 0; i < entities.size(); ++i) {
    const QJsonObject e = entities[i].toObject();
    const Entity& want = c.entities[i];
    SCOPED_TRACE(i);
    // A substring test, so POLYLINE also accepts the type name LWPOLYLINE.
    EXPECT_NE(Str(e["type"]).find(want.type), std::string::npos) << Str(e["type"]);
    const Points got = pointsOf(e["points"]);
    ASSERT_EQ(got.size(), want.points.size());
    for (std::size_t j = 0; j < got.size(); ++j) {
      EXPECT_NEAR(got[j][0], want.points[j][0], 1e-9) << "vertex " << j;
      EXPECT_NEAR(got[j][1], want.points[j][1], 1e-9) << "vertex " << j;
    }
    if (want.type == "POLYLINE") EXPECT_TRUE(e["closed"].toBool());
    if (want.type == "CIRCLE") EXPECT_NEAR(e["radius"].toDouble(), want.radius, 1e-9);
    EXPECT_EQ(e["color"].toInt(), want.colour);
    EXPECT_EQ(Str(e["linetype"]), want.linetype);
    EXPECT_NEAR(e["ltscale"].toDouble(), want.ltscale, 1e-9);
  }
}

// This helper and the next two leave out the trailing members, which then take the defaults
// BYLAYER and 1.
Entity poly(Points points, int colour) { return {"POLYLINE", std::move(points), 0, colour}; }
Entity circle(double x, double y, double r, int colour) { return {"CIRCLE", {{x, y}}, r, colour}; }
Entity line(double x1, double y1, double x2, double y2, int colour) { return {"LINE", {{x1, y1}, {x2, y2}}, 0, colour}; }
Entity hidden(double x1, double y1, double x2, double y2, int colour) {
  return {"LINE", {{x1, y1}, {x2, y2}}, 0, colour, "ACAD_ISO03W100", 0.6};
}

struct StairsCadBlocks : StairsCadFixture {
  StairsCadBlocks() {
    // The builders do not get every size as an argument. The tread plate's inner outline lies 2
    // inside the outer one, at 148 and 18 against 150 and 20, and that 2 matches 编辑框_楼板料厚 and no
    // argument of the call.
    texts["编辑框_踏板连接展开长"] = "250";
    texts["编辑框_踏板连接孔距边"] = "25";
    texts["编辑框_踏板连接料厚"] = "3";
    texts["编辑框_楼板料厚"] = "2";
    Cad_Connect();
  }
  // Builds all blocks of the list first and reads the drawing once, so the blocks stand side by
  // side in one drawing when they are compared.
  void build(const std::vector<BlockCase>& cases) {
    for (const BlockCase& c : cases) c.build();
    const QJsonObject read = readActive();
    for (const BlockCase& c : cases) expectBlock(read, c);
  }
};

// One design: every builder with sizes a hand can follow. The hole pair of a tread
// lies 250 / 2 − 25 = 100 either side of its centre; the channel repeats two points;
// four comments end on their last value, the short rail's says 护栏短长.
TEST_F(StairsCadBlocks, TheThirteenPartBlocksOfOneDesign) {
  // The section and tube kinds come from the radio buttons and not from an argument, so they are
  // set before build runs.
  values["单选框_槽钢"] = 1;
  values["单选框_C型钢"] = 0;
  values["单选框_方管"] = 1;
  // Some of the sizes worked out: the stringer's two holes lie at 240 ± 100. The step is 250 × 30
  // about its centre, so its corners are at ±125 and ±15. The channel of 200 × 50 with a wall of 3
  // has its inner faces at 197 and 47. The far side of the post hangs 30 lower, at 970 and -30.
  // The upper hole of the closure plate is at 155 - 20 = 135. The square tube of 40 with wall 2
  // has its inner square from 2 to 38.
  build({
      {"梯梁侧视图", [] { StairsCad_BuildStringerSideBlock(1000, 800, 20, 30, 20, 30, 250, 200, 1, 10, 20); },
       {poly({{0, 0}, {30, 0}, {1000, 780}, {1000, 800}, {970, 800}, {0, 20}}, 5), circle(140, 180, 6, 5),
        circle(340, 180, 6, 5)},
       "梯梁侧视图/1000/800"},
      {"踏步侧面", [] { StairsCad_BuildStepSideBlock(250, 30, 12, 25, 25); },
       {poly({{-125, 15}, {125, 15}, {125, -15}, {-125, -15}}, 4), hidden(-125, 12, 125, 12, 4),
        circle(-100, 0, 6, 4), circle(100, 0, 6, 4)},
       "踏步侧面/250/30/12/25/25"},
      {"踏板", [] { StairsCad_BuildTreadPlateBlock(250, 40, 12, 25, 25, 300); },
       {poly({{-135, -20}, {-150, -20}, {-150, 20}, {150, 20}, {150, -20}, {135, -20}, {135, -18}, {148, -18},
              {148, 18}, {-148, 18}, {-148, -18}, {-135, -18}},
             4)},
       "踏板/250/40/12/25/25"},
      {"梯梁载面", [] { StairsCad_BuildStringerSectionBlock(200, 50, 15, 3); },
       {poly({{3, 0}, {0, 0}, {0, 50}, {200, 50}, {200, 0}, {197, 0}, {197, 3}, {197, 3}, {197, 47}, {3, 47}, {3, 3},
              {3, 3}},
             5)},
       "梯梁载面/200/50/"},
      {"踏板连接", [] { StairsCad_BuildAngleBlock(30, 30, 3, "踏板连接"); },
       {poly({{-15, -15}, {-15, 15}, {15, 15}, {15, 12}, {-12, 12}, {-12, -15}}, 5)},
       "踏板连接/30/30/"},
      {"楼梯挂钩侧2", [] { StairsCad_BuildHookSideBlock(38, 50, "楼梯挂钩侧2", 5, 3, 20); },
       {poly({{0, 0}, {0, 50}, {38, 50}, {38, 30}, {35, 30}, {35, 47}, {3, 47}, {3, 0}}, 5)},
       "楼梯挂钩侧2/38/50/"},
      {"护栏竖", [] { StairsCad_BuildPostBlock(40, 1000, 30); },
       {poly({{0, 0}, {0, 1000}, {-40, 970}, {-40, -30}}, 5)},
       "护栏竖/40/1000/"},
      {"封板b", [] { StairsCad_BuildClosurePlateBlock(100, 155, "封板b", 5); },
       {poly({{0, 0}, {0, 155}, {100, 155}, {100, 0}}, 5), circle(20, 20, 8, 5), circle(20, 135, 8, 5)},
       "封板b/100/155/"},
      {"楼梯挂钩俯", [] { StairsCad_BuildHookTopBlock(50, 40, "楼梯挂钩俯", 3); },
       {poly({{0, 0}, {0, 40}, {50, 40}, {50, 0}}, 3), circle(25, 20, 6, 3), line(0, 36, 50, 36, 5)},
       "楼梯挂钩俯/50/40/"},
      {"护栏截面", [] { StairsCad_BuildRailSectionBlock(40, 2, "护栏截面"); },
       {poly({{0, 0}, {0, 40}, {40, 40}, {40, 0}}, 5), poly({{2, 2}, {2, 38}, {38, 38}, {38, 2}}, 5)},
       "护栏截面/40/2"},
      {"护栏横长", [] { StairsCad_BuildLongRailBlock(3000, 40, 30, 50); },
       {poly({{0, 0}, {-3000, 0}, {-2970, 40}, {-50, 40}}, 5)},
       "护栏横长/3000/40/"},
      {"护栏短", [] { StairsCad_BuildShortRailBlock(900, 40, 30); },
       {poly({{0, 0}, {900, 0}, {930, 40}, {30, 40}}, 5)},
       "护栏短长/900/40/"},
      {"踏板前", [] { StairsCad_BuildTreadFrontBlock(900, 40); },
       {poly({{0, 0}, {0, 40}, {900, 40}, {900, 0}}, 4)},
       "踏板前/900/40/"},
  });
}

// The other section and tube kinds, the second angle and a stringer without treads.
TEST_F(StairsCadBlocks, SectionKindsTubeKindsAndAStringerWithoutTreads) {
  values["单选框_矩形"] = 1;
  values["单选框_C型钢"] = 0;
  values["单选框_方管"] = 0;
  values["单选框_圆管"] = 1;
  // With 0 treads the stringer keeps its outline and has no holes. The rectangular section is two
  // closed outlines, the inner one 3 further in. The round tube is two circles about the origin
  // with radii 40 / 2 = 20 and 20 - 2 = 18.
  build({
      {"梯梁侧视图", [] { StairsCad_BuildStringerSideBlock(1000, 800, 20, 30, 20, 30, 250, 200, 0, 10, 20); },
       {poly({{0, 0}, {30, 0}, {1000, 780}, {1000, 800}, {970, 800}, {0, 20}}, 5)},
       "梯梁侧视图/1000/800"},
      {"梯梁载面", [] { StairsCad_BuildStringerSectionBlock(200, 50, 15, 3); },
       {poly({{0, 0}, {0, 50}, {200, 50}, {200, 0}}, 5), poly({{3, 3}, {3, 47}, {197, 47}, {197, 3}}, 5)},
       "梯梁载面/200/50/"},
      {"护栏截面", [] { StairsCad_BuildRailSectionBlock(40, 2, "护栏截面"); },
       {circle(0, 0, 20, 5), circle(0, 0, 18, 5)},
       "护栏截面/40/2"},
      {"楼梯挂钩侧", [] { StairsCad_BuildAngleBlock(40, 40, 5, "楼梯挂钩侧"); },
       {poly({{-20, -20}, {-20, 20}, {20, 20}, {20, 15}, {-15, 15}, {-15, -20}}, 5)},
       "楼梯挂钩侧/40/40/"},
  });
}

TEST_F(StairsCadBlocks, TheCSectionOutline) {
  values["单选框_C型钢"] = 1;
  // The lips end at 15 and at 200 - 15 = 185, and the wall of 3 puts the inner faces at 3, 197 and
  // 47. All twelve points differ here, whereas the channel's lip ends fall on its inner corners.
  build({{"梯梁载面", [] { StairsCad_BuildStringerSectionBlock(200, 50, 15, 3); },
          {poly({{15, 0}, {0, 0}, {0, 50}, {200, 50}, {200, 0}, {185, 0}, {185, 3}, {197, 3}, {197, 47}, {3, 47},
                 {3, 3}, {15, 3}},
                5)},
          "梯梁载面/200/50/"}});
}

// Sizes that arrive as single-precision values are written at seven significant
// digits, without the tail their double form carries.
TEST_F(StairsCadBlocks, CommentsWriteSevenSignificantDigits) {
  values["单选框_方管"] = 1;
  // double(40.2f) is about 40.2000008: the vertices keep that value, the comment says 40.2. In the
  // second block 1234.5678 has eight digits and becomes 1234.568, and 1000.1 - 2 × 50.3 is written
  // as 899.5.
  build({
      {"护栏截面", [] { StairsCad_BuildRailSectionBlock(double(40.2f), double(0.1f), "护栏截面"); },
       {poly({{0, 0}, {0, 40.2f}, {40.2f, 40.2f}, {40.2f, 0}}, 5),
        poly({{0.1f, 0.1f}, {0.1f, double(40.2f) - double(0.1f)}, {double(40.2f) - double(0.1f), double(40.2f) - double(0.1f)},
              {double(40.2f) - double(0.1f), 0.1f}},
             5)},
       "护栏截面/40.2/0.1"},
      {"踏板前", [] { StairsCad_BuildTreadFrontBlock(double(1000.1f) - 2 * double(50.3f), 1234.5678); },
       {poly({{0, 0}, {0, 1234.5678}, {double(1000.1f) - 2 * double(50.3f), 1234.5678},
              {double(1000.1f) - 2 * double(50.3f), 0}},
             4)},
       "踏板前/899.5/1234.568/"},
  });
}

// The top view of the stairs: two stringers, N + 1 tread lines between their inner
// faces; the comment's five parts joined by "#" only.
TEST_F(StairsCadBlocks, TheAssemblyBlock) {
  // Half the length and half the width give the outer corners, 1250 and 500, and the stringer
  // width of 50 puts the inner faces at 450. The first tread line lies 100 from the left end, at
  // -1250 + 100 = -1150, and is drawn even for N = 0. In the second block the lines start at -500
  // + 150 = -350 and go on by 300 to -50 and 250, three for N = 2. Its empty last text still
  // leaves the # before it in the comment.
  build({
      {"楼梯_1",
       [] {
         StairsCad_BuildAssemblyBlock(2500, 50, "楼梯_1", 5, 1000, 100, 200, 0, "2500,1000,2200", "2500/1000/a,b",
                                      "1v2v3", "1", "楼梯图纸3-1");
       },
       {poly({{-1250, 500}, {-1250, 450}, {1250, 450}, {1250, 500}}, 5),
        poly({{-1250, -500}, {-1250, -450}, {1250, -450}, {1250, -500}}, 5), line(-1150, 450, -1150, -450, 4)},
       "组合部件,楼梯_1,#2500,1000,2200#2500/1000/a,b#1v2v3#楼梯图纸3-1"},
      {"楼梯_2",
       [] { StairsCad_BuildAssemblyBlock(1000, 40, "楼梯_2", 5, 800, 150, 300, 2, "1000,800,900", "r", "c", "2", ""); },
       {poly({{-500, 400}, {-500, 360}, {500, 360}, {500, 400}}, 5),
        poly({{-500, -400}, {-500, -360}, {500, -360}, {500, -400}}, 5), line(-350, 360, -350, -360, 4),
        line(-50, 360, -50, -360, 4), line(250, 360, 250, -360, 4)},
       "组合部件,楼梯_2,#1000,800,900#r#c#"},
  });
}

}  // namespace
