// The commands of the page 货架 on the tool panel (offscreen Qt) over a real keyed
// object database: the frame tools' checks, the frame product records, the list of
// placed racks, the rack number and weight boxes, hiding and showing goods, and the
// drive, folder and file lists that pick the sample documents of the run folder.
#include <QComboBox>
#include <QListWidget>

#include <string>
#include <vector>

#include "document/object_table.h"
#include "document/selection.h"
#include "racks_fixture.h"

namespace {

// Drives the rack page as a user would, typing into named boxes, clicking buttons and choosing
// list entries, then reads back the boxes, messages, object rows and globals. The commands take
// their inputs from the panel controls and leave results in globals such as EditorCurrentTool,
// RackTypeName and RackCadProducts, which outlive a test, so SetUp and TearDown reset them by
// hand. Answers have to be queued with expectMessages before the action that shows the messages.
// Tests that add rows call ObjectTable_Update before they run a command over them.
struct RackCommands : RacksFixture {
  void SetUp() override {
    RacksFixture::SetUp();
    Settings_Write(18, 211, "80/25/");  // 立柱连接板, which a heavy rack document needs
    RackTypeName.clear();
    EditorCurrentTool = "选择";
    // The frame tools refuse negative sizes, so -7 cannot come from an accepted input. A size
    // still at -7 after a click shows that the tool was not armed.
    EditorRackLength = EditorRackWidth = EditorUprightWidth = -7;
    RackCadProducts.clear();
  }
  void TearDown() override {
    RackPageHooks = {};
    RackTypeName.clear();
    RackMainFrame2dName.clear();
    RackSubFrame2dName.clear();
    RackCadProducts.clear();
    RacksFixture::TearDown();
  }
  // Queues an OK for each message the command is expected to show.
  void expectMessages(int n) {
    for (int i = 0; i < n; ++i) scripted.ui.answerMessage(UiAnswer::Ok);
  }
  std::vector<std::string> messages() const { return scripted.ui.messages(); }
  std::vector<std::string> comboItems(const char* name) const {
    std::vector<std::string> items;
    auto* box = control<QComboBox>(name);
    for (int i = 0; box && i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
  }
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
  // emitted by hand. This also works when the index is already current, as with entry 0 of a
  // freshly filled list. The ASSERT leaves only this helper, so the calling test goes on after a
  // missing box.
  void choose(const char* combo, int index) const {
    auto* box = control<QComboBox>(combo);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // The text typed into the rack number box taken as the user's choice (Enter).
  void chooseNumber(const char* number) const {
    type("组合框_货架编号", number);
    auto* box = control<QComboBox>("组合框_货架编号");
    ASSERT_NE(box, nullptr);
    emit box->activated(box->currentIndex());
  }
  // The rack inputs the frame tools check.
  void typeRack(const char* length, const char* depth, const char* upright, const char* name, const char* number) {
    type("编辑框_货架长度", length);
    type("编辑框_货架宽", depth);
    type("编辑框_立柱宽", upright);
    type("编辑框_货架名称", name);
    type("组合框_货架编号", number);
  }
  // The built samples picked through the page's folder and file lists.
  void pickSample(const char* name) {
    // The folder goes first because the file list shows the files of the folder in 目录框1; the name
    // is then picked from that list.
    type("目录框1", (Test_BuiltRunFolder() + "/货架数据").c_str());
    type("文件框1", name);
  }
};

// ---- The frame tools -------------------------------------------------------------------------

struct FrameCase {
  const char *length, *depth, *upright, *name, *number;
  const char* mainRefusal;  // "" arms 主架
  const char* subRefusal;   // "" arms 副架
};
// The two refusal columns differ where the tools differ. A size of 0 or an empty size box stops
// only 主架, while a negative size or the text abc stops both. An empty rack name also stops only
// 主架, and an empty number stops both.
const FrameCase kFrameCases[] = {
    {"2300", "1000", "80", "LX", "1", "", ""},
    {"0", "1000", "80", "LX", "1", "请输入货架长度！", ""},
    {"2300", "0", "80", "LX", "1", "请输入货架宽度！", ""},
    {"2300", "1000", "0", "LX", "1", "请输入立柱宽度！", ""},
    {"-1", "1000", "80", "LX", "1", "请输入货架长度！", "请输入货架长度！"},
    {"2300", "-0.5", "80", "LX", "1", "请输入货架宽度！", "请输入货架宽度！"},
    {"2300", "1000", "-80", "LX", "1", "请输入立柱宽度！", "请输入立柱宽度！"},
    {"2300", "1000", "80", "", "1", "请输入立柱宽度货架名称！", ""},
    {"2300", "1000", "80", "LX", "", "请输入货架编号！", "请输入货架编号！"},
    // The sizes are checked before the number: the sub frame passes them and then
    // stops at the number.
    {"0", "1000", "80", "", "", "请输入货架长度！", "请输入货架编号！"},
    {"", "", "", "LX", "1", "请输入货架长度！", ""},
    {"abc", "1000", "80", "LX", "1", "请输入货架长度！", "请输入货架长度！"},
};

// Runs each case once per tool and checks both outcomes completely: an armed tool sets the tool,
// the cursor, the three sizes and the rack list, while a refused one leaves the tool, sizes and
// list as they were.
TEST_F(RackCommands, TheFrameToolsCheckTheirTablesAndArmOnlyWhenAllPass) {
  ObjectTable_TestAddRow({{"物体名称", "主架"}, {"货架名称", "放置的"}});
  ASSERT_TRUE(ObjectTable_Update());
  for (const FrameCase& c : kFrameCases) {
    for (bool mainFrame : {true, false}) {
      SCOPED_TRACE(std::string(mainFrame ? "主架 " : "副架 ") + c.length + "|" + c.depth + "|" + c.upright + "|" +
                   c.name + "|" + c.number);
      const std::string refusal = mainFrame ? c.mainRefusal : c.subRefusal;
      EditorCurrentTool = "选择";
      // Set again for each run, because an earlier accepted case has already written real sizes
      // here.
      EditorRackLength = EditorRackWidth = EditorUprightWidth = -7;
      auto* racks = control<QComboBox>("组合框_所有货架");
      racks->clear();
      // The stale entry 旧 tells whether the list was refilled. Arming replaces it with 放置的 from
      // the table row above, and a refusal leaves it standing.
      racks->addItem("旧");
      typeRack(c.length, c.depth, c.upright, c.name, c.number);
      // Cleared after the typing, so that messages() below holds only what the click itself
      // showed.
      scripted.ui.events.clear();
      // No document is picked: the loading says so, and the checks follow anyway.
      expectMessages(refusal.empty() ? 1 : 2);
      click(mainFrame ? "按钮_插入主架" : "按钮_插入副架");
      // The order counts: the message about the missing document comes first, and the refusal of
      // the checks, if any, follows it.
      std::vector<std::string> expected = {kRackNoFileMessage};
      if (!refusal.empty()) expected.push_back(refusal);
      EXPECT_EQ(messages(), expected);
      if (refusal.empty()) {
        EXPECT_EQ(EditorCurrentTool, mainFrame ? "主架" : "副架");
        EXPECT_EQ(EditorBoardCursor, CursorDrawOrange);
        // The expected size goes through Text_ToFloat too, so that both sides round alike and an
        // empty box needs no special case.
        EXPECT_EQ(EditorRackLength, Text_ToFloat(c.length));
        EXPECT_EQ(EditorRackWidth, Text_ToFloat(c.depth));
        EXPECT_EQ(EditorUprightWidth, Text_ToFloat(c.upright));
        EXPECT_EQ(comboItems("组合框_所有货架"), std::vector<std::string>{"放置的"});
      } else {
        EXPECT_EQ(EditorCurrentTool, "选择");
        EXPECT_EQ(EditorRackLength, -7);
        EXPECT_EQ(EditorRackWidth, -7);
        EXPECT_EQ(EditorUprightWidth, -7);
        EXPECT_EQ(comboItems("组合框_所有货架"), std::vector<std::string>{"旧"});
      }
    }
  }
}

// Only 1 means the main frame. Any other flag tried here, 2 included, arms 副架, so the flag is not
// a plain true or false.
TEST_F(RackCommands, ArmingTakesTheToolByTheMainFlag) {
  for (int flag : {1, 0, 2}) {
    Rack_ArmFrameTool(2300, 1000, 80, flag);
    EXPECT_EQ(EditorCurrentTool, flag == 1 ? "主架" : "副架") << flag;
  }
}

// ---- The frame product records ----------------------------------------------------------------

TEST_F(RackCommands, TheProductRecordsOfTheRackInputs) {
  RackProductInputs in;
  in.name = "LX";
  in.number = "7";
  in.length = "2300";
  in.depth = "1000";
  in.height = "2000";
  // Levels are cut to a whole number and not rounded, so 4.9 gives 4 in both records.
  in.levels = "4.9";
  in.uprightWidth = "80";
  in.mainWeight = "35.456";
  in.mainArea = "3.004";
  in.subWeight = "20.004";
  in.subArea = "1.235";
  in.file3d = "货架数据\\中型.mdrk";
  in.schemeNumber = "S-1";
  const std::vector<RackCadProduct> p = Rack_ComposeCadProducts(in);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].name, "LX主架");
  // The main frame has an upright at both ends, 2300 + 2 * 80 = 2460. The sub frame adds only one,
  // 2300 + 80 = 2380, as it shares the upright of its neighbour.
  EXPECT_EQ(p[0].length, 2460);
  // Weights and areas are rounded to two decimals: 35.456 becomes 35.46, 3.004 becomes 3, 20.004
  // becomes 20 and 1.235 becomes 1.24.
  EXPECT_EQ(p[0].weight, 35.46);
  EXPECT_EQ(p[0].area, 3);
  EXPECT_EQ(p[1].name, "LX副架");
  EXPECT_EQ(p[1].length, 2380);
  EXPECT_EQ(p[1].weight, 20);
  EXPECT_EQ(p[1].area, 1.24);
  for (const RackCadProduct& r : p) {
    EXPECT_EQ(r.levels, 4);
    EXPECT_EQ(r.depth, 1000);
    EXPECT_EQ(r.height, 2000);
    EXPECT_EQ(r.uprightWidth, 80);
    EXPECT_EQ(r.rackNumber, "7");
    EXPECT_EQ(r.file3d, "货架数据\\中型.mdrk");
    EXPECT_EQ(r.schemeNumber, "S-1");
    EXPECT_EQ(r.spare, 0);
    EXPECT_EQ(r.kind, "组合产品");
  }
}

// A rebuild replaces the whole list and does not append to it, so the record put in beforehand is
// gone and the count stays at two however often it runs. Empty boxes still give both records, with
// a length of 0 and the bare names 主架 and 副架.
TEST_F(RackCommands, EveryRebuildLeavesTwoRecordsAlsoOfEmptyInputs) {
  RackCadProducts.push_back({});  // a record of the drawing query
  Rack_BuildCadProducts();
  ASSERT_EQ(RackCadProducts.size(), 2u);
  EXPECT_EQ(RackCadProducts[0].name, "主架");
  EXPECT_EQ(RackCadProducts[1].name, "副架");
  EXPECT_EQ(RackCadProducts[0].length, 0);
  EXPECT_EQ(RackCadProducts[1].kind, "组合产品");
  typeRack("2300", "1000", "80", "LX", "2");
  type("编辑框_货架层数", "1e20");  // beyond the range of the levels: 0
  Rack_BuildCadProducts();
  ASSERT_EQ(RackCadProducts.size(), 2u);
  EXPECT_EQ(RackCadProducts[0].name, "LX主架");
  EXPECT_EQ(RackCadProducts[0].length, 2460);
  EXPECT_EQ(RackCadProducts[0].levels, 0);
  EXPECT_EQ(RackCadProducts[1].rackNumber, "2");
}

// ---- The racks placed in the layout --------------------------------------------------------------

TEST_F(RackCommands, TheRackListHoldsEachNameOnceInTableOrder) {
  // Six rows give three entries: the empty name is left out, and the second B and A are dropped.
  // The order is that of first appearance, not the alphabet. The wall row below has no rack name
  // and adds nothing.
  for (const char* name : {"B", "A", "", "B", "C'1", "A"}) ObjectTable_TestAddRow({{"物体名称", "主架"}, {"货架名称", name}});
  ObjectTable_TestAddRow({{"物体名称", "墙体"}});
  ASSERT_TRUE(ObjectTable_Update());
  Rack_RefreshRackList();
  EXPECT_EQ(comboItems("组合框_所有货架"), (std::vector<std::string>{"B", "A", "C'1"}));
  EXPECT_EQ(value("组合框_所有货架"), 0);
  ObjectTable_Open();
  while (!ObjectTable_AtEnd()) ObjectTable_Delete(), ObjectTable_Next();
  // With every row deleted, the refresh has to empty the list, or names of racks that no longer
  // exist could still be chosen.
  Rack_RefreshRackList();
  EXPECT_TRUE(comboItems("组合框_所有货架").empty());
}

// The first row with the name wins whatever its kind: LX'2 takes 2380 and MD-1 from the 副架 row,
// not 2460 and MD-9 from the later 主架 row. The name must match in full, so LX finds its own row
// with length 1. The quote in LX'2 also tests the quoting of the search.
TEST_F(RackCommands, AChosenNameFillsTheInputsFromItsFirstRow) {
  ObjectTable_TestAddRow({{"物体名称", "墙体"}, {"物体长度", 9.f}});
  ObjectTable_TestAddRow({{"物体名称", "副架"}, {"货架名称", "LX'2"}, {"物体长度", 2380.f}, {"物体宽度", 1000.f},
                          {"物体高度", 2500.5f}, {"公用", 80.f}, {"三维文件名", "货架数据\\a.mdrk"},
                          {"绘图名称三维", "MD-1"}});
  ObjectTable_TestAddRow({{"物体名称", "主架"}, {"货架名称", "LX'2"}, {"物体长度", 2460.f}, {"绘图名称三维", "MD-9"}});
  ObjectTable_TestAddRow({{"物体名称", "主架"}, {"货架名称", "LX"}, {"物体长度", 1.f}});
  ASSERT_TRUE(ObjectTable_Update());
  Rack_RefreshRackList();
  ASSERT_EQ(comboItems("组合框_所有货架"), (std::vector<std::string>{"LX'2", "LX"}));
  choose("组合框_所有货架", 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(text("编辑框_货架长度"), "2380");
  EXPECT_EQ(text("编辑框_货架宽"), "1000");
  EXPECT_EQ(text("编辑框_货架高度"), "2500.5");
  EXPECT_EQ(text("编辑框_立柱宽"), "80");
  EXPECT_EQ(text("编辑框_货架名称"), "LX'2");
  EXPECT_EQ(text("编辑框_三维文件"), "货架数据\\a.mdrk");
  EXPECT_EQ(text("组合框_货架编号"), "MD-1");
  choose("组合框_所有货架", 1);
  EXPECT_EQ(text("编辑框_货架长度"), "1");
  EXPECT_EQ(text("编辑框_货架名称"), "LX");
}

TEST_F(RackCommands, ANameQuotedLiterallyFindsNoOtherRow) {
  // A quote inside the name is doubled, so that it stays part of the text and does not end it.
  EXPECT_EQ(Rack_NameCriterion("LX'2"), "货架名称='LX''2'");
  // This row has length 5 while the box holds 1, so a name that matched it by mistake would show
  // as 5 in the box.
  ObjectTable_TestAddRow({{"物体名称", "主架"}, {"货架名称", "LX"}, {"物体长度", 5.f}});
  ASSERT_TRUE(ObjectTable_Update());
  typeRack("1", "2", "3", "原名", "4");
  auto* racks = control<QComboBox>("组合框_所有货架");
  // Unquoted, the first name would turn the criterion into two conditions and match the row LX,
  // and the second would leave an open quote. The third is simply a name with no row. In all three
  // cases the inputs keep their values and no message appears.
  for (const char* name : {"' or 货架名称='LX", "LX'", "已删除"}) {
    racks->clear();
    racks->addItem(QString::fromUtf8(name));
    choose("组合框_所有货架", 0);
    EXPECT_EQ(text("编辑框_货架长度"), "1") << name;
    EXPECT_EQ(text("编辑框_货架名称"), "原名") << name;
  }
  EXPECT_TRUE(messages().empty());
}

// ---- Rack number and weight -----------------------------------------------------------------------

TEST_F(RackCommands, ARackNumberAfterAHeavyLoadNamesTheRack) {
  pickSample("重型货架样板.HV");
  EXPECT_EQ(text("编辑框_三维文件"), Sys_FileToStoredPath(Test_BuiltRunFolder() + "/货架数据/重型货架样板.HV"));
  click("按钮_选择货架");
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Loading a heavy document sets the type name, and the rack name is that type followed by the
  // number: 重型货架 and HV-2738 at first, then 重型货架3 once 3 is chosen.
  EXPECT_EQ(RackTypeName, "重型货架");
  EXPECT_EQ(text("编辑框_货架名称"), "重型货架HV-2738");
  chooseNumber("3");
  EXPECT_EQ(text("编辑框_货架名称"), "重型货架3");
  // An empty number leaves the rack name alone, so the type name does not end up without a number.
  chooseNumber("");
  EXPECT_EQ(text("编辑框_货架名称"), "重型货架3");
  EXPECT_TRUE(messages().empty());
  // 选择货架 rebuilt the records from the loaded inputs.
  ASSERT_EQ(RackCadProducts.size(), 2u);
  // The records still carry HV-2738 although the name box now ends in 3, because choosing a number
  // does not rebuild them.
  EXPECT_EQ(RackCadProducts[0].name, "重型货架HV-2738主架");
  EXPECT_EQ(RackCadProducts[0].weight, 96.5);
}

// Without a loaded document there is no type name to build from; SetUp has cleared RackTypeName.
// The command then reports it, empties the number box and keeps the old rack name.
TEST_F(RackCommands, ARackNumberBeforeAnyLoadIsRefusedAndEmptied) {
  type("编辑框_货架名称", "原名");
  expectMessages(1);
  chooseNumber("3");
  EXPECT_EQ(messages(), std::vector<std::string>{kRackNoModelFileMessage});
  EXPECT_EQ(text("组合框_货架编号"), "");
  EXPECT_EQ(text("编辑框_货架名称"), "原名");
}

TEST_F(RackCommands, TheMainWeightWarnsUnlessAboveZero) {
  const struct {
    const char* text;
    bool warns;
  } cases[] = {{"0", true}, {"", true}, {"-1", true}, {"重", true}, {"0.5", false}, {"1e-8", true}, {"35.4", false}};
  // Typing the text is itself what runs the check. Each round first puts 5 in the box, a value
  // that passes, so that the next text is a real change. Text that is no number warns like 0, and
  // so does 1e-8, which is too small to count as above zero. The box keeps what was typed even
  // after a warning.
  for (const auto& c : cases) {
    type("编辑框_主架重量", "5");
    scripted.ui.events.clear();
    if (c.warns) expectMessages(1);
    type("编辑框_主架重量", c.text);
    EXPECT_EQ(messages().size(), c.warns ? 1u : 0u) << c.text;
    EXPECT_EQ(text("编辑框_主架重量"), c.text);
  }
  EXPECT_EQ(kRackMainWeightMessage, std::string("主架重量必须大于0,此货架数据可能有问题，您需要重新设置。"));
}

// ---- Goods -----------------------------------------------------------------------------------------

TEST_F(RackCommands, HideAndShowGoodsOnTheSelectedFrames) {
  RackPageHooks.showGoods = Panel_ShowGoods;
  std::vector<std::int64_t> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(add("主架", {{"选中", true}, {"货物", "否"}}));
  const std::int64_t other = add("副架", {{"货物", "否"}});
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  ASSERT_EQ(SelectionIds.size(), 3u);
  // The missing id stands between the first and second frame, so a command that stopped at it
  // would leave the later frames unchanged.
  SelectionIds.insert(SelectionIds.begin() + 1, 9999);  // a row gone since it was selected
  // The filter shows only 副架 rows, so a command that searched under it would find none of the
  // selected main frames.
  ObjectTable_Filter("物体名称='副架'");                  // another command's filter
  // In 货物, 是 means the goods are hidden and 否 that they are shown. Hiding runs first, because the
  // frames start at 否 and showing them first would prove nothing.
  for (const char* goods : {"是", "否"}) {
    click(std::string(goods) == "是" ? "按钮_藏货" : "按钮_显货");
    for (std::int64_t id : frames) {
      ObjectTable_Open();
      ASSERT_TRUE(ObjectTable_FindId(id));
      EXPECT_EQ(ObjectTable_GetText("货物"), goods) << id;
    }
    // The unselected frame has to stay at 否, which the round that hides the goods puts to the
    // test.
    ASSERT_TRUE(ObjectTable_FindId(other));
    EXPECT_EQ(ObjectTable_GetText("货物"), "否");
  }
  EXPECT_EQ(control<QPushButton>("按钮_藏货")->text().toStdString(), "隐藏货物");
  EXPECT_TRUE(messages().empty());
  expectIdsAscending();
}

// ---- Picking the document -------------------------------------------------------------------------

TEST_F(RackCommands, TheListsPickADocumentAsAStoredPath) {
  auto* files = control<QListWidget>("文件框1");
  ASSERT_NE(files, nullptr);
  pickSample("中型货架样板.mdrk");
  std::vector<std::string> listed;
  for (int i = 0; i < files->count(); ++i) listed.push_back(files->item(i)->text().toStdString());
  EXPECT_EQ(listed, (std::vector<std::string>{"中型货架样板.mdrk", "重型货架样板.HV"}));
  EXPECT_EQ(text("编辑框_三维文件"), Sys_FileToStoredPath(Test_BuiltRunFolder() + "/货架数据/中型货架样板.mdrk"));
  // The drive list names the mounted roots; a drive change shows its root.
  auto* drives = control<QComboBox>("驱动器框_工作目录");
  ASSERT_NE(drives, nullptr);
  ASSERT_GT(drives->count(), 0);
  const int root = drives->findText("/");
  ASSERT_GE(root, 0);
  // QComboBox reports a change only when the index really changes. If the root is entry 0 and
  // another drive is listed, the list moves to entry 1 first, so that the next call is a change.
  drives->setCurrentIndex(root == 0 && drives->count() > 1 ? 1 : root);
  drives->setCurrentIndex(root);
  EXPECT_EQ(text("目录框1"), "/");
  // A folder that is not there lists nothing; the path box keeps its text.
  type("目录框1", (run.path + "/没有").c_str());
  EXPECT_EQ(files->count(), 0);
  // A folder that already ends in a separator, whether a backslash or a slash, gets no second one.
  EXPECT_EQ(Rack_JoinFolderFile("D:\\货架数据\\", "a.HV"), "D:\\货架数据\\a.HV");
  EXPECT_EQ(Rack_JoinFolderFile("/", "a.HV"), "/a.HV");
}

TEST_F(RackCommands, TheTierRadiosStartAtTierOne) {
  EXPECT_EQ(value("单选框_立库货架一层"), 1);
  EXPECT_EQ(value("单选框_立库货架二层"), 0);
  EXPECT_EQ(value("单选框_立库货架三层"), 0);
  // The three radios exclude one another, so choosing tier three must also clear tier one.
  click("单选框_立库货架三层");
  EXPECT_EQ(value("单选框_立库货架一层"), 0);
  EXPECT_EQ(value("单选框_立库货架三层"), 1);
}

TEST_F(RackCommands, ThePanelStartsAtTheWorkingFolderOfTheIni) {
  // The fixture has already loaded the panel, and the working folder is taken from the ini while
  // loading. The panel is therefore unloaded, the ini written, and the panel loaded again.
  Panel_Unload();
  Test_WriteFile(run.file("窗口底图.ini"), "[工作目录]\n文件夹=" + Test_BuiltRunFolder() + "/货架数据\n硬盘=\n");
  Panel_Load();
  EXPECT_EQ(text("目录框1"), Test_BuiltRunFolder() + "/货架数据");
  EXPECT_EQ(control<QListWidget>("文件框1")->count(), 2);
}

}  // namespace
