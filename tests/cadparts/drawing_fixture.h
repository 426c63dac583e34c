// The tool panel with its pages 其它模型 and 五金, its drawing buttons wired as the
// module wires them, a CAD application of the test's own and the drawing frame in
// the run folder; what a drawing saved reads back through ezdxf.
#pragma once
#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cad/cad_fixture.h"
#include "cadparts/cadparts.h"
#include "common/text.h"
#include "document/settings_table.h"
#include "panel/panel.h"
#include "port/ui/ui.h"

// Gives each test a loaded tool panel and a running CAD application, and takes down afterwards
// what the constructor set up. A test types into boxes and clicks buttons by name; the wired
// handlers then draw into the documents of app. A drawing is saved, a Python script turns it into
// one JSON object, and the free functions below pick points and block references from that. Hooks,
// settings and part records are globals, so the destructor clears them for the next test in the
// process.
struct DrawingFixture : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");

  DrawingFixture() {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    std::filesystem::create_directories(run.file("模板"));
    std::filesystem::copy_file(Test_BuiltRunFolder() + "/模板/图框A.dxf", run.file("模板/图框A.dxf"));
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    PanelHooks.buildPage[PanelPageHardware] = Hardware_BuildPage;
    // Filled by position: two handlers of one signature swapped here would still compile but
    // answer the wrong buttons.
    PanelDrawingHooks = {Hardware_OnWriteTopView, Hardware_OnWriteSideView, Part_OnWriteSingle, Part_OnWriteCombined,
                         Part_OnWriteOutsourced,  SlidingDoor_OnDraw,       WireMesh_OnDraw};
    Panel_Load();
  }
  // The body runs before the members are destroyed, so the panel is unloaded while app still
  // exists.
  ~DrawingFixture() override {
    Panel_Unload();
    PanelHooks = {};
    PanelDrawingHooks = {};
    Settings_Clear();
    PartSingleRecords.clear();
    PartCombinedRecords.clear();
    PartOutsourcedRecords.clear();
  }

  void type(const char* box, const char* text) { Panel_SetControlText(box, text); }
  std::string text(const char* box) { return Panel_ControlText(box); }
  // A failed ASSERT_NE returns from click only, and the test goes on after it.
  void click(const char* button) {
    auto* b = PanelControls.window->findChild<QAbstractButton*>(QString::fromUtf8(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  // The count includes the document open from the start: two clicks that draw give 3, and the new
  // drawings are drawing(1) and drawing(2).
  int drawings() const { return app->application().Documents().Count(); }
  cadapp::Document drawing(int i) const { return app->application().Documents().Item(i); }
  std::vector<std::string> messages() const { return scripted.ui.messages(); }

  // The drawing saved and read by ezdxf: its audit must neither fix nor find anything.
  QJsonObject read(cadapp::Document doc) {
    // Saved first because the script reads the file on disk, not the open document.
    EXPECT_TRUE(doc.Save());
    const std::string json = Test_RunSystemPython("tests/cadparts/ezdxf_blocks.py", doc.FullName());
    QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(read["errors"].toInt(), 0) << json;
    EXPECT_EQ(read["fixes"].toInt(), 0) << json;
    return read;
  }
  QJsonObject readActive() { return read(app->application().ActiveDocument()); }
};

inline std::string Str(const QJsonValue& v) { return v.toString().toStdString(); }

inline std::vector<std::vector<double>> Points(const QJsonValue& value) {
  std::vector<std::vector<double>> points;
  for (const QJsonValue& p : value.toArray()) points.push_back({p[0].toDouble(), p[1].toDouble()});
  return points;
}

// The model space's references of a block: their points (x, y) and rotations (degrees).
struct Reference {
  double x, y, rotation;
  std::vector<double> scales;
};
// Keeps the order of the inserts; a block without references gives an empty vector, so check the
// size before indexing.
inline std::vector<Reference> ReferencesOf(const QJsonObject& read, const std::string& block) {
  std::vector<Reference> found;
  for (const QJsonValue& v : read["inserts"].toArray()) {
    QJsonObject insert = v.toObject();
    if (Str(insert["name"]) != block) continue;
    std::vector<double> scales;
    for (const QJsonValue& s : insert["scales"].toArray()) scales.push_back(s.toDouble());
    found.push_back({insert["point"][0].toDouble(), insert["point"][1].toDouble(), insert["rotation"].toDouble(),
                     scales});
  }
  return found;
}

// A block without references has no key here, not a count of 0.
inline std::map<std::string, int> ReferenceCounts(const QJsonObject& read) {
  std::map<std::string, int> counts;
  for (const QJsonValue& v : read["inserts"].toArray()) ++counts[Str(v.toObject()["name"])];
  return counts;
}
