// The CAD application: object model, failure rules, command line, registry and
// the DXF files (read back by our reader and by ezdxf).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/text.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "support/support.h"

using namespace cadapp;

namespace {

struct CadFixture : ::testing::Test {
  TempRunFolder run;
  std::string folder = run.file("CAD图纸");
  CadAppSettings settings() const {
    CadAppSettings s;
    s.drawingFolder = folder;
    s.templateFolder = std::string(VORLAN_SOURCE_DIR) + "/resources/run/模板";
    return s;
  }
};

PointArray P(double x, double y, double z = 0) { return {x, y, z}; }

std::string ChineseComment(int characters) {
  const std::string pool = "货架立柱横梁钢平台楼梯护栏扣板重量价格";
  std::string out;
  for (int i = 0; i < characters; ++i) out += pool.substr((i % 20) * 3, 3);
  return out;
}

// Runs the ezdxf check script; its JSON output.
std::string EzdxfCheck(const std::string& file) {
  std::string out = Sys_TempFile(".json");
  std::string script = std::string(VORLAN_SOURCE_DIR) + "/tests/port/cadapp/ezdxf_check.py";
  std::string command = std::string(kSystemPython) + " " + script + " '" + file + "' > '" + out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Test_ReadFile(out);
}

// The dimensions, texts and audit of a drawing as ezdxf reads them (JSON).
QJsonObject EzdxfDimensions(const std::string& file) {
  std::string json = Test_RunSystemPython("tests/cad/ezdxf_dimensions.py", file);
  return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// Draws one of every entity kind, a layer, a text style, a linetype and a block with
// a long Chinese comment referenced with non-uniform scales and rotations.
void DrawEverything(Document doc, const std::string& comment) {
  Block ms = doc.ModelSpace();
  Layer layer = doc.Layers().Add("货架");
  Color c = layer.TrueColor();
  c.ColorIndex(3);
  layer.TrueColor(c);
  layer.Lineweight(30);
  layer.Plottable(false);
  doc.Linetypes().Load("ACAD_ISO03W100", "acadiso.lin");
  TextStyle style = doc.TextStyles().Add("字体样式1");
  style.fontFile(" hzst.shx");
  style.BigFontFile("gbcbig.shx");
  style.Width(0.7);
  doc.ActiveTextStyle(style);
  doc.ActiveLayer(layer);

  Blocks blocks = doc.Blocks();
  Block frame = blocks.add(P(0, 0), "主架A");
  Entity outline = frame.AddPolyline({0, 0, 0, 0, 100, 0, 50, 100, 0, 50, 0, 0});
  outline.Closed(true);
  outline.SetWidth(1, 2, 4);
  frame.AddCircle(P(25, 50), 10);
  frame.AddLine(P(0, 50), P(50, 50)).Linetype("ACAD_ISO03W100");
  frame.Comments(comment);

  ms.AddLine(P(0, 0), P(1000, 0));
  ms.AddArc(P(500, 500), 100, 0, M_PI / 2);
  Entity text = ms.AddText("单行文字", P(10, 20), 5);
  text.Alignment(10);
  text.TextAlignmentPoint(P(10, 20));
  text.Rotation(90 * 3.1415926535 / 180);
  text.ScaleFactor(0.7);
  text.ObliqueAngle(15 * M_PI / 180);
  Entity mtext = ms.AddMText(P(0, 300), 200, "第一行\r\n第二行");
  mtext.Height(3.5);
  mtext.AttachmentPoint(1);
  Color red(1);
  mtext.TrueColor(red);
  ms.AddDimRotated(P(0, 0), P(1000, 0), P(500, -100), 0).TextOverride("1000毫米");
  ms.AddDimAngular(P(0, 0), P(100, 0, 10), P(0, 100, 30), P(50, 50, 20));
  ms.InsertBlock(P(100, 200), "主架A", 2, 0.5, 1, M_PI / 2, "123456");
  ms.InsertBlock(P(400, 200), "主架A", -1, 3, 1, M_PI, "123456");
}

}  // namespace

TEST_F(CadFixture, DrawingRoundTripsThroughOurReaderAndEzdxf) {
  CadRunningApplication running(kCadAppClassName, settings());
  Application app = running.application();
  Document doc = app.ActiveDocument();
  const std::string comment = ChineseComment(600);
  DrawEverything(doc, comment);
  ASSERT_TRUE(doc.Save());
  const std::string file = doc.FullName();
  ASSERT_TRUE(Sys_FileExists(file));

  // The file is GBK: the comment's GBK bytes are in it, its UTF-8 bytes are not.
  std::string bytes = Test_ReadFile(file);
  EXPECT_NE(bytes.find(Text_Utf8ToGbk(comment)), std::string::npos);
  EXPECT_EQ(bytes.find(comment), std::string::npos);
  EXPECT_NE(bytes.find("$DWGCODEPAGE\n  3\nANSI_936"), std::string::npos);

  CadReadResult back = CadApp_OpenDrawing(app, file);
  ASSERT_EQ(back.error, "");
  Document r = back.document;
  Block frame = r.Blocks().Item("主架A");
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.Comments(), comment);
  ASSERT_EQ(frame.Count(), 3);
  EXPECT_TRUE(frame.Item(0).Closed());
  EXPECT_EQ(frame.Item(2).Linetype(), "ACAD_ISO03W100");
  EXPECT_EQ(r.Layers().Item("货架").TrueColor().ColorIndex(), 3);
  EXPECT_EQ(r.Layers().Item("货架").Lineweight(), 30);
  EXPECT_FALSE(r.Layers().Item("货架").Plottable());
  EXPECT_EQ(r.TextStyles().Item("字体样式1").BigFontFile(), "gbcbig.shx");
  EXPECT_EQ(r.TextStyles().Item("字体样式1").fontFile(), " hzst.shx");

  Block ms = r.ModelSpace();
  std::vector<std::string> kinds;
  for (int i = 0; i < ms.Count(); ++i) kinds.push_back(ms.Item(i).ObjectName());
  EXPECT_EQ(kinds, (std::vector<std::string>{"AcDbLine", "AcDbArc", "AcDbText", "AcDbMText", "AcDbRotatedDimension",
                                             "AcDb3PointAngularDimension", "AcDbBlockReference",
                                             "AcDbBlockReference"}));
  Entity text = ms.Item(2);
  EXPECT_EQ(text.TextString(), "单行文字");
  EXPECT_EQ(text.Alignment(), 10);
  EXPECT_EQ(text.Layer(), "货架");
  EXPECT_NEAR(text.Rotation(), 1.57079632675, 1e-9);
  EXPECT_NEAR(text.ScaleFactor(), 0.7, 1e-12);
  EXPECT_NEAR(text.ObliqueAngle(), 15 * M_PI / 180, 1e-12);
  EXPECT_EQ(ms.Item(3).TextString(), "第一行\r\n第二行");
  EXPECT_EQ(ms.Item(3).TrueColor().ColorIndex(), 1);
  EXPECT_EQ(ms.Item(4).TextOverride(), "1000毫米");
  Entity ref1 = ms.Item(6), ref2 = ms.Item(7);
  EXPECT_EQ(ref1.Name(), "主架A");
  EXPECT_EQ(ref1.InsertionPoint(), P(100, 200));
  EXPECT_DOUBLE_EQ(ref1.XScaleFactor(), 2);
  EXPECT_DOUBLE_EQ(ref1.YScaleFactor(), 0.5);
  EXPECT_NEAR(ref1.Rotation(), M_PI / 2, 1e-12);
  EXPECT_DOUBLE_EQ(ref2.XScaleFactor(), -1);
  EXPECT_DOUBLE_EQ(ref2.YScaleFactor(), 3);

  std::string report = EzdxfCheck(file);
  EXPECT_NE(report.find("\"errors\": []"), std::string::npos) << report;
  EXPECT_NE(report.find("\"codepage\": \"ANSI_936\""), std::string::npos) << report;
  EXPECT_NE(report.find("\"version\": \"AC1015\""), std::string::npos) << report;
  EXPECT_NE(report.find("\"主架A\": \"" + comment + "\""), std::string::npos) << report;
  EXPECT_NE(report.find("货架"), std::string::npos) << report;
}

TEST_F(CadFixture, CallsThroughEmptyOrStaleHandlesAreQuiet) {
  Document none;
  none.ModelSpace().AddLine(P(0, 0), P(1, 1));
  none.SetVariable("DIMSCALE", 5.0);
  none.SendCommand("z e ");
  EXPECT_EQ(none.GetVariable("DIMSCALE"), 0);
  EXPECT_EQ(none.Layers().Count(), 0);
  EXPECT_TRUE(none.Layers().Item(0).empty());
  EXPECT_EQ(none.Layers().Item(0).Name(), "");
  EXPECT_FALSE(none.Save());

  Entity line;
  {
    CadRunningApplication running(kCadAppClassName, settings());
    Document doc = running.application().ActiveDocument();
    line = doc.ModelSpace().AddLine(P(0, 0), P(1, 1));
    EXPECT_FALSE(line.empty());
    Block ms = doc.ModelSpace();
    // An empty point, an undefined block and a missing drawing file insert nothing.
    EXPECT_TRUE(ms.InsertBlock(PointArray(), "主架", 1, 1, 1, 0).empty());
    EXPECT_TRUE(ms.InsertBlock(P(0, 0), "没有的块", 1, 1, 1, 0).empty());
    EXPECT_TRUE(ms.InsertBlock(P(0, 0), run.file("模板\\没有.dwg"), 1, 1, 1, 0).empty());
    EXPECT_EQ(ms.Count(), 1);
    // A missing layer leaves the entity on its layer; out-of-range items are empty.
    line.Layer("没有的图层");
    EXPECT_EQ(line.Layer(), "0");
    EXPECT_TRUE(doc.Layers().Item(5).empty());
    EXPECT_TRUE(doc.Blocks().Item("没有").empty());
    EXPECT_EQ(doc.Blocks().Item("没有").Comments(), "");
    EXPECT_TRUE(ms.AddPolyline({0, 0, 0}).empty());
  }
  // The application closed after the handles were taken: everything reads as empty.
  EXPECT_TRUE(line.empty());
  EXPECT_EQ(line.ObjectName(), "");
  line.Closed(true);
  EXPECT_TRUE(CadApp_GetRunning(kCadAppClassName).empty());
}

TEST_F(CadFixture, DrawingFilesInsertOnceAsBlocksNamedAfterTheFile) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  Block ms = doc.ModelSpace();
  std::string rectangle = settings().templateFolder + "/矩形.dwg";
  Entity wall = ms.InsertBlock(P(0, 0), rectangle, 3000, 200, 1, 0);
  ASSERT_FALSE(wall.empty());
  EXPECT_EQ(wall.Name(), "矩形");
  ms.InsertBlock(P(0, 1000), rectangle, 200, 200, 1, 0);
  EXPECT_EQ(doc.Blocks().Count(), 1);
  // The unit square with its base at the lower-left corner, scaled to the wall.
  auto inside = CadApp_EntitiesInRectangle(doc, -1, -1, 3001, 201, false);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0], wall);
  // Frames and the deck plate: by path with "\" between folders, and by name alone.
  EXPECT_EQ(ms.InsertBlock(P(0, 0), settings().templateFolder + "\\图框A.dwg", 2, 2, 1, 0).Name(), "图框A");
  EXPECT_EQ(ms.InsertBlock(P(0, 0), "钢扣板", 1, 1, 1, 0).Name(), "钢扣板");
}

TEST_F(CadFixture, DimensionStyleCommandSavesTheVariablesOfTheDrawing) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  doc.SetVariable("DIMSCALE", 50.0);
  doc.SetVariable("DIMTXT", 6.25);
  doc.SetVariable("DIMLUNIT", " 2");
  doc.SetVariable("DIMPOST", " ");
  doc.SendCommand("-DIMSTYLE s 新50\r");
  DimStyle style = doc.DimStyles().Item("新50");
  ASSERT_FALSE(style.empty());
  EXPECT_EQ(doc.ActiveDimStyle().Name(), "新50");
  EXPECT_EQ(doc.GetVariable("DIMLUNIT"), 2);
  EXPECT_EQ(doc.GetVariableText("DIMPOST"), " ");
  int count = doc.DimStyles().Count();
  // Saving again: the "y" answer redefines it, no second style appears; other
  // text on the command line is ignored.
  doc.SetVariable("DIMSCALE", 40.0);
  doc.SendCommand("-DIMSTYLE s 新50\ry\r");
  doc.SendCommand("LINE 0,0 1,1 \r z e ");
  EXPECT_EQ(doc.DimStyles().Count(), count);
  ASSERT_TRUE(doc.Save());
  CadReadResult back = CadApp_OpenDrawing(running.application(), doc.FullName());
  ASSERT_EQ(back.error, "");
  EXPECT_FALSE(back.document.DimStyles().Item("新50").empty());
}

TEST_F(CadFixture, RegistryFindsApplicationsByClassName) {
  EXPECT_TRUE(CadApp_GetRunning("Autocad.Application.16").empty());
  CadRunningApplication first("Autocad.Application.18", settings());
  CadRunningApplication second("Autocad.Application.16", settings());
  EXPECT_TRUE(CadApp_GetRunning("Autocad.Application.17").empty());
  EXPECT_EQ(CadApp_GetRunning("Autocad.Application.16"), second.application());
  EXPECT_EQ(CadApp_GetRunning("Autocad.Application.18"), first.application());
  second.Close();  // writes its Drawing2 into the shared folder
  EXPECT_TRUE(CadApp_GetRunning("Autocad.Application.16").empty());
  Application app = first.application();
  Document added = app.Documents().add();
  EXPECT_EQ(app.Documents().Count(), 2);
  EXPECT_EQ(app.ActiveDocument(), added);
  EXPECT_EQ(added.Name(), "Drawing3.dwg");
}

TEST_F(CadFixture, ScriptedPicksFillSelectionSets) {
  CadRunningApplication running(kCadAppClassName, settings());
  Application app = running.application();
  Document doc = app.ActiveDocument();
  Block ms = doc.ModelSpace();
  Entity a = ms.AddLine(P(0, 0), P(10, 10));
  Entity b = ms.AddCircle(P(100, 100), 5);
  Entity c = ms.AddLine(P(5, 5), P(200, 5));
  SelectionSets sets = doc.SelectionSets();
  SelectionSet set = sets.Add("123456");
  EXPECT_TRUE(sets.Add("123456").empty());

  CadPickScript window;
  window.kind = CadPickScript::Kind::Window;
  window.x1 = -1;
  window.y1 = -1;
  window.x2 = 110;
  window.y2 = 110;
  CadApp_ScriptPick(app, window);
  set.SelectOnScreen();
  ASSERT_EQ(set.Count(), 2);
  EXPECT_EQ(set.Item(0), a);
  EXPECT_EQ(set.Item(1), b);

  SelectionSet all = sets.Add("全部");
  all.SelectOnScreen();  // nothing scripted and no screen: the whole model space
  EXPECT_EQ(all.Count(), 3);

  CadPickScript one;
  one.kind = CadPickScript::Kind::Entities;
  one.entities = {c};
  CadApp_ScriptPick(app, one);
  Entity picked;
  PointArray at;
  doc.Utility().GetEntity(picked, at, "选择欲读取对象：");
  EXPECT_EQ(picked, c);
  EXPECT_EQ(at.size(), 3u);

  set.Delete();
  EXPECT_EQ(sets.Count(), 1);
  EXPECT_TRUE(sets.Item("123456").empty());
}

// A dimension keeps the style current when it was drawn, with the drawing's DIM
// variables that differ from that style as its own overrides: what is set before
// a dimension is what it shows, in our drawing and in other readers.
TEST_F(CadFixture, DimensionsKeepTheStyleAndVariablesTheyWereDrawnWith) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  Block ms = doc.ModelSpace();
  ms.AddDimRotated(P(0, 0), P(1000, 0), P(500, -100), 0);
  doc.SetVariable("DIMSCALE", 40.0);  // set, but saved in no style
  ms.AddDimRotated(P(0, 1000), P(1000, 1000), P(500, 900), 0);
  doc.SendCommand("-DIMSTYLE s 新40\r");
  ms.AddDimRotated(P(0, 2000), P(1000, 2000), P(500, 1900), 0);
  ms.AddDimAngular(P(0, 3000), P(1000, 3000), P(0, 4000), P(500, 3500));
  doc.SetVariable("DIMSCALE", 8.0);  // changes nothing drawn before
  ASSERT_TRUE(doc.Save());
  // The drawing shows the third one as the file has it: its text 100 high stands
  // above the dimension line at 1900, out of a window that ends at 2000.
  EXPECT_TRUE(CadApp_EntitiesInRectangle(doc, -100, 1800, 1100, 2000, false).empty());
  EXPECT_EQ(CadApp_EntitiesInRectangle(doc, -100, 1800, 1100, 2000, true).size(), 1u);

  std::string bytes = Test_ReadFile(doc.FullName());
  std::size_t first = bytes.find("DSTYLE");
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(bytes.find("DSTYLE", first + 1), std::string::npos) << "one dimension differs from its style";
  QJsonObject r = EzdxfDimensions(doc.FullName());
  EXPECT_EQ(r["fixes"].toArray().size(), 0);
  const struct {
    const char* style;
    double height;
  } expected[] = {{"Standard", 2.5}, {"Standard", 100}, {"新40", 100}, {"新40", 100}};
  QJsonArray dims = r["dimensions"].toArray();
  ASSERT_EQ(dims.size(), 4);
  for (int i = 0; i < 4; ++i) {
    QJsonObject d = dims[i].toObject();
    EXPECT_EQ(d["style"].toString().toStdString(), expected[i].style) << i;
    EXPECT_DOUBLE_EQ(d["text_height"].toDouble(), expected[i].height) << i;
    EXPECT_DOUBLE_EQ(d["geometry_text_height"].toDouble(), expected[i].height) << i;
    EXPECT_DOUBLE_EQ(d["arrow_size"].toDouble(), expected[i].height) << i;  // DIMASZ 2.5 like DIMTXT
  }
  EXPECT_DOUBLE_EQ(dims[3].toObject()["measurement"].toDouble(), 90);
  // What the next dimension would be drawn with stands in the header.
  QJsonObject current = r["current"].toObject();
  EXPECT_EQ(current["dimscale"].toDouble(), 8);
  EXPECT_EQ(current["dimtxt"].toDouble(), 2.5);
  EXPECT_EQ(current["dimtad"].toInt(), 1);
  EXPECT_EQ(current["dimlwd"].toInt(), -2);
  EXPECT_EQ(dims[3].toObject()["geometry_text"].toString().toStdString(), "90°");
}

// An angular dimension measures the angle its arc point lies in, and draws
// extension lines out to an arc that runs beyond its end points.
TEST_F(CadFixture, AngularDimensionsMeasureTheSideOfTheirArcPoint) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  Block ms = doc.ModelSpace();
  ms.AddDimAngular(P(0, 0), P(100, 0), P(0, 100), P(50, 50));
  ms.AddDimAngular(P(0, 0), P(100, 0), P(0, 100), P(-300, -300));
  ASSERT_TRUE(doc.Save());
  QJsonObject r = EzdxfDimensions(doc.FullName());
  EXPECT_EQ(r["fixes"].toArray().size(), 0);
  QJsonArray dims = r["dimensions"].toArray();
  ASSERT_EQ(dims.size(), 2);
  EXPECT_DOUBLE_EQ(dims[0].toObject()["measurement"].toDouble(), 90);
  EXPECT_EQ(dims[0].toObject()["geometry_kinds"].toArray().size(), 3);  // ARC, MTEXT, SOLID
  EXPECT_DOUBLE_EQ(dims[1].toObject()["measurement"].toDouble(), 270);
  EXPECT_EQ(dims[1].toObject()["geometry_text"].toString().toStdString(), "270°");
  EXPECT_EQ(dims[1].toObject()["geometry_kinds"].toArray().size(), 4);  // and the extension LINEs
}

// A drawing file's lines with the rounding noise of computed geometry (values below
// 1e-9, such as the cosine of a right angle) read as zero.
std::string WithoutRoundingNoise(const std::string& file) {
  std::string out, line;
  std::istringstream in(file);
  while (std::getline(in, line)) {
    char* end = nullptr;
    double value = std::strtod(line.c_str(), &end);
    bool number = !line.empty() && end == line.c_str() + line.size();
    out += number && std::fabs(value) < 1e-9 ? "0" : line;
    out += '\n';
  }
  return out;
}

// A drawing read back by our own reader and saved again is the same file: escaped
// texts, dimension styles, a dimension's own overrides and the current DIM
// variables all survive the round trip.
TEST_F(CadFixture, ReopenedDrawingSavesTheSameFile) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  Block ms = doc.ModelSpace();
  Block mark = doc.Blocks().add(P(0, 0), "标记");
  mark.AddLine(P(0, 0), P(10, 0));
  mark.Comments("Ø20 2m² 5€");
  ms.AddText("Ø20 2m² 5€", P(0, 0), 5);
  doc.SetVariable("DIMSCALE", 40.0);
  doc.SendCommand("-DIMSTYLE s 新40\r");
  ms.AddDimRotated(P(0, 0), P(2000, 0), P(1000, -300), M_PI / 2);
  doc.SetVariable("DIMTXT", 3.0);  // the next dimension's own override
  ms.AddDimRotated(P(0, 0), P(1500, 0), P(700, -300), 0);
  ASSERT_TRUE(doc.Save());
  const std::string file = doc.FullName();
  const std::string first = WithoutRoundingNoise(Test_ReadFile(file));

  CadReadResult back = CadApp_OpenDrawing(running.application(), file);
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.document.Blocks().Item("标记").Comments(), "Ø20 2m² 5€");
  EXPECT_EQ(back.document.ModelSpace().Item(0).TextString(), "Ø20 2m² 5€");
  EXPECT_EQ(back.document.ActiveDimStyle().Name(), "新40");
  EXPECT_EQ(back.document.GetVariable("DIMTXT"), 3.0);
  ASSERT_TRUE(back.document.Save());
  EXPECT_EQ(WithoutRoundingNoise(Test_ReadFile(file)), first);
}

// A 3D polyline keeps its kind through the file: ezdxf reads a POLYLINE of the 3D
// flag, and our reader gives it back as "AcDb3dPolyline" with its vertices in space.
namespace {
TEST_F(CadFixture, ThreeDimensionalPolylinesRoundTrip) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  Entity poly = doc.ModelSpace().Add3DPoly({0, 0, 0, 100, 0, 50, 100, 100, 80});
  EXPECT_EQ(poly.ObjectName(), "AcDb3dPolyline");
  EXPECT_EQ(doc.ModelSpace().AddPolyline({0, 0, 0, 5, 0, 0}).ObjectName(), "AcDb2dPolyline");
  ASSERT_TRUE(doc.Save());
  const std::string json = Test_RunSystemPython("tests/port/cadapp/ezdxf_3dpoly.py", doc.FullName());
  EXPECT_EQ(json, "3d [0.0, 50.0, 80.0]\n2d\n");
  CadReadResult back = CadApp_OpenDrawing(running.application(), doc.FullName());
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.document.ModelSpace().Item(0).ObjectName(), "AcDb3dPolyline");
  EXPECT_EQ(back.document.ModelSpace().Item(1).ObjectName(), "AcDb2dPolyline");
}
}  // namespace
