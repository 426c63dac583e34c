// Panel_OnMainTabChanged on the tool panel (offscreen Qt): each page's set-up when it
// becomes current, with the services of other subsystems recorded in their slots and
// the controls the rows touch built on their pages (the component page by its own
// builder, the others as small stand-ins of the controls they name).
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

#include "panel_fixture.h"
#include "port/grid/grid.h"
#include "port/sys/ini.h"

namespace {

// Shared by the slot recorders and the tests. It is emptied after each load in SetUp and again
// inside show(), so a comparison sees just the page change under test.
std::vector<std::string> calls;  // the slots run, in order

// The page must already have a layout, because the widget is handed to page->layout(). Once added,
// the widget is a child of the page and can be found by name from the panel window.
template <class W>
W* named(QWidget* page, const char* name, W* w) {
  w->setObjectName(QString::fromUtf8(name));
  page->layout()->addWidget(w);
  return w;
}
// Starts on tab 1, so that a reset to tab 0 by the page change shows up as a change.
QTabWidget* tabs(QWidget* page, const char* name) {
  auto* t = named(page, name, new QTabWidget);
  t->addTab(new QWidget, "0");
  t->addTab(new QWidget, "1");
  t->setCurrentIndex(1);
  return t;
}

void buildEditPage(QWidget* page) {
  new QVBoxLayout(page);
  named(page, "编辑框_移动距离", new QLineEdit);
  // The other edit takes the focus first, so finding it on 编辑框_移动距离 later means that the page
  // change moved it there.
  named(page, "编辑框_其它", new QLineEdit)->setFocus();
}
void buildRackPage(QWidget* page) {
  new QVBoxLayout(page);
  auto* drives = named(page, "驱动器框_工作目录", new QComboBox);
  // "/" comes first and is therefore current after filling; "/mnt" has to be selected by the page
  // change.
  drives->addItems({"/", "/mnt"});
  // The combo has no items, so it must be editable to hold a folder as free text.
  named(page, "目录框1", new QComboBox)->setEditable(true);
}
void buildHardwarePage(QWidget* page) {
  new QVBoxLayout(page);
  auto* grid = named(page, "高级表格1", new GridView);
  Grid_SetColumnCount(grid->grid, 8);
  // The uniform 77 marks columns that nobody has touched: the expected widths end in 77 for the
  // eighth column.
  Grid_SetAllColumnWidths(grid->grid, 77);
}
void buildCadQueryPage(QWidget* page) {
  new QVBoxLayout(page);
  tabs(page, "高级选择夹_产品");
}
void buildHighBayPage(QWidget* page) {
  new QVBoxLayout(page);
  tabs(page, "高级选择夹_立库设计");
  // The radios are children of this box, and Qt disables the children of a disabled widget along
  // with it.
  auto* group = named(page, "分组框50", new QGroupBox);
  auto* column = new QVBoxLayout(group);
  for (const char* radio : {"单选框_抓腿轨", "单选框_一体抓轨", "单选框_仅轨"}) {
    auto* r = new QRadioButton(group);
    r->setObjectName(QString::fromUtf8(radio));
    column->addWidget(r);
  }
}

struct PageChange : PanelFixture {
  void SetUp() override {
    PanelFixture::SetUp();
    calls.clear();
    PanelHooks.buildPage[PanelPageEdit] = buildEditPage;
    PanelHooks.buildPage[PanelPageRacks] = buildRackPage;
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    PanelHooks.buildPage[PanelPageHardware] = buildHardwarePage;
    PanelHooks.buildPage[PanelPageCadQuery] = buildCadQueryPage;
    PanelHooks.buildPage[PanelPageHighBay] = buildHighBayPage;
    PanelHooks.mainTabChanged = Panel_OnMainTabChanged;
    PanelPageChangeHooks.refreshRackList = [] { calls.push_back("Rack_RefreshRackList"); };
    PanelPageChangeHooks.loadFloorPlateTemplate = [] { calls.push_back("Component_LoadFloorPlateTemplate"); };
    PanelPageChangeHooks.loadComponentModel = [] {
      // Records the combo's text at the moment of the call. The expected "护栏" thus shows that the
      // kind was already back on the first item when the model was loaded, not reset afterwards.
      calls.push_back("Template_LoadComponentModel " + Panel_ControlText("组合框_模型"));
    };
    PanelPageChangeHooks.selectComponentModel = [] { calls.push_back("Template_SelectComponentModel"); };
    PanelPageChangeHooks.loadProcessGroups = [](const char* table, const char* field, const char* combo) {
      calls.push_back(std::string("ListExport_LoadProcessGroups ") + table + " " + field + " " + combo);
      Component_SetProcessGroups({"喷粉", "焊接"});
      // Leaves the second group, "焊接", selected. The row expects index 0 and "喷粉", so the page
      // change has to select the first group after this slot has run.
      Panel_SetControlValue("组合框_工艺组", 1);
    };
    PanelPageChangeHooks.setupProductGrids = [] { calls.push_back("Query_SetupProductGrids"); };
    PanelPageChangeHooks.writeTierGridTitles = [] { calls.push_back("titles"); };
    ASSERT_TRUE(Ini_Write(run.file("窗口底图.ini"), "工作目录", "硬盘", "/mnt"));
    ASSERT_TRUE(Ini_Write(run.file("窗口底图.ini"), "工作目录", "文件夹", "/mnt/货架"));
    Panel_Load();  // its creation turns to page 5
    calls.clear();
  }
  void TearDown() override {
    // The slots are global, so they are emptied here for the next test; the base then unloads the
    // panel and resets PanelHooks.
    PanelPageChangeHooks = {};
    PanelFixture::TearDown();
  }
  template <class W = QWidget>
  W* control(const char* name) const {
    return PanelControls.window->findChild<W*>(QString::fromUtf8(name));
  }
  // Another page first, so that the page is shown anew.
  void show(int p) {
    // Turning to the page that is already current would change nothing, so another page comes
    // first: show(5) goes 0 then 5, show(0) goes to the arrays page and back. The calls of the
    // detour are cleared before the real turn.
    Panel_SetPage(p == PanelPageProperties ? PanelPageArrays : PanelPageProperties);
    calls.clear();
    Panel_SetPage(p);
  }
};

// The calls must match exactly and in order, so an empty list means that no recorded slot may run.
// An empty effect means that there is nothing further to check.
struct PageCase {
  int page;
  std::vector<std::string> calls;
  std::function<void(PageChange&)> effect;
};

const PageCase kPageCases[] = {
    {PanelPageProperties, {}, {}},
    {PanelPageEdit, {},
     [](PageChange& t) {
       PanelControls.window->activateWindow();
       // The window's own focusWidget() is the child that last asked for the focus, whether or not
       // the window is active.
       EXPECT_EQ(t.control("编辑框_移动距离"), PanelControls.window->focusWidget());
     }},
    {PanelPageRacks, {"Rack_RefreshRackList"},
     [](PageChange&) {
       EXPECT_EQ(Panel_ControlText("驱动器框_工作目录"), "/mnt");
       EXPECT_EQ(Panel_ControlText("目录框1"), "/mnt/货架");
     }},
    {PanelPageArrays, {}, {}},
    {PanelPageSlabs, {"Component_LoadFloorPlateTemplate"}, {}},
    {PanelPageModels,
     {"Template_LoadComponentModel 护栏", "Template_SelectComponentModel",
      "ListExport_LoadProcessGroups erp_gyzb 组名称 组合框_工艺组"},
     [](PageChange& t) {
       EXPECT_EQ(Panel_ControlValue("组合框_模型"), 0);
       EXPECT_EQ(t.control<QListWidget>("列表框_模型")->currentRow(), 0);
       EXPECT_EQ(Panel_ControlValue("组合框_工艺组"), 0);
       EXPECT_EQ(Panel_ControlText("组合框_工艺组"), "喷粉");
     }},
    {PanelPageHardware, {},
     [](PageChange& t) {
       const Grid& grid = t.control<GridView>("高级表格1")->grid;
       const int widths[] = {30, 100, 50, 50, 50, 50, 180, 77};
       for (int c = 0; c < 8; ++c) EXPECT_EQ(Grid_ColumnWidth(grid, c), widths[c]) << c;
       // This tab control sits on the CAD query page, yet the hardware page resets it too:
       // controls are looked up by name over the whole panel, not within one page.
       EXPECT_EQ(Panel_ControlValue("高级选择夹_产品"), 0);
     }},
    {PanelPageCadQuery, {"Query_SetupProductGrids"},
     [](PageChange&) { EXPECT_EQ(Panel_ControlValue("高级选择夹_产品"), 0); }},
    {PanelPageHighBay, {"titles"},
     [](PageChange& t) {
       EXPECT_EQ(Panel_ControlValue("高级选择夹_立库设计"), 0);
       for (const char* name : {"分组框50", "单选框_抓腿轨", "单选框_一体抓轨", "单选框_仅轨"})
         EXPECT_FALSE(t.control(name)->isEnabled()) << name;
     }},
};

TEST_F(PageChange, EachPageSetsUpItsOwnRow) {
  for (const PageCase& c : kPageCases) {
    SCOPED_TRACE(kPanelPageCaptions[c.page]);
    // What the user changed before: another kind, another page of the inner tabs,
    // enabled radios, other folders.
    Panel_SetControlValue("组合框_模型", 3);
    {
      auto* list = control<QListWidget>("列表框_模型");
      // Keeps the list's signals from reaching the page's handlers while the row is moved; the
      // blocker ends with the braces, before the page is shown.
      const QSignalBlocker quiet(list);
      list->setCurrentRow(3);
    }
    Panel_SetControlValue("高级选择夹_产品", 1);
    Panel_SetControlValue("高级选择夹_立库设计", 1);
    // The group box comes first, because a radio inside a disabled box stays disabled until the
    // box is enabled.
    for (const char* name : {"分组框50", "单选框_抓腿轨", "单选框_一体抓轨", "单选框_仅轨"}) control(name)->setEnabled(true);
    Panel_SetControlText("目录框1", "/tmp");
    show(c.page);
    EXPECT_EQ(calls, c.calls);
    if (c.effect) c.effect(*this);
  }
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(PageChange, TheCreationTurnsToTheComponentPageAndSetsItUp) {
  // SetUp has already loaded the panel and thrown away its calls, so it is unloaded and created
  // again with the recorders watching.
  Panel_Unload();
  calls.clear();
  Panel_Load();
  EXPECT_EQ(page(), PanelPageModels);
  EXPECT_EQ(calls, (std::vector<std::string>{"Template_LoadComponentModel 护栏", "Template_SelectComponentModel",
                                             "ListExport_LoadProcessGroups erp_gyzb 组名称 组合框_工艺组"}));
}

TEST_F(PageChange, EmptySlotsAndMissingControlsAreSkipped) {
  PanelPageChangeHooks = {};
  // Panel_OnMainTabChanged stays in its slot; just the builders go, and the panel is loaded anew
  // so that its pages come up without their controls. Each page change then has to cope with
  // absent controls as well as empty slots.
  for (int i = 0; i < kPanelPageCount; ++i) PanelHooks.buildPage[i] = nullptr;
  Panel_Unload();
  Panel_Load();
  for (int p = 0; p < kPanelPageCount; ++p) show(p);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(scripted.ui.messages().empty());
}

}  // namespace
