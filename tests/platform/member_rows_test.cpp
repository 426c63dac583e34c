// The member writers against a real object store: one row of each read back column by
// column, the link rows, flips, angles, coated faces, tails and the refusals.
#include "platform/row_internal.h"
#include "platform/row_writers.h"
#include "row_writers_fixture.h"

namespace {

using Rows = PlatformRowsTest;

// The prices of the worked example on a page: b 100, L 200, t 3, steel 5000, coating 30,
// hardware 2, loss 0.5, processing 1, transport 0.4, installation 0.3, tax 13, margin 10.
void pricePage(const std::string& p, bool taxed = true) {
  // Each key is completed with the page prefix below, so one table serves the closure, main beam
  // and both bracing pages.
  const std::pair<const char*, const char*> fields[] = {
      {"展开长", "200"}, {"展开", "100"},    {"料厚", "3"},      {"钢材价格", "5000"}, {"喷粉价格", "30"},
      {"五金价格", "2"}, {"亏损重量", "0.5"}, {"加工价格", "1"}, {"运输价格", "0.4"},  {"安装价格", "0.3"},
      {"税率", "13"},    {"利率", "10"},      {"图号", "D-" },
  };
  for (const auto& [field, text] : fields) PlatformRowsTest::put("编辑框_" + p + field, text);
  // This has to follow the loop, which puts the bare "D-" into the same box; run first, it would
  // be overwritten and the 图号 check on the closure row would fail.
  PlatformRowsTest::put("编辑框_" + p + "图号", "D-" + p);
  PlatformRowsTest::value("选择框_" + p + "含税", taxed ? 1 : 0);
}

// The sizes are compared first because the loop indexes both vectors by the size of want. A failed
// ASSERT returns from this helper alone, so the calling test carries on.
void expectCosts(const std::vector<double>& got, const std::vector<double>& want, const char* where) {
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << where << " result " << i;
}

// Weight is 0.2 m × 0.1 m × 3 mm × 7.85 = 0.471, rounded to 0.47. The costs per kg start from the
// rounded figure: 0.47 × 0.4 = 0.188 shows as 0.19, and 0.47 × 0.3 = 0.141 as 0.14.
TEST(PlatformCost, MemberSheetWorkedExample) {
  PlatformCostInputs in;
  in.length = 200, in.width = 100, in.thickness = 3, in.coatedFaces = 2;
  in.steelPrice = 5000, in.coatingPrice = 30, in.hardware = 2, in.lossWeight = 0.5f;
  in.processing = 1, in.transport = 0.4f, in.installation = 0.3f, in.taxRate = 13, in.margin = 10;
  in.taxIncluded = true;
  // The total takes those products before rounding: 2.35 steel + 0.47 + 0.188 + 0.141 + 1.2
  // coating + 2 hardware + 2.5 loss = 8.849. Adding the rounded 0.19 and 0.14 would give 8.85,
  // outside the tolerance.
  CostList c = PlatformCost_Compute(in);
  expectCosts({c.weight, c.area, c.processing, c.transport, c.installation, c.total, c.tax, c.price, c.profit},
              {0.47, 0.04, 0.47, 0.19, 0.14, 8.849, 1.27819, 11.11041, 0.98322}, "ticked");
  // The margin is a share of the net price, not a markup on cost: 8.849 / 0.9 = 9.83222, with a
  // tenth of that as profit. Tax, when ticked, adds 13 % of 9.83222 on top and leaves the profit
  // alone.
  in.taxIncluded = false;
  c = PlatformCost_Compute(in);
  expectCosts({c.tax, c.price, c.profit}, {0, 9.83222, 0.98322}, "unticked");
}

TEST(PlatformCost, DeckingAreaIsRoundedFirst) {
  const struct {
    float length, width;
    double weight, area;
  } cases[] = {{6000, 4000, 720, 48}, {1500, 466, 21, 1.4}};  // 24 m², 0.70 m² (not 0.699)
  for (const auto& c : cases) {
    PlatformCostInputs in;
    in.form = PlatformCostForm::DeckingArea;
    in.length = c.length, in.width = c.width, in.thickness = 30, in.coatedFaces = 2;
    const CostList r = PlatformCost_Compute(in);
    EXPECT_NEAR(r.weight, c.weight, 1e-4) << c.length;
    EXPECT_NEAR(r.area, c.area, 1e-4) << c.length;
  }
}

// Hardware, loss, tax and margin are not set here, so the total can be rebuilt from steel, coating
// and the three costs per kg. The 4.8 below is the 4800 steel price brought down to one kg.
TEST(PlatformCost, ModelRecordWithoutConnectorEqualsTheMemberSheet) {
  PlatformCostInputs in;
  in.length = 2350, in.width = 187, in.thickness = 1.5f, in.coatedFaces = 2, in.steelPrice = 4800;
  in.processing = 0.7f, in.transport = 0.2f, in.installation = 0.35f, in.coatingPrice = 12;
  const CostList sheet = PlatformCost_Compute(in);
  in.form = PlatformCostForm::ModelRecord;
  const CostList record = PlatformCost_Compute(in);
  EXPECT_FLOAT_EQ(record.weight, sheet.weight);
  EXPECT_FLOAT_EQ(record.area, sheet.area);
  // S adds the three rounded costs once each.
  EXPECT_NEAR(record.total, record.weight * 4.8 + record.processing + record.transport + record.installation +
                                record.area * 12,
              1e-4);
  // The connecting piece is added to the weight and area as it stands; neither the density nor the
  // two coated faces are applied to it.
  in.connectorWeight = 1.5f, in.connectorArea = 0.25f;
  const CostList withPiece = PlatformCost_Compute(in);
  EXPECT_NEAR(withPiece.weight, sheet.weight + 1.5, 1e-4);
  EXPECT_NEAR(withPiece.area, sheet.area + 0.25, 1e-4);
}

// The closure row: every column of the template, the worked example's CostList.
TEST_F(Rows, ClosureRowColumnByColumn) {
  pricePage("封口");
  // The sizes are stored turned: section width 60 goes to 物体长度, section height 8 to 物体宽度 and
  // length 120 to 物体高度. Pricing uses the separate 展开长 of 200 instead.
  put("编辑框_封口截面宽", "60"), put("编辑框_封口截面高", "8"), put("编辑框_封口长", "120");
  put("编辑框_封口标高", "2950"), put("编辑框_封口角度X", "0"), put("编辑框_封口角度Y", "90");
  put("编辑框_封口角度Z", "45");
  value("颜色选择器_封口颜色", 0x102030);
  const int id = Platform_AddClosure(10000, 2500);
  ASSERT_GT(id, 0);
  // The getters take no row argument, so this lookup must succeed first; ASSERT ends the test
  // before they could report on another row.
  ASSERT_TRUE(ObjectTable_FindId(id));
  EXPECT_EQ(ObjectTable_GetText("绘图名称三维"), "长方体");
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "封口");
  EXPECT_EQ(ObjectTable_GetText("群组"), "封口");
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 60);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 8);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 120);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("X角度"), 0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Y角度"), 90);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 45);
  EXPECT_EQ(ObjectTable_GetInt("线型"), 111);
  EXPECT_EQ(ObjectTable_GetInt("线型拉伸"), 1);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("线宽"), 1.0f);
  EXPECT_FALSE(ObjectTable_GetBool("锁定"));
  EXPECT_FALSE(ObjectTable_GetBool("隐藏"));
  EXPECT_TRUE(ObjectTable_GetBool("框线"));
  EXPECT_FALSE(ObjectTable_GetBool("面域"));
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X"), 6500);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Y"), 2500);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 2950);
  EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 0x102030);
  // Red is the low byte of the colour and blue the high one, so 0x102030 splits into 0x30, 0x20
  // and 0x10.
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), 0x30 / 255.0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色G"), 0x20 / 255.0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 0x10 / 255.0);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), 0);
  EXPECT_EQ(ObjectTable_GetText("图号"), "D-封口");
  expectCosts(costs(), {0.47, 0.04, 0.47, 0.19, 0.14, 8.849, 1.27819, 11.11041, 0.98322}, "closure");
  // There are 19 fields: two unfolded sizes and the thickness, two zeros, nine prices and rates,
  // the tax mode at index 14, three fields that vary by kind, and the coated faces at index 18.
  // Other tests read them by index, so an inserted field would shift those checks.
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "200/100/3/0/0/5000/30/2/0.5/1/0.4/0.3/13/10/含税/0/0/0/2");
  // Unwritten columns at the new row's defaults.
  EXPECT_EQ(ObjectTable_GetInt("物体编号"), 0);
  EXPECT_EQ(ObjectTable_GetInt("封口编号"), 0);
  EXPECT_EQ(ObjectTable_GetText("组编号"), "");
  EXPECT_EQ(ObjectTable_GetText("货架名称"), "");
}

// The three link rows: 3500, 5000 and 6500 left of x, each returning its own ID.
TEST_F(Rows, LinkRowsStandLeftOfTheirPoint) {
  const struct {
    int (*writer)(double, double);
    const char* kind;
    double x;
  } cases[] = {{Platform_AddClosure, "封口", -3500},
               {Platform_AddMainBeamRib, "主梁筋", -5000},
               {Platform_AddBeamConnection, "次梁连接", -6500}};
  int last = 0;
  for (const auto& c : cases) {
    const int id = c.writer(0, 700);
    EXPECT_GT(id, last) << c.kind;
    last = id;
    ASSERT_TRUE(ObjectTable_FindId(id));
    EXPECT_EQ(ObjectTable_GetText("物体名称"), c.kind);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X"), c.x) << c.kind;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Y"), 700) << c.kind;
    // The compared tail is exactly eight characters. On a shorter text the subtraction would wrap
    // round and substr would throw.
    EXPECT_EQ(ObjectTable_GetText("三维文件名").substr(ObjectTable_GetText("三维文件名").size() - 8), "/0/0/0/2");
  }
}

// The main beam: flip 0 and 1 differ only in Z角度; the unlinked beam turns to 270.
TEST_F(Rows, MainBeamFlipsAndLinks) {
  value("选择框_主梁", 1);
  value("组合框_主梁截面", 0);  // H型钢
  put("编辑框_主梁截面宽", "150"), put("编辑框_主梁截面高", "300"), put("编辑框_主梁标高", "3000");
  // The beam takes its X and Y angles from the column's page, and its Z angle of 35 as well when
  // flip is 0; flip 1 replaces that by 180 linked or 270 unlinked.
  put("编辑框_立柱角度X", "1"), put("编辑框_立柱角度Y", "2"), put("编辑框_立柱角度Z", "35");
  put("编辑框_顶板长", "20");
  value("选择列表框_立柱连接", 0);
  pricePage("主梁", false);
  // Captureless lambdas convert to plain function pointers, which gives both writers one
  // signature. The closure ID 41 must reappear in 封口编号, while unlinked rows keep 0 in both link
  // columns.
  const struct {
    void (*write)(int flip);
    int flip;
    double zAngle, z;
    int number, closure;
  } cases[] = {
      {[](int f) { Platform_AddMainBeam(100, 200, 6000, f, 41); }, 0, 35, 3000, 1007, 41},
      {[](int f) { Platform_AddMainBeam(100, 200, 6000, f, 41); }, 1, 180, 3000, 1007, 41},
      {[](int f) { Platform_AddMainBeamUnlinked(100, 200, 6000, f); }, 0, 35, 3010, 0, 0},
      {[](int f) { Platform_AddMainBeamUnlinked(100, 200, 6000, f); }, 1, 270, 3010, 0, 0},
  };
  for (const auto& c : cases) {
    c.write(c.flip);
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), "主梁");
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), c.zAngle);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("X角度"), 1);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Y角度"), 2);
    // With this joint the linked beam lies at 主梁标高 itself, and the unlinked one is expected 10
    // higher with 顶板长 at 20.
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), c.z);
    EXPECT_EQ(ObjectTable_GetInt("物体编号"), c.number);
    EXPECT_EQ(ObjectTable_GetInt("封口编号"), c.closure);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 6000);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 150);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 300);
    const auto p = params();
    ASSERT_EQ(p.size(), 19u);
    EXPECT_EQ(p[0], "6000");
    EXPECT_EQ(p[14], "不含税");
    EXPECT_EQ(p[15], "H型钢");
    EXPECT_EQ(p[18], "2");
    EXPECT_EQ(costs()[6], 0);
  }
  // A side joint: the beam hangs below its elevation, linked or not.
  value("选择列表框_立柱连接", 1);
  Platform_AddMainBeamUnlinked(0, 0, 1000, 0);
  lastRow();
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 2700);
  // Unticked, neither main-beam writer adds a row.
  value("选择框_主梁", 0);
  // The cases above have left rows behind, so the count is compared with its earlier value, not
  // with zero.
  const std::size_t before = rows();
  Platform_AddMainBeam(0, 0, 1000, 0, 1);
  Platform_AddMainBeamUnlinked(0, 0, 1000, 0);
  EXPECT_EQ(rows(), before);
}

// An angle of 90 is stored as given, while 0 falls back to the column's Z angle of 15. The side
// joint that lowers the unlinked main beam takes nothing off here: the row stays at 3100 although
// the section is 160 high.
TEST_F(Rows, SecondaryBeamAngleAndLinks) {
  value("选择框_次梁", 1);
  value("组合框_次梁截面", 2);  // 矩形
  put("编辑框_次梁截面宽", "80"), put("编辑框_次梁截面高", "160"), put("编辑框_次梁标高", "3100");
  put("编辑框_立柱角度Z", "15");
  value("选择列表框_立柱连接", 1);
  for (const auto& [angle, want] : {std::pair{90, 90.0}, std::pair{0, 15.0}}) {
    Platform_AddSecondaryBeam(5, 6, 2400, angle, 11, 12);
    lastRow();
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), want) << angle;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 3100);
    EXPECT_EQ(ObjectTable_GetInt("物体编号"), 7);
    EXPECT_EQ(ObjectTable_GetInt("筋编号"), 11);
    EXPECT_EQ(ObjectTable_GetInt("连接编号"), 12);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), 2);
    EXPECT_EQ(params()[18], "1");
  }
  value("选择框_次梁", 0);
  const std::size_t before = rows();
  Platform_AddSecondaryBeam(0, 0, 1, 0, 0, 0);
  EXPECT_EQ(rows(), before);
}

// 抱焊梁 200 × 100 on 250: the main beam truncates 2.4 to 2, the secondary keeps 2.4.
TEST_F(Rows, WeldedBeamCoatedFaces) {
  for (const char* p : {"主梁", "次梁"}) {
    value(std::string("选择框_") + p, 1);
    value(std::string("组合框_") + p + "截面", 1);
    put(std::string("编辑框_") + p + "截面宽", "100");
    put(std::string("编辑框_") + p + "截面高", "200");
    put(std::string("编辑框_") + p + "展开", "250");
    put(std::string("编辑框_") + p + "料厚", "2");
  }
  Platform_AddMainBeam(0, 0, 1000, 0, 0);
  lastRow();
  EXPECT_EQ(params()[18], "2");
  EXPECT_EQ(params()[15], "抱焊梁");
  EXPECT_NEAR(costs()[1], 0.5, 1e-6);  // 2 × 0.25 m²
  Platform_AddSecondaryBeam(0, 0, 1000, 0, 0, 0);
  lastRow();
  EXPECT_EQ(params()[18], "2.4");
  EXPECT_NEAR(costs()[1], 0.6, 1e-6);
}

// The list index is stored in 公用 and decides both the shape name in field 15 and the coated faces
// in field 18: one for square and round, two for Ω and H.
TEST_F(Rows, ColumnCoatedFacesBySection) {
  put("编辑框_立柱截面宽", "100");
  const struct {
    int index;
    const char* shape;
    const char* n;
  } cases[] = {{0, "方  形", "1"}, {1, "圆  形", "1"}, {2, "Ω  形", "2"}, {6, "H   形", "2"}};
  for (const auto& c : cases) {
    value("选择列表框_立柱", c.index);
    Platform_AddColumn(0, 0, 2890);
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), "平台立柱");
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 2890);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), static_cast<float>(c.index));
    const auto p = params();
    EXPECT_EQ(p[15], c.shape);
    EXPECT_EQ(p[16], "0");
    EXPECT_EQ(p[18], c.n) << c.shape;
  }
}

TEST_F(Rows, PlatesAndRibs) {
  put("编辑框_立柱截面宽", "120");
  // The 99 and the 50 are there to show that they are not used: the base plate takes the column's
  // Z angle of 30 and stands at 0.
  put("编辑框_立柱角度Z", "30"), put("编辑框_底板角度Z", "99"), put("编辑框_底板标高", "50");
  put("编辑框_顶板标高", "2980"), put("编辑框_顶筋标高", "2990");
  put("编辑框_底筋小立边", "15"), put("编辑框_顶筋小立边", "25");
  value("选择列表框_立柱", 2);
  Platform_AddBasePlate(0, 0);
  lastRow();
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 30);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 0);
  Platform_AddBaseRibs(0, 0);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("绘图名称三维"), "120");
  EXPECT_EQ(ObjectTable_GetInt("数量"), 4);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), 2);
  // Base ribs put 底筋小立边 right after the tax mode, in field 15. Top ribs put their count there and
  // move 顶筋小立边 to field 16.
  EXPECT_EQ(ObjectTable_GetText("三维文件名").substr(ObjectTable_GetText("三维文件名").rfind("/不含税/")),
            "/不含税/15/0/0/2");
  Platform_AddTopPlate(0, 0);
  lastRow();
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 2980);
  // Top ribs: neither radio, single, double (the single test winning when both read ticked).
  const struct {
    int single, both;
    int count;
  } ribs[] = {{0, 0, 0}, {1, 0, 2}, {0, 1, 4}, {1, 1, 2}};
  for (const auto& r : ribs) {
    value("单选框_单向", r.single);
    value("单选框_双向", r.both);
    Platform_AddTopRibs(0, 0);
    lastRow();
    EXPECT_EQ(ObjectTable_GetInt("数量"), r.count);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 2990);
    const auto p = params();
    EXPECT_EQ(p[15], Text_FromInt(r.count));
    EXPECT_EQ(p[16], "25");
    EXPECT_EQ(p[18], "2");
  }
}

// Refused before any row: a margin of 100 % or more, a 抱焊梁 without unfolded width.
TEST_F(Rows, RefusalsWriteNoRow) {
  put("编辑框_封口利率", "100");
  // The price divides by 1 − margin / 100, so 100 would divide by zero and more would turn the
  // price negative; 99.5 still leaves 0.005 and is accepted.
  EXPECT_EQ(Platform_CheckWriter(PlatformWriter::Closure), "封口：利率必须小于100！");
  EXPECT_EQ(Platform_AddClosure(0, 0), 0);
  put("编辑框_柱间支撑利率", "100");
  EXPECT_EQ(Platform_CheckWriter(PlatformWriter::ColumnBracing), "柱间支撑：利率必须小于100！");
  Platform_AddColumnBracing(0, 0, 100, "1", 0, 0, 0, 0);
  put("编辑框_封口利率", "99.5");
  EXPECT_EQ(Platform_CheckWriter(PlatformWriter::Closure), "");
  value("选择框_主梁", 1);
  value("组合框_主梁截面", 1);
  put("编辑框_主梁展开", "");
  EXPECT_EQ(Platform_CheckWriter(PlatformWriter::MainBeam), "主梁没有数据，请重新输入并保存。");
  Platform_AddMainBeam(0, 0, 100, 0, 0);
  Platform_AddMainBeamUnlinked(0, 0, 100, 0);
  // One closure, one bracing and two main-beam calls have run by now, so each writer has to refuse
  // by itself, even if its caller skips Platform_CheckWriter.
  EXPECT_EQ(rows(), 0u);
  value("选择框_主梁", 0);  // switched off: nothing to refuse
  EXPECT_EQ(Platform_CheckWriter(PlatformWriter::MainBeam), "");
}

TEST_F(Rows, BracingRows) {
  put("编辑框_立柱角度X", "3"), put("编辑框_立柱角度Y", "4"), put("编辑框_顶板标高", "2975");
  pricePage("水平支撑");
  pricePage("柱间支撑", false);
  put("编辑框_水平支撑截面宽", "40"), put("编辑框_水平支撑截面高", "4");
  for (int joint : {0, 1}) {
    value("选择列表框_立柱连接", joint);
    Platform_AddHorizontalBracing(10, 20, 4000, -45);
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), "水平支撑");
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 2975) << joint;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("X角度"), 3);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), -45);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 4000);
  }
  // Angle iron (a radio of the horizontal page) decides both braces' section and 公用.
  const struct {
    const char* pattern;
    bool angleIron;
    const char* group;
  } cases[] = {{"单选框_交叉", true, "1"}, {"单选框_人形", false, "2"}, {"单选框_八字", true, "3"}};
  for (const auto& c : cases) {
    // The three radios are cleared first so that exactly one is ticked; a tick left from the
    // previous case could decide the group.
    for (const char* r : {"单选框_交叉", "单选框_人形", "单选框_八字"}) value(r, 0);
    value(c.pattern, 1);
    value("单选框_角铁", c.angleIron ? 1 : 0);
    Platform_AddColumnBracing(1, 2, 4000, "7", 10, 20, 30, 1500);
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), "柱间支撑");
    EXPECT_EQ(ObjectTable_GetText("组编号"), c.group);
    EXPECT_EQ(ObjectTable_GetText("绘图名称三维"), "7");
    // The angle arguments arrive in the order Y, Z, X, so 10, 20, 30 end up as Y 10, Z 20 and X
    // 30, followed by the elevation.
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("X角度"), 30);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Y角度"), 10);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 20);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 1500);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), c.angleIron ? 1.0f : 0.0f);
    const std::string section = c.angleIron ? "角铁" : "扁铁";
    // The first field keeps the page's 展开长 of 200 although the costs below use the length argument
    // of 4000; the main beam writes its argument there instead.
    EXPECT_EQ(ObjectTable_GetText("三维文件名"),
              "200/100/3/0/0/5000/30/2/0.5/1/0.4/0.3/13/10/不含税/" + section + "/0/0/2");
    // L is the length argument: 0.1 × 4 m × 3 mm × 7.85, two faces.
    EXPECT_NEAR(costs()[0], 9.42, 1e-4);
    EXPECT_NEAR(costs()[1], 0.8, 1e-4);
  }
}

}  // namespace
