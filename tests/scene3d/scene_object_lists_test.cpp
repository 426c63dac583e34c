// The scene object lists of a switch into a 3D view: the numbers of slab, stairs
// and rack rows in 绘图列表号, the lists of slabs and the rack models compiled by the
// stand-in rack plug-ins, and the title for a missing rack file.
#include <QMainWindow>
#include <algorithm>

#include "board/board_scene_fixture.h"
#include "board/frame_outlines.h"
#include "board/projection.h"
#include "document/main_window.h"
#include "port/ui/ui.h"
#include "shell/plugin_bridge.h"

namespace {

struct SceneObjectListsTest : BoardSceneFixture {
  void SetUp() override {
    BoardSceneFixture::SetUp();
    // copy_file throws when the source is missing or the target already exists, so a plug-in that
    // was not built fails the set-up.
    for (const char* plugin : {"plug_rackmedium.so", "plug_racksubheavy.so", "plug_rackheavy.so"})
      std::filesystem::copy_file(Test_BuiltRunFolder() + "/" + plugin, run.file(plugin));
  }
  void TearDown() override {
    // One test replaces the makeCurrent hook of this global; resetting it keeps the refusal from
    // reaching the tests that follow.
    BoardSurface = {};
    BoardSceneFixture::TearDown();
  }
  // Adds a row and then fills in its remaining fields. The row must be found before the fields are
  // set, and Update comes last to store them. The returned id is what listOf needs after the
  // build.
  std::int64_t row(const char* kind, const std::string& file = "", const char* rack = "", float U = 0) {
    const auto id = addRow({kind, 0, 0, 2000, 1000});
    ObjectTable_FindId(id);
    ObjectTable_SetField("货架名称", rack);
    ObjectTable_SetField("三维文件名", file);
    ObjectTable_SetField("公用", U);
    ObjectTable_SetField("物体高度", 100.0f);
    ObjectTable_Update();
    return id;
  }
  // A rack file that exists in the run folder.
  std::string rackFile(const char* name) {
    const std::string path = run.file(name);
    // The contents are the same for every file; tests tell the classes apart by the extension
    // alone.
    Test_WriteFile(path, "rack");
    return path;
  }
  // Looks the row up by its id again, so the answer does not depend on which row the build left
  // current. A row that got no number reads 0.
  static std::int64_t listOf(std::int64_t id) {
    ObjectTable_Open();
    ObjectTable_FindId(id);
    return ObjectTable_GetInt("绘图列表号");
  }
  // The highest z of what a list draws; 0 for a list that draws nothing.
  static double heightOf(int list) {
    // Starting from 0 means geometry at or below z = 0 also reports 0, so a result above 0 proves
    // something was drawn. Calling a list that does not exist draws nothing in GL.
    double top = 0;
    for (const auto& p : Test_CaptureGeometry([&] { glCallList(static_cast<GLuint>(list)); }))
      for (const auto& polygon : p.polygons)
        for (const auto& v : polygon) top = std::max(top, v.z);
    return top;
  }
};

// The counter k goes up for slabs and stairs alike, but each kind subtracts 5k from its own base:
// slab 1 gives 9999995, the stairs at k = 2 give 7999990, and the next slab at k = 3 gives
// 9999985. Rack files count separately, upwards in tens.
TEST_F(SceneObjectListsTest, SlabsAndStairsShareOneCounterAndRackFilesFollow) {
  const auto slab1 = row("楼板");
  const auto stairs = row("楼梯");  // its empty parameter list gives the stairs message
  const auto slab2 = row("楼板");
  const auto rack = row("主架", rackFile("A.mdrk"), "R1");
  const auto wall = row("墙");
  // The answer is queued first because the message comes up during the build.
  ui.ui.answerMessage(UiAnswer::Ok);
  Scene3D_BuildObjectLists();
  EXPECT_EQ(listOf(slab1), 10000000 - 5);
  EXPECT_EQ(listOf(stairs), 8000000 - 10);
  EXPECT_EQ(listOf(slab2), 10000000 - 15);
  EXPECT_EQ(listOf(rack), 10000000 + 10);
  EXPECT_EQ(listOf(wall), 0);
  EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{kScene3DStairsDataMessage});
  EXPECT_GT(heightOf(10000000 - 5), 0) << "the first slab's box";
}

TEST_F(SceneObjectListsTest, EveryFurtherStairsTakesTheNextNumberFiveLower) {
  std::vector<std::int64_t> ids;
  for (int i = 0; i < 7; ++i) ids.push_back(row("楼梯"));
  // One answer per stairs row, matching the seven messages counted at the end.
  for (int i = 0; i < 7; ++i) ui.ui.answerMessage(UiAnswer::Ok);
  Scene3D_BuildObjectLists();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(listOf(ids[i]), 8000000 - 5 * (i + 1)) << i;
  EXPECT_EQ(ui.ui.messages().size(), 7u) << "one message per stairs";
}

// The second row naming A reuses its number and does not advance the count, so C gets 10000030 and
// not 10000040.
TEST_F(SceneObjectListsTest, RackFilesAreNumberedByFirstAppearance) {
  const std::string A = rackFile("A.mdrk"), B = rackFile("B.sv"), C = rackFile("C.HV");
  const auto a1 = row("主架", A, "R1"), b = row("主架", B, "R2"), a2 = row("副架", A, "R1"), c = row("主架", C, "R3");
  Scene3D_BuildObjectLists();
  EXPECT_EQ(listOf(a1), 10000010);
  EXPECT_EQ(listOf(b), 10000020);
  EXPECT_EQ(listOf(a2), 10000010);
  EXPECT_EQ(listOf(c), 10000030);
  // Each class's plug-in compiled its frame of its own height into N.
  EXPECT_NEAR(heightOf(10000010), 3000, 1e-3);
  EXPECT_NEAR(heightOf(10000020), 4500, 1e-3);
  EXPECT_NEAR(heightOf(10000030), 6000, 1e-3);
  // A file's model takes N to N + 2 and its outlines N - 1 and N - 2. Steps of ten keep neighbours
  // apart: 10000012 is the last model list of the first file, 10000018 the first outline of the
  // second.
  EXPECT_GT(heightOf(10000011), 0) << "the sub frame";
  EXPECT_GT(heightOf(10000012), 0) << "the goods";
}

// The plan's outlines and the plug-in's model of a file share its number.
TEST_F(SceneObjectListsTest, TheOutlinesAndTheModelOfAFileShareItsNumber) {
  // A file without a model class comes first and uses up 10000010, so the tested file must get
  // 10000020 in both passes.
  row("主架", rackFile("X.ltrk"), "R0");
  const auto id = row("主架", rackFile("A.sv"), "R1");
  Scene3D_BuildObjectLists();
  Board_BuildFrameOutlineLists();
  const int N = static_cast<int>(listOf(id));
  EXPECT_EQ(N, 10000020);
  // Read after the outlines are built, so it also shows that they did not overwrite the model.
  EXPECT_NEAR(heightOf(N), 4500, 1e-3) << "the model";
  for (int outline : {N - 1, N - 2})
    EXPECT_FALSE(Test_CaptureGeometry([&] { glCallList(static_cast<GLuint>(outline)); }).empty()) << outline;
}

TEST_F(SceneObjectListsTest, TenRowsOfOneFileGetOneNumber) {
  const std::string A = rackFile("A.HV");
  std::vector<std::int64_t> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(row("主架", A, "R1"));
  Scene3D_BuildObjectLists();
  for (auto id : ids) EXPECT_EQ(listOf(id), 10000010);
  EXPECT_NEAR(heightOf(10000010), 6000, 1e-3);
}

// Numbers come from the rows that have a rack name, even when such a row stands last; a row
// without one then takes the number of its file, or stays at 0 if no rack row names that file.
TEST_F(SceneObjectListsTest, ARowWithoutARackNameIsNumberedThroughItsFile) {
  const std::string A = rackFile("A.mdrk"), B = rackFile("B.mdrk");
  const auto loose = row("主架", A, "");      // names A first, without a rack name
  const auto onlyLoose = row("主架", B, "");  // a file no rack row names
  const auto rack = row("主架", A, "R1");
  Scene3D_BuildObjectLists();
  EXPECT_EQ(listOf(rack), 10000010);
  EXPECT_EQ(listOf(loose), 10000010);
  EXPECT_EQ(listOf(onlyLoose), 0);
}

// Files that are numbered but have no model class: nothing is compiled into N.
TEST_F(SceneObjectListsTest, FilesWithoutAClassAreNumberedOnly) {
  const struct {
    // Extensions are compared with their case: .MDRK and .hv match no class, although .mdrk and
    // .HV do.
    const char* file;
  } cases[] = {{"A.ltrk"}, {"B.MDRK"}, {"C.hv"}, {"nodot"}};
  std::vector<std::int64_t> ids;
  for (const auto& c : cases) ids.push_back(row("主架", rackFile(c.file), "R1"));
  Scene3D_BuildObjectLists();
  for (std::size_t j = 0; j < ids.size(); ++j) {
    const int N = 10000000 + 10 * static_cast<int>(j + 1);
    EXPECT_EQ(listOf(ids[j]), N) << cases[j].file;
    EXPECT_FALSE(glIsList(static_cast<GLuint>(N))) << cases[j].file;
  }
}

// Dots in folder names do not count, with either separator, and a second dot in the file name does
// not change the class: a.sv.bak is still sv. A path without a class gives a null pointer.
TEST_F(SceneObjectListsTest, TheClassIsTheTextAfterTheFirstDotOfTheFileName) {
  const struct {
    const char* path;
    const char* library;
  } cases[] = {
      {"D:\\racks\\a.mdrk", "plug_rackmedium.dll"}, {"a.sv.bak", "plug_racksubheavy.dll"},
      {"x.y\\a.HV", "plug_rackheavy.dll"},          {"x.mdrk\\a", nullptr},
      {"a.ltrk", nullptr},                          {"a.Sv", nullptr},
      {"a.", nullptr},                              {"", nullptr},
      // Folders may be separated by "/" too, and a folder name may hold a dot.
      {"/home/u/racks.v2/a.mdrk", "plug_rackmedium.dll"},
      {"D:\\racks.v2/sub/a.HV", "plug_rackheavy.dll"},
      {"racks.sv/a", nullptr},
      {"racks.v2\\b/a.sv", "plug_racksubheavy.dll"},
  };
  for (const auto& c : cases) {
    const char* library = Scene3D_RackModelLibrary(c.path);
    // Null becomes "-" on both sides, since a std::string must not be built from a null pointer.
    EXPECT_EQ(std::string(library ? library : "-"), std::string(c.library ? c.library : "-")) << c.path;
  }
}

TEST_F(SceneObjectListsTest, ASlabIsDeckingAboveOneTenMillionth) {
  // Both slabs share this list, so only 公用 differs: 0.00000005 lies below the limit of 0.0000001
  // and 0.5 above it.
  const std::string params = "600/40/15/60/20/10/1/8/100";
  const auto plain = row("楼板", params, "", 0.00000005f);
  const auto deck = row("楼板", params, "", 0.5f);
  Scene3D_BuildObjectLists();
  EXPECT_EQ(listOf(plain), 10000000 - 5);
  EXPECT_EQ(listOf(deck), 10000000 - 10);
  EXPECT_TRUE(glIsList(10000000 - 5));
  EXPECT_FALSE(glIsList(10000000 - 5 + 1)) << "a plain slab has no deck plate list";
  // The plate goes into N + 1, here 9999991, which the step of five between slabs leaves free.
  EXPECT_TRUE(glIsList(10000000 - 10 + 1)) << "the deck plate of the decking";
}

TEST_F(SceneObjectListsTest, AMissingRackFileSetsTheTitleAndCompilesNothing) {
  // Qt needs an application object before any widget is constructed.
  Ui_EnsureApplication();
  QMainWindow window;
  DocMainWindow = &window;
  // Only the path is formed; no file is written there.
  const std::string missing = run.file("gone.mdrk");
  const auto id = row("主架", missing, "R1");
  Scene3D_BuildObjectLists();
  // The global points at a local window, so it is cleared before that window goes out of scope.
  DocMainWindow = nullptr;
  EXPECT_EQ(listOf(id), 10000010) << "the rows are numbered all the same";
  EXPECT_FALSE(glIsList(10000010));
  EXPECT_EQ(window.windowTitle().toStdString(),
            missing + ",文件不存在,可能无法绘制此模型.如果您是从其它电及复制来的此模型,请把模型文件,放入与源电脑同样的盘符内.");
}

// A class whose plug-in is not in the run folder: named once, the walk goes on.
TEST_F(SceneObjectListsTest, AMissingRackPlugInIsNamedAndSkipped) {
  std::filesystem::remove(run.file("plug_rackmedium.so"));
  // Clears the record of libraries already reported missing, as an earlier entry would keep the
  // message from appearing. The call at the end does the same for later tests.
  Plugin_ForgetMissingLibraries();
  const auto a = row("主架", rackFile("A.mdrk"), "R1");
  const auto b = row("主架", rackFile("B.HV"), "R2");
  ui.ui.answerMessage(UiAnswer::Ok);
  Scene3D_BuildObjectLists();
  // The message uses the .dll name, although the file removed from the run folder is the .so.
  EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{"找不到plug_rackmedium.dll"});
  EXPECT_EQ(listOf(a), 10000010);
  EXPECT_FALSE(glIsList(10000010));
  // The first file keeps its number although nothing was compiled for it, so the second does not
  // move up.
  EXPECT_EQ(listOf(b), 10000020);
  EXPECT_NEAR(heightOf(10000020), 6000, 1e-3);
  Plugin_ForgetMissingLibraries();
}

TEST_F(SceneObjectListsTest, WithoutTheBoardsContextNothingIsCompiledOrWritten) {
  const auto slab = row("楼板");
  const auto rack = row("主架", rackFile("A.mdrk"), "R1");
  // Makes the board's context unavailable. Both builds must then stop before touching the table as
  // well as GL, because a stored number without a list would point at nothing.
  BoardSurface.makeCurrent = [] { return false; };
  Scene3D_BuildObjectLists();
  Scene3D_BuildModelList();
  EXPECT_EQ(listOf(slab), 0);
  EXPECT_EQ(listOf(rack), 0);
  EXPECT_FALSE(glIsList(10000000 - 5));
  EXPECT_FALSE(glIsList(10000010));
  EXPECT_FALSE(glIsList(kBoardModelList));
}

// With no rows there is neither a first slab number nor a message.
TEST_F(SceneObjectListsTest, AnEmptyTableWritesNothing) {
  Scene3D_BuildObjectLists();
  EXPECT_FALSE(glIsList(10000000 - 5));
  EXPECT_TRUE(ui.ui.messages().empty());
}

}  // namespace
