// The events of the page 立库设计 on the real tool panel: the choices, the boxes, the
// spins, the focus, the buttons and the arming of the three board tools, each reaching
// its handler of the design page and showing what it did.
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "page_fixture.h"

namespace {

using AsrsPageEvents = AsrsPageFixture;

TEST_F(AsrsPageEvents, TheRackTypesEnableTheCorbelStylesAndShowTheDepthGap) {
  // The four cases cover each pairing of the two flags, and the order switches both on and off
  // again, so a control that only ever turns on would be caught.
  const struct {
    const char* radio;
    bool corbel, doubleDeep;
  } cases[] = {{"单选框_牛腿式单深", true, false},
               {"单选框_横梁式双深", false, true},
               {"单选框_牛腿式双深", true, true},
               {"单选框_横梁式单深", false, false}};
  // The depth gap's box and caption are judged relative to this page, whichever tab is in front.
  QWidget* basic = designTabs()->widget(AsrsPageBasic);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    click(c.radio);
    EXPECT_EQ(find<QGroupBox>("分组框50")->isEnabled(), c.corbel);
    for (const char* style : {"单选框_抓腿轨", "单选框_一体抓轨", "单选框_仅轨"})
      EXPECT_EQ(find<QRadioButton>(style)->isEnabled(), c.corbel) << style;
    EXPECT_EQ(find<QLineEdit>("编辑框_深度间距")->isVisibleTo(basic), c.doubleDeep);
    EXPECT_EQ(find<QLabel>("标题_编辑框_深度间距")->isVisibleTo(basic), c.doubleDeep);
  }
}

// The tab is disabled, not removed, so the page indexes stay valid; the second click shows that
// the choice can be taken back.
TEST_F(AsrsPageEvents, NoReinforcingUprightsDisablesThePageOfTheSideRods) {
  click("单选框_无加强立柱");
  EXPECT_FALSE(designTabs()->isTabEnabled(AsrsPageSideRods));
  click("单选框_有加强立柱");
  EXPECT_TRUE(designTabs()->isTabEnabled(AsrsPageSideRods));
}

TEST_F(AsrsPageEvents, TypedBoxesFallBackAndTheScrewHeightMovesTheTop) {
  auto* units = find<QLineEdit>("编辑框_单元数量");
  // Clearing is itself a text change, so the fallback to 3 happens at once, without the box losing
  // focus.
  units->clear();
  EXPECT_EQ(text("编辑框_单元数量"), "3");  // an empty box is no positive number either
  units->selectAll();
  QTest::keyClicks(units, "0");
  EXPECT_EQ(text("编辑框_单元数量"), "3");
  auto* step = find<QLineEdit>("编辑框_层加");
  step->selectAll();
  QTest::keyClicks(step, "5");
  EXPECT_EQ(text("编辑框_层加"), "5");
  step->selectAll();
  // Typed key by key, the text would pass through "0" first and trigger the fallback before the 5
  // arrived.
  step->insert("0.5");  // pasted: one change
  EXPECT_EQ(text("编辑框_层加"), "1");
  setTier(1, {{3, "2000"}});
  setTier(2, {{3, "1800"}});
  auto* screw = find<QLineEdit>("编辑框_螺杆高度");
  screw->selectAll();
  // The top is the screw height plus the heights of the tiers in column 3: 150 + 2000 + 1800 =
  // 3950. Each key is a change of its own, so the sum is redone for 1, 15 and 150.
  QTest::keyClicks(screw, "150");
  EXPECT_EQ(text("编辑框_顶部标高"), "3950");
}

TEST_F(AsrsPageEvents, TheSpinsMoveTheirBoxesInHolePitches) {
  click(AsrsPage_SpinButtonName("编辑框_连接板距顶", +1).c_str());
  click(AsrsPage_SpinButtonName("编辑框_连接板距顶", +1).c_str());
  EXPECT_EQ(text("编辑框_连接板距顶"), "750");
  click(AsrsPage_SpinButtonName("编辑框_最大段距", -1).c_str());
  EXPECT_EQ(text("编辑框_最大段距"), "4925");
  // The pitch box is stepped last, because the other boxes move by the pitch and a changed pitch
  // would alter their results.
  click(AsrsPage_SpinButtonName("编辑框_立柱孔节距", -1).c_str());
  EXPECT_EQ(text("编辑框_立柱孔节距"), "50");
}

TEST_F(AsrsPageEvents, TheFocusOfABackTieBoxTurnsTheSketch) {
  auto* sketches = find<QTabWidget>("高级选择夹_立库");
  ASSERT_EQ(sketches->count(), 3);
  // Fails only when a page neither is a label nor contains one, so each of the three pages must
  // carry a sketch.
  for (int page = 0; page < 3; ++page) EXPECT_FALSE(sketches->widget(page)->findChild<QLabel*>() == nullptr &&
                                                    qobject_cast<QLabel*>(sketches->widget(page)) == nullptr);
  const struct {
    const char* box;
    int page;
  } cases[] = {{"编辑框_背拉并排", 1}, {"编辑框_背拉间隔", 2}, {"编辑框_背拉跨数", 0}};
  for (const auto& c : cases) {
    // The event is sent straight to the box, so the test does not depend on the window being
    // active. Each case expects another page than the case before it, so a sketch that stays put
    // is noticed.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(find<QLineEdit>(c.box), &in);
    EXPECT_EQ(sketches->currentIndex(), c.page) << c.box;
  }
}

TEST_F(AsrsPageEvents, TheThirdTierAfterTheFirstOnlyShowsItsMessage) {
  GridView* bracing = grid(kAsrsBracingGridName);
  Grid_SetText(bracing->grid, 0, 3, "一层");  // tier 1 loaded
  // A copy, not a reference: a reference would compare the grid with itself and could never show a
  // change.
  const Grid tiersBefore = grid(kAsrsTierGridName)->grid;
  answerOk();
  click("按钮_加入立库三层");
  expectMessages({kAsrsTier3FirstMessage});
  EXPECT_EQ(grid(kAsrsTierGridName)->grid, tiersBefore);
  EXPECT_EQ(Panel_ControlValue("单选框_立库货架三层"), 0);
}

// No rack type is clicked here, so the test relies on beam racking being the page's initial
// choice.
TEST_F(AsrsPageEvents, CalculateAllWithBeamRackingLeavesTheCorbelsAndListsTheEndFrames) {
  setTier(1, {{1, "2600"}, {2, "1000"}, {3, "6000"}, {5, "100"}, {11, "100"}});
  Panel_SetControlText("编辑框_顶部标高", "6200");
  const Grid corbelsBefore = grid(kAsrsCorbelGridName)->grid;
  scripted.ui.onUnexpected = [](const std::string&) {};  // the steps' notices, whatever they are
  click("按钮_全部计算");
  EXPECT_EQ(grid(kAsrsCorbelGridName)->grid, corbelsBefore);
  EXPECT_FALSE(Grid_Text(grid(kAsrsBayGridName)->grid, 1, 2).empty());
  auto* left = find<QListWidget>("选择列表框_左边");
  // Guards the access to item 0 below, which needs at least one end frame in the list.
  ASSERT_FALSE(AsrsEndBracingLeft.items.empty());
  EXPECT_EQ(left->count(), static_cast<int>(AsrsEndBracingLeft.items.size()));
  EXPECT_EQ(left->item(0)->text().toStdString(), AsrsEndBracingLeft.items[0]);
  // A press on the left list takes its ticks.
  AsrsEndBracingLeft.ticked.assign(AsrsEndBracingLeft.items.size(), true);
  // Ticks set in the shared list reach the widget only through this call, so it must come before
  // the check states are read.
  AsrsPage_ShowEndBracingLists();
  EXPECT_EQ(left->item(0)->checkState(), Qt::Checked);
  // The point (5, 5) lies in the first row of the list.
  QTest::mousePress(left->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(left->item(0)->checkState(), Qt::Unchecked);
  // An item of the right list selected takes the right list's ticks.
  auto* right = find<QListWidget>("选择列表框_右边");
  ASSERT_GT(right->count(), 0);
  AsrsEndBracingRight.ticked.assign(AsrsEndBracingRight.items.size(), true);
  AsrsPage_ShowEndBracingLists();
  // Here the selection changes without any mouse press, and the shared ticks must be cleared as
  // well as the ones on screen.
  right->setCurrentRow(0);
  EXPECT_EQ(right->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(AsrsEndBracingRight.ticked, std::vector<bool>(AsrsEndBracingRight.items.size(), false));
}

TEST_F(AsrsPageEvents, TheSideRodMovesShowAndHideTheWarning) {
  setTier(1, {{1, "2600"}, {2, "1000"}, {3, "6000"}, {5, "100"}, {11, "100"}});
  Panel_SetControlText("编辑框_顶部标高", "6100");
  click("按钮_边连杆计算");
  GridView* rods = grid(kAsrsSideRodGridName);
  ASSERT_GT(Grid_RowCount(rods->grid), 2);
  auto* warning = find<QLabel>(kAsrsSideRodWarningLabel);
  QWidget* page = designTabs()->widget(AsrsPageSideRods);
  EXPECT_TRUE(warning->isVisibleTo(page));  // shown when the page opens
  Grid_SetCurrentCell(rods->grid, 0, 1);
  // Row 0 is raised until its cell turns red, then lowered until the warning goes and raised until
  // it returns. Each loop stops after 40 presses, so a warning that never changes ends in a failed
  // check and not in an endless loop.
  for (int i = 0; i < 40 && Grid_CellStyle(rods->grid, 0, 2).backColor != kAsrsRed; ++i)
    click("超级按钮_边连杆上调");
  click("超级按钮_边连杆下调");
  for (int i = 0; i < 40 && warning->isVisibleTo(page); ++i) click("超级按钮_边连杆下调");
  EXPECT_FALSE(warning->isVisibleTo(page));
  click("超级按钮_边连杆上调");
  for (int i = 0; i < 40 && !warning->isVisibleTo(page); ++i) click("超级按钮_边连杆上调");
  EXPECT_TRUE(warning->isVisibleTo(page));
}

// ---- The three board tools ------------------------------------------------------------------------------
struct ArmingCase {
  int filled;          // the checks before this one pass
  const char* radio;   // chosen before the press
  const char* message;
};

TEST_F(AsrsPageEvents, EachRefusalOfTheGeneratorLeavesTheToolAsItWas) {
  // The order must match the order of the generator's checks: a case with n grids filled leaves
  // grid n as the first empty one, so its message is the one expected.
  const char* grids[] = {kAsrsTierGridName, kAsrsBayGridName, kAsrsBackTieGridName, kAsrsBracingGridName,
                         kAsrsSideRodGridName, kAsrsCorbelGridName};
  const ArmingCase cases[] = {
      {0, "单选框_横梁式单深", "没有货架三维文件数据，请先读入货架数据"},
      {1, "单选框_横梁式单深", "没有背拉横向布置数据，请执行：立库计算 → 背拉横向 → 计算."},
      {2, "单选框_横梁式单深", "没有背拉竖向布置数据，请执行：立库计算 → 背拉竖向 → 计算."},
      {3, "单选框_横梁式单深", "没有水平斜拉竖向布置数据，请执行：立库计算 → 背拉竖向 → 计算."},
      {4, "单选框_横梁式单深", "没有边连杆布置数据，请执行：立库计算 → 边连杆 → 计算."},
      {5, "单选框_牛腿式双深", "没有牛腿标高数据，请执行：立库设计 → 牛腿 → 生成标高."},
  };
  for (const ArmingCase& c : cases) {
    SCOPED_TRACE(c.message);
    // Grids filled for earlier cases stay filled, and filling one again changes nothing.
    for (int g = 0; g < c.filled; ++g) fill(grids[g]);
    click(c.radio);
    // Messages pile up over the cases, so the old ones are dropped before the next press.
    scripted.ui.events.clear();
    answerOk();
    click("按钮_画立库");
    expectMessages({c.message});
    EXPECT_EQ(EditorCurrentTool, "选择");
    EXPECT_FALSE(PanelControls.window->isMinimized());
  }
  // The last case left corbel racking chosen and five grids filled. With the sixth filled too, the
  // same press arms the tool, sets the pencil cursor and minimizes the panel.
  fill(kAsrsCorbelGridName);
  scripted.ui.events.clear();
  click("按钮_画立库");
  expectMessages({});
  EXPECT_EQ(EditorCurrentTool, "画立库");
  EXPECT_EQ(EditorBoardCursor, CursorDrawPencil);
  EXPECT_TRUE(PanelControls.window->windowState() & Qt::WindowMinimized);
}

// No grid is filled here, a state in which the generator's button refuses. The second press also
// shows that one armed tool directly replaces another.
TEST_F(AsrsPageEvents, TheTierToolsArmWithoutChecks) {
  click("按钮_画立库主架");
  EXPECT_EQ(EditorCurrentTool, "画立库主架");
  EXPECT_EQ(EditorBoardCursor, CursorDrawPencil);
  click("按钮_画立库副架");
  EXPECT_EQ(EditorCurrentTool, "画立库副架");
  expectMessages({});
}

}  // namespace
