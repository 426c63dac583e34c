// The drawing and board-tool buttons of the page 其它模型 under offscreen Qt: the
// model's drawing in the run folder's 模板 (kept as the .dxf of a .dwg name), the
// copy that never replaces a file, names that would leave 模板, and the tools.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>

#include "document/settings_table.h"
#include "panel_fixture.h"

namespace {

namespace fs = std::filesystem;

// Drives the drawing and insert buttons of the models page through scripted dialogs and checks
// what they open, copy, report and store. The number field names a drawing as .dwg while the file
// in the folder is a .dxf, so B01.dwg stands for B01.dxf. Each test sets that field, queues any
// answer a prompt will need and then clicks. The effects are read from the scripted event log, the
// files on disk, the settings table and the editor's current tool.
struct ComponentDrawings : PanelFixture {
  std::string folder = run.file("模板");
  void SetUp() override {
    PanelFixture::SetUp();
    // Starts from blank cells at the least size of the table, so a cell that is filled later was
    // filled by the test.
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    // The page builder must be hooked in before Panel_Load, or the buttons the tests look for
    // would not be there.
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    // Replaces the handler for unscripted dialogs with one that does nothing; the tests check the
    // recorded events instead.
    scripted.ui.onUnexpected = [](const std::string&) {};
    Panel_Load();
    Test_WriteFile(folder + "/B01.dxf", "drawing B01");
    Test_WriteFile(folder + "/A01.dxf", "drawing A01");
    // Lies one level above the folder, as a real target for names that try to climb out.
    Test_WriteFile(run.file("x.dxf"), "outside");
  }
  void TearDown() override {
    PanelFixture::TearDown();
    Settings_Clear();
  }
  void number(const char* name) { Panel_SetControlText("编辑框_模型图号", name); }
  // Picks out the files handed to another program, in the order they were opened.
  std::vector<std::string> opened() {
    std::vector<std::string> paths;
    for (const UiScriptedEvent& e : scripted.ui.events)
      if (e.kind == "open-with") paths.push_back(e.text);
    return paths;
  }
  std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Drops the recorded events only; answers still queued stay and would serve the next prompt.
  void clear() { scripted.ui.events.clear(); }
};

TEST_F(ComponentDrawings, TheButtonsStandOnThePage) {
  for (const char* name : {"按钮_查看图纸", "按钮_是否有图纸", "按钮_新建图纸", "按钮_插入", "按钮_插入标注"})
    EXPECT_TRUE(find(name)->isEnabled()) << name;
  EXPECT_EQ(find<QAbstractButton>("按钮_插入")->text().toStdString(), "插入模型");
}

TEST_F(ComponentDrawings, EditOpensTheDrawingOfTheNumber) {
  // The number is still empty here, which accounts for the one message; the missing C01 gives a
  // balloon instead, and neither opens anything.
  click("按钮_查看图纸");
  number("B01.dwg");
  click("按钮_查看图纸");
  number("A01.DWG");  // the upper-case name: the drawing of exactly that name
  click("按钮_查看图纸");
  number("C01.dwg");
  click("按钮_查看图纸");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"图号不能为空"});
  EXPECT_EQ(opened(), (std::vector<std::string>{folder + "/B01.dxf", folder + "/A01.dxf"}));
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"C01.dwg图纸模板文件不存在！"});
}

TEST_F(ComponentDrawings, CheckTheDrawing) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "图纸名称不能为空"},
      {"A01.DWG", "图纸文件名格正不正确，必须是以 .dwg 后缀结束的CAD图纸文件名"},
      {"C01.dwg", "C01.dwg图纸模板文件\r\n\r\n  不存在！"},
  };
  // Here a missing drawing is a message and a found one a balloon. A01.DWG is refused although
  // A01.dxf exists, because this button wants the suffix in lower case, unlike the one that opens
  // a drawing.
  for (auto [name, message] : cases) {
    clear();
    number(name);
    click("按钮_是否有图纸");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{message}) << name;
  }
  clear();
  number("B01.dwg");
  click("按钮_是否有图纸");
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"B01.dwg图纸模板文件存在！"});
}

TEST_F(ComponentDrawings, NewDrawingCopiesUnderTheNewName) {
  number("B01.dwg");
  scripted.ui.answerInput("B02");
  click("按钮_新建图纸");
  EXPECT_EQ(scripted.ui.events.front().text, "请输入欲新建的图纸的名称");
  EXPECT_EQ(scripted.ui.events.front().title, "请输入");
  EXPECT_EQ(scripted.ui.events.front().preset, "B01.dwg");
  // B02 has no suffix, so it becomes B02.dwg and is stored as B02.dxf.
  EXPECT_EQ(Test_ReadFile(folder + "/B02.dxf"), "drawing B01");
  EXPECT_EQ(opened(), std::vector<std::string>{folder + "/B02.dxf"});
  // The field keeps the source's name, so the next copy is again made from B01.
  EXPECT_EQ(Panel_ControlText("编辑框_模型图号"), "B01.dwg");
  // A name holding ".dwg" anywhere gets nothing appended.
  scripted.ui.answerInput("B02.dwg.old");
  click("按钮_新建图纸");
  // This name does not end in .dwg, so it is also not turned into a .dxf name.
  EXPECT_EQ(Test_ReadFile(folder + "/B02.dwg.old"), "drawing B01");
  // Cancelled: nothing copied.
  scripted.ui.answerInput("B03", false);
  // The text B03 comes with a cancelled prompt and must be ignored; the exact list of files below
  // would show a copy.
  click("按钮_新建图纸");
  EXPECT_EQ(files(), (std::vector<std::string>{"A01.dxf", "B01.dxf", "B02.dwg.old", "B02.dxf"}));
}

TEST_F(ComponentDrawings, NewDrawingReplacesNoFileAndNeedsItsSource) {
  Test_WriteFile(folder + "/B02.dxf", "mine");
  number("B01.dwg");
  scripted.ui.answerInput("B02.dwg");
  click("按钮_新建图纸");
  // The old content proves that the existing file was not overwritten, and a failed copy must not
  // open the file that was already there.
  EXPECT_EQ(Test_ReadFile(folder + "/B02.dxf"), "mine");
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"新建模版失败"});
  EXPECT_TRUE(opened().empty());
  clear();
  number("C01.dwg");
  // No answer is queued for this click or the next: a missing source and a wrong suffix are each
  // reported without a new name being given.
  click("按钮_新建图纸");
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"图纸模板文件不存在！"});
  clear();
  number("A01.DWG");
  click("按钮_新建图纸");
  EXPECT_EQ(scripted.ui.messages(),
            std::vector<std::string>{"图纸文件名格正不正确，必须是以 .dwg 后缀结束的CAD图纸文件名"});
}

// Names that would reach out of 模板 open nothing and copy nothing.
TEST_F(ComponentDrawings, NamesOutsideTheFolderAreRefused) {
  const std::string outside = run.file("x.dxf");
  // A climbing path, an absolute path and a path with backslashes. All three would lead to the
  // existing x.dxf once the suffix is changed, so a refusal can't be put down to a missing file.
  for (const std::string& name : {std::string("../x.dwg"), outside.substr(0, outside.size() - 4) + ".dwg",
                                  std::string("sub\\..\\..\\x.dwg")}) {
    clear();
    number(name.c_str());
    click("按钮_查看图纸");
    click("按钮_是否有图纸");
    // Queued in case a prompt comes; a copy made by mistake would then show up as Z.dxf in the
    // final list of files.
    scripted.ui.answerInput("Z.dwg");
    click("按钮_新建图纸");
    EXPECT_TRUE(opened().empty()) << name;
    EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{name + "图纸模板文件不存在！"}) << name;
    // Two equal messages, one from the check and one from the new drawing; the single balloon
    // above comes from the attempt to open.
    EXPECT_EQ(scripted.ui.messages(),
              std::vector<std::string>(2, "图纸文件名格正不正确，必须是以 .dwg 后缀结束的CAD图纸文件名"))
        << name;
    // The unused answer would otherwise be left for a later prompt.
    scripted.ui.answers.clear();
  }
  // A good drawing copied to a name outside: the failure, no file.
  for (const char* target : {"../y.dwg", "/tmp/y.dwg"}) {
    // Now the source is valid and only the target leaves the folder, so the refusal has to come
    // from the copy itself.
    clear();
    number("B01.dwg");
    scripted.ui.answerInput(target);
    click("按钮_新建图纸");
    EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"新建模版失败"}) << target;
  }
  EXPECT_FALSE(fs::exists(run.file("y.dxf")));
  EXPECT_EQ(Test_ReadFile(outside), "outside");
  EXPECT_EQ(files(), (std::vector<std::string>{"A01.dxf", "B01.dxf"}));
}

TEST_F(ComponentDrawings, InsertModelStoresTheModelAndArmsTheKind) {
  // List row 9 is stored in settings row 10, which is the row read below.
  find<QListWidget>("列表框_模型")->setCurrentRow(9);
  for (auto [name, value] : {std::pair{"编辑框_截面宽", "50"}, {"编辑框_截面高", "40"}, {"编辑框_组件长", "2000"},
                             {"编辑框_组件展开", "1000"}, {"编辑框_组件料厚", "1.5"}, {"编辑框_组件标高", "100"},
                             {"编辑框_钢材价格", "5000"}, {"编辑框_网络宽", "50"}, {"编辑框_模型图号", "FW.dwg"}})
    Panel_SetControlText(name, value);
  // Both rates are left empty, and the insert further down must still succeed.
  Panel_SetControlText("编辑框_利率", "");
  Panel_SetControlText("编辑框_税率", "");
  // A price that is no number is refused: nothing stored, no tool.
  EditorCurrentTool = "选择";
  Panel_SetControlText("编辑框_钢材价格", "5x");
  click("按钮_插入");
  // The tool was set to a known value first, so an insert that went ahead despite 5x would be seen
  // here as well as in the empty cell.
  EXPECT_EQ(EditorCurrentTool, "选择");
  EXPECT_EQ(Settings_Read(10, 54), "");
  Panel_SetControlText("编辑框_钢材价格", "5000");
  click("按钮_插入");
  EXPECT_EQ(EditorCurrentTool, "封网");
  EXPECT_NE(Settings_Read(10, 54), "");
  EXPECT_NE(Settings_Read(10, 53), "");
  // The drawing number goes to a row of its own, 23, and not to the model's row 10.
  EXPECT_EQ(Settings_Read(23, 60), "FW.dwg");
  click("按钮_插入标注");
  EXPECT_EQ(EditorCurrentTool, "三标注");
}

TEST_F(ComponentDrawings, InsertModelIsOffForTheKindsThatAreNoBoardObject) {
  auto* list = find<QListWidget>("列表框_模型");
  for (int kind = 0; kind < 23; ++kind) {
    list->setCurrentRow(kind);
    // Of the kinds 0 to 22, five have no insert: 15, 16, 20, 21 and 22.
    const bool off = kind == 15 || kind == 16 || kind >= 20;
    EXPECT_EQ(find("按钮_插入")->isEnabled(), !off) << kind;
  }
}

TEST_F(ComponentDrawings, TheCaptionAsksForTheDrawingNames) {
  number("A.dwg");
  scripted.ui.answerInput("B.dwg,C.dwg");
  QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers the double click before it returns, so the field can be checked at once.
  // The two names are kept as typed, comma included.
  QApplication::sendEvent(find("标签_模型图号"), &event);
  EXPECT_EQ(Panel_ControlText("编辑框_模型图号"), "B.dwg,C.dwg");
  EXPECT_EQ(scripted.ui.events.back().preset, "A.dwg");
}

}  // namespace
