// The section members of the 3D model: rails, hanger beams, bracing, ties and beams
// by section name or code, written as rows of the object table and compiled into
// the model list.
#include <cmath>

#include "model_list_fixture.h"

namespace {

// Fixes the size for the whole suite, so that each expected extent can be read against the same
// 400 x 200 x 100 box: ±200 in x, ±100 in y, and a z range that tells standing (0 to 100), centred
// (-50 to 50) and hanging (-100 to 0) apart.
struct SectionMemberTest : ModelListTest {
  // One row alone in a fresh table, L = 400, W = 200, H = 100 at the origin.
  std::vector<GlPrimitive> only(const char* kind, std::initializer_list<ObjectTestField> more) {
    // The base class has to be named: this overload hides the inherited one, and an unqualified
    // call would not find the form that takes sizes.
    return ModelListTest::only(kind, 400, 200, 100, more);
  }
};

// An extent with no point added has x0 above x1; the case loop recognises "draws nothing" by that.
const Extent kNothing{};

TEST_F(SectionMemberTest, EachMemberTakesItsSectionFromItsNameOrCode) {
  // Field numbers count from 0: a list of 16 fields ends at 15 and so has no field 16, which is
  // how one case below leaves the lip out.
  const std::string c15 = paramsOf(19, {{15, "C型"}, {16, "20"}});
  const std::string c15Steel = paramsOf(19, {{15, "C型钢"}, {16, "20"}});
  const std::string flat = paramsOf(19, {{15, "扁铁"}});
  const std::string box = paramsOf(19, {{15, "矩形"}});
  // Half sizes 200 and 50 turned by 30 degrees reach 200 * 0.866 + 50 * 0.5 = 198.2 in x and 200 *
  // 0.5 + 50 * 0.866 = 143.3 in z; y keeps its ±100.
  const double c30 = std::cos(M_PI / 6), s30 = 0.5;
  const struct {
    const char* what;
    const char* kind;
    // The length counts as well as the contents: a beam takes its section from field 15 in a list
    // of 19, but from field 23 in a list of 27.
    std::string params;
    // Written to 公用. A value as small as 0.00000005 still selects code 0, while 0.5 selects no
    // code.
    float C;
    const char* drawingName;
    double xAngle;
    Extent want;  // kNothing: no geometry
  } cases[] = {
      {"floor rail: the I section standing", "地轨", "", 0, "", 0, {-200, 200, -100, 100, 0, 100}},
      {"top rail C型 centred", "天轨", c15, 0, "", 0, {-200, 200, -100, 100, -50, 50}},
      {"top rail C型钢 centred", "天轨", c15Steel, 0, "", 0, {-200, 200, -100, 100, -50, 50}},
      {"top rail C型 without its lip field", "天轨", paramsOf(16, {{15, "C型"}}), 0, "", 0, kNothing},
      {"back brace takes no C型钢", "背部斜拉", c15Steel, 0, "", 0, kNothing},
      {"horizontal brace 扁铁 a box", "水平支撑", flat, 0, "", 0, {-200, 200, -100, 100, -50, 50}},
      {"top rail takes no 扁铁", "天轨", flat, 0, "", 0, kNothing},
      {"hanger beam box standing", "吊梁", box, 0, "", 0, {-200, 200, -100, 100, 0, 100}},
      {"a tie drawing 水平顶拉 standing", "连接杆", box, 0, "水平顶拉", 0, {-200, 200, -100, 100, 0, 100}},
      {"水平顶拉 by rule 12 and a 连接杆 rail by rule 19", "连接杆", paramsOf(27, {{15, "矩形"}, {25, "方管"}}), 0,
       "水平顶拉", 0, {-200, 200, -100, 100, -100, 100}},
      {"beam of 19 fields from P[15]", "横梁", box, 0, "", 0, {-200, 200, -100, 100, -100, 0}},
      {"beam of 27 fields not from P[15]", "横梁", paramsOf(27, {{15, "矩形"}}), 0, "", 0, kNothing},
      {"beam of 27 fields from P[23]", "横梁", paramsOf(27, {{23, "矩形"}}), 0, "", 0,
       {-200, 200, -100, 100, -100, 0}},
      {"beam of 24 fields: no profile for 梯形", "横梁", paramsOf(24, {{23, "梯形"}}), 0, "", 0, kNothing},
      {"main beam code 2: H across, W high", "主梁", "", 2, "", 0, {-200, 200, -50, 50, -45, 155}},
      {"主梁筋 as a main beam", "主梁筋", "", 2, "", 0, {-200, 200, -50, 50, -45, 155}},
      {"main beam code 0 standing", "主梁", "", 0, "", 0, {-200, 200, -100, 100, 0, 100}},
      {"secondary beam code 2: W across", "次梁", "", 2, "", 0, {-200, 200, -100, 100, 5, 105}},
      {"secondary beam 公用 0.00000005 as code 0", "次梁", "", 0.00000005f, "", 0, {-200, 200, -100, 100, 5, 105}},
      {"secondary beam 公用 0.5 nothing", "次梁", "", 0.5f, "", 0, kNothing},
      {"column brace X角度 30 tilted about Y", "柱间支撑", box, 0, "", 30,
       {-(200 * c30 + 50 * s30), 200 * c30 + 50 * s30, -100, 100, -(200 * s30 + 50 * c30), 200 * s30 + 50 * c30}},
  };
  for (const auto& c : cases) {
    const auto primitives = only(c.kind, {{"三维文件名", c.params}, {"公用", c.C}, {"绘图名称", c.drawingName},
                                          {"X角度", c.xAngle}});
    // Tests for kNothing by its inverted range, since such a case has no bounds to compare.
    if (c.want.x0 > c.want.x1) {
      EXPECT_TRUE(primitives.empty()) << c.what;
      continue;
    }
    // ASSERT ends the whole test here, so the cases after a member that unexpectedly draws nothing
    // are not run.
    ASSERT_FALSE(primitives.empty()) << c.what;
    expectExtent(extentOf(primitives), c.want, c.what);
  }
}

// 天轨 with "C型" draws exactly what it draws with "C型钢".
TEST_F(SectionMemberTest, TheShortCNameIsTheSameSection) {
  const auto a = pointsOf(only("天轨", {{"三维文件名", paramsOf(19, {{15, "C型"}, {16, "20"}})}}));
  const auto b = pointsOf(only("天轨", {{"三维文件名", paramsOf(19, {{15, "C型钢"}, {16, "20"}})}}));
  // Points are compared because two different sections filling the same box would have equal
  // extents.
  expectSamePoints(a, b, "C型");
}

// The H section of a beam: web and flanges hanging from the elevation; the row after
// it stands where its own place puts it.
TEST_F(SectionMemberTest, AnHBeamLeavesTheNextRowInItsPlace) {
  row("横梁", 400, 200, 100, {{"三维文件名", paramsOf(19, {{15, "H型"}})}});
  // Length 400 centred on x = 5000 gives the 4800 to 5200 expected below.
  row("长方体", 400, 200, 100, {{"物体坐标X", 5000.0}});
  Extent beam, next;
  // x = 2500 lies between the beam's end at 200 and the box's start at 4800, so every vertex falls
  // clearly to one side.
  for (const auto& p : compiled())
    for (const auto& v : p.points()) (v.x > 2500 ? next : beam).add(v);
  expectExtent(beam, {-200, 200, -100, 100, -100, 0}, "H beam");
  expectExtent(next, {4800, 5200, -100, 100, 0, 100}, "next row");
}

// Puts all 81 pairs of kind and section into one table, so a transform left behind by any of them
// would still be there at the end.
TEST_F(SectionMemberTest, TheModelViewIsUnchangedAfterTheSectionMembers) {
  const char* kinds[] = {"地轨", "天轨", "吊梁", "水平支撑", "背部斜拉", "横梁", "主梁", "次梁", "柱间支撑"};
  const char* sections[] = {"C型", "矩形", "圆形", "L型", "梯形", "H型", "Ω形", "抱焊", "P型"};
  for (const char* kind : kinds)
    for (const char* section : sections)
      row(kind, 400, 200, 100,
          {{"三维文件名", paramsOf(19, {{15, section}, {16, "20"}, {17, "10"}})}, {"公用", 1.0f}, {"X角度", 20.0},
           {"绘图名称", "水平斜拉"}, {"物体坐标X", 300.0}});
  expectModelViewUnchanged();
}

}  // namespace
