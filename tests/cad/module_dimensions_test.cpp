// Dimensions, dimension styles, texts outside GBK and scaled block references,
// drawn through the exports of the built module as the host draws them, and read
// back by ezdxf: nothing removed or repaired by its audit, every dimension
// measuring, styled and sized as drawn, every text whole.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <filesystem>

#include "cad/exports.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "support/support.h"

namespace {

#define CAD_EXPORT(name) reinterpret_cast<decltype(&name)>(dlsym(BuiltModule(), #name))

void* BuiltModule() {
  static void* handle = dlopen((Test_BuiltRunFolder() + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// A drawing file whose model space is one post with its label, inserted by the
// exports as a block.
std::string PostDrawing(const TempRunFolder& run) {
  CadAppSettings settings;
  settings.drawingFolder = run.file("立柱图");
  CadRunningApplication maker("立柱", settings);
  cadapp::Document doc = maker.application().ActiveDocument();
  doc.ModelSpace().AddPolyline({0, 0, 0, 0, 1000, 0, 80, 1000, 0}).Closed(true);
  doc.ModelSpace().AddLine({0, 0, 0}, {0, 0, 500});
  // A text in a style of the post's drawing only: the style comes along with the block.
  doc.ActiveTextStyle(doc.TextStyles().Add("立柱字"));
  doc.ModelSpace().AddText("立柱", {0, 1100, 0}, 50);
  EXPECT_TRUE(doc.Save());
  std::string file = run.file("立柱.dxf");
  std::filesystem::copy_file(doc.FullName(), file);
  return file;
}

QJsonObject EzdxfDimensions(const std::string& file) {
  std::string out = Sys_TempFile(".json");
  std::string command = std::string(kSystemPython) + " '" VORLAN_SOURCE_DIR "/tests/cad/ezdxf_dimensions.py' '" +
                        file + "' > '" + out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return QJsonDocument::fromJson(QByteArray::fromStdString(Test_ReadFile(out))).object();
}

std::vector<std::string> Texts(const QJsonValue& array) {
  std::vector<std::string> out;
  for (const auto& v : array.toArray()) out.push_back(v.toString().toStdString());
  return out;
}

struct RotatedRow {
  double angle;  // degrees, as the host passes it
  CadPoint3 ext1, ext2, dimLine;
  const char* style;
  double measurement, textHeight;
  const char* text;  // of the geometry block
};

}  // namespace

TEST(CadModuleDimensions, OtherReadersGetDimensionsTextsAndScalesAsDrawn) {
  ASSERT_NE(BuiltModule(), nullptr) << dlerror();
  TempRunFolder run;
  std::string post = PostDrawing(run);
  std::string folder = run.file("CAD图纸");
  intptr_t cad = CAD_EXPORT(CadHost_StartApplication)("Autocad.Application.16", folder.c_str());
  ASSERT_GT(cad, 0);
  CAD_EXPORT(连接CAD)();

  const double d37 = 37 * M_PI / 180;
  const RotatedRow rows[] = {
      {0, {0, 0, 0}, {2000, 0, 0}, {1000, -500, 0}, "Standard", 2000, 2.5, "2000"},
      {45, {0, 1000, 0}, {1000, 2000, 0}, {0, 2500, 0}, "新40", std::sqrt(2.0) * 1000, 200, "1414.21"},
      {90, {3000, 0, 0}, {3500, 2000, 0}, {4000, 1000, 0}, "新40", 2000, 200, "2000"},
      {180, {5000, 0, 0}, {7000, 0, 0}, {6000, 500, 0}, "新40", 2000, 200, "2000"},
      {37, {0, 5000, 0}, {3000, 7000, 0}, {0, 8000, 0}, "新8", 3000 * std::cos(d37) + 2000 * std::sin(d37), 8,
       "3599.54"},
  };
  auto rotated = CAD_EXPORT(模型_创建转角标注);
  rotated(rows[0].ext1, rows[0].ext2, rows[0].dimLine, rows[0].angle, "");
  // The writers' style for the drawing scale 40: text 5, arrows 4, overall scale 40.
  CAD_EXPORT(新建标注样式)("新40", "", 5, 2, 4, 1, 40);
  for (int i = 1; i <= 3; ++i) rotated(rows[i].ext1, rows[i].ext2, rows[i].dimLine, rows[i].angle, "");
  const double r60 = 60 * M_PI / 180;
  CAD_EXPORT(模型_创建角度标注)(CadPoint3{10000, 0, 0}, CadPoint3{11000, 0, 0},
                                CadPoint3{10000 + 1000 * std::cos(r60), 1000 * std::sin(r60), 0}, "", "");
  CAD_EXPORT(新建标注样式)("新8", "", 1, 2, 0.8, 1, 8);
  rotated(rows[4].ext1, rows[4].ext2, rows[4].dimLine, rows[4].angle, "");
  rotated({0, 9000, 0}, {500, 9000, 0}, {250, 8800, 0}, 0, "Ø<> m²");

  CAD_EXPORT(模型_写单行文字)("Ø20 钢管 1.5m² 8€", CadPoint3{0, -2000, 0}, 100, 0, 0, 1, 0, "");
  CAD_EXPORT(模型_写多行文字)(CadPoint3{0, -3000, 0}, 2000, "直径Ø50\r\n面积2m²，价格€12，𠀀", 100, "", 7);
  BlockInsertRecord scaled{8000, 5000, 0, post.c_str(), 2, 0.5, 1.5, 0, "807392"};
  CAD_EXPORT(模型_插入块)(scaled);
  CAD_EXPORT(CadHost_CloseApplication)(cad);  // writes the drawing

  std::string drawing = folder + "/Drawing1.dxf";
  std::string bytes = Test_ReadFile(drawing);
  EXPECT_EQ(bytes.find('\x80'), std::string::npos) << "€ must be an escape, not the byte 0x80";
  QJsonObject r = EzdxfDimensions(drawing);
  ASSERT_FALSE(r.isEmpty());
  EXPECT_EQ(r["errors"].toArray().size(), 0) << QJsonDocument(r["errors"].toArray()).toJson().toStdString();
  EXPECT_EQ(r["fixes"].toArray().size(), 0) << QJsonDocument(r["fixes"].toArray()).toJson().toStdString();
  EXPECT_GT(r["handseed"].toDouble(), r["largest_handle"].toDouble());

  QJsonArray dims = r["dimensions"].toArray();
  ASSERT_EQ(dims.size(), 7);
  // The order of the model space: 0°, 45°, 90°, 180°, the angle, 37°, the override.
  const int order[] = {0, 1, 2, 3, 5};
  for (int i = 0; i < 5; ++i) {
    QJsonObject d = dims[order[i]].toObject();
    const RotatedRow& row = rows[i];
    SCOPED_TRACE(row.angle);
    EXPECT_EQ(d["type"].toInt(), 0);
    // Degrees once: the host's degrees went to radians with the ten-decimal pi.
    EXPECT_NEAR(d["angle"].toDouble(), row.angle, 1e-7);
    EXPECT_NEAR(d["measurement"].toDouble(), row.measurement, 1e-5);
    EXPECT_EQ(d["style"].toString().toStdString(), row.style);
    EXPECT_NEAR(d["text_height"].toDouble(), row.textHeight, 1e-9);
    EXPECT_NEAR(d["geometry_text_height"].toDouble(), row.textHeight, 1e-9);
    EXPECT_EQ(d["geometry_text"].toString().toStdString(), row.text);
    EXPECT_EQ(Texts(d["geometry_kinds"]), (std::vector<std::string>{"LINE", "MTEXT", "SOLID"}));
  }
  QJsonObject angular = dims[4].toObject();
  EXPECT_EQ(angular["type"].toInt(), 5);
  EXPECT_NEAR(angular["measurement"].toDouble(), 60, 1e-9);
  EXPECT_NEAR(angular["text_height"].toDouble(), 200, 1e-9);
  EXPECT_EQ(angular["style"].toString().toStdString(), "新40");
  EXPECT_NEAR(angular["geometry_text_height"].toDouble(), 200, 1e-9);
  EXPECT_EQ(angular["geometry_text"].toString().toStdString(), "60.000°");
  // The arc runs inside the end points: no extension lines are needed.
  EXPECT_EQ(Texts(angular["geometry_kinds"]), (std::vector<std::string>{"ARC", "MTEXT", "SOLID"}));
  QJsonObject overridden = dims[6].toObject();
  EXPECT_EQ(overridden["override"].toString().toStdString(), "Ø<> m²");
  EXPECT_EQ(overridden["geometry_text"].toString().toStdString(), "Ø500 m²");
  EXPECT_NEAR(overridden["text_height"].toDouble(), 8, 1e-9);

  EXPECT_EQ(Texts(r["texts"]), (std::vector<std::string>{"Ø20 钢管 1.5m² 8€"}));
  // A character beyond the escape's four digits becomes "?".
  EXPECT_EQ(Texts(r["mtexts"]), (std::vector<std::string>{"直径Ø50\n面积2m²，价格€12，?"}));
  QJsonArray inserts = r["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 1);
  EXPECT_EQ(QJsonDocument(inserts[0].toArray()).toJson(QJsonDocument::Compact).toStdString(),
            "[\"立柱\",2,0.5,1.5]");
  EXPECT_EQ(r["dimstyles"].toObject()["新40"].toDouble(), 40);
  EXPECT_EQ(r["dimstyles"].toObject()["Standard"].toDouble(), 1);
}
