// The plan row writers on a real object table: each row read back from the file
// column by column, with the page 阵列 and the group 货架数据 of the tool panel as
// the writers read them.
#include <map>

#include "common/text.h"
#include "editor/editor_state.h"
#include "racks_fixture.h"

namespace {

using Columns = std::map<std::string, std::string>;

// Reads the row the table's cursor stands on, so the caller has to position it first. The keys
// come from the recordset's own column list, so a later comparison also covers columns that no
// test names.
Columns allColumns() {
  Columns row;
  for (const std::string& column : Db_ColumnNames(记录集)) row[column] = ObjectTable_TestColumnText(column);
  return row;
}

// Every row of the table in order, each with all its columns, read from the file.
std::vector<Columns> allRows() {
  std::vector<Columns> rows;
  // Opening starts the walk again from the table as stored, wherever a writer left the cursor. The
  // loop leaves the cursor past the last row.
  EXPECT_TRUE(ObjectTable_Open());
  for (; !ObjectTable_AtEnd(); ObjectTable_Next()) rows.push_back(allColumns());
  return rows;
}

// Filters by 物体名称 and keeps the table order, so an index into the result still tells the order of
// writing within one kind.
std::vector<Columns> rowsNamed(const std::vector<Columns>& rows, const char* name) {
  std::vector<Columns> named;
  for (const Columns& r : rows)
    if (r.at("物体名称") == name) named.push_back(r);
  return named;
}

// The columns a fresh row holds: what a writer leaves unwritten keeps them.
Columns defaultRow() {
  // Adds a row, leaves its columns alone, and reads it back through a reopened table. The ID is
  // kept because reopening moves the cursor; FindId brings it back to the same row.
  EXPECT_TRUE(ObjectTable_AddRow());
  const std::int64_t id = ObjectTable_CurrentId();
  EXPECT_TRUE(ObjectTable_Open());
  EXPECT_TRUE(ObjectTable_FindId(id));
  Columns row = allColumns();
  // The probe row goes again, so the row counts in the tests cover only what their writers add.
  EXPECT_TRUE(ObjectTable_Delete());
  return row;
}

// Takes the base by value and overwrites or adds the given columns, so the shared style maps stay
// unchanged. On a column in both maps, the second one wins.
Columns with(Columns c, const Columns& more) {
  for (const auto& [k, v] : more) c[k] = v;
  return c;
}

// The row as expected: the fresh row's columns with the writer's, ID aside.
void expectRow(const Columns& actual, const Columns& defaults, const Columns& written) {
  // Compares whole maps, not just the written columns: a writer that touches a column outside
  // `written` fails here too. ID is removed on both sides because it differs from row to row.
  Columns expected = with(defaults, written);
  expected.erase("ID");
  Columns got = actual;
  got.erase("ID");
  EXPECT_EQ(got, expected);
}

// Columns shared by the floor, wall and column rows: filled (面域) without an outline (框线), lying
// flat at height 0.
const Columns kSolidStyle = {{"线型", "111"},     {"线型拉伸", "1"},   {"线宽", "1"},        {"锁定", "假"},
                             {"隐藏", "假"},      {"框线", "假"},      {"面域", "真"},       {"物体颜色", "0"},
                             {"物体颜色R", "1"},  {"物体颜色G", "1"},  {"物体颜色B", "1"},   {"X角度", "0"},
                             {"Y角度", "0"},      {"物体坐标Z", "0"},  {"绘图名称三维", "长方体"}};
// The rack frames are the reverse, outlined and unfilled. 绘图名称三维 is absent here because a frame
// takes it from the rack number on the page.
const Columns kFrameStyle = {{"线型", "111"},        {"线型拉伸", "1"},  {"线宽", "1"},       {"锁定", "假"},
                             {"隐藏", "假"},         {"框线", "真"},     {"面域", "假"},      {"物体颜色", "16711680"},
                             {"物体颜色R", "0"},     {"物体颜色G", "0"}, {"物体颜色B", "1"},  {"X角度", "0"},
                             {"Y角度", "0"}};

// Builds the full expected row of a floor, wall or column; one name serves as both 物体名称 and
// 绘图名称二维. Numbers go through the Text_From functions, positions as double and sizes as float, so
// the expected texts have the format of that type.
Columns solid(const char* name, const std::string& group, double x, double y, double angle, float length,
              float width, float height) {
  return with(kSolidStyle, {{"物体名称", name},
                            {"绘图名称二维", name},
                            {"群组", group},
                            {"物体坐标X", Text_FromDouble(x)},
                            {"物体坐标Y", Text_FromDouble(y)},
                            {"Z角度", Text_FromDouble(angle)},
                            {"物体长度", Text_FromFloat(length)},
                            {"物体宽度", Text_FromFloat(width)},
                            {"物体高度", Text_FromFloat(height)}});
}

struct RacksLayoutRows : RacksFixture {
  Columns defaults;
  void SetUp() override {
    RacksFixture::SetUp();
    // Runs after the base SetUp, since the probe row needs the fixture's table.
    defaults = defaultRow();
  }
  void TearDown() override {
    // The ID check needs the rows of the test, so it comes before the base TearDown.
    expectIdsAscending();
    // These two names are globals that the frame test fills; left set, they would reach the frames
    // of a later test.
    RackMainFrame2dName.clear();
    RackSubFrame2dName.clear();
    RacksFixture::TearDown();
  }
  // The lengths of the marks of one kind, in the order written.
  static std::vector<std::string> lengths(const std::vector<Columns>& rows) {
    // Kept as text, so a check on the marks also covers how the length was formatted.
    std::vector<std::string> l;
    for (const Columns& r : rows) l.push_back(r.at("物体长度"));
    return l;
  }
  static double sum(const std::vector<Columns>& rows) {
    double s = 0;
    // The lengths summed here are whole numbers, which a double adds exactly, so the tests can
    // compare the sum with EXPECT_EQ.
    for (const Columns& r : rows) s += Text_ToDouble(r.at("物体长度"));
    return s;
  }
};

// ---- Floors, walls, columns ------------------------------------------------------------------------

TEST_F(RacksLayoutRows, AFloorRowIsGroupedByItsSuffix) {
  Scheme_AddFloor(1500.5, -250, "A1", 38000, 28000);
  const std::vector<Columns> rows = allRows();
  // One call gives one row; the suffix A1 goes into the group only, while the name stays 地板.
  ASSERT_EQ(rows.size(), 1u);
  expectRow(rows[0], defaults, solid("地板", "地板A1", 1500.5, -250, 0, 38000, 28000, 0));
}

TEST_F(RacksLayoutRows, TheBuildingWallsStandOutsideTheWarehouseAndCloseTheCorners) {
  Scheme_AddBuildingWalls(1000, 2000, "A1");
  const std::vector<Columns> rows = allRows();
  ASSERT_EQ(rows.size(), 4u);
  // The warehouse is 30000 x 20000 with walls 200 thick. The centre line lies half a side plus
  // half a wall out, 10000 + 100 = 10100, and the length is 30000 + 2 * 200 = 30400, which covers
  // both corners.
  expectRow(rows[0], defaults, solid("墙体", "墙体A1", 1000, 2000 + 10100, 0, 30400, 200, 3000));
  expectRow(rows[1], defaults, solid("墙体", "墙体A1", 1000, 2000 - 10100, 0, 30400, 200, 3000));
  // The walls along Y keep the inner length of 20000, since the long walls already fill the
  // corners. Their outer face, 15100 + 100 = 15200, meets the long walls' end at 30400 / 2.
  expectRow(rows[2], defaults, solid("墙体", "墙体A1", 1000 + 15100, 2000, 90, 20000, 200, 3000));
  expectRow(rows[3], defaults, solid("墙体", "墙体A1", 1000 - 15100, 2000, 90, 20000, 200, 3000));
}

TEST_F(RacksLayoutRows, AWallTakesItsArguments) {
  Scheme_AddWall(10, 20, "B2", 45, 5000, 240, 2800);
  const std::vector<Columns> rows = allRows();
  ASSERT_EQ(rows.size(), 1u);
  expectRow(rows[0], defaults, solid("墙体", "墙体B2", 10, 20, 45, 5000, 240, 2800));
}

TEST_F(RacksLayoutRows, AColumnIsAsHighAsTheWarehouseWhenItIsWritten) {
  Scheme_AddColumn(350, 350, 90, 700, 600);
  // Changing the box between the two calls shows that the height is read at each call: the first
  // row keeps 3000, the second gets 4500.
  type("编辑框_仓库高", "4500");
  Scheme_AddColumn(0, 0, 0, 300, 300);
  const std::vector<Columns> rows = allRows();
  ASSERT_EQ(rows.size(), 2u);
  expectRow(rows[0], defaults, solid("柱子", "柱子", 350, 350, 90, 700, 600, 3000));
  expectRow(rows[1], defaults, solid("柱子", "柱子", 0, 0, 0, 300, 300, 4500));
}

// ---- Rack frames -------------------------------------------------------------------------------------

struct FrameCase {
  const char* what;
  // Arguments are x, y, the angle about Z and the text for 立库否.
  void (*write)(double, double, float, std::string_view);
  const char* name;
  const char* length;
  // A pointer to the global, so the expected text is whatever the global holds when the row is
  // checked.
  const std::string* drawing2dName;
};

TEST_F(RacksLayoutRows, TheFrameRowsTakeTheRackPageWhenTheyAreWritten) {
  // A main frame adds two uprights to the rack length, 2300 + 2 * 90 = 2480; a sub frame adds one,
  // 2300 + 90 = 2390.
  type("编辑框_货架长度", "2300");
  type("编辑框_立柱宽", "90");
  type("编辑框_货架宽", "1000");
  type("编辑框_货架高度", "4500");
  type("编辑框_货架名称", "轻型货架H-1");
  type("组合框_货架编号", "H-1");
  type("编辑框_三维文件", "货架\\a.ltrk");
  type("编辑框_货架编组", "A区");
  RackMainFrame2dName = "50.2v3.1v";
  RackSubFrame2dName = "30.5v2v";
  const FrameCase cases[] = {
      {"main", Scheme_AddMainFrame, "主架", "2480", &RackMainFrame2dName},
      {"sub", Scheme_AddSubFrame, "副架", "2390", &RackSubFrame2dName},
  };
  // The writers run in the order of the table, which is what lets rows[i] be checked against
  // cases[i] below.
  for (const FrameCase& c : cases) c.write(12000.5, -300, 90, "");
  const std::vector<Columns> rows = allRows();
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const FrameCase& c = cases[i];
    SCOPED_TRACE(c.what);
    expectRow(rows[i], defaults,
              with(kFrameStyle, {{"物体名称", c.name},
                                 {"物体长度", c.length},
                                 {"物体宽度", "1000"},
                                 {"物体高度", "4500"},
                                 {"公用", "90"},
                                 {"Z角度", "90"},
                                 {"物体坐标X", "12000.5"},
                                 {"物体坐标Y", "-300"},
                                 {"物体坐标Z", "0"},
                                 {"群组", std::string("A区") + c.name},
                                 {"货架名称", "轻型货架H-1"},
                                 {"三维文件名", "货架\\a.ltrk"},
                                 {"绘图名称三维", "H-1"},
                                 {"绘图名称二维", *c.drawing2dName}}));
    EXPECT_EQ(rows[i].at("立库否"), defaults.at("立库否")) << "an empty text leaves the column";
  }
}

TEST_F(RacksLayoutRows, AFrameWritesATextForTheHighBayColumnUnchanged) {
  Scheme_AddMainFrame(0, 0, 0, "立库 1");
  Scheme_AddSubFrame(0, 0, 0, "是");
  const std::vector<Columns> rows = allRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("立库否"), "立库 1");
  EXPECT_EQ(rows[1].at("立库否"), "是");
  // The rack page empty: zero sizes and empty texts.
  EXPECT_EQ(rows[0].at("物体长度"), "0");
  // With 货架编组 empty the group is just the frame's name; the test above shows the prefix, as in
  // A区主架.
  EXPECT_EQ(rows[0].at("群组"), "主架");
  EXPECT_EQ(rows[0].at("货架名称"), "");
}

// ---- The column grid -----------------------------------------------------------------------------

TEST_F(RacksLayoutRows, TheColumnGridOfThePageDefaults) {
  // The arguments are the building's lower corner, so this grid is centred on the origin and
  // reaches to 15000, 10000.
  Scheme_AddColumnGrid(-15000, -10000);
  const std::vector<Columns> rows = allRows();
  const std::vector<Columns> columns = rowsNamed(rows, "柱子");
  const std::vector<Columns> across = rowsNamed(rows, "水平标注");
  const std::vector<Columns> down = rowsNamed(rows, "垂直标注");
  EXPECT_EQ(rows.size(), columns.size() + across.size() + down.size());
  // Along X the span is 30000 - 2 * 300 = 29400 and the pitch 6800 + 700 = 7500, giving 3 columns;
  // along Y it is 19400 by 7700, giving 2. That makes 3 * 2 inner, 2 * 3 and 2 * 2 edge columns
  // and 4 corners, 20 in all.
  ASSERT_EQ(columns.size(), 20u);
  ASSERT_EQ(across.size(), 9u);
  ASSERT_EQ(down.size(), 7u);
  // Per inner column the cl / gap pair, then the last gap and the two corner columns.
  EXPECT_EQ(lengths(across),
            (std::vector<std::string>{"700", "6800", "700", "6800", "700", "6800", "6900", "300", "300"}));
  EXPECT_EQ(lengths(down), (std::vector<std::string>{"700", "7000", "700", "7000", "4000", "300", "300"}));
  // The marks form a chain without gaps or overlaps: 3 * 700 + 3 * 6800 + 6900 + 2 * 300 = 30000.
  EXPECT_EQ(sum(across), 30000);
  EXPECT_EQ(sum(down), 20000);
  // The first inner column: one gap from the edge column's inner face.
  expectRow(columns[0], defaults, solid("柱子", "柱子", -15000 + 300 + 7500 - 350, -10000 + 300 + 7700 - 350, 0, 700,
                                        700, 3000));
  // A mark: 800 wide, 200 below the building, grey, turned by 180 (across) or 270 (down).
  const Columns mark = with(defaults, {{"物体名称", "水平标注"}, {"群组", "水平标注"}, {"绘图名称二维", "矩形"},
                                       {"绘图名称三维", "长方体"}, {"物体长度", "6900"}, {"物体宽度", "800"},
                                       {"X角度", "0"}, {"Y角度", "0"}, {"Z角度", "180"}, {"线型", "111"},
                                       {"线型拉伸", "1"}, {"线宽", "1"}, {"锁定", "假"}, {"隐藏", "假"},
                                       {"框线", "真"}, {"面域", "假"}, {"物体颜色", "1111"}, {"物体颜色R", "0.5"},
                                       {"物体颜色G", "0.5"}, {"物体颜色B", "0.5"}, {"公用", "0"},
                                       {"物体坐标X", Text_FromDouble(15000 - 300 - 3450)},
                                       {"物体坐标Y", "-10200"}, {"物体坐标Z", "0"}});
  // Index 6 follows the three column and gap pairs and is the last gap, 29400 - 3 * 7500 = 6900,
  // centred half its length before the far corner column.
  expectRow(across[6], defaults, mark);
  EXPECT_EQ(down[4].at("Z角度"), "270");
  // Marks down the side stand 200 outside the far wall at 15000. Index 4 follows two pairs and is
  // the last gap of 4000.
  EXPECT_EQ(down[4].at("物体坐标X"), "15200");
  EXPECT_EQ(down[4].at("物体坐标Y"), Text_FromDouble(10000 - 300 - 2000));
  // The edge columns: cl x hw on the walls along X, hl x cw on those along Y; the
  // corner columns last.
  EXPECT_EQ(columns[6].at("物体长度") + "x" + columns[6].at("物体宽度"), "700x300");
  // An edge column 300 deep stands inside the building, so its centre is 150 in from the wall at
  // -10000.
  EXPECT_EQ(columns[6].at("物体坐标Y"), "-9850");
  EXPECT_EQ(columns[12].at("物体长度") + "x" + columns[12].at("物体宽度"), "300x700");
  for (std::size_t i = 16; i < 20; ++i) EXPECT_EQ(columns[i].at("物体长度") + "x" + columns[i].at("物体宽度"), "300x300");
  EXPECT_EQ(columns[19].at("物体坐标X") + "," + columns[19].at("物体坐标Y"), "14850,9850");
}

TEST_F(RacksLayoutRows, WithoutEdgeColumnsTheGridHasInnerColumnsOnly) {
  // Without edge columns the span is the full side: 30000 / 7500 gives 4 and 20000 / 7700 gives 2,
  // so 8 columns. The total of 8 rows also shows that no dimension marks are written.
  Panel_SetControlValue("选择框_有无边柱", 0);
  Scheme_AddColumnGrid(0, 0);
  const std::vector<Columns> rows = allRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rowsNamed(rows, "柱子").size(), 8u);
  // The fourth column's far face lies on the far wall.
  EXPECT_EQ(Text_ToDouble(rows[3].at("物体坐标X")) + 350, 30000);
}

TEST_F(RacksLayoutRows, LongerColumnsMakeLongerEdgeColumnsAlongX) {
  type("编辑框_柱子长", "800");
  Scheme_AddColumnGrid(0, 0);
  const std::vector<Columns> rows = allRows();
  const std::vector<Columns> columns = rowsNamed(rows, "柱子");
  // P 7600, S 29400: three inner columns per line, last gap 6600.
  ASSERT_EQ(columns.size(), 20u);
  // Indices 6 to 11 are the edge columns on the two walls along X, after the six inner ones.
  for (std::size_t i = 6; i < 12; ++i) EXPECT_EQ(columns[i].at("物体长度"), "800") << i;
  const std::vector<Columns> across = rowsNamed(rows, "水平标注");
  EXPECT_EQ(lengths(across),
            (std::vector<std::string>{"800", "6800", "800", "6800", "800", "6800", "6600", "300", "300"}));
  EXPECT_EQ(sum(across), 30000);
}

// A span shorter than one pitch has no inner column on that axis; its last-gap mark
// measures the whole span, so the chain still adds up to the building's side.
TEST_F(RacksLayoutRows, ASpanShorterThanOnePitchHasItsWholeSpanAsTheLastGap) {
  type("编辑框_仓库长", "5000");
  Scheme_AddColumnGrid(0, 0);
  const std::vector<Columns> rows = allRows();
  const std::vector<Columns> across = rowsNamed(rows, "水平标注");
  // The span is 5000 - 2 * 300 = 4400, less than the pitch of 7500, so only the gap and the two
  // corner marks remain.
  EXPECT_EQ(lengths(across), (std::vector<std::string>{"4400", "300", "300"}));
  EXPECT_EQ(sum(across), 5000);
  EXPECT_EQ(sum(rowsNamed(rows, "垂直标注")), 20000);
  // No inner or X-wall edge columns; 2 lines of Y-wall edge columns and 4 corners.
  EXPECT_EQ(rowsNamed(rows, "柱子").size(), 8u);
}

TEST(SchemeGridAxis, CountsAndTheLastGap) {
  struct Case {
    double span, pitch;
    // False for a pitch of zero or below, and for a quotient such as 1e9 / 1e-9 = 1e18, far beyond
    // an int count. Count and last gap are then both 0.
    bool valid;
    int count;
    // What is left after count pitches, 29400 - 3 * 7500 = 6900. A negative span is still valid:
    // it has no columns and comes back unchanged as the last gap.
    double lastGap;
  } cases[] = {
      {29400, 7500, true, 3, 6900}, {30000, 7500, true, 4, 0},   {4400, 7500, true, 0, 4400},
      {0, 7500, true, 0, 0},        {-600, 7500, true, 0, -600}, {30000, 0, false, 0, 0},
      {30000, -10, false, 0, 0},    {1e9, 1e-9, false, 0, 0},
  };
  for (const Case& c : cases) {
    const SchemeGridAxis a = SchemeGrid_Axis(c.span, c.pitch);
    EXPECT_EQ(a.valid, c.valid) << c.span << " / " << c.pitch;
    EXPECT_EQ(a.count, c.count) << c.span << " / " << c.pitch;
    EXPECT_EQ(a.lastGap, c.lastGap) << c.span << " / " << c.pitch;
  }
}

TEST_F(RacksLayoutRows, APitchOfZeroWritesNoGrid) {
  // Both boxes empty read as zero, so the pitch along X is 0 + 0.
  type("编辑框_列间距", "");
  type("编辑框_柱子长", "");
  Scheme_AddColumnGrid(0, 0);
  EXPECT_TRUE(allRows().empty());
  type("编辑框_列间距", "6800");
  type("编辑框_柱子长", "700");
  // The pitch along Y is now -700 + 700 = 0 while X is valid again; one unusable axis is enough to
  // keep the whole grid from being written.
  type("编辑框_行间距", "-700");
  Scheme_AddColumnGrid(0, 0);
  EXPECT_TRUE(allRows().empty());
}

}  // namespace
