// Turning the tool panel to 立库设计 on the built page: the inner tabs back on their
// first page, the tier grid's titles written, the corbel-style group and its radios
// disabled, as the panel's page-change table does for the page.
#include <QGroupBox>
#include <QRadioButton>

#include "page_fixture.h"
#include "panel/page_change.h"
#include "racks/racks.h"

namespace {

struct AsrsPageArrival : AsrsPageFixture {
  void SetUp() override {
    AsrsPageFixture::SetUp();
    PanelHooks.mainTabChanged = Panel_OnMainTabChanged;
    PanelPageChangeHooks.writeTierGridTitles = Rack_WriteTierGridTitles;
  }
  void TearDown() override {
    PanelHooks.mainTabChanged = {};
    PanelPageChangeHooks = {};
    AsrsPageFixture::TearDown();
  }
};

TEST_F(AsrsPageArrival, TheTurnResetsTheInnerTabsWritesTheTierTitlesAndLocksTheCorbelStyles) {
  for (const char* name : kPanelCorbelStyleControls) {
    QWidget* w = PanelControls.window->findChild<QWidget*>(QString::fromUtf8(name));
    ASSERT_NE(w, nullptr) << name;
    w->setEnabled(true);
  }
  designTabs()->setCurrentIndex(3);
  Grid_SetText(grid(kAsrsTierGridName)->grid, 0, 0, "");

  Panel_SetPage(PanelPageRacks);
  Panel_SetPage(PanelPageHighBay);

  EXPECT_EQ(designTabs()->currentIndex(), 0);
  EXPECT_EQ(Grid_Text(grid(kAsrsTierGridName)->grid, 0, 0), kRackTierGridTitles[0]);
  EXPECT_EQ(Grid_Text(grid(kAsrsTierGridName)->grid, 1, 0), kRackTierRowTitles[0]);
  for (const char* name : kPanelCorbelStyleControls)
    EXPECT_FALSE(PanelControls.window->findChild<QWidget*>(QString::fromUtf8(name))->isEnabled()) << name;
}

}  // namespace
