// Each creation tool dragged on the board writes the row of its kind.
#include <gtest/gtest.h>

#include <variant>

#include "board_tools_fixture.h"

namespace {

struct Expect {
  const char* column;
  // Numbers are written as doubles, such as 3000.0 or double(0xC0C0C0), so that they select the
  // numeric alternative. The alternative decides whether the column is compared as a number or as
  // text.
  std::variant<double, const char*> value;
};
// The columns hold only what is worth checking for the kind; columns not named are not compared.
// Walls show a derived position: the drag from (0, 0) gives a wall 200 wide whose centre lies at
// -100 = 0 - 200 / 2, beside the starting edge and not in the middle of the drag.
struct CreationCase {
  const char* tool;
  double x1, y1, x2, y2;  // the drag, world mm
  std::vector<Expect> columns;
};

// The drag (1000, 1000) to (4000, 2500): length 3000, width 1500, centre (2500, 1750).
const CreationCase kCases[] = {
    {"地板", 1000, 1000, 4000, 2500,
     {{"物体长度", 3000.0}, {"物体宽度", 1500.0}, {"物体坐标X", 2500.0}, {"物体坐标Y", 1750.0},
      {"物体颜色", double(0xC0C0C0)}, {"物体颜色R", 0.7529}, {"物体高度", 0.0}, {"物体坐标Z", 0.0},
      {"框线", 0.0}, {"面域", 1.0}, {"绘图名称二维", "矩形"}, {"绘图名称三维", "长方体"}, {"群组", "地板"},
      {"线型", 111.0}, {"线型拉伸", 1.0}, {"线宽", 1.0}}},
    // Drawn right to left and downwards: the same rectangle.
    {"柱子", 4000, 2500, 1000, 1000,
     {{"物体长度", 3000.0}, {"物体宽度", 1500.0}, {"物体坐标X", 2500.0}, {"物体坐标Y", 1750.0},
      {"物体高度", 3000.0}, {"框线", 0.0}, {"面域", 1.0}}},
    // Walls: wider than tall keeps the drag's length; taller than wide turns by 90.
    {"墙体", 0, 0, 5000, 300,
     {{"物体长度", 5000.0}, {"物体宽度", 200.0}, {"物体坐标X", 2500.0}, {"物体坐标Y", -100.0}, {"Z角度", 0.0},
      {"物体高度", 3000.0}}},
    {"墙体", 0, 0, 300, 5000,
     {{"物体长度", 5000.0}, {"物体宽度", 200.0}, {"物体坐标X", -100.0}, {"物体坐标Y", 2500.0}, {"Z角度", 90.0}}},
    {"矩形", 1000, 1000, 4000, 2500,
     {{"物体颜色", double(0xFFFF)}, {"物体颜色R", 1.0}, {"物体颜色G", 1.0}, {"物体颜色B", 0.0},
      {"物体高度", 80.0}, {"物体坐标Z", 80.0}, {"框线", 1.0}, {"面域", 0.0}}},
    {"矩形2", 1000, 1000, 4000, 2500, {{"物体颜色R", 0.2}, {"物体高度", 80.0}}},
    // Only the common fields: the table's defaults elsewhere.
    {"箭头", 1000, 1000, 4000, 2500, {{"物体长度", 3000.0}, {"物体颜色", 0.0}, {"物体高度", 0.0}}},
    {"楼板", 1000, 1000, 4000, 2500,
     {{"物体颜色", double(0xFFFF00)}, {"物体颜色R", 0.0}, {"物体颜色G", 1.0}, {"物体颜色B", 1.0},
      {"物体高度", 40.0}, {"物体坐标Z", 150.0}, {"三维文件名", "1000/80/0/80"}, {"绘图名称二维", "1vv"},
      {"物体长度", 6000.0}, {"物体宽度", 3000.0}, {"公用", 0.0}, {"图号", "KB-01"}}},
    {"楼梯", 1000, 1000, 4000, 2500,
     {{"物体颜色", double(0x80FF)}, {"物体颜色G", 1.0}, {"物体高度", 2500.0}, {"物体坐标Z", 20.0},
      {"物体长度", 4000.0}, {"物体宽度", 1200.0}, {"三维文件名", "4000/1200/2500"}, {"绘图名称二维", "2vv"},
      {"图号", ""}}},
    // The rack's sizes replace the drag: 2300 + 2 x 90 and 2300 + 90.
    {"主架", 1000, 1000, 4000, 2500,
     {{"物体长度", 2480.0}, {"物体宽度", 1000.0}, {"物体颜色", double(0xFF0000)}, {"物体颜色B", 1.0},
      {"物体高度", 6000.0}, {"物体坐标Z", 20.0}, {"公用", 90.0}, {"货架名称", "A1"}, {"三维文件名", "r.mdrk"},
      {"绘图名称三维", "7"}, {"绘图名称二维", "120v3v"}}},
    {"副架", 1000, 1000, 4000, 2500, {{"物体长度", 2390.0}, {"绘图名称二维", "80v2v"}}},
    // Component kinds: the panel's colour, sizes, elevation, angles and templates.
    {"立柱", 1000, 1000, 4000, 2500,
     {{"物体颜色", double(0x0080FF)}, {"物体颜色R", 1.0}, {"物体颜色G", 128 / 255.0}, {"物体颜色B", 0.0},
      {"物体高度", 3000.0}, {"物体宽度", 60.0}, {"物体长度", 80.0}, {"公用", 2.0}, {"物体坐标Z", 100.0},
      {"Z角度", 45.0}, {"三维文件名", "p/4"}, {"绘图名称二维", "c4v"}, {"图号", "M-7"}, {"组编号", "mine"}}},
    {"横梁", 1000, 1000, 4000, 2500,
     {{"物体长度", 3000.0}, {"物体宽度", 80.0}, {"物体高度", 60.0}, {"公用", 1.0}}},
    {"护栏", 1000, 1000, 4000, 2500, {{"数量", 3.0}, {"物体长度", 3000.0}}},
};

// Reads the table's current row, so the caller must first move to the row it wants checked.
void expectColumns(const CreationCase& c) {
  SCOPED_TRACE(c.tool);
  for (const Expect& e : c.columns) {
    SCOPED_TRACE(e.column);
    // The tolerance of 1e-3 lets colour parts be given with four digits: 0xC0 is 192, and 192 /
    // 255 = 0.75294 matches 0.7529.
    if (std::holds_alternative<double>(e.value))
      EXPECT_NEAR(ObjectTable_GetDouble(e.column), std::get<double>(e.value), 1e-3);
    else
      EXPECT_EQ(ObjectTable_GetText(e.column), std::get<const char*>(e.value));
  }
}

struct CreationTools : BoardToolsFixture {
  void SetUp() override {
    BoardToolsFixture::SetUp();
    // Templates and default sizes that the slab, stairs and component cases expect back in their
    // rows. The slab, for example, takes 6000 x 3000 from rows 19 and 20 of column 51 instead of
    // the 3000 x 1500 of the drag.
    const struct {
      int row, column;
      const char* text;
    } cells[] = {
        {6, 51, "1vv"},  {7, 51, "1000/80/0/80"}, {8, 51, "150"}, {18, 51, "假"}, {19, 51, "6000"},
        {20, 51, "3000"}, {1, 61, "1200"},         {2, 61, "4000"}, {3, 61, "2500"}, {10, 51, "4000/1200/2500"},
        {11, 51, "2vv"}, {5, 54, "p/4"},           {5, 53, "c4v"},
    };
    for (const auto& c : cells) Settings_Write(c.row, c.column, c.text);
    // The panel counts as loaded, so its texts and values below reach the new rows.
    panelLoaded = true;
    panelTexts = {{"编辑框_扣板图纸", "KB-01"}, {"编辑框_货架高度", "6000"}, {"编辑框_货架名称", "A1"},
                  {"编辑框_三维文件", "r.mdrk"}, {"组合框_货架编号", "7"},    {"编辑框_组件长", "3000"},
                  {"编辑框_截面宽", "80"},       {"编辑框_截面高", "60"},     {"编辑框_组件标高", "100"},
                  {"编辑框_角度Z", "45"},        {"编辑框_护栏层数", "3"},    {"编辑框_模型图号", "M-7"},
                  {"编辑框_自定名称", "mine"}};
    // The model selection 4 goes with settings row 5, whose cells hold the "p/4" and "c4v"
    // expected for the upright. The section selections 2 and 1 come back in 公用 of the upright and
    // the beam.
    panelValues = {{"颜色选择器_附件", 0x0080FF}, {"组合框_立柱截面", 2}, {"组合框_横梁截面", 1},
                   {"组合框_模型", 4},            {"选择框_自定名称", 1}};
    RackMainFrame2dName = "120v3v";
    RackSubFrame2dName = "80v2v";
  }
};

TEST_F(CreationTools, EachToolWritesTheRowOfItsKind) {
  for (const CreationCase& c : kCases) {
    const bool rack = std::string_view(c.tool) == "主架" || std::string_view(c.tool) == "副架";
    // These are globals, so the other tools get 0 and no rack size carries over from an earlier
    // case.
    EditorRackLength = rack ? 2300 : 0;
    EditorRackWidth = rack ? 1000 : 0;
    EditorUprightWidth = rack ? 90 : 0;
    // Rows pile up over the loop, so each case compares with the count just before its own drag.
    const std::size_t before = rowCount();
    EditorCurrentTool = c.tool;
    drag(c.x1, c.y1, c.x2, c.y2);
    // Stops the test here, because without a new row lastRow() would move to the row of an earlier
    // case.
    ASSERT_EQ(rowCount(), before + 1) << c.tool;
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), c.tool);
    expectColumns(c);
    // The tool stays armed, the drag is over.
    EXPECT_EQ(EditorCurrentTool, c.tool);
    EXPECT_EQ(BoardButtonDown, 0);
    EXPECT_TRUE(ObjectTable_InTransaction());
  }
  // The stairs window was not loaded: the balloon says so, the row has no number.
  EXPECT_EQ(ui.ui.balloons(), std::vector<std::string>{kCreationNoStairsDrawing});
  // All the cases have left their rows in the table by now, so this covers the ids across every
  // kind.
  expectIdsAscending();
}

TEST_F(CreationTools, TheZeroingSwitchesPlaceNewObjectsOnTheAxes) {
  // Only X is switched: the centre's X of 2500 becomes 0, while Y must keep its 1750.
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, true));
  EditorCurrentTool = "矩形";
  drag(1000, 1000, 4000, 2500);
  ObjectTable_Open();
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), 0, 1e-9);
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), 1750, 1e-3);
}

TEST_F(CreationTools, GatesWriteNoRowButTheUndoStepIsBegun) {
  EditorCurrentTool = "矩形";
  // Leaves an undo step open that holds one rectangle. The refused drags below have to close that
  // step before they begin their own.
  drag(1000, 1000, 4000, 2500);  // the previous edit
  ASSERT_EQ(rowCount(), 1u);
  // A purely vertical drag has no length.
  drag(1000, 1000, 1000, 3000);
  EXPECT_EQ(rowCount(), 1u);
  // The release handler leaves early, so the button state is not reset as it is after a drag that
  // creates a row.
  EXPECT_EQ(BoardButtonDown, 1) << "a gate returns before the end of the release";
  // A dimension without a second grip.
  EditorCurrentTool = "水平标注";
  drag(1000, 1000, 4000, 2500);
  EXPECT_EQ(rowCount(), 1u);
  // The gates have begun undo steps: the rectangle is committed, a rollback keeps it.
  EXPECT_TRUE(ObjectTable_InTransaction());
  // Only the step begun by the last refused drag is rolled back, and it is empty. If the gates had
  // not begun steps, the rectangle would vanish here.
  ObjectTable_RollbackTransaction();
  EXPECT_EQ(rowCount(), 1u);
}

TEST_F(CreationTools, AClickSelectsInsteadOfCreating) {
  const std::int64_t id = addRow({"墙体", 0, 0, 2000, 2000});
  Board_Render();
  EditorCurrentTool = "地板";
  // The click lands at the centre of the wall. No floor is created, the wall becomes the selection
  // and the tool falls back to 选择.
  clickAt(0, 0);
  EXPECT_EQ(rowCount(), 1u);
  EXPECT_EQ(EditorCurrentTool, "选择");
  EXPECT_EQ(SelectionIds, std::vector<std::int64_t>{id});
}

TEST_F(CreationTools, ATwoStepRollbackUndoesOnlyTheLastRow) {
  EditorCurrentTool = "柱子";
  drag(0, 0, 1000, 1000);
  drag(2000, 0, 3000, 1000);
  ASSERT_EQ(rowCount(), 2u);
  // Each drag is its own undo step, so one rollback removes the second column only. The row left
  // has its centre at (0 + 1000) / 2 = 500, where the second had 2500.
  ObjectTable_RollbackTransaction();
  EXPECT_EQ(rowCount(), 1u);
  ObjectTable_Open();
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), 500, 1e-3);
}

TEST_F(CreationTools, ANameOutsideTheVocabularyOnlyRefreshes) {
  EditorCurrentTool = "非标组件";
  drag(0, 0, 1000, 1000);
  EXPECT_EQ(rowCount(), 0u);
  // Unlike the gates, an unknown name runs through to the end of the release, so the button state
  // is reset although no row is written.
  EXPECT_EQ(BoardButtonDown, 0);
  EXPECT_EQ(EditorCurrentTool, "非标组件");
}

// ---- Dimensions from two picked grips ---------------------------------------------------------

struct DimensionCase {
  const char* tool;
  // The centre and turn expected of the dimension. A horizontal one lies at the middle X and keeps
  // the Y of the first grip, a vertical one lies at the middle Y and keeps its X, and the oblique
  // one is centred between both grips.
  double length, x, y, angle;
};

TEST_F(CreationTools, DimensionsMeasureBetweenTwoPickedGripsAlsoOnTheAxes) {
  // Grip 2 of A lies on the line Y = 0 at (-2000, 0); grip 4 of B at (4000, 2000).
  const std::int64_t a = addRow({"柱子", -1000, 500, 2000, 1000});
  // A spans X from -2000 to 0 and Y from 0 to 1000, B spans X from 2000 to 4000 and Y from 1000 to
  // 2000. The picked corners are therefore 6000 apart in X and 2000 in Y.
  const std::int64_t b = addRow({"柱子", 3000, 1500, 2000, 1000});
  const double oblique = std::sqrt(6000.0 * 6000 + 2000.0 * 2000);
  const DimensionCase cases[] = {
      {"水平标注", 6000, 1000, 0, 0},
      {"垂直标注", 2000, -2000, 1000, 90},
      {"斜线标注", oblique, 1000, 1000, std::atan(2000.0 / 6000) * 180 / 3.1415926535},
  };
  for (const DimensionCase& c : cases) {
    SCOPED_TRACE(c.tool);
    // Picking changes the selection, so every tool starts again with both rows selected.
    selectRows({a, b});
    EditorCurrentTool = c.tool;
    // This grip has Y = 0, a valid coordinate that must not be taken for a grip not yet picked.
    clickAt(-2000, 0);
    EXPECT_EQ(BoardPickFirstGrip, Board_GripName(a, 2));
    EXPECT_EQ(BoardButtonDown, 1) << "a click with a dimension tool waits";
    // The second pick completes the pair and writes the row at once, without a drag.
    clickAt(4000, 2000);
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), c.tool);
    EXPECT_NEAR(ObjectTable_GetDouble("物体长度"), c.length, 1e-2);
    EXPECT_NEAR(ObjectTable_GetDouble("物体宽度"), 600, 1e-9);
    EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), c.x, 1e-2);
    EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), c.y, 1e-2);
    EXPECT_NEAR(ObjectTable_GetDouble("Z角度"), c.angle, 1e-6);
    EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Z"), 60, 1e-9);
    EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 0xFF00);
    // The grips are used up; the second row was deselected by its pick.
    EXPECT_EQ(BoardPickFirstGrip, 0);
    EXPECT_EQ(BoardPickSecondGrip, 0);
    EXPECT_FALSE(BoardPickSecondAnchorSet);
    EXPECT_EQ(EditorCurrentTool, c.tool);
  }
  // The two columns and one dimension for each of the three tools.
  EXPECT_EQ(rowCount(), 5u);
}

TEST_F(CreationTools, ADimensionPickedRightToLeftPointsBack) {
  const std::int64_t a = addRow({"柱子", -1000, 500, 2000, 1000});
  const std::int64_t b = addRow({"柱子", 3000, 1500, 2000, 1000});
  selectRows({a, b});
  EditorCurrentTool = "水平标注";
  // The first grip is now the right one at (4000, 2000). The dimension takes its Y from there,
  // 2000 instead of 0, and its angle runs from first to second grip, hence 180.
  clickAt(4000, 2000);
  clickAt(-2000, 0);
  ObjectTable_Open();
  // The two columns were added first, so the dimension is the third row.
  ObjectTable_Next();
  ObjectTable_Next();
  EXPECT_NEAR(ObjectTable_GetDouble("Z角度"), 180, 1e-9);
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), 2000, 1e-2);
}

// ---- Three marks ----------------------------------------------------------------------------------

TEST_F(CreationTools, ThreeMarksAreWrittenAroundTheCentreAndIgnoreTheSwitches) {
  // With the switch on, an ordinary object would get X = 0. The marks expected below still lie
  // around X = 2500.
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, true));
  EditorCurrentTool = "三标注";
  drag(1000, 1000, 4000, 2500);
  ASSERT_EQ(rowCount(), 3u);
  // The sizes are fixed and do not follow the drag. The outer marks lie 1050 to either side of the
  // centre, 2500 - 1050 = 1450 and 2500 + 1050 = 3550, and all three share its Y of 1750.
  const struct {
    const char* name;
    double L, W, x, z, angleY, angleZ;
  } marks[] = {{"高度标注", 2000, 800, 1450, 1000, 270, 0},
               {"水平标注", 2000, 800, 2500, 20, 0, 0},
               {"垂直标注", 800, 800, 3550, 20, 0, 270}};
  // Opening starts at the first row, and the loop steps on once per mark, so the array must keep
  // the order in which the marks are written.
  ObjectTable_Open();
  for (const auto& m : marks) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(ObjectTable_GetText("物体名称"), m.name);
    EXPECT_NEAR(ObjectTable_GetDouble("物体长度"), m.L, 1e-9);
    EXPECT_NEAR(ObjectTable_GetDouble("物体宽度"), m.W, 1e-9);
    EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), m.x, 1e-3);
    EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), 1750, 1e-3);
    EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Z"), m.z, 1e-9);
    EXPECT_NEAR(ObjectTable_GetDouble("Y角度"), m.angleY, 1e-9);
    EXPECT_NEAR(ObjectTable_GetDouble("Z角度"), m.angleZ, 1e-9);
    EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 1111);
    ObjectTable_Next();
  }
  // One undo step holds the three.
  ObjectTable_RollbackTransaction();
  EXPECT_EQ(rowCount(), 0u);
}

TEST_F(CreationTools, AGeneratorHookGetsTheZeroedInsertionPoint) {
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroY, true));
  // Static, so that the hook below can write to them without a capture.
  static double gotX = -1, gotY = -1;
  EditorGenerators.Platform_GenerateBoardModel = [](double x, double y) {
    gotX = x;
    gotY = y;
  };
  EditorCurrentTool = "钢结构平台";
  drag(1000, 1000, 4000, 2500);
  // The hooks are global and are cleared before the checks, so no later test calls this one.
  EditorGenerators = {};
  EXPECT_NEAR(gotX, 2500, 1e-3);
  // The switch replaces the coordinate by 0, so the comparison is exact, while X is computed from
  // screen positions and needs a tolerance.
  EXPECT_EQ(gotY, 0);
  EXPECT_TRUE(ObjectTable_InTransaction());
  EXPECT_EQ(EditorCurrentTool, "钢结构平台");
}

}  // namespace
