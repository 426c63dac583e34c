// The back bracing writers on a real object database: the diagonal, the cross tie and
// the tie plate by face, sense, section and the page's radios, each row read back
// after it is saved.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "highbay/highbay_fixture.h"

namespace {

using Columns = HighbayColumns;

constexpr const char* kPrices = "5000/20/3/0.5/1.2/0.3/0.5/13/10";
const std::array<float, kAsrsCostPriceCount> kPriceValues = {5000, 20, 3, 0.5f, 1.2f, 0.3f, 0.5f, 13, 10};

// The back tie (item 2): G[0] 100, G[1] 40 (half height 20), G[2] 60, blank 200 × 150,
// 8 mm, X角度 7.5 and Y角度 2.5, coated factor 2; S[0] the section, S[1] as given, S[3] 9.
void writeBackTie(const std::string& section, const std::string& s1) {
  Highbay_WriteEntry(2, {"100/40/60/200/150/8/0/7.5/2.5/0/2/0/",
                         "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T2/", section + "/" + s1 + "/4/9/11/0/"});
}
// The plates (items 9 and 10): G[0] 160, so a plate 100 wide shifts by 30.
void writePlates() {
  for (int item : {9, 10})
    Highbay_WriteEntry(item, {"160/40/60/200/150/8/0/7.5/2.5/0/2/0/",
                              "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T" + std::to_string(item) + "/",
                              "20/7/4/9/11/0/"});
}

// The page: 边立柱外伸 200, 边连杆长度 160, 背背间距 300 and the two radios.
AsrsModelParams page(bool reinforced, bool notReinforced) {
  AsrsModelParams p;
  p.reinforcedUprights = reinforced;
  p.noReinforcedUprights = notReinforced;
  p.edgeUprightExtension = 200;
  p.edgeTieLength = 160;
  p.backToBackGap = 300;
  return p;
}

struct HighbayBackBracing : HighbayFixture {
  Columns defaults;
  void SetUp() override {
    HighbayFixture::SetUp();
    defaults = Highbay_DefaultRow();
    writePlates();
  }
  Columns current() { return Highbay_ReadRow(ObjectTable_CurrentId()); }
  // A column as written, or the new row's default when the writer left it.
  std::string orDefault(const std::optional<std::string>& written, const char* column) {
    return written ? *written : defaults.at(column);
  }
};

std::optional<std::string> num(double v) { return Text_FromDouble(v); }
constexpr std::nullopt_t kUnwritten = std::nullopt;

// ---- One table: face × sense × section → X角度 and 物体坐标Y ------------------------------------
enum class Writer { Diagonal, CrossTie, Plate };
struct FaceCase {
  Writer writer;
  const char* face;
  int senseOrHidden;  // the diagonal's sense, the others' hidden flag
  const char* section;
  AsrsModelParams model;
  double y0;
  std::optional<std::string> xAngle, y;
};

void runFaceCase(const FaceCase& c) {
  AsrsModel = c.model;
  switch (c.writer) {
    case Writer::Diagonal:
      writeBackTie(c.section, "20");
      AsrsPart_AddBackDiagonal(3000, c.y0, 2400, 1200, 0, 1, 1, 1600, c.senseOrHidden, c.face);
      break;
    case Writer::CrossTie:
      writeBackTie(c.section, "25");
      AsrsPart_AddBackCrossTie(3000, c.y0, 2400, 1000, 0, 1, 1, c.face, c.senseOrHidden);
      break;
    case Writer::Plate: AsrsPart_AddBackTiePlate(3000, c.y0, 2400, 100, 0, 1, 1, c.face, c.senseOrHidden, "中"); break;
  }
}

TEST_F(HighbayBackBracing, TheFaceSenseAndSectionPlaceAndTurnEachPart) {
  const AsrsModelParams withUprights = page(true, false), withoutUprights = page(false, true),
                        neither = page(false, false), both = page(true, true);
  using enum Writer;
  const FaceCase cases[] = {
      // The diagonal: half height 20 and 5 mm toward its sense.
      {Diagonal, "前", 1, "矩形", withUprights, 1000, num(90), num(1225)},
      {Diagonal, "前", 0, "矩形", withUprights, 1000, num(270), num(1175)},
      {Diagonal, "前", 2, "L型", withUprights, 1000, num(270), num(1175)},
      {Diagonal, "前", 1, "C型", withUprights, 1000, num(0), num(1225)},
      {Diagonal, "前", 1, "圆形", withUprights, 1000, num(0), num(1225)},
      {Diagonal, "前", 0, "圆形", withUprights, 1000, num(180), num(1175)},
      {Diagonal, "后", 1, "矩形", withUprights, 1000, num(90), num(825)},
      {Diagonal, "后", 0, "矩形", withUprights, 1000, num(90), num(775)},  // not 270 as on 前
      {Diagonal, "后", 0, "L型", withUprights, 1000, num(270), num(775)},
      {Diagonal, "后", 1, "C型", withUprights, 1000, num(0), num(825)},
      {Diagonal, "后", 0, "C型", withUprights, 1000, num(180), num(775)},
      {Diagonal, "后", 1, "圆形", withUprights, 1000, num(7.5), num(825)},  // G[7] stays
      {Diagonal, "后", 0, "圆形", withUprights, 1000, num(7.5), num(775)},
      {Diagonal, "中", 1, "矩形", withUprights, 0, num(90), num(175)},
      {Diagonal, "中", 0, "矩形", withUprights, 0, num(270), num(125)},
      {Diagonal, "中", 1, "C型", neither, 0, num(0), num(175)},
      // Without 有加强立柱 the diagonal takes 边连杆长度, whatever 无加强立柱 says.
      {Diagonal, "前", 1, "矩形", withoutUprights, 1000, num(90), num(1185)},
      {Diagonal, "前", 1, "矩形", neither, 1000, num(90), num(1185)},
      {Diagonal, "后", 1, "矩形", both, 1000, num(90), num(825)},
      {Diagonal, "侧", 1, "矩形", withUprights, 1000, num(7.5), kUnwritten},
      // The cross tie: half height 20 and 8 mm toward its face.
      {CrossTie, "前", 0, "矩形", withUprights, 1000, num(90), num(1228)},
      {CrossTie, "前", 0, "L型", withUprights, 1000, num(90), num(1228)},
      {CrossTie, "前", 0, "圆形", withUprights, 1000, num(0), num(1228)},
      {CrossTie, "后", 0, "矩形", withUprights, 1000, num(270), num(772)},
      {CrossTie, "后", 0, "C型", withUprights, 1000, num(180), num(772)},
      {CrossTie, "中", 0, "矩形", withUprights, 0, num(90), num(178)},
      {CrossTie, "中", 0, "C型", neither, 0, num(0), num(178)},
      {CrossTie, "前", 0, "矩形", withoutUprights, 1000, num(90), num(1188)},
      {CrossTie, "前", 0, "矩形", both, 1000, num(90), num(1188)},  // the second radio's write stands
      {CrossTie, "后", 0, "矩形", neither, 1000, num(270), kUnwritten},
      {CrossTie, "", 0, "矩形", withUprights, 1000, kUnwritten, kUnwritten},
      // The plate: no half height, no clearance; X角度 G[7].
      {Plate, "前", 0, "", withoutUprights, 1000, num(7.5), num(1160)},
      {Plate, "前", 0, "", withUprights, 1000, num(7.5), num(1200)},
      {Plate, "后", 0, "", withUprights, 1000, num(7.5), num(800)},
      {Plate, "后", 0, "", both, 1000, num(7.5), num(840)},
      {Plate, "中", 0, "", neither, 1000, num(7.5), num(1150)},
      {Plate, "前", 0, "", neither, 1000, num(7.5), kUnwritten},
      {Plate, "下", 0, "", withUprights, 1000, num(7.5), kUnwritten},
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const FaceCase& c = cases[n];
    SCOPED_TRACE("case " + std::to_string(n) + ": " + c.face + " " + c.section);
    runFaceCase(c);
    const Columns row = current();
    EXPECT_EQ(row.at("X角度"), orDefault(c.xAngle, "X角度"));
    EXPECT_EQ(row.at("物体坐标Y"), orDefault(c.y, "物体坐标Y"));
    EXPECT_EQ(row.at("物体坐标X"), "3000");
    EXPECT_EQ(row.at("物体坐标Z"), "2400");
  }
}

// ---- Whole rows --------------------------------------------------------------------------------
Columns with(Columns c, const Columns& more) {
  for (const auto& [k, v] : more) c[k] = v;
  return c;
}
Columns pricedRow(int item, const char* name, const Columns& more) {
  Columns c = {{"绘图名称", name},    {"绘图名称三维", "长方体"}, {"物体名称", name},       {"群组", name},
               {"物体编号", "0"},     {"线型", "111"},           {"线型拉伸", "1"},         {"线宽", "1"},
               {"锁定", "假"},        {"隐藏", "假"},            {"框线", "真"},            {"面域", "假"},
               {"物体颜色", "255"},   {"物体颜色R", "1"},        {"物体颜色G", "0"},        {"物体颜色B", "0"},
               {"公用", "3"},         {"图号", "T" + std::to_string(item)}};
  return with(c, more);
}
std::string costOf(float x2) { return Cost_ComputeAsrsCostList(150, x2, 8, 2, kPriceValues, "含税"); }

struct RowCase {
  const char* what;
  AsrsModelParams model;
  std::function<void()> write;
  Columns columns;  // every column the writer writes
};

// The diagonal over run 1200 and rise 1600 with S[1] 20 on the face 前.
RowCase diagonalCase(int sense, const char* xAngle, float angle, const char* y) {
  return {"diagonal run 1200 rise 1600, S[1] 20", page(true, false),
          [sense] {
            writeBackTie("矩形", "20");
            AsrsPart_AddBackDiagonal(3000, 1000, 2400, 1200, 90, 4, 5, 1600, sense, "前");
          },
          pricedRow(2, "背部斜拉",
                    {{"物体长度", "2040"}, {"物体宽度", "100"}, {"物体高度", "40"}, {"X角度", xAngle},
                     {"Y角度", Text_FromDouble(angle)}, {"Z角度", "90"}, {"筋编号", "4"}, {"连接编号", "5"},
                     {"物体坐标X", "3000"}, {"物体坐标Y", y}, {"物体坐标Z", "2400"}, {"绘图名称二维", costOf(2040)},
                     {"三维文件名", std::string("150/2040/8/0/0/") + kPrices + "/含税/矩形/20/9/2"}})};
}
// The cross tie 1000 + 2 × 25.
RowCase crossTieCase(const char* face, double y0, const char* section, AsrsModelParams model, int hidden,
                     Columns more) {
  return {face, model,
          [=] {
            writeBackTie(section, "25");
            AsrsPart_AddBackCrossTie(3000, y0, 2400, 1000, 180, 4, 5, face, hidden);
          },
          pricedRow(2, "背部横拉",
                    with({{"物体长度", "1050"}, {"物体宽度", "100"}, {"物体高度", "40"}, {"Y角度", "2.5"},
                          {"Z角度", "180"}, {"筋编号", "4"}, {"连接编号", "5"}, {"物体坐标X", "3000"},
                          {"物体坐标Z", "2400"}, {"隐藏", hidden == 1 ? "真" : "假"}, {"绘图名称二维", costOf(1050)},
                          {"三维文件名", std::string("150/1050/8/0/0/") + kPrices + "/含税/" + section + "/25/9/2"}},
                         more))};
}

std::vector<RowCase> rowCases() {
  const float angle = 53.1f;
  return {
      diagonalCase(1, "90", angle, "1225"),
      diagonalCase(0, "270", -angle, "1175"),
      crossTieCase("中", 0, "C型", page(false, false), 2, {{"X角度", "0"}, {"物体坐标Y", "178"}}),
      crossTieCase("后", 1000, "矩形", page(true, false), 1, {{"X角度", "270"}, {"物体坐标Y", "772"}}),
      crossTieCase("", 1000, "矩形", page(true, false), 0, {}),  // neither X角度 nor Y
  };
}

// The plate at X0 5000, W 100: position 中 takes item 10 unshifted, 前 and 后 item 9
// 30 off, any other text item 9 unshifted. Z is kept as given.
RowCase plateCase(const char* position, int item, const char* x, int hidden) {
  return {position, page(true, false),
          [position, hidden] { AsrsPart_AddBackTiePlate(5000, 1000, 2400.5, 100, 270, 4, 5, "前", hidden, position); },
          pricedRow(item, "背拉板",
                    {{"物体长度", "60"}, {"物体宽度", "160"}, {"物体高度", "40"}, {"X角度", "7.5"}, {"Y角度", "2.5"},
                     {"Z角度", "270"}, {"筋编号", "4"}, {"连接编号", "5"}, {"物体坐标X", x},
                     {"物体坐标Y", "1200"}, {"物体坐标Z", "2400.5"}, {"隐藏", hidden == 1 ? "真" : "假"},
                     {"绘图名称二维", costOf(200)},
                     {"三维文件名", std::string("150/200/8/0/0/") + kPrices + "/含税/20/7/0/2"}})};
}

TEST_F(HighbayBackBracing, EachWriterWritesItsRowColumnByColumn) {
  std::vector<RowCase> cases = rowCases();
  cases.push_back(plateCase("中", 10, "5000", 0));
  cases.push_back(plateCase("前", 9, "5030", 1));
  cases.push_back(plateCase("后", 9, "4970", 2));
  cases.push_back(plateCase("", 9, "5000", 0));
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    AsrsModel = c.model;
    c.write();
    Highbay_ExpectCurrentRow(defaults, c.columns);
  }
  expectIdsAscending();
}

// A run of 0 stands the diagonal upright; with no rise either its angle is 0, and
// neither stores inf or NaN.
TEST_F(HighbayBackBracing, ADiagonalWithoutARunStoresFiniteValues) {
  writeBackTie("矩形", "20");
  AsrsModel = page(true, false);
  const struct {
    float rise;
    int sense;
    double angle, length;
  } cases[] = {{1600, 1, 90, 1640}, {1600, 0, -90, 1640}, {-1600, 1, -90, 1640}, {0, 1, 0, 40}, {0, 0, 0, 40}};
  for (const auto& c : cases) {
    AsrsPart_AddBackDiagonal(0, 0, 0, 0, 0, 1, 1, c.rise, c.sense, "前");
    ASSERT_TRUE(ObjectTable_Update());
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Y角度"), c.angle) << c.rise;
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), c.length) << c.rise;
    const std::vector<std::string> cost = Text_Split(ObjectTable_GetText("绘图名称二维"), kCostListSeparator);
    ASSERT_EQ(cost.size(), 9u);
    for (const std::string& v : cost) EXPECT_TRUE(std::isfinite(Text_ToDouble(v))) << v;
  }
}

}  // namespace

namespace {

// The radios and boxes the back bracing and the outer faces read come from the page.
TEST_F(HighbayBackBracing, ThePageGivesTheEdgeOffsets) {
  const std::map<std::string, std::string, std::less<>> texts = {
      {"编辑框_边立柱外伸", "200"}, {"编辑框_边连杆长度", " 160.5"}, {"编辑框_背背间距", "300mm"}};
  DocToolPanelWindow.controlText = [&](std::string_view c) {
    const auto it = texts.find(c);
    return it == texts.end() ? std::string() : it->second;
  };
  for (const auto& [有, 无] : {std::pair{1, 0}, {0, 1}, {0, 0}}) {
    DocToolPanelWindow.controlValue = [有, 无](std::string_view c) {
      return c == "单选框_有加强立柱" ? 有 : c == "单选框_无加强立柱" ? 无 : 0;
    };
    Asrs_ReadModelParams();
    EXPECT_EQ(AsrsModel.reinforcedUprights, 有 == 1);
    EXPECT_EQ(AsrsModel.noReinforcedUprights, 无 == 1);
    EXPECT_FLOAT_EQ(AsrsModel.edgeUprightExtension, 200);
    EXPECT_FLOAT_EQ(AsrsModel.edgeTieLength, 160.5f);
    EXPECT_FLOAT_EQ(AsrsModel.backToBackGap, 300);
  }
  DocToolPanelWindow = {};
}

}  // namespace
