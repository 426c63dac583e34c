// The CAD application closed and started again while the editor stays open, through
// the built module's main window: a drawing button draws into a new drawing of the
// application that runs now, and with none running it says so and neither draws
// nor tells of success.
#include <gtest/gtest.h>

#include <QToolTip>

#include <string>

#include "cad/session.h"
#include "query/main_window_steps.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

constexpr const char* kNumberBox = "编辑框_五金编号";

// The balloon tip that shows now, "" when none does.
std::string shownTip() { return QToolTip::isVisible() ? QToolTip::text().toStdString() : ""; }

// 五金俯 pressed again on the page the session shows already.
HostStep boltDrawnAgain() { return HostPanel_Press("按钮_写入五金俯"); }

HostStep drawingsHold(const std::string& folder, const char* block, std::size_t count) {
  return [folder, block, count](HostEditor&) { return HostCad_DrawingsHolding(folder, block).size() == count; };
}

// The CAD application quits and another one starts, on the drawing folder of the
// first or on another one: the next bolts go into drawings of the new application,
// and 查询 picks them in its window.
TEST(MainWindowCadRestart, ADrawingAfterTheCadRestartedGoesIntoTheNewApplication) {
  for (const char* secondFolder : {"CAD图纸", "CAD图纸2"}) {
    SCOPED_TRACE(secondFolder);
    TempRunFolder run{true};
    ModuleHost host;
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
    const std::string first = run.file("CAD图纸"), second = run.file(secondFolder);
    ModuleHostCad cad = ModuleHost_StartCad(run.path, first);
    ASSERT_TRUE(cad.application && cad.close);
    std::string firstDrawing;

    std::vector<HostStep> steps = QueryHost_BoltDrawn();
    steps.push_back([&](HostEditor&) {
      firstDrawing = ModuleHost_DrawingWith(first, "螺栓_1");
      return !firstDrawing.empty();
    });
    steps.push_back(HostPanel_BoxReads(kNumberBox, "2"));
    steps.push_back([&](HostEditor&) {
      cad.close(cad.application);
      cad = ModuleHost_StartCad(run.path, second);
      return cad.application != 0;
    });
    steps.push_back(boltDrawnAgain());
    steps.push_back(drawingsHold(second, "螺栓_2", 1));
    steps.push_back(HostPanel_BoxReads(kNumberBox, "3"));
    // Once more: the session stays with the application it attached last.
    steps.push_back(boltDrawnAgain());
    steps.push_back(drawingsHold(second, "螺栓_3", 1));
    steps.push_back(HostPanel_ShowPage("高级选择夹1", 7));
    steps.push_back(HostPanel_ClickLater("按钮_查询"));
    steps.push_back(QueryHost_PickAllInTheCadWindow());
    steps.push_back([](HostEditor&) {
      return QueryHost_DataRow("高级表格2", 1, {1, 2}) == std::vector<std::string>{"螺栓_3", "1"};
    });
    ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);
    cad.close(cad.application);

    for (const char* later : {"螺栓_2", "螺栓_3"})
      for (const std::string& drawing : HostCad_DrawingsHolding(second, later))
        EXPECT_NE(drawing, firstDrawing) << later << " went into the drawing of the closed application";
  }
}

// A drawing button pressed once with the CAD application running, then again after
// it has quit: the second press tells that no CAD program runs, not that it drew.
struct ClosedCadCase {
  const char* name;
  std::vector<HostStep> toTheButton;
  const char* button;
  const char* block;  // what the first press draws
};

std::vector<ClosedCadCase> closedCadCases() {
  return {
      {"五金俯", QueryHost_BoltDrawn(), "按钮_写入五金俯", "螺栓_1"},
      {"写到CAD",
       {HostEditor_Choose("货架"),
        HostPanel_TypeInto("编辑框_货架名称", "X9"), HostPanel_TypeInto("编辑框_货架长度", "2300"),
        HostPanel_TypeInto("编辑框_立柱宽", "80"), HostPanel_TypeInto("编辑框_货架宽", "1000"),
        HostPanel_Press("按钮_写到CAD")},
       "按钮_写到CAD",
       "X9主架"},
  };
}

TEST(MainWindowCadRestart, WithTheCadClosedADrawingButtonSaysSoAndDrawsNothing) {
  for (const ClosedCadCase& c : closedCadCases()) {
    SCOPED_TRACE(c.name);
    TempRunFolder run{true};
    ModuleHost host;
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
    const std::string folder = run.file("CAD图纸");
    const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
    ASSERT_TRUE(cad.application && cad.close);

    std::string tip;
    std::size_t drawings = 0;
    std::vector<HostStep> steps = c.toTheButton;
    steps.push_back([&](HostEditor&) {
      drawings = HostCad_DrawingsHolding(folder, c.block).size();
      return drawings > 0;
    });
    steps.push_back([&](HostEditor&) {
      cad.close(cad.application);
      QToolTip::hideText();
      return true;
    });
    steps.push_back(HostPanel_Press(c.button));
    steps.push_back([&](HostEditor&) {
      tip = shownTip();
      return !tip.empty();
    });
    ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);

    EXPECT_EQ(tip, kCadNotRunningTip);
    EXPECT_EQ(HostCad_DrawingsHolding(folder, c.block).size(), drawings);
  }
}

}  // namespace
