// The CAD exports of the built module, loaded with dlopen as the host loads it: the
// host starts the suite's CAD application through the module (whose registry of
// running applications is the module's own), then drives it by the exports' names.
// The drawing the module saves is read back by our reader and by ezdxf.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "cad/exports.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "support/support.h"

namespace {

// Drives the built module by the names of its exports and checks the saved drawings with two
// independent readers. A parts drawing is made first and inserted as a file, which gives the
// module's drawing a block to insert again by name. Closing the application writes the drawing, so
// the reading comes after that call. The second test uses two open drawings to tell the active one
// from the one the holders keep.
void* Module() {
  // Loaded once and shared by both tests, so state inside the module outlives a single test.
  // RTLD_LOCAL keeps its symbols out of the global scope, and a failed load gives null, which the
  // first test asserts against.
  static void* handle = dlopen((Test_BuiltRunFolder() + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// The export of that name, typed by its declaration in cad/exports.h.
#define CAD_EXPORT(name) reinterpret_cast<decltype(&name)>(dlsym(Module(), #name))

// A parts drawing with one commented block, made by an application of the test's own.
std::string MakePartsDrawing(const TempRunFolder& run) {
  CadAppSettings settings;
  settings.drawingFolder = run.file("部件图纸");
  CadRunningApplication maker("部件", settings);
  cadapp::Document doc = maker.application().ActiveDocument();
  cadapp::Block post = doc.Blocks().add({0, 0, 0}, "立柱A");
  post.AddPolyline({0, 0, 0, 0, 2000, 0, 80, 2000, 0, 80, 0, 0}).Closed(true);
  post.Comments("立柱A,2000,80,1.5,12.5");
  // The model space is what a file insertion draws, so this reference is what brings "立柱A" into
  // the other drawing.
  doc.ModelSpace().InsertBlock({0, 0, 0}, "立柱A", 1, 1, 1, 0);
  // The copy below reads the file from disk, so the drawing has to be saved first.
  EXPECT_TRUE(doc.Save());
  std::string parts = run.file("部件.dxf");
  std::filesystem::copy_file(doc.FullName(), parts);
  return parts;
}

// Runs the script on the drawing with its output sent to a temporary file, then cuts that text at
// the line breaks. A script that fails marks the test as failed, but whatever it wrote is still
// returned.
std::vector<std::string> EzdxfLines(const std::string& file, const std::string& dimStyle) {
  std::string out = Sys_TempFile(".txt");
  std::string command = std::string(kSystemPython) + " '" VORLAN_SOURCE_DIR "/tests/cad/ezdxf_read.py' '" + file +
                        "' '" + dimStyle + "' > '" + out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> lines;
  std::string text = Test_ReadFile(out), line;
  for (char c : text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

// Compares whole lines, so an expected line must match the script's format down to the number of
// decimals.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(CadModule, TheHostsCadApplicationDrawsWhatTheExportsAsk) {
  ASSERT_NE(Module(), nullptr) << dlerror();
  TempRunFolder run;
  std::string parts = MakePartsDrawing(run);
  std::string folder = run.file("CAD图纸");
  intptr_t cad = CAD_EXPORT(CadHost_StartApplication)("Autocad.Application.16", folder.c_str());
  ASSERT_GT(cad, 0);

  CAD_EXPORT(连接CAD)();
  CAD_EXPORT(新建图层)("货架", 3, "", 30, 1);
  CAD_EXPORT(新建图层)("墙", 1, "", -3, 0);
  // The insertions name no layer and land on the active one: the first two on "货架", the third on
  // "墙" after the switch below.
  CAD_EXPORT(置当前图层)(-1, "货架");
  CAD_EXPORT(新建文字样式)("字体样式1", " hzst.shx", "gbcbig.shx", 0, 0.7, 0);
  CAD_EXPORT(置当前文字样式)("字体样式1");
  // Sizes that are not passed are checked further down: DIMEXE 2.5 is half the arrow size 5, and
  // DIMEXO 2.0833 is the text height 6.25 / 3.
  CAD_EXPORT(新建标注样式)("新50", "", 6.25, 2, 5, 1, 50);

  BlockInsertRecord file{1000, 2000, 0, parts.c_str(), 1, 1, 1, 0, "807392"};
  CAD_EXPORT(模型_插入块)(file);
  // This name is known only because the file inserted just before brought the block along, so the
  // two insertions cannot change places.
  BlockInsertRecord post{3000, 500, 0, "立柱A", 2, 1.5, 1, 1.57079632675, "958"};
  CAD_EXPORT(模型_插入块)(post);
  CAD_EXPORT(置当前图层)(-1, "墙");
  CAD_EXPORT(模型_插入块3)(0, "立柱A", 1, 1, 1, 3.1415926535, "958");  // at the insertion point (0, 0, 0)
  // The text names its layer and goes to "货架", although "墙" is the active one.
  CAD_EXPORT(模型_写单行文字)("标签", CadPoint3{10, 20, 0}, 50, 0, 90, 1, 0, "货架");

  EXPECT_EQ(CAD_EXPORT(Document_取文档图层数)(0), 3);
  auto layerName = CAD_EXPORT(Document_取文档图层名称);
  EXPECT_STREQ(layerName(0, 1), "货架");
  EXPECT_STREQ(layerName(0, 2), "墙");
  EXPECT_STREQ(layerName(0, 9), "");

  CAD_EXPORT(选择集_创建选择集)("123456");
  EXPECT_EQ(CAD_EXPORT(对象_取成员数)(), 1);
  CAD_EXPORT(对象_取成员)(0, "");
  EXPECT_EQ(CAD_EXPORT(选择集_删除选择集)("123456"), 1);
  EXPECT_EQ(CAD_EXPORT(对象_取成员数)(), 0);
  CAD_EXPORT(取标注样式)(0, "新50");
  EXPECT_EQ(CAD_EXPORT(对象_取成员数2)(), 2);  // Standard and 新50
  EXPECT_EQ(CAD_EXPORT(Application_是否已运行)("空"), 1);
  EXPECT_EQ(CAD_EXPORT(Application_是否已运行)("17"), 0);

  // The exports write no file; the drawing is written when the host quits the
  // application (the host runs no event loop here).
  std::string drawing = folder + "/Drawing1.dxf";
  EXPECT_FALSE(Sys_FileExists(drawing));
  CAD_EXPORT(CadHost_CloseApplication)(cad);
  ASSERT_TRUE(Sys_FileExists(drawing));
  CadAppSettings settings;
  settings.drawingFolder = run.file("读图");
  // Without a first drawing of its own, the reader holds just the file opened here.
  settings.openFirstDrawing = false;
  CadRunningApplication reader("读图", settings);
  CadReadResult read = CadApp_OpenDrawing(reader.application(), drawing);
  ASSERT_EQ(read.error, "");
  cadapp::Block ms = read.document.ModelSpace();
  ASSERT_EQ(ms.Count(), 4);
  struct Ref {
    const char* name;
    double x, y, xs, ys, rotation;
    const char* layer;
  } refs[] = {{"部件", 1000, 2000, 1, 1, 0, "货架"},
              {"立柱A", 3000, 500, 2, 1.5, 1.57079632675, "货架"},
              {"立柱A", 0, 0, 1, 1, 3.1415926535, "墙"}};
  for (int i = 0; i < 3; ++i) {
    cadapp::Entity e = ms.Item(i);
    // Entities keep the order in which they were drawn, so refs[i] belongs to item i, and the text
    // is item 3.
    EXPECT_EQ(e.Name(), refs[i].name) << i;
    EXPECT_EQ(e.InsertionPoint(), (cadapp::PointArray{refs[i].x, refs[i].y, 0})) << i;
    EXPECT_DOUBLE_EQ(e.XScaleFactor(), refs[i].xs) << i;
    EXPECT_DOUBLE_EQ(e.YScaleFactor(), refs[i].ys) << i;
    // DXF stores this angle in degrees, so the value went from radians to degrees and back and may
    // differ in its last digits.
    EXPECT_NEAR(e.Rotation(), refs[i].rotation, 1e-9) << i;
    EXPECT_EQ(e.Layer(), refs[i].layer) << i;
  }
  EXPECT_NEAR(ms.Item(3).Rotation(), 1.57079632675, 1e-9);
  EXPECT_EQ(read.document.Blocks().Item("立柱A").Comments(), "立柱A,2000,80,1.5,12.5");
  EXPECT_EQ(read.document.Layers().Item("货架").TrueColor().ColorIndex(), 3);
  EXPECT_EQ(read.document.ActiveDimStyle().Name(), "新50");

  auto lines = EzdxfLines(drawing, "新50");
  // rfind from position 0 can match only at the start of a line, so the word further along does
  // not count as an error.
  for (const auto& line : lines) EXPECT_EQ(line.rfind("ERROR", 0), std::string::npos) << line;
  const char* expected[] = {
      "INSERT 部件 at 1000,2000,0 scale 1,1,1 rotation 0.000000 layer 货架",
      "INSERT 立柱A at 3000,500,0 scale 2,1.5,1 rotation 90.000000 layer 货架",
      "INSERT 立柱A at 0,0,0 scale 1,1,1 rotation 180.000000 layer 墙",
      "TEXT 标签 rotation 90.000000 layer 货架",
      "BLOCK 立柱A: 立柱A,2000,80,1.5,12.5",
      "LAYER 货架 colour 3 lineweight 30 plot 1",
      "LAYER 墙 colour 1 lineweight -3 plot 0",
      "DIM dimtxt 6.2500",
      "DIM dimasz 5.0000",
      "DIM dimcen 5.0000",
      "DIM dimexe 2.5000",
      "DIM dimexo 2.0833",
      "DIM dimscale 50.0000",
      "DIM dimdec 2.0000",
      "DIM dimtad 1.0000",
      "DIM dimtix 1.0000",
      "ACTIVE 新50",
  };
  for (const char* line : expected) EXPECT_TRUE(Has(lines, line)) << line << "\nezdxf read:\n" << ::testing::PrintToString(lines);

  // After the application has quit, the exports draw nothing and stay quiet.
  BlockInsertRecord late{0, 0, 0, "立柱A", 1, 1, 1, 0, "958"};
  CAD_EXPORT(模型_插入块)(late);
  CAD_EXPORT(置系统变量)(0, "DIMSCALE", 10);
  CAD_EXPORT(新建图层)("后来", 2, "", -3, 1);
  EXPECT_EQ(CAD_EXPORT(Document_取文档图层数)(0), 0);
  CadReadResult again = CadApp_OpenDrawing(reader.application(), drawing);
  EXPECT_EQ(again.document.ModelSpace().Count(), 4);
}

TEST(CadModule, SystemVariablesGoToTheActiveDrawingAndDocumentZeroIsTheFirst) {
  TempRunFolder run;
  std::string folder = run.file("CAD图纸");
  intptr_t cad = CAD_EXPORT(CadHost_StartApplication)("Autocad.Application.16", folder.c_str());
  CAD_EXPORT(连接CAD)();
  CAD_EXPORT(Documents_新建文件)();  // Drawing2 becomes active; the holders keep Drawing1
  CAD_EXPORT(置系统变量)(0, "DIMSCALE", 40);
  // Neither 0 nor -5 selects a drawing here: both variables end up in Drawing2, the active one.
  CAD_EXPORT(置系统变量)(-5, "DIMTXT", 7);
  CAD_EXPORT(发送命令到文档)("-DIMSTYLE s 活动\r");  // saves the variables of the drawing written to
  // Index 0 takes Drawing1, so the next command saves that drawing's untouched variables, 1 and
  // 2.5.
  CAD_EXPORT(Documents_取图形文档)(0);
  CAD_EXPORT(发送命令到文档)("-DIMSTYLE s 第一\r");
  // Both drawings are read from disk below, so the application has to write them first.
  CAD_EXPORT(CadHost_CloseApplication)(cad);

  auto second = EzdxfLines(folder + "/Drawing2.dxf", "活动");
  EXPECT_TRUE(Has(second, "DIM dimscale 40.0000")) << ::testing::PrintToString(second);
  EXPECT_TRUE(Has(second, "DIM dimtxt 7.0000"));
  auto first = EzdxfLines(folder + "/Drawing1.dxf", "第一");
  EXPECT_TRUE(Has(first, "DIM dimscale 1.0000")) << ::testing::PrintToString(first);
  EXPECT_TRUE(Has(first, "DIM dimtxt 2.5000"));
  // The first command must have reached Drawing2 alone, so its style is missing here.
  EXPECT_TRUE(Has(EzdxfLines(folder + "/Drawing1.dxf", "活动"), "NO DIMSTYLE 活动"));
}
