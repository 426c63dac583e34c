// The rows of the generator's phases: floor, rails, claws, cantilevers and end-frame
// supports of a unit, the middle ties of the bays, the hanger stations and the
// end-frame plates and braces.
#include "highbay/generator_fixture.h"

namespace {

using GeneratorRows = GeneratorFixture;

// Bay 1 of the fixture's unit: per side 1 main frame and 4 each of base plates, top
// plates, top-plate sleeves and foot sleeves; 3 hanger beams, 2 hanger plates and a pair
// of top-tie plates at each of the 3 back-tie points.
constexpr std::size_t kFirstBayRows = 2 * 17 + 5 + 6;

std::vector<std::string> Slice(const std::vector<std::string>& all, std::size_t from, std::size_t n) {
  return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(from + n)};
}

TEST_F(GeneratorRows, AUnitStartsWith34RowsInOrder) {
  bays(1);
  Asrs_GenerateModel();
  const std::string brace = "端头悬臂梁垂直支撑", plate = "端架垂直支承板";
  std::vector<std::string> expected = {"天轨", "地轨"};
  expected.insert(expected.end(), 4, "悬臂梁柱抓");
  expected.insert(expected.end(), 4, "端头悬臂梁");
  for (const std::string& b : {brace, plate, brace, brace, plate, brace, brace, plate, brace, brace, brace, plate})
    expected.push_back(b);
  expected.insert(expected.end(), 12, plate);
  const std::vector<std::string> all = names();
  ASSERT_GE(all.size(), 35u);
  EXPECT_EQ(all[0], "地板");
  EXPECT_EQ(Slice(all, 1, 34), expected);
}

TEST_F(GeneratorRows, RailsClawsAndCantilevers) {
  bays(1);  // E = 2900 = R, X0 = −1450
  Asrs_GenerateModel();
  const double x0 = -1450, e = 2900;
  row(1);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), e + 4000);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X"), x0 - 2000 + (e + 4000) / 2);
  // Claw 4 turned by Z角度 180; claws 2 and 3 by their 筋编号 (about Y and about X).
  const struct {
    double zAngle, xAngle, yAngle;
    int rib;
  } claws[] = {{0, 1.5, 2.5, 1}, {0, 1.5, 180, 2}, {0, -180, 2.5, 3}, {180, 1.5, 2.5, 1}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    row(3 + k);
    EXPECT_EQ(ObjectTable_GetDouble("Z角度"), claws[k].zAngle);
    EXPECT_EQ(ObjectTable_GetDouble("X角度"), claws[k].xAngle);
    EXPECT_EQ(ObjectTable_GetDouble("Y角度"), claws[k].yAngle);
    EXPECT_EQ(ObjectTable_GetInt("筋编号"), claws[k].rib);
  }
  // c = S[1] + G[5] = 15: the left cantilevers' inner end stands c left of X0.
  for (int k : {7, 8}) {
    row(k);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X") + ObjectTable_GetFloat("物体长度") / 2, x0 - 15);
    EXPECT_EQ(ObjectTable_GetInt("筋编号"), 15);
  }
  row(9);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X") - ObjectTable_GetFloat("物体长度") / 2, x0 + e + 15);
}

TEST_F(GeneratorRows, EndFrameBracesPlatesAndAngledPlates) {
  bays(1);
  Asrs_GenerateModel();
  const AsrsGeneratorRun run = Asrs_DeriveRun(AsrsModel, 0, 0);
  ASSERT_GT(AsrsLeftBraceAngle, 0);
  // Upper braces of Y+ carry 0, of Y− the claw value's integer part; lower braces 0.
  const int ribs[] = {0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 15, 0};
  for (int k = 0; k < 12; ++k) {
    row(11 + k);
    EXPECT_EQ(ObjectTable_GetInt("筋编号"), ribs[k]) << k + 1;
  }
  const struct {
    int row;
    double yAngle;
  } angles[] = {{11, AsrsLeftBraceAngle},
                {13, -run.AsrsLowerBraceLeftAngle},
                {17, -AsrsRightBraceAngle},
                {19, run.AsrsLowerBraceRightAngle}};
  for (const auto& a : angles) {
    row(a.row);
    EXPECT_NEAR(ObjectTable_GetDouble("Y角度"), a.yAngle, 1e-5) << a.row;
  }
  // 编辑框_左架长 2000 and 编辑框_左结余 200: the left angled plates at X0 − 1800.
  for (int k : {31, 32}) {
    row(k);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X"), -1450 - 1800);
  }
}

TEST_F(GeneratorRows, MiddleTieCounts) {
  const struct {
    const char* what;
    int units;
    bool twin;
    std::vector<const char*> levels;
    std::size_t rows, visible;
  } cases[] = {
      {"one single-deep unit", 1, false, {"3000", "5000"}, 0, 0},
      {"a second unit: (k + 1) n, k + 1 visible", 2, false, {"3000", "5000"}, 6, 3},
      {"double-deep: 2 (k + 1) n in every unit", 1, true, {"3000", "5000"}, 12, 12},
      {"no levels", 2, true, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    bays(2);
    texts["编辑框_单元数量"] = std::to_string(c.units);
    if (c.twin) doubleDeep();
    Grid& g = grid(kAsrsBackTieGridName);
    Grid_SetRowCount(g, static_cast<int>(c.levels.size()) + 2);
    for (std::size_t j = 0; j < c.levels.size(); ++j) Grid_SetText(g, static_cast<int>(j) + 1, 2, c.levels[j]);
    Asrs_GenerateModel();
    EXPECT_EQ(count("中连杆"), c.rows);
    std::size_t shown = 0;
    for (double hidden : column("中连杆", "隐藏")) shown += hidden == 0;
    EXPECT_EQ(shown, c.visible);
  }
}

TEST_F(GeneratorRows, HangerStationsFollowEachEndsBoxes) {
  texts["编辑框_左架长"] = "4000";  // (4000 + 50 − 200) \ 1400 = 2 stations
  bays(1);
  Asrs_GenerateModel();
  EXPECT_EQ(count("吊梁"), 3u + 3);  // and bay 1's three
  const std::vector<std::string> all = names();
  EXPECT_EQ(Slice(all, 35 + kFirstBayRows, 7), (std::vector<std::string>{"吊梁", "吊梁连接板", "吊梁连接板", "顶拉连接板",
                                                          "顶拉连接板", "水平顶拉", "水平顶拉"}));
}

TEST_F(GeneratorRows, ThreeLeftStationsAndTheirTopTies) {
  texts["编辑框_左架长"] = "4500";  // 4350 \ 1400 = 3
  bays(1);
  Asrs_GenerateModel();
  const double first = -1450 + 50;
  // Bay 1's at uprights 0 and 1 and at the bay centre, then the stations.
  EXPECT_EQ(column("吊梁", "物体坐标X"),
            (std::vector<double>{first, first + 2800, 0, first - 1400, first - 2800, first - 4200, 1450 - 50 + 1400}));
  const std::vector<double> ties = column("水平顶拉", "物体坐标X");
  ASSERT_GE(ties.size(), 6u);
  EXPECT_EQ(std::vector<double>(ties.begin(), ties.begin() + 6),
            (std::vector<double>{first - 700, first - 700, first - 2100, first - 2100, first - 3500, first - 3500}));
}

TEST_F(GeneratorRows, EndFramePlatesAndBracesWithAndWithoutTheBorrowedPlates) {
  texts["编辑框_立库长度"] = "3000";  // one bay: E = 2900 < R, X0 = −1500
  for (int borrow : {1, 0}) {
    SCOPED_TRACE(borrow);
    TearDown();
    SetUp();
    texts["编辑框_立库长度"] = "3000";
    markBay(0, "1500");  // the back ties of the one bay
    values["选择框_借用顶拉连接板"] = borrow;
    Asrs_GenerateModel();
    const std::vector<std::string> all = names();
    // Floor, 34, one station at each end; then the plates and braces; then the pass
    // over the back-tie bays with its top ties.
    const std::size_t from = 1 + 34 + kFirstBayRows + 14, plates = borrow ? 4 : 8;
    ASSERT_GT(all.size(), from + 4 + plates + 1);
    EXPECT_EQ(all[from + 4 + plates], "水平顶拉");
    std::vector<std::string> expected(4, "顶拉连接板");
    expected.insert(expected.end(), 4, "水平顶拉");
    if (!borrow) expected.insert(expected.end(), 4, "顶拉连接板");
    EXPECT_EQ(Slice(all, from, expected.size()), expected);
    std::vector<double> z, x;
    for (std::size_t k = from + 4; k < from + 8; ++k) {
      row(k);
      z.push_back(ObjectTable_GetDouble("物体坐标Z"));
      x.push_back(ObjectTable_GetDouble("物体坐标X"));
    }
    // T = 120, the heights of bay 1's hanger beam and top plate; Ht = 60 of 顶拉连接板.
    EXPECT_EQ(z, borrow ? std::vector<double>(4, 6380) : (std::vector<double>{6380, 6380, 6260, 6260}));
    // The right braces from the last upright of the built length: XE = X0 + E − U/2 = 1350,
    // + 板心到孔心 100 + half the run (1400, without the plates less 2 × 100).
    EXPECT_EQ(x[2], 1350 + 100 + (borrow ? 700 : 600));
  }
}

}  // namespace

namespace {

// From heavy-rack documents loaded into the tier grid and the back ties laid out along
// the aisle, as the page's buttons do it.
TEST_F(GeneratorRows, AModelFromLoadedRackData) {
  Grid_ClearCells(grid(kAsrsTierGridName));
  Grid_SetRowCount(grid(kAsrsBracingGridName), 1);
  Grid_SetColumnCount(grid(kAsrsBayGridName), 1);
  Grid_ClearCells(grid(kAsrsBayGridName));
  addThreeTiers();
  Asrs_LayOutBackTiesAlongAisle();
  ASSERT_EQ(cell(kAsrsBayGridName, 2, 2), "加");
  const std::size_t shown = scripted.ui.messages().size();
  Asrs_GenerateModel();
  EXPECT_EQ(scripted.ui.messages().size(), shown);
  const std::vector<std::string> all = names();
  ASSERT_GT(all.size(), 35u);
  EXPECT_EQ(all.front(), "地板");
  EXPECT_EQ(all.back(), kAsrsTieEndPlateName);
  // The hanger beams over the aisle reach the plate side offset of the rack document
  // (7.5) beyond each aisle edge; those at the uprights span the unit.
  const std::vector<double> lengths = column("吊梁", "物体长度");
  ASSERT_FALSE(lengths.empty());
  const float unitWidth = Asrs_DeriveRun(AsrsModel, 0, 0).AsrsUnitWidth;
  std::size_t overAisle = 0;
  for (double length : lengths) {
    if (length == unitWidth) continue;
    EXPECT_FLOAT_EQ(length, 1515);
    ++overAisle;
  }
  EXPECT_GT(overAisle, 0u);
}

}  // namespace
