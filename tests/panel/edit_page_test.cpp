// The page 编辑 under offscreen Qt on a real object database, driven by objectName:
// the six move buttons, the copy modes, the angle and the checks of the boxes.
#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "panel_fixture.h"

namespace {

using Position = std::tuple<double, double, double>;

// Clicks the move buttons and compares positions, row count and number of refreshes afterwards.
// selectTwo adds three rows, marks two as selected, rebuilds the selection from the table and then
// loads the panel; many expected coordinates start from these rows. The refresh hooks are replaced
// by counting lambdas, which capture nothing and reach the running fixture through the static
// pointer current. TearDown puts the saved editor hooks back.
struct EditPage : PanelFixture {
  // Copied when the fixture is constructed, before SetUp changes the table, so TearDown has the
  // original entries.
  EditorHookTable savedHooks = EditorHooks;
  std::vector<std::int64_t> rows;
  int refreshes = 0, sceneRefreshes = 0;
  static inline EditPage* current = nullptr;

  void SetUp() override {
    PanelFixture::SetUp();
    scripted.ui.onUnexpected = [](const std::string&) {};  // every message is checked by its text
    current = this;
    EditorHooks.refresh = [] { ++current->refreshes; };
    DocHooks.refreshScene = [] { ++current->sceneRefreshes; };
    PanelHooks.buildPage[PanelPageEdit] = Edit_BuildPage;
  }
  void TearDown() override {
    EditorHooks = savedHooks;
    PanelFixture::TearDown();
  }
  // Two selected rows and one that is not selected.
  void selectTwo() {
    // Coordinates that are not given read as 0, so the second row stands at (-50, 0, 0) and the
    // third at (7, 0, 0).
    rows = {add("墙体", {{"选中", true}, {"物体坐标X", 100.0}, {"物体坐标Y", 200.0}, {"物体坐标Z", 300.0}}),
            add("柱子", {{"选中", true}, {"物体坐标X", -50.0}}), add("柱子", {{"物体坐标X", 7.0}})};
    ASSERT_TRUE(ObjectTable_Update());
    Selection_Rebuild();
    Panel_Load();
  }
  void type(const char* name, const char* text) { Panel_SetControlText(name, text); }
  Position at(std::int64_t id) {
    // No test expects this position, so a missing row shows as a failed comparison. A successful
    // find also makes the row the current one, and the reads below depend on that.
    if (!ObjectTable_FindId(id)) return {-1e9, -1e9, -1e9};
    return {ObjectTable_GetDouble("物体坐标X"), ObjectTable_GetDouble("物体坐标Y"), ObjectTable_GetDouble("物体坐标Z")};
  }
  // Every row's position in table order.
  std::vector<Position> all() {
    std::vector<Position> out;
    for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next())
      out.emplace_back(ObjectTable_GetDouble("物体坐标X"), ObjectTable_GetDouble("物体坐标Y"),
                       ObjectTable_GetDouble("物体坐标Z"));
    return out;
  }
  std::size_t rowCount() {
    ObjectTable_Open();
    return ObjectTable_RowCount();
  }
  // Copying is one tick; the radio button decides whether the number of steps is typed or follows
  // from a total length.
  void copyMode(bool byCount) {
    Panel_SetControlValue("选择框_复制", 1);
    Panel_SetControlValue(byCount ? "单选框_由总数控制" : "单选框_由总长控制", 1);
  }
  void angle(const char* degrees) {
    // The click toggles the tick, so this helper is meant for one call per test: a second one
    // would hide the box again.
    click("选择框_角度");
    type("编辑框_移动角度", degrees);
  }
};

TEST_F(EditPage, TheFormDefaults) {
  selectTwo();
  // Other tests rely on these values without typing them: a step of 5000, one copy, a total length
  // of 15000.
  const std::pair<const char*, const char*> texts[] = {
      {"编辑框_移动距离", "5000"}, {"编辑框_上移距离", "5000"}, {"编辑框_移动角度", "0"},
      {"编辑框_复制数量", "1"},    {"编辑框_复制总长", "15000"}};
  for (auto [name, text] : texts) EXPECT_EQ(Panel_ControlText(name), text) << name;
  const std::pair<const char*, const char*> buttons[] = {
      {"超级按钮_右移", "右  移"}, {"超级按钮_下移", "下  移"}, {"超级按钮_数量复制", "复  制"}};
  for (auto [name, text] : buttons)
    EXPECT_EQ(PanelControls.window->findChild<QAbstractButton*>(name)->text().toStdString(), text) << name;
  EXPECT_EQ(Panel_ControlValue("单选框_X方向"), 1);
  EXPECT_EQ(Panel_ControlValue("单选框_由总数控制"), 1);
  EXPECT_EQ(Panel_ControlValue("选择框_复制"), 0);
  EXPECT_TRUE(PanelControls.window->findChild<QWidget*>("编辑框_移动角度")->isHidden());
}

// Distance 5000, no angle: each button's step on the two selected rows; the third
// row is not selected and stays.
TEST_F(EditPage, EachButtonMovesTheSelectionByItsStep) {
  struct Case {
    const char* button;
    Position first;
  };
  const Case cases[] = {
      {"超级按钮_右移", {5100, 200, 300}}, {"超级按钮_前移", {100, 5200, 300}},
      {"超级按钮_左移", {-4900, 200, 300}}, {"超级按钮_后移", {100, -4800, 300}},
      {"超级按钮_上移", {100, 200, 5300}}, {"超级按钮_下移", {100, 200, -4700}},
  };
  selectTwo();
  for (const Case& c : cases) {
    ASSERT_TRUE(ObjectTable_FindId(rows[0]));
    // Puts the first row back before each click, so every case starts from the same place instead
    // of adding to the step before.
    ObjectTable_TestSetFields({{"物体坐标X", 100.0}, {"物体坐标Y", 200.0}, {"物体坐标Z", 300.0}});
    ObjectTable_Update();
    click(c.button);
    EXPECT_EQ(at(rows[0]), c.first) << c.button;
  }
  EXPECT_EQ(at(rows[2]), Position(7, 0, 0));
  // One refresh for each of the six clicks, however many rows it moved.
  EXPECT_EQ(refreshes, 6);
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(rowCount(), 3u);
}

TEST_F(EditPage, FortyFiveDegreesMoveByTheSingleStepAndCopyByWholeMillimetres) {
  selectTwo();
  angle("45");
  click("超级按钮_右移");
  // 5000 × cos 45° as a float, widened to double, which explains the long fraction in an exact
  // comparison.
  EXPECT_EQ(at(rows[1]), Position(-50 + 3535.533935546875, 3535.533935546875, 0));
  copyMode(true);
  type("编辑框_复制数量", "2");
  click("超级按钮_右移");
  // With copying on, each step loses its fraction: 3535.53 becomes 3535, where rounding would give
  // 3536. Two steps add 7070 on both axes.
  EXPECT_EQ(at(rows[1]), Position(-50 + 3535.533935546875 + 2 * 3535, 3535.533935546875 + 2 * 3535, 0));
  // Two copies of two rows on top of the three rows.
  EXPECT_EQ(rowCount(), 7u);
}

TEST_F(EditPage, ThirtyDegreesForwardCopiesTwice) {
  selectTwo();
  type("编辑框_移动距离", "1000");
  angle("30");
  copyMode(true);
  type("编辑框_复制数量", "2");
  click("超级按钮_前移");
  // Forward at 30 degrees goes by -500 along X and 866 along Y in whole millimetres; two steps
  // make -1000 and 1732.
  EXPECT_EQ(at(rows[0]), Position(100 - 1000, 200 + 1732, 300));
  // The copies stand where the row was before each step, in insertion order.
  const std::vector<Position> positions = all();
  ASSERT_EQ(positions.size(), 7u);
  // The first three entries are the original rows, already at their final places. The first step's
  // two copies follow, then those of the second step.
  EXPECT_EQ(positions[3], Position(100, 200, 300));
  EXPECT_EQ(positions[4], Position(-50, 0, 0));
  EXPECT_EQ(positions[5], Position(100 - 500, 200 + 866, 300));
  EXPECT_EQ(sceneRefreshes, 2) << "each plan copy step refreshes the scene";
}

TEST_F(EditPage, TotalLengthMakesAsManyStepsAsFit) {
  selectTwo();
  copyMode(false);
  click("超级按钮_右移");  // 15000 / 5000: three steps
  std::vector<double> xs;
  for (const Position& p : all())
    if (std::get<1>(p) == 200) xs.push_back(std::get<0>(p));
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{100, 5100, 10100, 15100}));
  EXPECT_EQ(at(rows[0]), Position(15100, 200, 300));
}

TEST_F(EditPage, DistanceZeroCopiesByCountOnlyAndRewritesInPlace) {
  selectTwo();
  type("编辑框_移动距离", "0");
  click("超级按钮_右移");
  EXPECT_EQ(at(rows[0]), Position(100, 200, 300));
  // With a step of 0 no number of steps fits a length, so this mode makes no copies. A count needs
  // no such division and still copies: 3 + 2 × 3 = 9.
  copyMode(false);
  click("超级按钮_右移");
  EXPECT_EQ(rowCount(), 3u) << "by total length: no copy";
  copyMode(true);
  type("编辑框_复制数量", "3");
  click("超级按钮_右移");
  EXPECT_EQ(rowCount(), 9u) << "by count: three copies stacked on each row";
  EXPECT_EQ(at(rows[0]), Position(100, 200, 300));
}

TEST_F(EditPage, VerticalButtonsUseTheMoveDistanceAndTheirAxis) {
  selectTwo();
  type("编辑框_上移距离", "1");
  click("超级按钮_上移");
  EXPECT_EQ(at(rows[0]), Position(100, 200, 5300)) << "编辑框_上移距离 is read by nothing";
  // Typing the move distance also overwrites the box beside it, replacing the 1 from above.
  type("编辑框_移动距离", "700");
  EXPECT_EQ(Panel_ControlText("编辑框_上移距离"), "700");
  // Turned by 90 degrees towards Y: the whole step goes along -Y for 上移.
  angle("90");
  Panel_SetControlValue("单选框_Y方向", 1);
  click("超级按钮_上移");
  auto [x, y, z] = at(rows[0]);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200 - 700);
  // Height gets a tolerance because the cosine of 90 degrees is not exactly 0 in floating point.
  EXPECT_NEAR(z, 5300, 1e-3);
  // Copies by count leave one copy per step and move by the step unrounded.
  type("编辑框_移动角度", "0");
  copyMode(true);
  type("编辑框_复制数量", "2");
  // Taken just before the click, so that refreshes counted earlier do not matter.
  const int scenes = sceneRefreshes;
  click("超级按钮_下移");
  EXPECT_EQ(rowCount(), 7u);
  std::tie(x, y, z) = at(rows[0]);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, -500);
  // Two steps down of 700 each: 5300 - 1400 = 3900.
  EXPECT_NEAR(z, 5300 - 1400, 1e-3);
  EXPECT_EQ(sceneRefreshes, scenes) << "the vertical family refreshes once at the end only";
}

TEST_F(EditPage, TheAngleBoxShowsOnlyWhileTicked) {
  selectTwo();
  auto* box = PanelControls.window->findChild<QLineEdit*>("编辑框_移动角度");
  click("选择框_角度");
  EXPECT_FALSE(box->isHidden());
  type("编辑框_移动角度", "30");
  click("选择框_角度");
  EXPECT_TRUE(box->isHidden());
  // Unticking also resets the value, so an angle that is no longer visible cannot turn the next
  // move.
  EXPECT_EQ(box->text().toStdString(), "0");
}

// Refused inputs: the message, and not a row written.
TEST_F(EditPage, RefusedInputsChangeNothing) {
  struct Case {
    const char* box;
    const char* text;
    bool copy;
    const char* message;
  };
  // Two copied rows need two new IDs per step. With IDs up to 3 in use, 499998 copies end at
  // 999999, and 499999 would end at 1000001.
  const Case cases[] = {
      {"编辑框_移动距离", "-1", false, "编辑框内容必须为数值,且不能小于0"},
      {"编辑框_移动距离", "12abc", false, "编辑框内容必须为数值,且不能小于0"},
      {"编辑框_移动角度", "abc", false, "请输入一个有效的数字！"},
      {"编辑框_复制数量", "2x", true, "请输入一个有效的数字！"},
      // One more copy of the two rows than the board can name.
      {"编辑框_复制数量", "499999", true, "复制数量太多，物体编号将超过999999，请减少复制数量！"},
  };
  selectTwo();
  for (const Case& c : cases) {
    scripted.ui.events.clear();
    // The count matters only while copying, so its cases need the tick.
    Panel_SetControlValue("选择框_复制", c.copy);
    type(c.box, c.text);
    click("超级按钮_右移");
    click("超级按钮_上移");
    EXPECT_EQ(scripted.ui.messages(), (std::vector<std::string>{c.message, c.message})) << c.text;
    EXPECT_EQ(at(rows[0]), Position(100, 200, 300)) << c.text;
    EXPECT_EQ(rowCount(), 3u) << c.text;
    // Puts the default back, so the next case has a single fault. Comparing with std::string
    // compares the characters, not the addresses of the two literals.
    type(c.box, c.box == std::string("编辑框_移动距离") ? "5000" : c.box == std::string("编辑框_复制数量") ? "1" : "0");
  }
  // The negative distance still refreshes the board.
  EXPECT_EQ(refreshes, 10);
}

TEST_F(EditPage, NothingSelectedIsRefusedWithoutARefresh) {
  Panel_Load();
  for (const EditMoveButton& b : kEditMoveButtons) click(b.control);
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>(6, "未选中物体"));
  EXPECT_EQ(refreshes, 0);
  // Called without a button, the move itself also reports the empty selection.
  Objects_OffsetSelected(1, 1);
  EXPECT_EQ(scripted.ui.messages().size(), 7u);
}

TEST_F(EditPage, ASelectedRowThatIsGoneIsSkipped) {
  selectTwo();
  // The absent ID stands first, so the move has to go on past it to reach the real rows.
  SelectionIds.insert(SelectionIds.begin(), 999);
  click("超级按钮_右移");
  EXPECT_EQ(at(rows[0]), Position(5100, 200, 300));
  EXPECT_TRUE(scripted.ui.messages().empty());
}

// Needs no fixture: the step is computed from the button's table entry, a distance and an angle.
// For the four plan buttons the pair is X and Y; for the two vertical ones the second number is
// the height.
TEST(EditStep, TheTableTurnsTheBaseDirections) {
  // With a = 0 the six buttons point along +X, +Y, -X, -Y, +Z, -Z.
  const EditStep expected[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 1}, {0, -1}};
  for (int i = 0; i < kEditMoveButtonCount; ++i) {
    const EditStep s = Edit_ComputeStep(kEditMoveButtons[i], 1, 0);
    EXPECT_EQ(s.first, expected[i].first) << i;
    // Exact comparison works at angle 0, and a negative zero still equals 0.
    EXPECT_EQ(s.second, expected[i].second) << i;
  }
}

}  // namespace

namespace {

// The copies' IDs stay names of rows on the board: up to 999999, and not one more.
TEST_F(EditPage, CopiesStopAtTheLargestRowName) {
  // Inserted by SQL in order to choose the ID. The table is then opened again and the selection
  // rebuilt, so that both know the new row.
  ASSERT_TRUE(ObjectTable_RunSql("insert into 物体库 (ID, 物体名称, 选中) values (999990, '墙体', 1)"));
  ObjectTable_Open();
  Selection_Rebuild();
  ASSERT_EQ(SelectionIds, std::vector<std::int64_t>{999990});
  Panel_Load();
  copyMode(true);
  type("编辑框_复制数量", "10");
  click("超级按钮_右移");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"复制数量太多，物体编号将超过999999，请减少复制数量！"});
  // The whole request is refused, not cut down to the nine copies that would fit.
  EXPECT_EQ(rowCount(), 1u);
  // Nine copies take the IDs 999991 to 999999, the last one allowed.
  type("编辑框_复制数量", "9");
  click("超级按钮_右移");
  EXPECT_EQ(rowCount(), 10u);
  EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

}  // namespace
