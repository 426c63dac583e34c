// The pages 货架 and 阵列 with a CAD application of the test's own and the rectangle
// drawing in the run folder's 模板; a drawing saved and read back by ezdxf.
#pragma once
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../cadparts/ezdxf_blocks.h"
#include "cad/cad.h"
#include "racks_fixture.h"

struct RackCadFixture : RacksFixture {
  std::unique_ptr<CadRunningApplication> app;

  void SetUp() override {
    RacksFixture::SetUp();
    Cad_ReleaseSession();
    std::filesystem::create_directories(run.file("模板"));
    std::filesystem::copy_file(Test_BuiltRunFolder() + "/模板/矩形.dxf", run.file("模板/矩形.dxf"));
    startCad();
  }
  void TearDown() override {
    app.reset();
    Cad_ReleaseSession();
    RacksFixture::TearDown();
  }
  void startCad() {
    CadAppSettings settings;
    settings.drawingFolder = run.file("CAD图纸");
    app = std::make_unique<CadRunningApplication>(kCadAppClassName, settings);
  }
  void rack(const char* name, const char* length, const char* upright, const char* depth) {
    type("编辑框_货架名称", name);
    type("编辑框_货架长度", length);
    type("编辑框_立柱宽", upright);
    type("编辑框_货架宽", depth);
  }
  int drawings() const { return app->application().Documents().Count(); }
  cadapp::Document active() const { return app->application().ActiveDocument(); }
  QJsonObject readActive() {
    cadapp::Document doc = active();
    EXPECT_TRUE(doc.Save());
    return CadParts_ReadWithEzdxf(doc.FullName());
  }
  std::vector<std::string> messages() const { return scripted.ui.messages(); }
  // The button refuses the typed texts with the message: no drawing opened, no tip,
  // the boxes as typed.
  void expectRefused(const char* button, const Typed& typed, const std::string& message) {
    SCOPED_TRACE(message);
    withTyped(typed, [&] {
      const int before = drawings();
      const auto was = boxes();
      scripted.ui.events.clear();
      answer();
      click(button);
      EXPECT_EQ(drawings(), before);
      EXPECT_EQ(messages(), std::vector<std::string>{message});
      EXPECT_TRUE(balloons().empty());
      EXPECT_EQ(boxes(), was);
    });
  }
  std::vector<std::string> balloons() const { return scripted.ui.balloons(); }
  void answer(UiAnswer a = UiAnswer::Ok) { scripted.ui.answerMessage(a); }
};

inline std::string JsonText(const QJsonValue& v) { return v.toString().toStdString(); }

// One model-space reference as ezdxf reads it: rotation in degrees.
struct ReadReference {
  std::string name, layer;
  double x, y, rotation, xScale, yScale, zScale;
};
inline std::vector<ReadReference> ReadReferences(const QJsonObject& read, const std::string& name = "") {
  std::vector<ReadReference> found;
  for (const QJsonValue& v : read["inserts"].toArray()) {
    const QJsonObject o = v.toObject();
    if (!name.empty() && JsonText(o["name"]) != name) continue;
    const QJsonArray s = o["scales"].toArray();
    found.push_back({JsonText(o["name"]), JsonText(o["layer"]), o["point"][0].toDouble(), o["point"][1].toDouble(),
                     o["rotation"].toDouble(), s[0].toDouble(), s[1].toDouble(), s[2].toDouble()});
  }
  return found;
}
// The distinct values of one coordinate of the references with x in [x0, x1), in the
// order met.
inline std::vector<double> Distinct(const std::vector<ReadReference>& refs, bool ofY, double x0, double x1) {
  std::vector<double> values;
  for (const ReadReference& r : refs) {
    if (r.x < x0 || r.x >= x1) continue;
    const double v = ofY ? r.y : r.x;
    if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
  }
  return values;
}
