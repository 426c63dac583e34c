// The direct edits of the property page, started as a user starts them: a double
// click on a caption, a spin button, the colour picker.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "document/object_table.h"
#include "document/selection.h"
#include "panel_fixture.h"

namespace {

struct PropertyEdits : PropertyPanelFixture {
  // Ids in the order of adding. The first row supplies the preset of the boxes, and the expected
  // vectors below follow this order.
  std::vector<std::int64_t> rows;
  // Three selected rows at different places, the panel loaded on them.
  void selectThree() {
    // The places and angles differ from row to row, so a test can tell a value written to all rows
    // (1000, 1000, 1000) from a step added to each (-90, -600, -92.5).
    rows = {add("墙体", {{"选中", true}, {"物体坐标X", 10.0}, {"Z角度", 350.0}, {"线宽", 2.f}}),
            add("柱子", {{"选中", true}, {"物体坐标X", -500.0}, {"Z角度", 10.0}, {"线宽", 2.f}}),
            add("墙体", {{"选中", true}, {"物体坐标X", 7.5}, {"Z角度", 0.0}, {"线宽", 2.f}})};
    ASSERT_TRUE(ObjectTable_Update());
    Selection_Rebuild();
    Panel_Load();
  }
  // Needs a loaded panel, since the window is used without a check. A missing control fails the
  // test but is still returned as null.
  QWidget* control(const char* name) {
    QWidget* w = PanelControls.window->findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // A control that is missing or is no button gives a null cast, and then nothing is clicked; only
  // the missing one is reported by the lookup.
  void click(const char* name) {
    if (auto* button = qobject_cast<QAbstractButton*>(control(name))) button->click();
  }
  // Unloads the panel and deletes the three rows, for the next case of a table.
  void dropThree() {
    Panel_Unload();
    for (std::int64_t id : rows)
      if (ObjectTable_FindId(id)) ObjectTable_Delete();
  }
  // A deleted row gives -99999 instead of being skipped, so the vector keeps one value per row and
  // the comparison shows which row is gone.
  std::vector<double> column(const char* name) {
    std::vector<double> values;
    for (std::int64_t id : rows) values.push_back(ObjectTable_FindId(id) ? ObjectTable_GetDouble(name) : -99999);
    return values;
  }
};

// The typed value is a place and not an offset: rows at 10, -500 and 7.5 all end at 1000. The
// preset "10" is the X of the first row.
TEST_F(PropertyEdits, TypedXMovesEverySelectedRowThere) {
  selectThree();
  scripted.ui.answerInput("1000");
  doubleClickCaption("X坐标");
  EXPECT_EQ(scripted.ui.events.back().text, "请输入物体的新X坐标！");
  EXPECT_EQ(scripted.ui.events.back().preset, "10");
  EXPECT_EQ(column("物体坐标X"), (std::vector<double>{1000, 1000, 1000}));
  EXPECT_EQ(Panel_ControlText("编辑框_坐标X"), "1000");
}

// The Z-angle box: what each answer leaves in the three rows.
TEST_F(PropertyEdits, TheAngleBoxSetsEveryRow) {
  struct Case {
    const char* typed;
    bool confirmed;
    std::vector<double> angles;
    bool refused;
  };
  const Case cases[] = {
      {"", false, {0, 0, 0}, false},                                  // cancelled: 0, as the prompt says
      {"33.3", true, {33.29999923706055, 33.29999923706055, 33.29999923706055}, false},  // single precision
      {"abc", true, {350, 10, 0}, true},                              // no number: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    selectThree();
    scripted.ui.answerInput(c.typed, c.confirmed);
    // An answer to a message is queued only for the case that brings one up.
    if (c.refused) scripted.ui.answerMessage(UiAnswer::Ok);
    doubleClickCaption("Z角度");
    EXPECT_EQ(column("Z角度"), c.angles);
    // The messages are not cleared between the cases, so the refused case has to stay last: a case
    // after it would still find its message at the back.
    EXPECT_EQ(!scripted.ui.messages().empty() && scripted.ui.messages().back() == "请输入一个有效的数字！", c.refused);
    Panel_Unload();
    for (std::int64_t id : rows)
      if (ObjectTable_FindId(id)) ObjectTable_Delete();
  }
}

TEST_F(PropertyEdits, SpinButtonsStepAnglesAndPlaces) {
  selectThree();
  // One click adds 15 degrees to each row's own angle, so three clicks turn 350, 10 and 0 into
  // 395, 55 and 45. The first passes 360 and is kept as it is.
  for (int i = 0; i < 3; ++i) click("编辑框_z角度_上");
  EXPECT_EQ(column("Z角度"), (std::vector<double>{395, 55, 45})) << "no wrap";
  EXPECT_EQ(Panel_ControlText("编辑框_z角度"), "45") << "the last row's angle";
  // One click down takes 100 from each row's own X: 10 becomes -90, -500 becomes -600 and 7.5
  // becomes -92.5.
  click("编辑框_坐标X_下");
  EXPECT_EQ(column("物体坐标X"), (std::vector<double>{-90, -600, -92.5}));
}

// The panel is loaded once and the cases build on each other: 0 and -1 have to leave the 2 of the
// start before 0.5 replaces it. The middle row is read, so a write that reached just the first row
// would fail.
TEST_F(PropertyEdits, OnlyAPositiveLineWidthIsWritten) {
  const std::pair<const char*, float> cases[] = {{"0", 2.f}, {"-1", 2.f}, {"0.5", 0.5f}};
  selectThree();
  for (const auto& [typed, width] : cases) {
    scripted.ui.answerInput(typed);
    doubleClickCaption("线宽");
    ASSERT_TRUE(ObjectTable_FindId(rows[1]));
    EXPECT_EQ(ObjectTable_GetFloat("线宽"), width) << typed;
  }
}

TEST_F(PropertyEdits, TheLineTypeOfTheComboIsWrittenOnYes) {
  selectThree();
  ASSERT_TRUE(ObjectTable_FindId(rows[0]));
  const std::int64_t before = ObjectTable_GetInt("线型");
  // Choosing the item in the combo writes nothing by itself; the rows change when the question
  // after the double click is answered with yes. Item 2 is stored as -3697.
  Panel_SetControlValue("组合框_线型", 2);
  scripted.ui.answerMessage(UiAnswer::No);
  doubleClickCaption("线型");
  ASSERT_TRUE(ObjectTable_FindId(rows[0]));
  EXPECT_EQ(ObjectTable_GetInt("线型"), before) << "否 writes nothing";
  // The combo still holds item 2 after the first answer, so the second double click offers the
  // same line type again.
  scripted.ui.answerMessage(UiAnswer::Yes);
  doubleClickCaption("线型");
  for (std::int64_t id : rows) {
    ASSERT_TRUE(ObjectTable_FindId(id));
    EXPECT_EQ(ObjectTable_GetInt("线型"), -3697);
  }
}

TEST_F(PropertyEdits, ThePickedColourGoesIntoEverySelectedRow) {
  selectThree();
  // The lowest byte is red: 0xFF gives R 1, 0x80 gives G 128/255, and the empty high byte gives B
  // 0. With the bytes read the other way round, R and B would change places.
  scripted.ui.answerColor(0x0080FF);
  click("颜色选择器1");
  EXPECT_EQ(Panel_ControlText("标签_颜色"), std::to_string(0x0080FF));
  EXPECT_EQ(column("物体颜色R"), (std::vector<double>{1, 1, 1}));
  // This is 128/255 rounded to single precision and then widened to double, so the comparison can
  // be exact.
  EXPECT_EQ(column("物体颜色G"), (std::vector<double>(3, 0.501960813999176)));
  EXPECT_EQ(column("物体颜色B"), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(column("物体颜色"), (std::vector<double>(3, 0x0080FF)));
}

TEST_F(PropertyEdits, TheNameNeverChangesAndTheOwnNameDoes) {
  selectThree();
  // The caption of the name brings up a note instead of an input box, so a message answer is
  // queued and no input.
  scripted.ui.answerMessage(UiAnswer::Ok);
  doubleClickCaption("名称");
  EXPECT_EQ(scripted.ui.messages().back(), kPanelNameNote);
  ASSERT_TRUE(ObjectTable_FindId(rows[1]));
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "柱子");
  scripted.ui.answerInput("", true);
  doubleClickCaption("自名");
  scripted.ui.answerInput("北门");
  doubleClickCaption("自名");
  // The own name is stored in the column 组编号, and the one typed name goes into all three rows, the
  // column included that started out empty.
  for (std::int64_t id : rows) {
    ASSERT_TRUE(ObjectTable_FindId(id));
    EXPECT_EQ(ObjectTable_GetText("组编号"), "北门");
  }
  EXPECT_EQ(Panel_ControlText("编辑框_自名"), "北门");
}

// The only row is not 选中. Each caption then answers with its own message in place of an input box,
// which is why no input is queued.
TEST_F(PropertyEdits, EditsWithoutASelectionOnlySayWhatIsMissing) {
  add("墙体");
  ASSERT_TRUE(ObjectTable_Update());
  Panel_Load();
  const std::pair<const char*, const char*> cases[] = {{"X坐标", "请先选择需要改变X坐标的物体！"},
                                                       {"Z角度", "请先选择需要改变角度的物体！"},
                                                       {"线宽", "请先选择需要改变线宽的物体！"},
                                                       {"自名", "请先选择需要更改自定名称的物体！"}};
  for (const auto& [caption, message] : cases) {
    scripted.ui.answerMessage(UiAnswer::Ok);
    doubleClickCaption(caption);
    EXPECT_EQ(scripted.ui.messages().back(), message);
  }
}

}  // namespace

namespace {

// The rack page's file box, as the rack layout builds it.
void buildRackFileBox(QWidget* page) {
  (new QLineEdit(page))->setObjectName(QString::fromUtf8("编辑框_三维文件"));
}

TEST_F(PropertyEdits, ANewRackFileGoesIntoEveryFrameOfTheShownModel) {
  // Set before the panel is loaded, so that the file box exists when the cases write into it.
  PanelHooks.buildPage[PanelPageRacks] = buildRackFileBox;
  // Row a is 选中, but the selection arrays are not rebuilt here; the click finds its frame through
  // the row shown in the page. Row b isn't selected and is reached through the file it shares with
  // a.
  const std::int64_t a = add("主架", {{"选中", true}, {"三维文件名", "/racks/old.hjf"}});
  const std::int64_t b = add("副架", {{"三维文件名", "/racks/old.hjf"}});
  const std::int64_t other = add("主架", {{"三维文件名", "/racks/other.hjf"}});
  ASSERT_TRUE(ObjectTable_Update());
  Panel_Load();
  struct Case {
    bool showFrame;
    const char* picked;
    const char* message;
    const char* file;  // of rows a and b after the click
  };
  // The order matters. The first case runs before any frame has been shown, and the case that
  // writes comes last because it changes the file the others expect. The text 三维文件名 in the box
  // counts as no file, just like an empty box.
  const Case cases[] = {
      {false, "/racks/new.hjf", "请先在Vorlan中选择欲被替换的货架", "/racks/old.hjf"},
      {true, "三维文件名", "请先选择新的货架模型三维文件", "/racks/old.hjf"},
      {true, "", "请先选择新的货架模型三维文件", "/racks/old.hjf"},
      {true, "/racks/new.hjf", "写入成功", "/racks/new.hjf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    if (c.showFrame) Panel_ShowObjectProperties(a);
    Panel_SetControlText("编辑框_三维文件", c.picked);
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_重新写入");
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    for (std::int64_t id : {a, b}) {
      ASSERT_TRUE(ObjectTable_FindId(id));
      EXPECT_EQ(ObjectTable_GetText("三维文件名"), c.file);
    }
    // Its file differs from that of the shown frame, so it has to keep it in the writing case as
    // well.
    ASSERT_TRUE(ObjectTable_FindId(other));
    EXPECT_EQ(ObjectTable_GetText("三维文件名"), "/racks/other.hjf");
  }
}

TEST_F(PropertyEdits, DeleteRemovesTheSelectedRows) {
  selectThree();
  // Added after the selection was built and without 选中, so it shows that the button deletes the
  // selected rows and not the whole table.
  const std::int64_t kept = add("墙体");
  ASSERT_TRUE(ObjectTable_Update());
  click("按钮_删除");
  for (std::int64_t id : rows) EXPECT_FALSE(ObjectTable_FindId(id)) << id;
  EXPECT_TRUE(ObjectTable_FindId(kept));
}

}  // namespace

namespace {

TEST_F(PropertyEdits, TheDrawingNumberBoxOffersItsTextToCopy) {
  const std::int64_t id = add("墙体", {{"图号", "VL-2027-01"}});
  ASSERT_TRUE(ObjectTable_Update());
  Panel_Load();
  Panel_ShowObjectProperties(id);
  // The box gets a changed text and is confirmed, so the unchanged 图号 at the end shows that the
  // answer isn't written back.
  scripted.ui.answerInput("changed");
  QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The double click goes to the box itself and not to a caption. sendEvent delivers it before it
  // returns and doesn't take ownership, so the event can live on the stack and the result can be
  // read on the next line.
  QApplication::sendEvent(control("编辑框_图纸"), &event);
  ASSERT_FALSE(scripted.ui.events.empty());
  EXPECT_EQ(scripted.ui.events.back().title, "显示图纸名称");
  EXPECT_EQ(scripted.ui.events.back().text, "以下是图纸名称，您可以复制它。");
  EXPECT_EQ(scripted.ui.events.back().preset, "VL-2027-01");
  ASSERT_TRUE(ObjectTable_FindId(id));
  EXPECT_EQ(ObjectTable_GetText("图号"), "VL-2027-01") << "the answer is discarded";
}

}  // namespace

namespace {

TEST_F(PropertyEdits, AConfirmedBoxThatIsNoNumberChangesNothing) {
  selectThree();
  const char* captions[] = {"X坐标", "线宽"};
  for (const char* caption : captions) {
    // The leading 12 must not be taken as the number: the whole text is refused. The input box
    // comes first and the message after it, so both answers are queued.
    scripted.ui.answerInput("12a");
    scripted.ui.answerMessage(UiAnswer::Ok);
    doubleClickCaption(caption);
    EXPECT_EQ(scripted.ui.messages().back(), "请输入一个有效的数字！") << caption;
  }
  EXPECT_EQ(column("物体坐标X"), (std::vector<double>{10, -500, 7.5}));
  EXPECT_EQ(column("线宽"), (std::vector<double>{2, 2, 2}));
}

// 求单个: the basic fields of the first selected row; the angle and own-name boxes stay.
TEST_F(PropertyEdits, SingleSumShowsTheBasicFieldsOfTheFirstRow) {
  selectThree();
  // The two boxes get opposite marks: the angle box a text that has to survive, the name box an
  // empty one that has to be filled again.
  Panel_SetControlText("编辑框_z角度", "kept");
  Panel_SetControlText("编辑框_名称", "");
  click("按钮1");
  EXPECT_EQ(Panel_ControlText("编辑框_名称"), "墙体");
  EXPECT_EQ(Panel_ControlText("编辑框_坐标X"), "10");
  EXPECT_EQ(Panel_ControlText("编辑框_z角度"), "kept");
}

}  // namespace

namespace {

TEST_F(PropertyEdits, ADoubleClickOnTheTabsShowsALockedRowWhenNoOtherIsSelected) {
  add("墙体");
  // A selected row that is locked goes into a list of its own when the selection is rebuilt, so
  // the ordinary selection is empty here and the double click has to fall back on the locked row.
  add("柱子", {{"选中", true}, {"锁定", true}});
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  Panel_Load();
  // The event is sent to the tab bar, the child widget that gets the mouse events on the tabs, and
  // not to the tab widget around it.
  QTabBar* bar = PanelControls.高级选择夹1->tabBar();
  QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(bar, &event);
  EXPECT_EQ(Panel_ControlText("编辑框_名称"), "柱子");
}

}  // namespace

namespace {

// What each answer of a box leaves in the three rows and in the box: a cancelled
// place or own-name box changes nothing, a cancelled angle box gives 0, a typed
// angle goes through single precision; Y moves like X.
TEST_F(PropertyEdits, EachBoxAnswerLeavesItsRows) {
  struct Case {
    const char* caption;
    const char* column;
    const char* box;
    const char* typed;
    bool confirmed;
    const char* preset;
    std::vector<std::string> after;
    // "shown" is the text put into the box before the click, so this value means that the edit
    // left the box alone.
    const char* boxAfter;
  };
  const std::vector<std::string> angle(3, "33.29999923706055"), zero(3, "0");
  // The first case types 1000 and cancels, so the typed text must be ignored. A cancelled angle is
  // different: it writes 0 to the rows and to the box, although nothing was typed.
  const Case cases[] = {
      {"X坐标", "物体坐标X", "编辑框_坐标X", "1000", false, "10", {"10", "-500", "7.5"}, "shown"},
      {"Y坐标", "物体坐标Y", "编辑框_坐标Y", "1000", false, "0", zero, "shown"},
      {"Y坐标", "物体坐标Y", "编辑框_坐标Y", "-250.5", true, "0", {"-250.5", "-250.5", "-250.5"}, "-250.5"},
      {"自名", "组编号", "编辑框_自名", "北门", false, "新自定名称", {"", "", ""}, "shown"},
      {"X角度", "X角度", "编辑框_x角度", "33.3", true, "12.5", angle, "33.29999923706055"},
      {"X角度", "X角度", "编辑框_x角度", "", false, "12.5", zero, "0"},
      {"Y角度", "Y角度", "编辑框_y角度", "-90", true, "12.5", {"-90", "-90", "-90"}, "-90"},
      {"Y角度", "Y角度", "编辑框_y角度", "", false, "12.5", zero, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.typed);
    selectThree();
    // The angles are set after the panel was loaded, so the preset 12.5 shows that the box takes
    // the row's value at the time of the click. X and Y start alike in all rows, while Z keeps its
    // three values as a check on the wrong axis.
    for (std::int64_t id : rows) {
      ASSERT_TRUE(ObjectTable_FindId(id));
      ObjectTable_SetField("X角度", 12.5);
      ObjectTable_SetField("Y角度", 12.5);
    }
    ASSERT_TRUE(ObjectTable_Update());
    Panel_SetControlText(c.box, "shown");
    scripted.ui.answerInput(c.typed, c.confirmed);
    doubleClickCaption(c.caption);
    EXPECT_EQ(scripted.ui.events.back().preset, c.preset);
    std::vector<std::string> values;
    // The columns are read as text, so places, angles and own names fit the same expected vector;
    // an empty own name is an empty string.
    for (std::int64_t id : rows) values.push_back(ObjectTable_FindId(id) ? ObjectTable_TestColumnText(c.column) : "gone");
    EXPECT_EQ(values, c.after);
    EXPECT_EQ(column("Z角度"), (std::vector<double>{350, 10, 0})) << "the Z angles stay";
    EXPECT_EQ(Panel_ControlText(c.box), c.boxAfter);
    dropThree();
  }
}

TEST_F(PropertyEdits, TheAngleBoxesNameTheirAngle) {
  selectThree();
  // The three prompts differ in the letter of the axis alone. Each pass edits the same rows again,
  // since only the prompt is compared.
  for (const char* axis : {"X", "Y", "Z"}) {
    scripted.ui.answerInput("1");
    doubleClickCaption((std::string(axis) + "角度").c_str());
    EXPECT_EQ(scripted.ui.events.back().text, std::string("请输入物体的新") + axis +
                                                  "角度！请注意，如点取消，角度将会置0.\r\n\r\n如果您想保持不变，请点击确认,会输入原值.");
  }
}

// Without a selection the angle spin buttons and 显示货物 do nothing, silently.
TEST_F(PropertyEdits, AngleSpinsWithoutASelectionDoNothing) {
  // The row holds an angle and a goods flag that a click would change if it reached unselected
  // rows.
  const std::int64_t id = add("墙体", {{"Z角度", 30.0}, {"货物", "是"}});
  ASSERT_TRUE(ObjectTable_Update());
  Panel_Load();
  click("编辑框_z角度_上");
  Panel_ShowGoods();
  EXPECT_TRUE(scripted.ui.events.empty());
  ASSERT_TRUE(ObjectTable_FindId(id));
  EXPECT_EQ(ObjectTable_GetDouble("Z角度"), 30);
  EXPECT_EQ(ObjectTable_GetText("货物"), "是");
}

TEST_F(PropertyEdits, ShowGoodsMarksTheSelectedRowsOnly) {
  selectThree();
  const std::int64_t other = add("主架", {{"货物", "是"}});
  // All rows start at 是, so a 否 afterwards can come from the call alone, and the unselected frame
  // shows that the call stops at the selection.
  for (std::int64_t id : rows) {
    ASSERT_TRUE(ObjectTable_FindId(id));
    ObjectTable_SetField("货物", "是");
  }
  ASSERT_TRUE(ObjectTable_Update());
  Panel_ShowGoods();
  for (std::int64_t id : rows) {
    ASSERT_TRUE(ObjectTable_FindId(id));
    EXPECT_EQ(ObjectTable_GetText("货物"), "否");
  }
  ASSERT_TRUE(ObjectTable_FindId(other));
  EXPECT_EQ(ObjectTable_GetText("货物"), "是");
  EXPECT_TRUE(scripted.ui.events.empty()) << "no message";
}

// 按钮2 says whether the first row's 货物 could be read, and changes nothing.
TEST_F(PropertyEdits, TheDiagnosticButtonSaysWhetherTheGoodsFlagReads) {
  // The panel is loaded on an empty table, where there is no first row to read and the failure
  // message is expected.
  Panel_Load();
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮2");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kPanelGoodsReadFailedMessage}) << "an empty table";
  // The row is added with the panel already loaded, so the button reads the table at each click.
  const std::int64_t id = add("主架", {{"货物", "是"}});
  ASSERT_TRUE(ObjectTable_Update());
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮2");
  EXPECT_EQ(scripted.ui.messages().back(), kPanelGoodsReadMessage);
  ASSERT_TRUE(ObjectTable_FindId(id));
  EXPECT_EQ(ObjectTable_GetText("货物"), "是");
}

// Frames of two racks that share one model file take the new file together.
TEST_F(PropertyEdits, TwoRacksSharingAFileBothTakeTheNewOne) {
  PanelHooks.buildPage[PanelPageRacks] = buildRackFileBox;
  // Only the first frame is selected and shown. The rack name doesn't limit the write: rack B
  // changes with rack A because the stored file is the same.
  const std::int64_t frames[] = {add("主架", {{"选中", true}, {"货架名称", "A"}, {"三维文件名", "\\racks\\old.hjf"}}),
                                 add("副架", {{"货架名称", "A"}, {"三维文件名", "\\racks\\old.hjf"}}),
                                 add("主架", {{"货架名称", "B"}, {"三维文件名", "\\racks\\old.hjf"}})};
  ASSERT_TRUE(ObjectTable_Update());
  Panel_Load();
  Panel_ShowObjectProperties(frames[0]);
  Panel_SetControlText("编辑框_三维文件", "\\racks\\new.hjf");
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮_重新写入");
  EXPECT_EQ(scripted.ui.messages().back(), "写入成功");
  for (std::int64_t id : frames) {
    ASSERT_TRUE(ObjectTable_FindId(id));
    EXPECT_EQ(ObjectTable_GetText("三维文件名"), "\\racks\\new.hjf") << id;
  }
}

}  // namespace
