// The pass over the back-tie bays on a real object database behind the faked page: the
// top ties and horizontal bracing of each bay, the back bracing and the back-tie plates
// of the unit's faces, and the reinforcing uprights or single ties of the outer faces.
#include <cmath>

#include "highbay/generator_fixture.h"
#include "racks/rack_loading.h"

namespace {

using Names = std::vector<std::string>;

struct BackTies : GeneratorFixture {
  AsrsGeneratorRun run;

  void readRun(double x = 0) {
    Asrs_ReadModelParams();
    run = Asrs_DeriveRun(AsrsModel, x, 0);
  }
  // The three phases that close unit u.
  void closeUnit(int u) {
    run.AsrsUnitIndex = u;
    Asrs_AddBackTieBays(run);
    Asrs_AddBackTiePlates(run);
    Asrs_AddOuterFaces(run);
    EXPECT_FALSE(run.failed);
  }
  void clearTable() {
    ASSERT_TRUE(ObjectTable_RunSql("delete from 物体库", {}));
    ASSERT_TRUE(ObjectTable_Open());
  }
  // 高级表格_水平支撑 with these ticked levels.
  void bracingLevels(std::initializer_list<const char*> levels) {
    Grid& g = grid(kAsrsBracingGridName);
    Grid_SetRowCount(g, static_cast<int>(levels.size()) + 2);
    int row = 1;
    for (const char* level : levels) {
      Grid_SetText(g, row, 2, level);
      Grid_SetChecked(g, row++, 4, true);
    }
  }
  // 高级表格_背拉: plate levels in column 2, rod segments (段高 column 1, 杆标高 column 3).
  void backTieRows(int plates, int segments) {
    Grid& g = grid(kAsrsBackTieGridName);
    Grid_SetRowCount(g, plates + 2);
    for (int row = 1; row <= plates; ++row) Grid_SetText(g, row, 2, std::to_string(1000 * row));
    for (int row = 1; row <= segments; ++row) {
      Grid_SetText(g, row, 1, "900");
      Grid_SetText(g, row, 3, std::to_string(1000 * row + 500) + ".7");
    }
  }
  void sideRods(std::initializer_list<const char*> levels) {
    Grid& g = grid(kAsrsSideRodGridName);
    Grid_SetRowCount(g, static_cast<int>(levels.size()) + 2);
    int row = 1;
    for (const char* level : levels) Grid_SetText(g, row++, 2, level);
  }
  // Tiers 1 to n present, tier k standing at 2000 (k − 1) + 100, 1900 high.
  void tiers(int n) {
    Grid& g = grid(kAsrsTierGridName);
    for (int t = 1; t <= 3; ++t) {
      Grid_SetText(g, t, 1, t <= n ? "2700" : "");
      Grid_SetText(g, t, 11, std::to_string(2000 * (t - 1) + 100));
      Grid_SetText(g, t, 3, "1900");
    }
  }
  void units(int n) {
    texts["编辑框_单元数量"] = std::to_string(n);
    texts["编辑框_背背间距"] = "500";
  }
  void noReinforcing() { select("单选框_无加强立柱", {"单选框_有加强立柱"}); }
  static Names only(const Names& all, std::initializer_list<const char*> keep) {
    Names v;
    for (const std::string& n : all)
      for (const char* k : keep)
        if (n == k) v.push_back(n);
    return v;
  }
  static std::vector<int> hiddenFlags(const std::string& name) {
    std::vector<int> v;
    ObjectTable_Open();
    for (; !ObjectTable_AtEnd(); ObjectTable_Next())
      if (ObjectTable_GetText("物体名称") == name) v.push_back(ObjectTable_GetBool("隐藏") ? 1 : 0);
    return v;
  }
};

constexpr std::initializer_list<const char*> kBracingParts = {"水平顶拉", "水平斜拉", "水平支承连接板"};

// ---- Top ties and horizontal bracing --------------------------------------------------------

// 3 × (4 + 2 × (4 + 8)) single-deep, 3 × (4 + 2 × (8 + 16)) double-deep.
TEST_F(BackTies, ThreeBaysTwoLevelsGive84Or156Rows) {
  bays(9);
  markBay(1, "9900");
  markBay(2, "15500");
  bracingLevels({"2000", "4000"});
  for (const auto& [deep, rows] : {std::pair{false, 84u}, {true, 156u}}) {
    SCOPED_TRACE(deep);
    clearTable();
    if (deep) doubleDeep();
    readRun();
    ASSERT_EQ(run.AsrsBackTieBayPositions.size(), 3u);
    closeUnit(1);
    EXPECT_EQ(only(names(), kBracingParts).size(), rows);
  }
}

TEST_F(BackTies, OnlyTheFirstLevelsDiagonalsShowAndPlatesNeverHide) {
  bays(3);
  bracingLevels({"2000", "4000", "5000"});
  readRun();
  closeUnit(1);
  std::vector<int> diagonals(12, 1);
  std::fill(diagonals.begin(), diagonals.begin() + 4, 0);
  EXPECT_EQ(hiddenFlags("水平斜拉"), diagonals);
  EXPECT_EQ(hiddenFlags("水平支承连接板"), std::vector<int>(24, 0));
}

// The diagonals take the level less the drop truncated, the plates the exact value.
TEST_F(BackTies, TheDropLowersTheDiagonalsToAWholeLevel) {
  bays(3);
  bracingLevels({"1250.5"});
  texts["编辑框_水平支承连接板"] = "50";
  readRun();
  closeUnit(1);
  for (double z : column("水平支承连接板", "物体坐标Z")) EXPECT_DOUBLE_EQ(z, 1200.5);
  const std::vector<double> diagonalZ = column("水平斜拉", "物体坐标Z");
  ASSERT_EQ(diagonalZ.size(), 4u);
  // The same diagonals from the whole level 1200.
  clearTable();
  bracingLevels({"1200"});
  texts["编辑框_水平支承连接板"] = "0";
  readRun();
  closeUnit(1);
  EXPECT_EQ(column("水平斜拉", "物体坐标Z"), diagonalZ);
  for (double z : column("水平支承连接板", "物体坐标Z")) EXPECT_DOUBLE_EQ(z, 1200);
}

TEST_F(BackTies, TheTopTiesComeInTwoPairs2QApart) {
  bays(3);
  readRun();
  run.AsrsHangerBeamHeightText = "40";
  run.AsrsTopPlateHeightText = "20";
  closeUnit(1);
  const std::vector<double> x = column("水平顶拉", "物体坐标X"), z = column("水平顶拉", "物体坐标Z");
  const std::vector<double> zAngle = column("水平顶拉", "Z角度"), xAngle = column("水平顶拉", "X角度");
  ASSERT_EQ(x.size(), 4u);
  const double xb = run.AsrsRackStartX + 4300, q = run.AsrsTopTieCentreOffset, zp = run.AsrsTopTiePlateHeight;
  ASSERT_GT(q, 0);
  EXPECT_DOUBLE_EQ(x[0], xb - q);
  EXPECT_DOUBLE_EQ(x[1], xb - q);
  EXPECT_DOUBLE_EQ(x[2], xb + q);
  EXPECT_DOUBLE_EQ(x[3], xb + q);
  const double roof = Text_ToFloat(texts["编辑框_顶部标高"]);
  for (int k : {0, 2}) {
    EXPECT_NEAR(zAngle[k], run.AsrsTopTieAngle, 1e-4);
    EXPECT_NEAR(zAngle[k + 1], -run.AsrsTopTieAngle, 1e-4);
    EXPECT_NEAR(z[k], roof + 60 + zp, 1e-3);
    EXPECT_NEAR(z[k + 1], roof + 60 - zp, 1e-3);
    EXPECT_EQ(xAngle[k], 0);
    EXPECT_EQ(xAngle[k + 1], 180);
  }
}

TEST_F(BackTies, ThePositionsFollowTheInsertionPoint) {
  bays(3);
  bracingLevels({"2000"});
  std::vector<std::vector<double>> xs;
  for (int zero : {1, 0}) {
    clearTable();
    values["选择框_X置0"] = zero;
    EditorInsertPoint = {5000, 0, 0};
    Asrs_GenerateModel();
    std::vector<double> x;
    for (const char* name : kBracingParts)
      for (double v : column(name, "物体坐标X")) x.push_back(v);
    xs.push_back(x);
  }
  // The end frames' braces and stations are top ties too: they move the same way.
  ASSERT_GT(xs[0].size(), 4u + 12u);
  ASSERT_EQ(xs[1].size(), xs[0].size());
  for (std::size_t k = 0; k < xs[0].size(); ++k) EXPECT_NEAR(xs[1][k] - xs[0][k], 5000, 1e-3) << k;
}

// The call tables of one bay, double-deep, worked out from the inputs: L 2700, U 100
// (P 2800), D 1000, A 1500, G 300, B 300, one unit, R = 3 × 2800 + 100 = 8500 from X 0,
// the bay at 距左 4300 and the level 2000 less the drop 50 (z = 1950).
//   X0 = −4250, Xb = 50; Yc = W/2 − 0.5 (W + B) = −150; HX = (2700 − 2 × 4) / 2 = 1346.
//   Diagonals (Y unchanged by the writer): Yc ± (A/2 + D/2) = 1100, −1400 for the near
//   rows, Yc ± (A/2 + 1.5D + G) = 2400, −2700 for the far ones, each side 1 then 0:
//   side 1 the angle atan((1000 − 2 × 9) / (2700 − 2 × 4)) at z + 30 + 8, X角度 0;
//   side 0 the angle negated at z − 38, X角度 180.
//   Plates at Z = z, Y = Y0 − r with side 1 and Y0 + r otherwise, r = AsrsPlateSideOffset
//   (12 here) + G[2]/2 (20): near Y0 = Yc + A/2 + D (1600, side 1), Yc + A/2 (600, 0),
//   Yc − A/2 − D (−1900, 0), Yc − A/2 (−900, 1); far Yc + A/2 + 2D + G (2900, 1),
//   Yc + A/2 + D + G (1900, 0), Yc − A/2 − 2D − G (−3200, 0), Yc − A/2 − D − G (−2200,
//   1); each first at Xb + HX, then at Xb − HX.
TEST_F(BackTies, TheBracingOfADoubleDeepBayFollowsItsCallTables) {
  bays(3);
  doubleDeep();
  texts["编辑框_深度间距"] = "300";
  const float sideOffset = AsrsPlateSideOffset;
  AsrsPlateSideOffset = 12;
  readRun();
  closeUnit(1);
  AsrsPlateSideOffset = sideOffset;
  ASSERT_DOUBLE_EQ(run.centreY(), -150);
  const double angle = std::round(std::atan(982.0 / 2692.0) * 180 / 3.1415926535 * 10) / 10;
  const std::vector<double> diagonalY = {1100, 1100, -1400, -1400, 2400, 2400, -2700, -2700};
  EXPECT_EQ(column("水平斜拉", "物体坐标Y"), diagonalY);
  EXPECT_EQ(column("水平斜拉", "物体坐标X"), std::vector<double>(8, 50));
  const std::vector<double> zAngle = column("水平斜拉", "Z角度"), z = column("水平斜拉", "物体坐标Z");
  const std::vector<double> xAngle = column("水平斜拉", "X角度");
  ASSERT_EQ(zAngle.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const bool first = k % 2 == 0;
    EXPECT_NEAR(zAngle[k], first ? angle : -angle, 1e-4);
    EXPECT_EQ(z[k], first ? 1988 : 1912);
    EXPECT_EQ(xAngle[k], first ? 0 : 180);
  }
  const double r = 12 + 20;
  const std::vector<double> plateY = {1600 - r,  1600 - r,  600 + r,   600 + r,   -1900 + r, -1900 + r,
                                      -900 - r,  -900 - r,  2900 - r,  2900 - r,  1900 + r,  1900 + r,
                                      -3200 + r, -3200 + r, -2200 - r, -2200 - r};
  EXPECT_EQ(column("水平支承连接板", "物体坐标Y"), plateY);
  std::vector<double> plateX;
  for (int k = 0; k < 8; ++k) plateX.insert(plateX.end(), {50 + 1346, 50 - 1346});
  EXPECT_EQ(column("水平支承连接板", "物体坐标X"), plateX);
  EXPECT_EQ(column("水平支承连接板", "物体坐标Z"), std::vector<double>(16, 1950));
}

// ---- Back bracing and back-tie plates ------------------------------------------------------------

// Face 前 then 后: 6 diagonals and 4 cross ties each; two boundaries × 4 levels × 2 faces.
TEST_F(BackTies, OneUnitOneBayThreeSegmentsFourLevels) {
  bays(3);
  backTieRows(4, 3);
  readRun();
  ASSERT_EQ(run.AsrsBackTieRodLevels.size(), 3u);
  closeUnit(1);
  EXPECT_EQ(count("背部斜拉"), 12u);
  EXPECT_EQ(hiddenFlags("背部横拉"), (std::vector<int>{0, 1, 1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(count("背拉板"), 16u);
  // Each segment's pair: sense 1 then 0 at the same X and Z, the slope mirrored (the
  // writer sets the crossing one beside the first by the face).
  const std::vector<double> y = column("背部斜拉", "物体坐标Y"), z = column("背部斜拉", "物体坐标Z");
  const std::vector<double> x = column("背部斜拉", "物体坐标X"), slope = column("背部斜拉", "Y角度");
  for (std::size_t k = 0; k < 12; k += 2) {
    SCOPED_TRACE(k);
    EXPECT_EQ(x[k], x[k + 1]);
    EXPECT_NEAR(y[k], y[k + 1], 100);
    EXPECT_EQ(z[k], z[k + 1]);
    EXPECT_NE(slope[k], 0);
    EXPECT_EQ(slope[k], -slope[k + 1]);
  }
  // The segments rise in Z; 前 lies on the +Y side, 后 on the −Y side.
  EXPECT_LT(z[0], z[2]);
  EXPECT_GT(y[0], 0);
  EXPECT_LT(y[6], 0);
}

// Unit 1 前 only, unit 2 中 only (every cross tie hidden), unit 3 后 then 中.
TEST_F(BackTies, ThreeUnitsWriteTheirFaces) {
  bays(3);
  units(3);
  backTieRows(2, 1);
  readRun();
  const std::vector<std::vector<int>> expected = {{0, 1}, {1, 1}, {0, 1, 1, 1}};
  for (int u = 1; u <= 3; ++u) {
    SCOPED_TRACE(u);
    clearTable();
    closeUnit(u);
    EXPECT_EQ(hiddenFlags("背部横拉"), expected[static_cast<std::size_t>(u - 1)]);
    EXPECT_EQ(count("背部斜拉"), 2 * expected[static_cast<std::size_t>(u - 1)].size() / 2);
    EXPECT_EQ(count("背拉板"), 2 * expected[static_cast<std::size_t>(u - 1)].size());
  }
}

TEST_F(BackTies, DoubleDeepMovesTheFacesOutByDPlusG) {
  bays(3);
  backTieRows(1, 1);
  texts["编辑框_深度间距"] = "300";
  std::vector<std::vector<double>> ys;
  for (bool deep : {false, true}) {
    clearTable();
    if (deep) doubleDeep();
    readRun();
    closeUnit(1);
    ys.push_back(column("背部横拉", "物体坐标Y"));
  }
  ASSERT_EQ(ys[0].size(), 2u);
  const double out = run.AsrsRackDepth + 300;
  EXPECT_NEAR(ys[1][0] - ys[0][0], out, 1e-3);
  EXPECT_NEAR(ys[1][1] - ys[0][1], -out, 1e-3);
  EXPECT_FLOAT_EQ(run.AsrsFarRowOffset, static_cast<float>(out));
}

// Neighbouring bays share a boundary: 前, 中, 后; the 中 boundary takes the double plate.
TEST_F(BackTies, TheBoundaryRolesChooseThePlates) {
  bays(4);
  markBay(1, "7100");
  backTieRows(1, 0);
  readRun();
  ASSERT_EQ(run.AsrsBackTieBoundaryRoles, (std::vector<std::string>{"前", "中", "后"}));
  closeUnit(1);
  // One unit: faces 前 and 后 at every boundary.
  EXPECT_EQ(count("背拉板"), 6u);
  const std::vector<std::string> drawings = textColumn("背拉板", "图号");
  ASSERT_EQ(drawings.size(), 6u);
  EXPECT_EQ(drawings[0], drawings[4]);
  EXPECT_NE(drawings[0], drawings[2]);
}

// ---- The outer faces ----------------------------------------------------------------------------

Names ReinforcedFace(int tiersPresent, bool footSleeve, int ties) {
  Names v(static_cast<std::size_t>(ties), "单连杆");
  for (int t = 1; t <= tiersPresent; ++t) {
    v.insert(v.end(), {"立柱", "立柱脚垫"});
    if (t == 1) {
      if (footSleeve) v.push_back("脚垫套");
      v.push_back("调节底板");
    } else {
      v.push_back("立柱连接套");
    }
    if (t < tiersPresent) v.push_back("立柱连接板");
  }
  return v;
}
constexpr std::initializer_list<const char*> kOuterParts = {"单连杆", "立柱", "立柱脚垫", "脚垫套",
                                                           "调节底板", "立柱连接套", "立柱连接板"};

TEST_F(BackTies, ReinforcedFacesOfThreeTiers) {
  bays(3);
  tiers(3);
  sideRods({"1500", "3500"});
  readRun();
  closeUnit(1);
  const Names face = ReinforcedFace(3, true, 2);
  ASSERT_EQ(face.size(), 14u);
  Names all;
  for (int k = 0; k < 4; ++k) all.insert(all.end(), face.begin(), face.end());  // 2 boundaries × 2 faces
  EXPECT_EQ(only(names(), kOuterParts), all);
  EXPECT_EQ(hiddenFlags("单连杆"), (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
}

// Tiers 1 and 2 (bases 100 and 2100, 1900 high), one side-rod level 1500, one unit, the
// first boundary in list order 4300 + 1400 = 5700 (X = −4250 + 5700 = 1450). Yf = Yc +
// A/2 + D = −150 + 750 + 1000 = 1600, Yb = −1900; Vo 200. The calls of the +Y face, with
// the writers' rules for the row's Y (G 100/60, S[0] 20; foot list width 150, 公用 20;
// tie N = 160 − 60 = 100):
//   tie (Yf, 1500, 90): Yf + N/2 = 1650; upright (Yf, 100, 180): Yf + Vo − 30 = 1770;
//   foot (Yf, 100, 0): Yf + Vo − 75 + 20 = 1745; foot sleeve (Yf + Vo, 100, 180): 1800 −
//   30 + 5 = 1775; base plate (Yf + Vo, Z 0, 0): 1800 − 50 + 20 = 1770; upright plate
//   (Yf + Vo, 2100, 0): 1770; upright (Yf, 2100, 180) 1770; foot (Yf, 2100, 0) 1745;
//   upright sleeve (Yf + Vo, 2100, 180) 1775.
// The −Y face mirrors each Y about its line (Yb, Yb − Vo = −2100) with side 0, and turns
// nothing: Z角度 0 for the uprights and sleeves too, the ties 90.
TEST_F(BackTies, TheOuterFaceCallsTakeTheirLinesAndAngles) {
  bays(3);
  tiers(2);
  sideRods({"1500"});
  readRun();
  ASSERT_EQ(run.AsrsBackTieBoundaries.front(), 5700);
  closeUnit(1);
  struct Expected {
    const char* name;
    double y, z, zAngle;
  };
  const Expected plusY[] = {{"单连杆", 1650, 1500, 90},    {"立柱", 1770, 100, 180},     {"立柱脚垫", 1745, 100, 0},
                            {"脚垫套", 1775, 100, 180},    {"调节底板", 1770, 0, 0},     {"立柱连接板", 1770, 2100, 0},
                            {"立柱", 1770, 2100, 180},     {"立柱脚垫", 1745, 2100, 0},  {"立柱连接套", 1775, 2100, 180}};
  const Expected minusY[] = {{"单连杆", -1950, 1500, 90},  {"立柱", -2070, 100, 0},      {"立柱脚垫", -2045, 100, 0},
                             {"脚垫套", -2075, 100, 0},    {"调节底板", -2070, 0, 0},    {"立柱连接板", -2070, 2100, 0},
                             {"立柱", -2070, 2100, 0},     {"立柱脚垫", -2045, 2100, 0}, {"立柱连接套", -2075, 2100, 0}};
  // The table holds the back bracing first; the outer faces of boundary 5700 are the
  // first 18 rows of their kinds, +Y then −Y.
  ObjectTable_Open();
  while (!ObjectTable_AtEnd() && ObjectTable_GetText("物体名称") != "单连杆") ObjectTable_Next();
  for (const auto* face : {plusY, minusY})
    for (std::size_t k = 0; k < 9; ++k, ObjectTable_Next()) {
      const Expected& e = face[k];
      SCOPED_TRACE(std::string(e.name) + " " + std::to_string(k));
      ASSERT_FALSE(ObjectTable_AtEnd());
      EXPECT_EQ(ObjectTable_GetText("物体名称"), e.name);
      EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), 1450, 1e-6);
      EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), e.y, 1e-4);
      EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Z"), e.z, 1e-6);
      EXPECT_NEAR(ObjectTable_GetDouble("Z角度"), e.zAngle, 1e-6);
    }
}

TEST_F(BackTies, TierOneOnlyAndTiersOneAndTwo) {
  bays(3);
  sideRods({"1500"});
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    clearTable();
    tiers(n);
    readRun();
    closeUnit(1);
    Names all;
    for (int k = 0; k < 4; ++k) {
      const Names face = ReinforcedFace(n, true, 1);
      all.insert(all.end(), face.begin(), face.end());
    }
    EXPECT_EQ(only(names(), kOuterParts), all);
    if (n == 2) {
      for (double z : column("立柱连接套", "物体坐标Z")) EXPECT_DOUBLE_EQ(z, 2100);
      for (double z : column("立柱连接板", "物体坐标Z")) EXPECT_DOUBLE_EQ(z, 2100);
    }
  }
}

TEST_F(BackTies, WithoutFootSleevesTheBasePlateStays) {
  bays(3);
  tiers(1);
  select("单选框_无脚垫套", {"单选框_有脚垫套"});
  readRun();
  closeUnit(1);
  EXPECT_EQ(count("脚垫套"), 0u);
  EXPECT_EQ(count("调节底板"), 4u);
}

// Unit 1 the +Y face, the last unit the −Y face, a middle unit nothing; both variants.
TEST_F(BackTies, ThreeUnitsOuterFaces) {
  bays(3);
  units(3);
  tiers(1);
  sideRods({"1500"});
  backTieRows(2, 0);
  for (bool reinforced : {true, false}) {
    SCOPED_TRACE(reinforced);
    if (!reinforced) noReinforcing();
    readRun();
    const std::size_t perFace = reinforced ? ReinforcedFace(1, true, 1).size() : 2;
    for (int u = 1; u <= 3; ++u) {
      clearTable();
      closeUnit(u);
      EXPECT_EQ(only(names(), kOuterParts).size(), u == 2 ? 0 : 2 * perFace) << u;
      const std::vector<double> y = column("单连杆", "物体坐标Y");
      if (u != 2) ASSERT_FALSE(y.empty());
      if (u == 1) EXPECT_GT(y[0], run.centreY());
      if (u == 3) EXPECT_LT(y[0], run.centreY());
    }
  }
}

TEST_F(BackTies, SingleTiesAtThePlateLevels) {
  bays(3);
  noReinforcing();
  backTieRows(3, 0);
  readRun();
  progress.clear();
  closeUnit(1);
  EXPECT_EQ(textColumn("单连杆", "物体坐标Z").size(), 12u);  // 2 boundaries × 2 faces × 3 levels
  EXPECT_EQ(hiddenFlags("单连杆"), (std::vector<int>{0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1}));
  EXPECT_EQ(count("立柱"), 0u);
  EXPECT_EQ(progress, (std::vector<int>{90, 95, 96, 97, 99}));
}

TEST_F(BackTies, TheProgressOfTheReinforcedFaces) {
  bays(3);
  tiers(1);
  readRun();
  progress.clear();
  closeUnit(1);
  EXPECT_EQ(progress, (std::vector<int>{90, 95, 96, 97, 98, 99}));
}

// With 有加强立柱 a present tier needs its ten foot values; an absent tier is not read.
TEST_F(BackTies, AShortFootListIsRefusedByItsTier) {
  bays(3);
  tiers(2);
  Grid& g = grid(kAsrsTierGridName);
  Grid_SetText(g, 3, 16, "1/2");
  Asrs_ReadModelParams();
  EXPECT_EQ(Asrs_CheckGeneration(AsrsModel, Asrs_DeriveRun(AsrsModel, 0, 0)), "");
  Grid_SetText(g, 2, 16, "150/150/10/0.5/0.5/0.5/20/Q/R/");  // nine values
  Asrs_ReadModelParams();
  EXPECT_EQ(Asrs_CheckGeneration(AsrsModel, Asrs_DeriveRun(AsrsModel, 0, 0)), kAsrsShortFootListMessage[1]);
  scripted.ui.answerMessage(UiAnswer::Ok);
  Asrs_GenerateModel();
  EXPECT_EQ(names(), Names{});
  noReinforcing();
  Asrs_ReadModelParams();
  EXPECT_EQ(Asrs_CheckGeneration(AsrsModel, Asrs_DeriveRun(AsrsModel, 0, 0)), "");
}

}  // namespace
