// The window 平台设计 under the offscreen platform with its CAD buttons wired as the
// module wires them, a CAD application of the test's own, and what a drawing saved
// reads back through ezdxf.
#pragma once
#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "cad/cad_fixture.h"
#include "cadparts/drawing_fixture.h"
#include "cadparts/ezdxf_blocks.h"
#include "common/text.h"
#include "document/settings_table.h"
#include "platform/cad/platform_cad.h"
#include "platform/window/platform_window.h"
#include "port/ui/ui.h"

class PlatformCadTest : public CadSessionFixture {
 protected:
  void SetUp() override {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    PlatformCad_ResetCountersForTests();
    for (const PlatformCadCommandRow& row : PlatformCad_Commands()) PlatformCadButtons.push_back({row.control, row.run});
    // The empty settings table: the page loaders tell that no template was saved.
    scripted.ui.onUnexpected = [](const std::string&) {};
    PlatformWindow_Show();
    scripted.ui.events.clear();
    scripted.ui.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
  void TearDown() override {
    PlatformWindow_Unload();
    PlatformCadButtons.clear();
    PlatformCad_ResetCountersForTests();
    Settings_Clear();
  }

  void startCad() { app = start("Autocad.Application.16"); }
  // The button clicked as the user clicks it, its page shown first.
  static void click(const char* button) {
    QWidget* widget = PlatformWindow_Control(button);
    ASSERT_NE(widget, nullptr) << button;
    const int page = Platform_FindControl(button)->page;
    if (page >= 0) static_cast<QTabWidget*>(PlatformWindow_Control("选择夹_平台"))->setCurrentIndex(page);
    QTest::mouseClick(static_cast<QAbstractButton*>(widget), Qt::LeftButton);
  }
  // The page's boxes from code: "编辑框_" + page + field.
  static void set(const std::string& page, const std::vector<std::pair<const char*, const char*>>& fields) {
    for (const auto& [field, text] : fields) Platform_SetText("编辑框_" + page + field, text);
  }

  int drawings() const { return app->application().Documents().Count(); }
  // The active drawing saved and read by ezdxf (its audit neither fixes nor finds anything).
  QJsonObject readActive() {
    cadapp::Document doc = app->application().ActiveDocument();
    EXPECT_TRUE(doc.Save());
    return CadParts_ReadWithEzdxf(doc.FullName());
  }
  static QJsonObject blockOf(const QJsonObject& read, const std::string& name) {
    return read["blocks"].toObject()[QString::fromStdString(name)].toObject();
  }
  static std::string descriptionOf(const QJsonObject& read, const std::string& name) {
    return Str(blockOf(read, name)["description"]);
  }
  // Record i of the "#"-joined comment: 0 the envelope, 1 geometry, 2 ParamList, 3
  // CostList, 4 the header.
  static std::string recordOf(const std::string& comment, std::size_t i) {
    return BlockComment_Field(comment, "#", i);
  }

  std::unique_ptr<CadRunningApplication> app;
};
