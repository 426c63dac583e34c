// Rack frame outline lists: the numbering of the rack files in 绘图列表号, the
// outlines of main and sub frames and their labels in the stroke font.
#include "board_scene_fixture.h"

namespace {

struct FrameOutlineTest : BoardSceneFixture {
  std::int64_t frame(const char* kind, const char* file, float L, float U, const char* label = "AB",
                     int colour = 255, const char* rack = "R1") {
    const auto id = addRow({kind, 0, 0, L, 1000, colour});
    ObjectTable_FindId(id);
    ObjectTable_SetField("货架名称", rack);
    ObjectTable_SetField("三维文件名", file);
    ObjectTable_SetField("公用", U);
    ObjectTable_SetField("绘图名称三维", label);
    ObjectTable_Update();
    return id;
  }
  static std::int64_t listOf(std::int64_t id) {
    ObjectTable_Open();
    ObjectTable_FindId(id);
    return ObjectTable_GetInt("绘图列表号");
  }
  // The colour within a pixel of the board pixel under a world point (a line of one
  // pixel may fall on either side of it).
  static bool colourNear(double x, double y, std::array<int, 3> colour) {
    const auto p = pixelOf(x, y);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (colourAt(p[0] + dx, p[1] + dy) == colour) return true;
    return false;
  }
  static std::vector<std::array<GlPoint, 2>> segmentsOf(std::int64_t list) {
    const auto primitives = Test_CaptureGeometry([&] { glCallList(static_cast<GLuint>(list)); });
    std::vector<std::array<GlPoint, 2>> segments;
    for (const auto& p : primitives) segments.insert(segments.end(), p.segments.begin(), p.segments.end());
    return segments;
  }
};

TEST_F(FrameOutlineTest, RackFilesAreNumberedInOrderOfFirstAppearance) {
  const auto a1 = frame("主架", "A.mdrk", 2700, 90);
  const auto a2 = frame("副架", "A.mdrk", 2610, 90);
  const auto b = frame("主架", "B.sv", 2400, 80);
  const auto loose = frame("主架", "C.sv", 2400, 80, "AB", 255, "");  // no rack name
  Board_BuildFrameOutlineLists();
  EXPECT_FALSE(ObjectTable_IsOpen()) << "the record set ends closed";
  EXPECT_EQ(listOf(a1), 10000010);
  EXPECT_EQ(listOf(a2), 10000010);
  EXPECT_EQ(listOf(b), 10000020);
  EXPECT_EQ(listOf(loose), 0);

  // The sub-frame outline of A: one upright width shorter than its main frame.
  const auto sub = segmentsOf(10000010 - 2);
  ASSERT_GE(sub.size(), 4u);
  EXPECT_NEAR(sub[0][0].x, 2610 / 2.0 - 90, 1e-2);  // inner right upright line
  EXPECT_NEAR(sub[2][0].x, -1305, 1e-2);           // bottom long edge
  EXPECT_NEAR(sub[2][1].x, 1305, 1e-2);
  EXPECT_NEAR(sub[2][0].z, -5, 1e-2);

  // Every row of A deleted: B becomes the first file and its rows follow.
  for (auto id : {a1, a2}) {
    ObjectTable_FindId(id);
    ObjectTable_Delete();
  }
  Board_BuildFrameOutlineLists();
  EXPECT_EQ(listOf(b), 10000010);
  const auto main = segmentsOf(10000010 - 1);
  ASSERT_GE(main.size(), 6u);
  EXPECT_NEAR(main[2][0].x, -1200, 1e-2);  // outer left line of B's 2400 frame
}

// The list numbers that the numbering leaves in 绘图列表号, row by row: a rack name
// ("" for none), a file ("" for none) and the number a row held before.
struct NumberingRow {
  const char* rack;
  const char* file;
  int before;
  int after;
};
struct NumberingCase {
  const char* name;
  std::vector<NumberingRow> rows;
};

const NumberingCase kNumberingCases[] = {
    {"files in order of first appearance",
     {{"R1", "A.mdrk", 0, 10000010}, {"R2", "B.sv", 0, 10000020}, {"R1", "A.mdrk", 0, 10000010},
      {"R3", "C.HV", 0, 10000030}}},
    {"a row without a rack name takes its file's number",
     {{"", "A.mdrk", 5, 10000010}, {"R1", "A.mdrk", 0, 10000010}}},
    {"a file named only without a rack name keeps its number",
     {{"", "A.mdrk", 77, 77}, {"R1", "B.sv", 0, 10000010}}},
    {"a rack row without a file keeps its number", {{"R1", "", 55, 55}, {"R1", "B.sv", 0, 10000010}}},
    {"stale numbers are corrected",
     {{"R1", "B.sv", 10000010, 10000010}, {"R2", "A.mdrk", 10000010, 10000020},
      {"R1", "B.sv", 10000030, 10000010}}},
    {"a quote in the file name", {{"R1", "O'Neil.ltrk", 0, 10000010}, {"R2", "A.mdrk", 0, 10000020}}},
    {"an empty table", {}},
};

// Rows of the case in table order; their IDs.
std::vector<std::int64_t> addNumberingRows(const NumberingCase& c) {
  std::vector<std::int64_t> ids;
  for (const NumberingRow& r : c.rows) {
    ids.push_back(ObjectTable_TestAddRow({{"物体名称", "主架"}, {"货架名称", r.rack}, {"三维文件名", r.file},
                                          {"物体长度", 2700.0f}, {"物体宽度", 1000.0f}, {"公用", 90.0f},
                                          {"绘图列表号", r.before}}));
    ObjectTable_Update();
  }
  return ids;
}

void expectNumbers(const NumberingCase& c, const std::vector<std::int64_t>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(FrameOutlineTest::listOf(ids[i]), c.rows[i].after) << c.name << ", row " << i + 1;
}

// The frame outline lists and the 3D model number the files alike.
TEST_F(FrameOutlineTest, TheRackFileNumbersFollowTheTable) {
  for (void (*numbering)() : {Board_BuildFrameOutlineLists, Scene3D_BuildObjectLists}) {
    for (const NumberingCase& c : kNumberingCases) {
      ObjectTable_RunSql("delete from 物体库 where ID>?", {std::int64_t{0}});
      ObjectTable_Open();
      const auto ids = addNumberingRows(c);
      numbering();
      expectNumbers(c, ids);
    }
  }
}

// The 3D model numbers the record set as it stands and leaves its filter: rows that
// the filter hides still take the number of their file.
TEST_F(FrameOutlineTest, RowsHiddenByAFilterAreNumberedToo) {
  const NumberingCase& c = kNumberingCases[1];
  const auto ids = addNumberingRows(c);
  ObjectTable_FindId(ids[1]);
  ObjectTable_SetField("物体编号", 5);
  ObjectTable_Update();
  ASSERT_TRUE(ObjectTable_Filter("物体编号=5"));
  Scene3D_BuildObjectLists();
  EXPECT_EQ(ObjectTable_RowCount(), 1u) << "the filter stays";
  ObjectTable_First();
  EXPECT_EQ(ObjectTable_GetInt("绘图列表号"), 10000010) << "the filtered row shows its number";
  expectNumbers(c, ids);
}

// After the numbering the record set, not reopened, reads the numbers of the file.
TEST_F(FrameOutlineTest, TheRecordSetShowsTheWrittenNumbers) {
  const NumberingCase& c = kNumberingCases[4];
  const auto ids = addNumberingRows(c);
  ObjectTable_Open();
  const auto files = Board_NumberRackFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, "B.sv");
  EXPECT_EQ(files[1].list, 10000020);
  std::size_t i = 0;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next(), ++i)
    EXPECT_EQ(ObjectTable_GetInt("绘图列表号"), c.rows[i].after) << "row " << i + 1;
  EXPECT_EQ(i, ids.size());
}

TEST_F(FrameOutlineTest, TheNumbersBelongToTheOpenUndoStep) {
  const NumberingCase& c = kNumberingCases[4];
  const auto ids = addNumberingRows(c);
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Board_BuildFrameOutlineLists();
  EXPECT_TRUE(ObjectTable_InTransaction());
  expectNumbers(c, ids);
  ObjectTable_RollbackTransaction();
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(listOf(ids[i]), c.rows[i].before) << "row " << i + 1;

  // Without an undo step open the numbering begins none.
  Board_BuildFrameOutlineLists();
  EXPECT_FALSE(ObjectTable_InTransaction());
  expectNumbers(c, ids);
}

TEST_F(FrameOutlineTest, ASubFrameFirstGivesTheMainFrameOneUprightLonger) {
  frame("副架", "A.mdrk", 2610, 90);
  Board_BuildFrameOutlineLists();
  const auto main = segmentsOf(10000010 - 1);
  ASSERT_GE(main.size(), 6u);
  EXPECT_NEAR(main[4][0].x, -1350, 1e-2);  // bottom long edge of 2700
  EXPECT_NEAR(main[4][1].x, 1350, 1e-2);
}

TEST_F(FrameOutlineTest, TheLabelIsDrawnWithTheStrokeFont) {
  frame("主架", "A.mdrk", 2700, 90, "A12");
  frame("副架", "A.mdrk", 2610, 90, "A12");
  Board_BuildFrameOutlineLists();
  const auto fromList = Test_CaptureGeometry([] { glCallList(10000010 - 1); });
  const auto label = Test_CaptureGeometry([] {
    glTranslated(0, -500 + 100, 0);
    Font_DrawText("A12", 800);
  });
  ASSERT_EQ(fromList.size(), 3 + label.size()) << "three line primitives, then the label";
  ASSERT_FALSE(label.empty());
  for (std::size_t i = 0; i < label.size(); ++i) {
    const auto a = fromList[3 + i].points(), b = label[i].points();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t p = 0; p < a.size(); ++p) {
      EXPECT_NEAR(a[p].x, b[p].x, 1e-2);
      EXPECT_NEAR(a[p].y, b[p].y, 1e-2);
    }
  }
  // The sub frame adds the F after its label.
  const auto subList = Test_CaptureGeometry([] { glCallList(10000010 - 2); });
  const auto f = Test_CaptureGeometry([] {
    glTranslated(0, -400, 0);
    const double origin[3] = {400, 0, 0};
    Font_GlyphF(origin, 400);
  });
  ASSERT_EQ(subList.size(), 3 + label.size() + f.size());
}

TEST_F(FrameOutlineTest, ARedFrameHasRedLongEdgesAndLabel) {
  frame("主架", "A.mdrk", 2700, 90, "A", 16711680);
  Board_BuildFrameOutlineLists();
  glColor4d(0, 1, 0, 1);
  glCallList(10000010 - 1);
  GLdouble colour[4];
  glGetDoublev(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 1);
  EXPECT_EQ(colour[1], 0);

  // Drawn on the board: the upright lines in the row's colour (16711680 is blue as a
  // colour value), the long edges red.
  Settings_Write(7, 13, "0.0003");
  Board_RefreshScene();
  glDisable(GL_LIGHTING);
  Board_Render();
  EXPECT_TRUE(colourNear(-1350 + 90, 200, {0, 0, 255}));
  EXPECT_TRUE(colourNear(200, -500, {255, 0, 0}));
}

TEST_F(FrameOutlineTest, AFileWithoutARackNameGetsNoList) {
  frame("主架", "A.mdrk", 2700, 90, "A", 255, "");
  Board_BuildFrameOutlineLists();
  EXPECT_FALSE(glIsList(10000010 - 1));
}


TEST_F(FrameOutlineTest, ALabelSizeBeyondTheIntRangeLeavesTheOutlineOnly) {
  for (float W : {3e9f, 1e12f, -3e9f}) {
    const auto main = Test_CaptureGeometry([&] { Board_DrawMainFrameOutline(2700, W, 10, 90, 0, "A12"); }, 1e13);
    EXPECT_EQ(main.size(), 3u) << W;
    const auto sub = Test_CaptureGeometry([&] { Board_DrawSubFrameOutline(2700, W, 10, 90, 0, "A12"); }, 1e13);
    EXPECT_EQ(sub.size(), 3u) << W;
  }
  // Within the range the label is drawn.
  EXPECT_GT(Test_CaptureGeometry([] { Board_DrawMainFrameOutline(2700, 1000, 10, 90, 0, "A12"); }).size(), 3u);
}

}  // namespace
