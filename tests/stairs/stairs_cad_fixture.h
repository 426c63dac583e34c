// The stairs window as maps (stairs_fixture.h), a CAD application of the test's own
// with the drawing frame in the run folder, and a drawing read back through ezdxf.
#pragma once
#include <QJsonArray>
#include <QJsonObject>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/cad_fixture.h"
#include "cadparts/cadparts.h"
#include "cadparts/ezdxf_blocks.h"
#include "editor/editor_state.h"
#include "stairs/stairs_cad.h"
#include "stairs_fixture.h"

struct StairsCadFixture : CadSessionFixture, StairsTestWindow {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");

  StairsCadFixture() {
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    install();
    std::filesystem::create_directories(run.file("模板"));
    std::filesystem::copy_file(Test_BuiltRunFolder() + "/模板/图框A.dxf", run.file("模板/图框A.dxf"));
    EditorCurrentTool = "楼梯";
  }
  ~StairsCadFixture() override {
    uninstall();
    Settings_Clear();
  }

  int drawings() const { return app->application().Documents().Count(); }
  cadapp::Document active() const { return app->application().ActiveDocument(); }
  // The drawing saved and read by ezdxf, whose audit finds and fixes nothing.
  QJsonObject readActive() {
    EXPECT_TRUE(active().Save());
    return CadParts_ReadWithEzdxf(active().FullName());
  }
  std::vector<std::string> messages() const { return scripted.ui.messages(); }
  static std::vector<std::string> record() { return Text_Split(Settings_Read(10, 51), "/"); }
  // Field n of (10, 51), counted from 1.
  static std::string field(int n) { return Text_Field(record(), n - 1); }
};

inline std::string Str(const QJsonValue& v) { return v.toString().toStdString(); }

// The model space's references in drawing order: name, point, scales, rotation (degrees).
struct StairsReference {
  std::string name;
  double x, y, sx, sy, sz, rotation;
};
inline std::vector<StairsReference> Stairs_References(const QJsonObject& read) {
  std::vector<StairsReference> found;
  for (const QJsonValue& v : read["inserts"].toArray()) {
    const QJsonObject i = v.toObject();
    found.push_back({Str(i["name"]), i["point"][0].toDouble(), i["point"][1].toDouble(), i["scales"][0].toDouble(),
                     i["scales"][1].toDouble(), i["scales"][2].toDouble(), i["rotation"].toDouble()});
  }
  return found;
}
