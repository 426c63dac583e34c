// The component kinds' block builders drawn into a registered CAD application, saved
// and read back by ezdxf: every entity of every block in order, the names, layers and
// comments, and the references of the claw, foot guard and crash rail.
#include <QJsonArray>
#include <cmath>

#include "cadparts/component_drawing_fixture.h"
#include "cadparts/expected_references.h"
#include "cadparts/cadparts.h"
#include "cadparts/component_builders.h"
#include "cadparts/crash_rail.h"
#include "cadparts/insertion_tables.h"
#include "common/text.h"

namespace {

using XY = std::pair<double, double>;

using ComponentBuilders = ComponentDrawingFixture;

// ---- Inputs ------------------------------------------------------------------------------------

ComponentComment ModelComment(const char* model) {
  // This function is not told the block name, yet ExpectedComment wants it in the text, so the
  // builder has to fill it in. The parameter list is given for every model, which lets the test
  // catch a builder that writes it where it does not belong.
  return {ComponentCommentVariant::Standard, "单一组件", "", "40/40/1200", "1v2v3v4v5v6v7v8v9", "HL-07", "自定",
          "参数表",
          {{"客户", "业务", "设计", "HT", "2026"}, model, {"40", "60", "2400", "2450", "160", "1.5", "0"}}};
}

ComponentBuildArgs Args(const char* model, const char* number, ComponentDimensions sizes, const char* section = "",
                        int colour = 3) {
  // The layer name joins model and number directly, as in 立柱3, while the block name has an
  // underscore and, for sections, the section text in front, as in 方  形立柱_3. The comment is handed
  // over in the Standard variant for every case.
  ComponentBuildArgs args;
  args.sizes = sizes;
  args.colourIndex = colour;
  args.number = number;
  args.modelName = model;
  args.layerName = std::string(model) + number;
  args.sectionText = section;
  args.comment = ModelComment(model);
  return args;
}

// A pad record of 27 fields: section width 120, section height 8, length 200,
// overhang 50 (field 24).
std::string PadRecord(const char* overhang = "50") {
  // Three sizes come first, then fillers up to 23 fields. Each filler is its own one-based
  // position, so the fourth field is 4 and the last filler is 23. A reader that picks a wrong
  // field gets a number that tells which one it took.
  std::vector<std::string> fields{"120", "8", "200"};
  while (fields.size() < 23) fields.push_back(Text_FromInt(static_cast<long long>(fields.size()) + 1));
  // The overhang lands at index 23, which is field 24 counted from one, and the three tail values
  // bring the record to 27 fields.
  for (const char* tail : {overhang, "0", "0", "2"}) fields.push_back(tail);
  return Text_Join(fields, "/");
}

// ---- Expected entities ---------------------------------------------------------------------------

struct Entity {
  const char* type;  // POLY, LINE or CIRCLE
  std::vector<XY> points;
  bool closed = true;
  bool hidden = false;
  int colour = 3;
  double radius = 0;
};
// Poly entities take the defaults of Entity for colour and radius, so a polyline is expected in
// colour 3, the same index that Args passes to the builder by default.
Entity Poly(std::vector<XY> points, bool closed = true, bool hidden = false) {
  return {"POLY", std::move(points), closed, hidden};
}
Entity Line(XY from, XY to, bool hidden) { return {"LINE", {from, to}, false, hidden}; }
// The centre is stored as the single point. A circle that is not coloured is expected as 256, the
// DXF value for a colour taken from the layer. The upright circles carry the colour index
// themselves, and those of the crash rail do not.
Entity Circle(XY centre, double radius, bool coloured) { return {"CIRCLE", {centre}, false, false, coloured ? 3 : 256, radius}; }
// The corners run counter-clockwise from the lower left, centred on the origin. ExpectEntity
// compares point by point, so a builder that draws the same rectangle from another corner would
// fail.
std::vector<XY> Rect(double L, double W) { return {{-L / 2, -W / 2}, {L / 2, -W / 2}, {L / 2, W / 2}, {-L / 2, W / 2}}; }

struct BuilderCase {
  const char* title;
  void (*builder)(const ComponentBuildArgs&);  // the builder by its own name
  ComponentBuildArgs args;
  const char* block;
  const char* layer;
  std::vector<Entity> entities;
  ComponentCommentVariant comment = ComponentCommentVariant::Standard;
};

// The sizes are listed in the order of the struct, length and width first, and the outlines are
// centred on the origin. In the first steel deck, 1000 by 200 with 20 and 30, the hidden line
// stands at -100 + 20 = -80, the outline is raised to 100 + 30 = 130, and the visible line stays
// at the nominal edge 100.
std::vector<BuilderCase> Cases() {
  using D = ComponentDimensions;
  // Oversized values are drawn as they come, without clamping. The C deck with 80 on a width of
  // 100 puts its lines at -50 + 80 = 30 and 50 - 80 = -30, so they change sides. The shelf with
  // 300 on a width of 400 gets an inner corner at -500 + 300 = -200 and -200 + 300 = 100. Zero
  // values still give their lines, which then fall on the edge or shrink to a point. The round
  // upright differs: it drops its inner circle once the wall reaches the radius.
  std::vector<BuilderCase> cases = {
      {"steel deck", &Component_DrawSteelDeckPanelBlock, Args("钢扣板", "1", D{1000, 200, 20, 30}), "钢扣板_1",
       "钢扣板1",
       {Poly({{-500, -100}, {500, -100}, {500, 130}, {-500, 130}}), Line({-500, -80}, {500, -80}, true),
        Line({-500, 100}, {500, 100}, false)}},
      {"steel deck F = 0, E = 0", &Component_DrawSteelDeckPanelBlock, Args("钢扣板", "2", D{1000, 200, 0, 0}),
       "钢扣板_2", "钢扣板2",
       {Poly(Rect(1000, 200)), Line({-500, -100}, {500, -100}, true), Line({-500, 100}, {500, 100}, false)}},
      {"C deck", &Component_DrawCDeckPanelBlock, Args("C扣板", "1", D{600, 100, 10, 7}), "C扣板_1", "C扣板1",
       {Poly(Rect(600, 100)), Line({-300, -40}, {300, -40}, true), Line({-300, 40}, {300, 40}, true)}},
      {"C deck E > W/2", &Component_DrawCDeckPanelBlock, Args("C扣板", "2", D{600, 100, 80, 7}), "C扣板_2",
       "C扣板2",
       {Poly(Rect(600, 100)), Line({-300, 30}, {300, 30}, true), Line({-300, -30}, {300, -30}, true)}},
      {"C deck E = 0", &Component_DrawCDeckPanelBlock, Args("C扣板", "3", D{600, 100, 0, 7}), "C扣板_3", "C扣板3",
       {Poly(Rect(600, 100)), Line({-300, -50}, {300, -50}, true), Line({-300, 50}, {300, 50}, true)}},
      {"edge deck", &Component_DrawEdgeDeckPanelBlock, Args("边扣板", "1", D{600, 100, 15, 7}), "边扣板_1",
       "边扣板1", {Poly(Rect(600, 100)), Line({-300, -35}, {300, -35}, true)}},
      {"angle", &Component_DrawAngleBlock, Args("扣板角钢", "1", D{800, 50, 3, 9}), "扣板角钢_1", "扣板角钢1",
       {Poly(Rect(800, 50)), Line({-400, -22}, {400, -22}, true)}},
      {"angle T = 0", &Component_DrawAngleBlock, Args("踢脚板", "2", D{800, 50, 0, 9}), "踢脚板_2", "踢脚板2",
       {Poly(Rect(800, 50)), Line({-400, -25}, {400, -25}, true)}},
      {"square upright", &Component_DrawSquareUprightBlock, Args("立柱", "3", D{80, 60, 2}, "方  形"),
       "方  形立柱_3", "立柱3",
       {Poly(Rect(80, 60)), Poly({{-38, -28}, {38, -28}, {38, 28}, {-38, 28}})}},
      {"圆柱体", &Component_DrawRoundUprightBlock, Args("圆柱体", "2", D{100, 999, 5}), "圆柱体_2", "圆柱体2",
       {Circle({0, 0}, 50, true), Circle({0, 0}, 45, true)}},
      {"round T = B/2", &Component_DrawRoundUprightBlock, Args("立柱", "4", D{40, 40, 20}, "圆  形"),
       "圆  形立柱_4", "立柱4", {Circle({0, 0}, 20, true)}},
      {"round T > B/2", &Component_DrawRoundUprightBlock, Args("立柱", "14", D{40, 40, 25}, "圆  形"),
       "圆  形立柱_14", "立柱14", {Circle({0, 0}, 20, true)}},
      {"omega", &Component_DrawOmegaUprightBlock, Args("立柱", "5", D{70, 100, 2}, "Ω  形"), "Ω  形立柱_5",
       "立柱5",
       {Poly({{-20, 50}, {-20, 20}, {-35, 0}, {-35, -50}, {35, -50}, {35, 0}, {20, 20}, {20, 50}}, false)}},
      {"double omega", &Component_DrawDoubleOmegaUprightBlock, Args("立柱", "6", D{70, 120, 2}, "双Ω形"),
       "双Ω形立柱_6", "立柱6",
       {Poly({{-20, -15}, {-35, -30}, {-35, -60}, {35, -60}, {35, -30}, {20, -15}, {20, 15}, {35, 20}, {35, 60},
              {-35, 60}, {-35, 20}, {-20, 15}})}},
      {"L upright", &Component_DrawLUprightBlock, Args("立柱", "7", D{50, 40, 4}, "L   形"), "L   形立柱_7",
       "立柱7", {Poly({{-25, 20}, {-25, -20}, {25, -20}, {25, -16}, {-21, -16}, {-21, 20}})}},
      {"C upright", &Component_DrawCUprightBlock, Args("立柱", "8", D{100, 50, 2, 0, 15}, "C   形"),
       "C   形立柱_8", "立柱8",
       {Poly({{-35, 25}, {-50, 25}, {-50, -25}, {50, -25}, {50, 25}, {35, 25}, {35, 23}, {48, 23}, {48, -23},
              {-48, -23}, {-48, 23}, {-35, 23}})}},
      {"H upright", &Component_DrawHUprightBlock, Args("立柱", "9", D{100, 80, 6}, "H   形"), "H   形立柱_9",
       "立柱9",
       {Poly({{-50, 40}, {-50, 34}, {-3, 34}, {-3, -34}, {-50, -34}, {-50, -40}, {50, -40}, {50, -34}, {3, -34},
              {3, 34}, {50, 34}, {50, 40}})}},
      {"圆形 beam", &Component_DrawBeamBlock, Args("横梁", "3", D{2000, 100, 5}, "圆形"), "圆形横梁_3", "横梁3",
       {Poly(Rect(2000, 100))}},
      {"L型 beam T = 0", &Component_DrawLBeamBlock, Args("横梁", "4", D{2000, 100, 0}, "L型"), "L型横梁_4",
       "横梁4", {Poly(Rect(2000, 100)), Line({-1000, 50}, {1000, 50}, true)}},
      {"L型 beam", &Component_DrawLBeamBlock, Args("横梁", "5", D{2000, 100, 5}, "L型"), "L型横梁_5", "横梁5",
       {Poly(Rect(2000, 100)), Line({-1000, 45}, {1000, 45}, true)}},
      {"P型 beam", &Component_DrawPBeamBlock, Args("横梁", "6", D{2000, 100, 12}, "P型"), "P型横梁_6", "横梁6",
       {Poly(Rect(2000, 100)), Line({-1000, 38}, {1000, 38}, false)}},
      {"closure panel", &Component_DrawClosurePanelBlock, Args("封板", "1", D{500, 300, 2, 9}), "封板_1", "封板1",
       {Poly({{-250, 150}, {-250, -150}, {250, -150}, {250, 150}}, false)}},
      {"closure W = 0", &Component_DrawClosurePanelBlock, Args("封网", "2", D{500, 0, 2, 9}), "封网_2", "封网2",
       {Poly({{-250, 0}, {-250, 0}, {250, 0}, {250, 0}}, false)}},
      {"sliding door", &Component_DrawSlidingDoorBlock, Args("移门", "1", D{900, 40, 2, 9}), "移门_1", "移门1",
       {Poly(Rect(900, 40))}},
      {"shelf", &Component_DrawShelfBlock, Args("层板", "1", D{1000, 400, 20}), "层板_1", "层板1",
       {Poly(Rect(1000, 400)), Poly({{-480, -180}, {480, -180}, {480, 180}, {-480, 180}}, true, true),
        Line({-500, -200}, {-480, -180}, true), Line({500, -200}, {480, -180}, true),
        Line({500, 200}, {480, 180}, true), Line({-500, 200}, {-480, 180}, true)}},
      {"shelf T = 0", &Component_DrawShelfBlock, Args("层板", "2", D{1000, 400, 0}), "层板_2", "层板2",
       {Poly(Rect(1000, 400)), Poly(Rect(1000, 400), true, true), Line({-500, -200}, {-500, -200}, true),
        Line({500, -200}, {500, -200}, true), Line({500, 200}, {500, 200}, true),
        Line({-500, 200}, {-500, 200}, true)}},
      {"shelf T > W/2", &Component_DrawShelfBlock, Args("层板", "3", D{1000, 400, 300}), "层板_3", "层板3",
       {Poly(Rect(1000, 400)), Poly({{-200, 100}, {200, 100}, {200, -100}, {-200, -100}}, true, true),
        Line({-500, -200}, {-200, 100}, true), Line({500, -200}, {200, 100}, true),
        Line({500, 200}, {200, -100}, true), Line({-500, 200}, {-200, -100}, true)}},
      {"pad", &Component_DrawPadBlock, Args("脚垫", "1", D{100, 80, 2, 9}), "脚垫_1", "脚垫1",
       {Poly(Rect(100, 80))}},
      {"right claw", &Component_DrawRightClawBlock, Args("柱抓", "3", D{60, 40, 5}), "右柱抓_3", "柱抓3",
       {Poly({{-30, 20}, {-30, -20}, {30, -20}, {30, -15}, {-25, -15}, {-25, 20}})}},
      {"left claw", &Component_DrawLeftClawBlock, Args("柱抓", "3", D{60, 40, 5}), "左柱抓_3", "柱抓3",
       {Poly({{-30, -20}, {30, -20}, {30, 20}, {25, 20}, {25, -15}, {-30, -15}})}},
      {"crash rail", &Component_DrawCrashRailBlock, Args("防撞护栏", "1", D{1200, 100, 100, 50}), "防撞护栏_1",
       "防撞护栏1",
       {Line({-550, 50}, {550, 50}, false), Line({-550, -50}, {550, -50}, false), Circle({-550, 0}, 50, false),
        Circle({550, 0}, 50, false)}},
      {"crash rail 三柱", &Component_DrawCrashRailBlock, Args("防撞护栏", "2", D{1200, 100, 100, 50}),
       "防撞护栏_2", "防撞护栏2",
       {Line({-550, 50}, {550, 50}, false), Line({-550, -50}, {550, -50}, false), Circle({-550, 0}, 50, false),
        Circle({550, 0}, 50, false), Circle({0, 0}, 50, false)}},
      {"crash rail pad", &Component_DrawCrashRailPadBlock,
       Args("防撞护栏", "3", Component_CrashRailPadDimensions(*Component_ReadCrashRailFoot(PadRecord()))),
       "脚垫_3", "防撞护栏3", {Poly(Rect(120, 200))}},
      {"foot guard", &Component_DrawCrashFootBlock, Args("防撞护脚", "1", D{60, 40, 5, 10}), "防撞护脚_1",
       "防撞护脚1",
       {Poly({{-30, -20}, {30, -20}, {30, 20}, {25, 20}, {25, -15}, {-30, -15}}),
        Poly({{-30, -20}, {-30, -30}, {30, -30}, {30, -20}}), Poly({{30, 20}, {30, -20}, {40, -20}, {40, 20}})}},
      {"foot guard F = 0", &Component_DrawCrashFootBlock, Args("防撞护脚", "2", D{60, 40, 5, 0}), "防撞护脚_2",
       "防撞护脚2",
       {Poly({{-30, -20}, {30, -20}, {30, 20}, {25, 20}, {25, -15}, {-30, -15}}),
        Poly({{-30, -20}, {-30, -20}, {30, -20}, {30, -20}}), Poly({{30, 20}, {30, -20}, {30, -20}, {30, 20}})}},
  };
  // These settings do not fit through Args, so they are patched in by title. Renaming a case above
  // without changing the text here silently takes its setting away.
  for (BuilderCase& c : cases) {
    const std::string title = c.title;
    // The third post shows up as one more circle at the origin, behind the two end circles in the
    // entity order.
    if (title == "crash rail 三柱") c.args.threePosts = true;
    // This changes the expected comment and leaves args.comment on Standard. The builder must
    // therefore choose the variant with the parameter list on its own, and the prefix test covers
    // all three shelf cases.
    if (title == "sliding door" || title.starts_with("shelf")) c.comment = ComponentCommentVariant::WithParamList;
    if (title == "crash rail pad") {
      c.comment = ComponentCommentVariant::FootPad;
      // The pad takes its record, weights and drawing name from this template. The cells of
      // ModelComment, such as 40/40/1200, must not appear in its comment.
      c.args.footTemplate = {PadRecord(), "3.5v0.2v", "JD-1"};
    }
  }
  return cases;
}

void ExpectEntity(const QJsonObject& got, const Entity& want, const std::string& where) {
  const std::string type = got["type"].toString().toStdString();
  // The saved drawing may hold an outline as either polyline type, and both are accepted. The
  // closed flag is compared for polylines alone, since lines and circles have none to compare.
  if (std::string(want.type) == "POLY") {
    EXPECT_TRUE(type == "LWPOLYLINE" || type == "POLYLINE") << where << type;
    EXPECT_EQ(got["closed"].toBool(), want.closed) << where;
  } else {
    EXPECT_EQ(type, want.type) << where;
  }
  QJsonArray points = got["points"].toArray();
  // The count is asserted because the loop indexes the expected points. A failed ASSERT leaves
  // just this helper, so the caller goes on to the next entity and reports that one as well.
  ASSERT_EQ(points.size(), static_cast<int>(want.points.size())) << where;
  for (int k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(points[k][0].toDouble(), want.points[k].first, 1e-9) << where << " point " << k;
    EXPECT_NEAR(points[k][1].toDouble(), want.points[k].second, 1e-9) << where << " point " << k;
  }
  // A hidden edge needs the linetype and the scale 0.6 together. Everything else must keep BYLAYER
  // and scale 1, so a setting that leaks from one entity to the next is caught.
  EXPECT_EQ(got["linetype"].toString().toStdString(), want.hidden ? kComponentHiddenLinetype : "BYLAYER") << where;
  EXPECT_DOUBLE_EQ(got["ltscale"].toDouble(), want.hidden ? 0.6 : 1.0) << where;
  EXPECT_EQ(got["color"].toInt(), want.colour) << where;
  if (std::string(want.type) == "CIRCLE") EXPECT_DOUBLE_EQ(got["radius"].toDouble(), want.radius) << where;
}

// The comment as the block must carry it: the envelope with the block name, the
// model's cells, the custom name, the ParamList of doors and shelves, the header with
// the list item as model; the crash-rail pad's cells, "##" and its own header.
std::string ExpectedComment(const BuilderCase& c) {
  const std::string project = "客户/业务/设计/备用/HT/2026/";
  // The header of the pad is traced from PadRecord: length 200, section height 8 and section width
  // 120 give 200/8/120/120/200/8/0. The sizes of the model, 40/60/2400 and so on, play no part,
  // and the two # in a row mark the empty custom name.
  if (c.comment == ComponentCommentVariant::FootPad)
    return "单一组件," + std::string(c.block) + ",#" + PadRecord() + "#3.5v0.2v#JD-1##" + project +
           "脚垫/200/8/120/120/200/8/0/";
  // The header carries the plain model name, without the section text that stands in the block
  // name: the block 方  形立柱_3 has 立柱 here.
  return "单一组件," + std::string(c.block) + ",#40/40/1200#1v2v3v4v5v6v7v8v9#HL-07#自定#" +
         (c.comment == ComponentCommentVariant::WithParamList ? "参数表#" : "") + project + c.args.modelName +
         "/40/60/2400/2450/160/1.5/0/";
}

// ---- Outlines --------------------------------------------------------------------------------------

TEST_F(ComponentBuilders, EveryBuilderDrawsItsEntitiesInOrderOnTheLayerOfItsKind) {
  // All cases are drawn into one drawing and read back after a single save. Their block names must
  // therefore differ, which is why the variants of one model carry different numbers.
  const std::vector<BuilderCase> cases = Cases();
  for (const BuilderCase& c : cases) {
    // Layers can repeat: both claw pieces belong to 柱抓3, so that layer is added a second time and
    // must still end up active.
    Cad_AddLayer(c.layer, 7, "", 1, true);
    c.builder(c.args);
    EXPECT_EQ(doc().ActiveLayer().Name(), c.layer) << c.title;  // the references land on it
  }
  QJsonObject blocks = saved()["blocks"].toObject();
  for (const BuilderCase& c : cases) {
    // A block that is not found ends the whole test here, since an empty object would just add
    // misleading failures about its comment and entities.
    ASSERT_TRUE(blocks.contains(QString::fromUtf8(c.block))) << c.title << " " << c.block;
    QJsonObject block = blocks[QString::fromUtf8(c.block)].toObject();
    EXPECT_EQ(block["description"].toString().toStdString(), ExpectedComment(c)) << c.title;
    QJsonArray entities = block["entities"].toArray();
    // Equal counts are required, so an extra entity fails as well as one too few. The loop below
    // can then index both lists together.
    ASSERT_EQ(entities.size(), static_cast<int>(c.entities.size())) << c.title;
    for (std::size_t k = 0; k < c.entities.size(); ++k) {
      QJsonObject entity = entities[static_cast<int>(k)].toObject();
      ExpectEntity(entity, c.entities[k], std::string(c.title) + " #" + std::to_string(k) + " ");
      EXPECT_EQ(entity["layer"].toString().toStdString(), c.layer) << c.title;
    }
  }
}

// The two pieces list their corners in different orders, so the mirrored points are sorted before
// comparing. Exact equality works because the halves of 75 and 42 and the wall 6 are exact in
// binary: the outer corners are at 37.5 and 21, the inner ones 6 further in.
TEST(ComponentBuilderOutlines, ClawPiecesAreMirrorImagesAboutTheYAxis) {
  const ComponentDimensions sizes{75, 42, 6};
  ComponentOutline right = Component_BuilderOutline(ComponentBuilderId::RightClaw, sizes);
  ComponentOutline left = Component_BuilderOutline(ComponentBuilderId::LeftClaw, sizes);
  std::vector<XY> mirrored, leftPoints;
  for (const CadPoint3& p : right.polylines.at(0).points) mirrored.push_back({-p.x, p.y});
  for (const CadPoint3& p : left.polylines.at(0).points) leftPoints.push_back({p.x, p.y});
  std::sort(mirrored.begin(), mirrored.end());
  std::sort(leftPoints.begin(), leftPoints.end());
  EXPECT_EQ(mirrored, leftPoints);
}

TEST(ComponentBuilderOutlines, ARoundWallOfHalfTheWidthOrMoreHasNoInnerCircle) {
  // The limit is half of 40: a wall of 19.5 still leaves an inner circle of 0.5, while 20 leaves
  // none. Zero gives two equal circles, and -5 is not refused but gives a second circle of 20 + 5
  // = 25, larger than the first.
  const std::pair<float, std::size_t> cases[] = {{0, 2}, {19.5f, 2}, {20, 1}, {25, 1}, {-5, 2}};
  for (const auto& [wall, circles] : cases) {
    ComponentOutline round = Component_BuilderOutline(ComponentBuilderId::RoundUpright, {40, 40, wall});
    // The count has to be asserted before the circles are indexed, as the second one exists just
    // for some walls.
    ASSERT_EQ(round.circles.size(), circles) << wall;
    EXPECT_EQ(round.circles[0].radius, 20) << wall;
    if (circles == 2) EXPECT_EQ(round.circles[1].radius, 20 - wall) << wall;
  }
}

TEST(ComponentBuilderOutlines, SectionsAndBeamsPickTheirBuilders) {
  using B = ComponentBuilderId;
  // The position in this array is the index passed to Component_UprightBuilder, so reordering the
  // sections changes which builder an index picks.
  const B uprights[] = {B::SquareUpright, B::RoundUpright, B::OmegaUpright, B::DoubleOmegaUpright,
                        B::LUpright,      B::CUpright,     B::HUpright};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Component_UprightBuilder(k), uprights[k]) << k;
  // The two lookups treat -1 differently: a beam falls back to the plain builder, while an upright
  // gets none. Indexes past the last entry give none for both.
  for (int k = -1; k <= 6; ++k) EXPECT_EQ(Component_BeamBuilder(k), B::Beam) << k;
  EXPECT_EQ(Component_BeamBuilder(7), B::LBeam);
  EXPECT_EQ(Component_BeamBuilder(8), B::PBeam);
  for (int k : {-1, 7}) EXPECT_EQ(Component_UprightBuilder(k), std::nullopt) << k;
  EXPECT_EQ(Component_BeamBuilder(9), std::nullopt);
}

// ---- Placements ------------------------------------------------------------------------------------

TEST_F(ComponentBuilders, ClawPiecesStandAtTheirCornersRightThenLeft) {
  // The pattern call receives the block name, 0 and 150 but no sizes, so the corners at 200 and
  // 100 do not follow from the 60 by 40 piece. Each call places its block twice, the second time
  // turned by 180 degrees at the opposite corner, and 150 becomes the height of all four.
  Cad_AddLayer("柱抓3", 3, "", 1, true);
  const ComponentBuildArgs args = Args("柱抓", "3", {60, 40, 5});
  Component_DrawRightClawBlock(args);
  Component_InsertPattern(ComponentPattern::ClawRight, Component_BuilderBlockName(ComponentBuilderId::RightClaw, args),
                          0, 150);
  // The left piece is drawn after the right pair has been inserted. The expected list therefore
  // holds both right references before both left ones, and swapping the calls would change the
  // order in the drawing.
  Component_DrawLeftClawBlock(args);
  Component_InsertPattern(ComponentPattern::ClawLeft, Component_BuilderBlockName(ComponentBuilderId::LeftClaw, args),
                          0, 150);
  ExpectInserts(saved()["inserts"].toArray(),
                {{"右柱抓_3", 200, -100, 150, 0}, {"右柱抓_3", -200, 100, 150, 180},
                 {"左柱抓_3", -200, -100, 150, 0}, {"左柱抓_3", 200, 100, 150, 180}},
                "柱抓3");
}

TEST_F(ComponentBuilders, FootGuardsStandDiagonallyAroundTheOrigin) {
  Cad_AddLayer("防撞护脚1", 3, "", 1, true);
  // The four guards stand on the axes, 300 from the origin, and are turned by odd multiples of 45
  // degrees. The list keeps the order of insertion: below, left, right, above.
  Component_DrawCrashFootBlock(Args("防撞护脚", "1", {60, 40, 5, 10}));
  Component_InsertPattern(ComponentPattern::FootGuard, "防撞护脚_1", 0, 0);
  ExpectInserts(saved()["inserts"].toArray(),
                {{"防撞护脚_1", 0, -300, 0, -45}, {"防撞护脚_1", -300, 0, 0, -135}, {"防撞护脚_1", 300, 0, 0, 45},
                 {"防撞护脚_1", 0, 300, 0, 135}},
                "防撞护脚1");
}

TEST(CrashRailFoot, ARecordWithoutTheKindTailIsNoSavedPad) {
  EXPECT_FALSE(Component_ReadCrashRailFoot(""));
  EXPECT_FALSE(Component_ReadCrashRailFoot("120/8/200"));
  std::vector<std::string> fields = Text_Split(PadRecord(), "/");
  // Cutting to 23 fields removes the overhang and what follows it, and the record is refused.
  // Adding one field makes 24, which is enough, so the last three fields of a full record are not
  // needed for reading.
  fields.resize(23);
  EXPECT_FALSE(Component_ReadCrashRailFoot(Text_Join(fields, "/")));
  fields.push_back("35.5");
  std::optional<CrashRailFoot> foot = Component_ReadCrashRailFoot(Text_Join(fields, "/"));
  ASSERT_TRUE(foot);
  EXPECT_EQ(foot->sectionWidth, 120.0f);
  EXPECT_EQ(foot->sectionHeight, 8.0f);
  EXPECT_EQ(foot->length, 200.0f);
  EXPECT_EQ(foot->overhang, 35.5f);
  // An unreadable overhang does not refuse the record: the other sizes stay usable and the
  // overhang counts as 0. Only too few fields give no foot.
  EXPECT_EQ(Component_ReadCrashRailFoot(PadRecord("底脚"))->overhang, 0.0f);  // no number reads as 0
  ComponentDimensions pad = Component_CrashRailPadDimensions(*foot);
  // The names cross over here: the length of the pad is the section width 120, its width is the
  // length 200 of the record, and the section height 8 goes into extra.
  EXPECT_EQ(pad.length, 120.0);
  EXPECT_EQ(pad.width, 200.0);
  EXPECT_EQ(pad.extra, 8.0f);
  EXPECT_STREQ(kCrashRailFootMissing, "请先用“置为防撞护栏底脚”保存底脚。");
}

TEST(CrashRailFoot, PadsStandFromTheLengthAsTyped) {
  const CrashRailFoot foot = *Component_ReadCrashRailFoot(PadRecord());  // width 120, overhang 50
  // Half the length plus the overhang minus half the section width: 600.45 + 50 - 60 = 590.45. A
  // length cut to 1200 would give 590. The sum starts from the same float that is passed to the
  // function, since 1200.9f is not exactly 1200.9 and the comparison below allows hardly any
  // difference.
  const double x = static_cast<double>(1200.9f) / 2 + 50 - 60;             // 590.45..., not 590
  std::vector<ComponentReference> two =
      Component_CrashRailReferences("脚垫_3", "防撞护栏_3", 1200.9f, foot, false, 250);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_NEAR(two[0].x, 590.45, 1e-3);
  // The pads stand on the ground at 0 and the rail is lifted to 250, so the elevation applies to
  // the last reference alone.
  const ExpectedReference want[] = {{"脚垫_3", x, 0, 0, 0}, {"脚垫_3", -x, 0, 0, 0}, {"防撞护栏_3", 0, 0, 250, 0}};
  for (std::size_t k = 0; k < two.size(); ++k) {
    EXPECT_EQ(two[k].blockName, want[k].name) << k;
    EXPECT_DOUBLE_EQ(two[k].x, want[k].x) << k;
    EXPECT_EQ(two[k].y, 0) << k;
    EXPECT_EQ(two[k].z, want[k].z) << k;
    EXPECT_EQ(two[k].rotation, 0) << k;
  }
  std::vector<ComponentReference> three =
      Component_CrashRailReferences("脚垫_3", "防撞护栏_3", 1200.9f, foot, true, 250);
  ASSERT_EQ(three.size(), 4u);
  // The middle pad at x = 0 is put in after the two end pads and before the rail, which stays last
  // in both forms.
  EXPECT_EQ(three[2].blockName, "脚垫_3");
  EXPECT_EQ(three[2].x, 0);
  EXPECT_EQ(three[3].blockName, "防撞护栏_3");
}

TEST_F(ComponentBuilders, CrashRailWithThreePostsHasThreePadsOnItsLayer) {
  Cad_AddLayer("防撞护栏3", 3, "", 1, true);
  const CrashRailFoot foot = *Component_ReadCrashRailFoot(PadRecord());
  // Pad and rail are both built under the model name 防撞护栏, so they share the layer 防撞护栏3, though
  // the block of the pad is named 脚垫_3.
  ComponentBuildArgs pad = Args("防撞护栏", "3", Component_CrashRailPadDimensions(foot));
  pad.footTemplate = {PadRecord(), "3.5v0.2v", "JD-1"};
  Component_DrawCrashRailPadBlock(pad);
  // The rail gets the same 1200.9f that is handed to the references, so the pads are set out from
  // the length the rail is drawn with. The threePosts flag and the true passed below must agree as
  // well, or the posts and the pads would differ in number.
  ComponentBuildArgs rail = Args("防撞护栏", "3", {1200.9f, 100, 100, 50});
  rail.threePosts = true;
  Component_DrawCrashRailBlock(rail);
  Component_InsertReferences(Component_CrashRailReferences(
      Component_BuilderBlockName(ComponentBuilderId::CrashRailPad, pad),
      Component_BuilderBlockName(ComponentBuilderId::CrashRail, rail), 1200.9f, foot, true, 250));
  const double x = static_cast<double>(1200.9f) / 2 + 50 - 60;
  QJsonObject read = saved();
  ExpectInserts(read["inserts"].toArray(),
                {{"脚垫_3", x, 0, 0, 0}, {"脚垫_3", -x, 0, 0, 0}, {"脚垫_3", 0, 0, 0, 0},
                 {"防撞护栏_3", 0, 0, 250, 0}},
                "防撞护栏3");
  // Five entities are two edge lines and three post circles. With two posts there would be four.
  EXPECT_EQ(read["blocks"].toObject()["防撞护栏_3"].toObject()["entities"].toArray().size(), 5);
}

}  // namespace
