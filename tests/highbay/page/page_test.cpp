// The page 立库设计 as the panel builds it: every control of the design page's control
// table with its name, caption, initial text or state, group box, radio set, flags
// and grid shape, in one walk over the table.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include <map>

#include "panel/colour_picker.h"
#include "page_fixture.h"

namespace {

using K = AsrsControlKind;

QString q(const char* text) { return QString::fromUtf8(text); }

// The title of the group box that holds the widget; empty outside any.
std::string groupOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* box = qobject_cast<QGroupBox*>(p)) return box->title().toStdString();
  return {};
}

// The inner page of 高级选择夹_立库设计 that holds the widget; -1 outside.
int pageOf(QTabWidget* tabs, QWidget* w) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(w)) return i;
  return -1;
}

std::vector<std::string> listItems(QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

struct AsrsPageBuild : AsrsPageFixture {
  // What the control table says of one control, against its widget.
  void expectAsInTable(const AsrsPageControl& c) {
    SCOPED_TRACE(c.name);
    QWidget* w = PanelControls.window->findChild<QWidget*>(q(c.name));
    ASSERT_NE(w, nullptr);
    if (c.page >= 0) EXPECT_EQ(pageOf(designTabs(), w), c.page);
    if (c.kind != K::Group) EXPECT_EQ(groupOf(w), c.group);
    QWidget* root = c.page >= 0 ? designTabs()->widget(c.page)
                    : pageWidget(PanelPageHighBay)->isAncestorOf(w) ? pageWidget(PanelPageHighBay)
                                                                    : pageWidget(PanelPageRacks);
    EXPECT_EQ(!w->isVisibleTo(root), (c.flags & kAsrsHidden) != 0);
    EXPECT_EQ(w->isEnabled(), (c.flags & kAsrsDisabled) == 0);
    switch (c.kind) {
      case K::Edit: EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text().toStdString(), c.initial); break;
      case K::Label: EXPECT_EQ(qobject_cast<QLabel*>(w)->text().toStdString(), c.initial); break;
      case K::Check:
      case K::Radio: {
        auto* b = qobject_cast<QAbstractButton*>(w);
        EXPECT_EQ(b->text().toStdString(), c.caption);
        EXPECT_EQ(b->isChecked(), c.state == 1);
        break;
      }
      case K::Button: EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->text().toStdString(), c.caption); break;
      case K::Group: EXPECT_EQ(qobject_cast<QGroupBox*>(w)->title().toStdString(), c.caption); break;
      case K::Grid: {
        auto* view = dynamic_cast<GridView*>(w);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Grid_RowCount(view->grid), c.rows);
        EXPECT_EQ(Grid_ColumnCount(view->grid), c.columns);
        break;
      }
      case K::List: EXPECT_EQ(listItems(qobject_cast<QListWidget*>(w)), AsrsPage_ControlItems(c.name)); break;
      case K::CheckList: EXPECT_EQ(qobject_cast<QListWidget*>(w)->count(), 0); break;
      case K::Colour: EXPECT_NE(dynamic_cast<PanelColourPicker*>(w), nullptr); break;
      case K::Tabs: {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        std::vector<std::string> pages;
        for (int i = 0; i < tabs->count(); ++i) pages.push_back(tabs->tabText(i).toStdString());
        EXPECT_EQ(pages, AsrsPage_ControlItems(c.name));
        EXPECT_EQ(tabs->currentIndex(), c.state);
        break;
      }
    }
    // The caption before a box, a grid or a picker is a label of that text.
    if (*c.caption && (c.kind == K::Edit || c.kind == K::Colour || c.kind == K::CheckList)) {
      auto* caption = PanelControls.window->findChild<QLabel*>(q((std::string("标题_") + c.name).c_str()));
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->text().toStdString(), c.caption);
      EXPECT_EQ(caption->isVisibleTo(root), w->isVisibleTo(root));
    }
  }
};

TEST_F(AsrsPageBuild, EveryControlStandsAsTheControlTableSays) {
  int walked = 0;
  for (const AsrsPageControl& c : AsrsPage_Controls()) {
    if (c.kind == K::Radio && c.page == kAsrsOutsidePages) continue;  // the rack page's tier radios
    expectAsInTable(c);
    ++walked;
  }
  EXPECT_EQ(walked, static_cast<int>(AsrsPage_Controls().size()) - 3);
}

TEST_F(AsrsPageBuild, TheNinePagesInTheirOrderAndTheTierButtonsOnTheRackPage) {
  QTabWidget* tabs = designTabs();
  ASSERT_NE(tabs, nullptr);
  const char* pages[] = {"基本", "货架", "背拉横", "背拉竖", "水平支撑", "材料", "边连杆", "牛腿", "执行绘图"};
  ASSERT_EQ(tabs->count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), pages[i]) << i;
  EXPECT_TRUE(pageWidget(PanelPageHighBay)->isAncestorOf(tabs));
  for (const char* b : {"按钮_加入立库一层", "按钮_加入立库二层", "按钮_加入立库三层"}) {
    QWidget* button = find<QWidget>(b);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(pageWidget(PanelPageRacks)->isAncestorOf(button)) << b;
    EXPECT_EQ(groupOf(button), "读入立库数据");
  }
  // The panel's caption 标签191 stays on the page.
  EXPECT_TRUE(pageWidget(PanelPageHighBay)->isAncestorOf(find<QLabel>("标签191")));
}

TEST_F(AsrsPageBuild, TheRadiosOfOneSetExcludeEachOther) {
  std::map<std::string, std::vector<QRadioButton*>> sets;
  for (const AsrsPageControl& c : AsrsPage_Controls())
    if (c.kind == K::Radio && c.page >= 0) sets[c.radioSet].push_back(find<QRadioButton>(c.name));
  EXPECT_EQ(sets.size(), 10u);
  click("单选框_牛腿式单深");  // the corbel styles wait for corbel racking
  for (const auto& [set, radios] : sets) {
    SCOPED_TRACE(set);
    for (QRadioButton* r : radios) {
      r->click();
      for (QRadioButton* other : radios) EXPECT_EQ(other->isChecked(), other == r) << other->text().toStdString();
    }
  }
}

TEST_F(AsrsPageBuild, TheGridsStandInTheirShapesWithTheirTitles) {
  const Grid& tiers = grid(kAsrsTierGridName)->grid;
  EXPECT_EQ(Grid_Text(tiers, 0, 0), "立库分层");
  EXPECT_EQ(Grid_Text(tiers, 0, 21), "立柱节距");
  EXPECT_EQ(Grid_Text(tiers, 3, 0), "立库三层");
  const Grid& bracing = grid(kAsrsBracingGridName)->grid;
  EXPECT_EQ(Grid_Text(bracing, 0, 0), "层号");
  EXPECT_EQ(Grid_Column(bracing, 4)->cellType, GridCellType::CheckBox);
  const Grid& corbels = grid(kAsrsCorbelGridName)->grid;
  const char* headers[] = {"层号", "层高", "抓标高", "腿标高", "轨标高", "货物高", "抓上边"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Grid_Text(corbels, 0, c), headers[c]) << c;
  // The model's functions find every grid of the table through the panel's accessor.
  for (const AsrsPageControl& c : AsrsPage_Controls())
    if (c.kind == K::Grid) EXPECT_EQ(Doc_GridView(DocToolPanelWindow, c.name), Panel_GridView(c.name)) << c.name;
}

}  // namespace
