// The page 扣板设置 under offscreen Qt on a real object database and a settings
// table, driven by objectName: the per-m² formulas, the cost of a slab, the 13
// checks, the exchange with slab rows and the template cell, the board tool and the
// steel-deck block in an in-process CAD application, read back by ezdxf.
#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>

#include <filesystem>
#include <map>
#include <sstream>

#include "cad/cad.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "editor/editor_hooks.h"
#include "panel_fixture.h"

namespace {

// The boxes of the worked case: the profile of the Part's example, its prices and a
// 6000 x 3000 slab.
const std::pair<const char*, const char*> kWorkedCase[] = {
    {"编辑框_扣板宽", "1000"},      {"编辑框_扣板高左", "50"},      {"编辑框_内翻边", "20"},
    {"编辑框_扣板高右1", "50"},     {"编辑框_外翻边", "20"},        {"编辑框_上翻边", "10"},
    {"编辑框_扣板料厚", "1.2"},     {"编辑框_平米重", "10.81"},     {"编辑框_间隙", "100"},
    {"编辑框_楼板单位受粉", "2.3"}, {"编辑框_默认标高", "3000"},    {"编辑框_楼板长", "6000"},
    {"编辑框_楼板宽", "3000"},      {"编辑框_扣板钢材单价", "5000"}, {"编辑框_扣板喷粉单价", "20"},
    {"编辑框_扣板加工单价", "1"},   {"编辑框_扣板运输单价", "0.5"}, {"编辑框_扣板安装单价", "0.5"},
    {"编辑框_扣板税率", "13"},      {"编辑框_扣板利率", "20"},      {"编辑框_扣板五金", "2"},
    {"编辑框_扣板亏损重量", "10"},
};
// The 22 fields in stored order, joined by slashes: six profile measures, thickness, weight per
// m², gap, steel price, the other prices and rates, the tax word as field 19, then slab length,
// slab width and coating per m². The level of 3000 is no field here; it has a cell of its own, row
// 8 column 51.
constexpr const char* kWorkedParams = "1000/50/20/50/20/10/1.2/10.81/100/5000/20/0.5/13/2/10/1/0.5/20/含税/6000/3000/2.3";

// The model cells the page writes.
const std::pair<int, int> kModelCells[] = {{6, 51}, {7, 51}, {8, 51}, {19, 51}, {20, 51}, {8, 60}, {12, 60}};

// Builds the page over an empty settings table for each test. Boxes are filled and buttons clicked
// by objectName; the outcome is read back from settings cells, object rows, recorded messages and
// the current tool.
struct FloorPlatePageTest : PanelFixture {
  // EditorHooks is global, so the table is copied before SetUp changes it and put back in
  // TearDown; otherwise later tests would run with these hooks.
  EditorHookTable savedHooks = EditorHooks;
  // Static so that the captureless hook lambda can reach it. It therefore outlives a test, and
  // SetUp sets it back to 0.
  static inline int sceneRefreshes = 0;
  void SetUp() override {
    PanelFixture::SetUp();
    scripted.ui.onUnexpected = [](const std::string&) {};  // every message is checked by its text
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    sceneRefreshes = 0;
    EditorHooks.refreshScene = [] { ++sceneRefreshes; };
    EditorHooks.selectTool = Editor_SelectTool;
    EditorHooks.setCursor = [](EditorCursor) {};
    // The builder has to stand in the hook table before Panel_Load creates the panel.
    PanelHooks.buildPage[PanelPageSlabs] = FloorPlate_BuildPage;
    Panel_Load();
  }
  void TearDown() override {
    EditorHooks = savedHooks;
    PanelFixture::TearDown();
    Settings_Clear();
  }
  void type(const char* name, const char* text) { Panel_SetControlText(name, text); }
  std::string text(const char* name) { return Panel_ControlText(name); }
  // Sends the event straight to the widget, so no shown window or real pointer is needed.
  // sendEvent returns after the handler has run, which lets a test check the box on its next line.
  void doubleClick(const char* name) {
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(find(name), &event);
  }
  // Leaves the drawing name and the style alone, as the worked case has neither. Tests that spoil
  // a box call this again first, so one bad value is on the page at a time.
  void fillWorkedCase(bool taxIncluded = true) {
    for (auto [name, value] : kWorkedCase) type(name, value);
    Panel_SetControlValue("选择框_扣板含税", taxIncluded);
  }
  std::vector<std::string> modelCells() {
    std::vector<std::string> cells;
    for (auto [row, column] : kModelCells) cells.push_back(Settings_Read(row, column));
    return cells;
  }
  // Puts a marker into the cells, so that a cell overwritten with an empty text can be told from
  // one that was left alone.
  void keepModelCells() {
    for (auto [row, column] : kModelCells) Settings_Write(row, column, "kept");
  }
  std::vector<std::string> messages() { return scripted.ui.messages(); }
};

TEST_F(FloorPlatePageTest, ThePerAreaFormulasOfTheWorkedProfile) {
  fillWorkedCase();
  // Both result boxes are blanked, so the texts expected below can come only from the double
  // clicks.
  type("编辑框_平米重", "");
  type("编辑框_楼板单位受粉", "");
  // The six measures add up to 1000 + 50 + 20 + 50 + 20 + 10 = 1150; the unfolded width is 2.004
  // less, which is 1.67 times the thickness of 1.2.
  EXPECT_FLOAT_EQ(FloorPlate_UnfoldedWidth(FloorPlate_ReadPageControls()), 1147.996f);
  doubleClick("编辑框_平米重");
  doubleClick("编辑框_楼板单位受粉");
  EXPECT_EQ(text("编辑框_平米重"), "10.81");
  EXPECT_EQ(text("编辑框_楼板单位受粉"), "2.3");
  doubleClick("编辑框_扣板五金");
  // Comparing the whole list also shows that the two double clicks that calculated gave no
  // message.
  EXPECT_EQ(messages(), std::vector<std::string>{"每平米五金价格,系统运算时，会自动乘以总平米数！"});
}

TEST_F(FloorPlatePageTest, ThePerAreaFormulasRefuseAWidthOfZeroAndTextThatIsNoNumber) {
  fillWorkedCase();
  const std::pair<const char*, const char*> cases[] = {
      {"编辑框_扣板宽", "0"}, {"编辑框_扣板宽", ""}, {"编辑框_扣板料厚", "1,2"}};
  const char* const expected[] = {"楼板A值不正确，请重新输入！", "楼板A值不正确，请重新输入！", "请输入一个有效的数字！"};
  for (int i = 0; i < 3; ++i) {
    fillWorkedCase();
    type(cases[i].first, cases[i].second);
    scripted.ui.events.clear();
    doubleClick("编辑框_平米重");
    doubleClick("编辑框_楼板单位受粉");
    // Two equal messages, one from each double click: both formulas check the same boxes. The
    // result boxes then still hold the texts of the worked case.
    EXPECT_EQ(messages(), std::vector<std::string>(2, expected[i])) << i;
    EXPECT_EQ(text("编辑框_平米重"), "10.81");
    EXPECT_EQ(text("编辑框_楼板单位受粉"), "2.3");
  }
}

// The cost case of the Part to the cent, with and without tax.
TEST_F(FloorPlatePageTest, TheCostOfOneSlab) {
  fillWorkedCase(false);
  type("编辑框_楼板单位受粉", "2.3");
  CostList c = FloorPlate_ComputeCostList(FloorPlate_ReadPageControls());
  // The slab is 6 m x 3 m = 18 m², so the weight is 18 * 10.81 = 194.58 and the coated area 18 *
  // 2.3 = 41.4. Processing, transport and installation are the weight times 1, 0.5 and 0.5.
  EXPECT_FLOAT_EQ(c.weight, 194.58f);
  EXPECT_FLOAT_EQ(c.area, 41.4f);
  EXPECT_FLOAT_EQ(c.processing, 194.58f);
  EXPECT_FLOAT_EQ(c.transport, 97.29f);
  EXPECT_FLOAT_EQ(c.installation, 97.29f);
  // Steel 194.58 * 5 = 972.90 (the price of 5000 is per tonne), coating 41.4 * 20 = 828,
  // processing, transport and installation 389.16, hardware 18 * 2 = 36 and the loss of 10 kg of
  // steel 50 make 2276.06.
  EXPECT_NEAR(c.total, 2276.06, 0.005);
  EXPECT_EQ(c.tax, 0);
  // The margin is a share of the price and not a surcharge on the cost: 2276.06 / (1 - 0.20) =
  // 2845.075, of which 569.015 is profit. A margin of 100 would divide by zero, hence its refusal
  // in a later test.
  EXPECT_NEAR(c.price, 2845.075, 0.005);
  EXPECT_NEAR(c.profit, 569.015, 0.005);
  Panel_SetControlValue("选择框_扣板含税", 1);
  c = FloorPlate_ComputeCostList(FloorPlate_ReadPageControls());
  // Tax is put on top of the price before tax: 2845.075 * 0.13 = 369.86. The profit stays the same
  // and the price rises to 3214.935.
  EXPECT_NEAR(c.tax, 369.86, 0.005);
  EXPECT_NEAR(c.profit, 569.015, 0.005);
  EXPECT_NEAR(c.price, 3214.935, 0.005);
}

TEST_F(FloorPlatePageTest, InsertSlabStoresTheModelAndArmsTheTool) {
  fillWorkedCase();
  click("按钮_插入楼板");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(Settings_Read(7, 51), kWorkedParams);
  EXPECT_EQ(Settings_Read(8, 51), "3000");
  EXPECT_EQ(Settings_Read(19, 51), "6000");
  EXPECT_EQ(Settings_Read(20, 51), "3000");
  EXPECT_EQ(Settings_Read(6, 51), CostList_ToText(FloorPlate_ComputeCostList(FloorPlate_ReadPageControls())));
  // The cost list is stored as nine values with the letter v between them, so splitting at v has
  // to give nine parts.
  EXPECT_EQ(Text_Split(Settings_Read(6, 51), "v").size(), 9u);
  EXPECT_EQ(EditorCurrentTool, "楼板");
}

// Each of the 13 checks, a price that is no number and a margin of 100: the message,
// no cell changed, no tool armed, no slab row written.
TEST_F(FloorPlatePageTest, EveryRefusedBoxChangesNothing) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  // Besides empty and zero, the boxes get a negative number, letters, a value too small to count
  // as more than zero, and a text with the slash that separates stored fields.
  const Case cases[] = {
      {"编辑框_扣板宽", "", "楼板A值不正确，请重新输入！"},
      {"编辑框_扣板高左", "0", "楼板B值不正确，请重新输入！"},
      {"编辑框_内翻边", "-1", "楼板C值不正确，请重新输入！"},
      {"编辑框_扣板高右1", "abc", "楼板D值不正确，请重新输入！"},
      {"编辑框_外翻边", "0.00000001", "楼板E值不正确，请重新输入！"},
      {"编辑框_上翻边", "", "楼板F值不正确，请重新输入！"},
      {"编辑框_扣板料厚", "0", "楼板G值不正确，请重新输入！"},
      {"编辑框_平米重", "", "楼板每平米重数值不正确，请重新输入！"},
      {"编辑框_间隙", "0", "楼板最小C补数值不正确，请重新输入！"},
      {"编辑框_默认标高", "0", "楼板默认标高数值不正确，请重新输入！"},
      {"编辑框_楼板长", "", "楼板长数据输入不正确，请重新输入！"},
      {"编辑框_楼板宽", "3000/1", "楼板宽数据输入不正确，请重新输入！"},
      {"编辑框_楼板单位受粉", "0", "楼板单位受粉数据不正确，请重新输入！"},
      {"编辑框_扣板钢材单价", "5千", "请输入一个有效的数字！"},
      {"编辑框_扣板利率", "100", "利率必须小于100！"},
  };
  // A selected slab gives 按钮_保存到模型 a row it could write. Without it, the unchanged text at the end
  // of each case would prove nothing.
  const std::int64_t slab = add("楼板", {{"选中", true}, {"三维文件名", "old"}});
  ObjectTable_Update();
  // The flag 选中 is set in the row; the selection list has to be rebuilt from the rows before the
  // page can use it.
  Selection_Rebuild();
  for (const Case& c : cases) {
    fillWorkedCase();
    type(c.box, c.text);
    keepModelCells();
    EditorCurrentTool = "选择";
    scripted.ui.events.clear();
    click("按钮_插入楼板");
    click("按钮_保存到模型");
    click("按钮_保存到样板");
    // Three messages, one from each button: inserting, saving to the model and saving to the
    // template refuse the same box with the same words.
    EXPECT_EQ(messages(), std::vector<std::string>(3, c.message)) << c.box;
    EXPECT_EQ(modelCells(), std::vector<std::string>(std::size(kModelCells), "kept")) << c.box;
    EXPECT_EQ(EditorCurrentTool, "选择") << c.box;
    EXPECT_TRUE(scripted.ui.balloons().empty()) << c.box << ": no template save";
    // FindId makes the slab the current row, which the getters read. If it failed, the next check
    // would look at some other row, so the test stops here.
    ASSERT_TRUE(ObjectTable_FindId(slab));
    EXPECT_EQ(ObjectTable_GetText("三维文件名"), "old") << c.box;
  }
  // Counted over all 15 cases, so no refused click has redrawn the scene.
  EXPECT_EQ(sceneRefreshes, 0);
}

// The drawing name goes into a settings cell: a cell separator in it is refused
// before any cell is written or the template saved.
TEST_F(FloorPlatePageTest, SaveToTemplateRefusesACellSeparatorInTheDrawingName) {
  fillWorkedCase();
  type("编辑框_扣板图纸", "KB&1.dwg");
  keepModelCells();
  click("按钮_保存到样板");
  EXPECT_EQ(messages(), std::vector<std::string>{"输入的文字中不能含有字符“&”，请修改后再输入。"});
  EXPECT_EQ(modelCells(), std::vector<std::string>(std::size(kModelCells), "kept"));
  EXPECT_TRUE(scripted.ui.balloons().empty());
}

TEST_F(FloorPlatePageTest, SaveToModelWritesTheSlabsAndLeavesTheWall) {
  const std::int64_t first = add("楼板", {{"选中", true}});
  const std::int64_t wall = add("墙体", {{"选中", true}, {"物体长度", 700.f}});
  // This slab starts with 公用 at 1 and the flat style is chosen below, so the 0 expected afterwards
  // has to be written by the save.
  const std::int64_t second = add("楼板", {{"选中", true}, {"公用", 1.f}});
  ObjectTable_Update();
  Selection_Rebuild();
  fillWorkedCase();
  click("单选框_平板样式");
  click("按钮_保存到模型");
  // One message for each slab written; the selected wall is passed over without a message.
  EXPECT_EQ(messages(), (std::vector<std::string>{"写入成功", "写入成功"}));
  for (std::int64_t id : {first, second}) {
    ASSERT_TRUE(ObjectTable_FindId(id));
    EXPECT_EQ(ObjectTable_GetText("三维文件名"), kWorkedParams);
    // The row keeps its cost list in 绘图名称二维, whatever the field's name suggests. It equals cell
    // 6/51 because saving to the model fills the settings cells too.
    EXPECT_EQ(ObjectTable_GetText("绘图名称二维"), Settings_Read(6, 51));
    EXPECT_EQ(ObjectTable_GetDouble("物体坐标Z"), 3000);
    EXPECT_EQ(ObjectTable_GetFloat("物体长度"), 6000.f);
    EXPECT_EQ(ObjectTable_GetFloat("物体宽度"), 3000.f);
    EXPECT_EQ(ObjectTable_GetFloat("公用"), 0.f);
  }
  ASSERT_TRUE(ObjectTable_FindId(wall));
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "");
  EXPECT_EQ(ObjectTable_GetFloat("物体长度"), 700.f);
  // Two slabs are written but the scene is refreshed once, after the click as a whole.
  EXPECT_EQ(sceneRefreshes, 1);
  // Empties only the list of ids; the rows keep their flag 选中. The message that follows shows that
  // the save goes by the list.
  SelectionIds.clear();
  click("按钮_保存到模型");
  EXPECT_EQ(messages().back(), "请先选择需要更改的楼板！");
}

TEST_F(FloorPlatePageTest, TheStylesShowTheOverlaysAndSetTheCell) {
  click("单选框_平板样式");
  EXPECT_EQ(Settings_Read(18, 51), "假");
  // isHidden gives the widget's own state. isVisible would also be false when a parent is not
  // shown, whatever the style.
  for (const char* name : {"图片框2", "图片框6", "图片框7", "图片框8"}) EXPECT_FALSE(find(name)->isHidden()) << name;
  click("单选框_扣板样式");
  EXPECT_EQ(Settings_Read(18, 51), "真");
  for (const char* name : {"图片框2", "图片框6", "图片框7", "图片框8"}) EXPECT_TRUE(find(name)->isHidden()) << name;
}

TEST_F(FloorPlatePageTest, TheTemplateLoader) {
  // Cell 7/51 is still empty, so the load ends with a message, yet the drawing name from its own
  // cell reaches the page.
  Settings_Write(12, 60, "KB-7.dwg");
  click("按钮_从样板读");
  EXPECT_EQ(messages(), std::vector<std::string>{"没有数据，请重新输入并保存。"});
  EXPECT_EQ(text("编辑框_扣板图纸"), "KB-7.dwg");
  Settings_Write(7, 51, kWorkedParams);
  // Differs from the 3000 of the worked case, so the level read below has to come from this cell.
  Settings_Write(8, 51, "2500");
  click("按钮_从样板读");
  FloorPlatePage page = FloorPlate_ReadPageControls();
  // Load and save are inverses: the fields read from the cell give the same text when the page is
  // written out again.
  EXPECT_EQ(FloorPlate_ParamsText(page), kWorkedParams);
  EXPECT_EQ(page.默认标高, "2500");
  EXPECT_EQ(Panel_ControlValue("选择框_扣板含税"), 1);
  // Ten fields: the rest of the page stays as it was.
  type("编辑框_楼板长", "1234");
  // Field 10 is the steel price, so that box becomes 10, while the coating price keeps its 20 and
  // the slab length the 1234 typed above.
  Settings_Write(7, 51, "1/2/3/4/5/6/7/8/9/10");
  click("按钮_从样板读");
  EXPECT_EQ(text("编辑框_扣板宽"), "1");
  EXPECT_EQ(text("编辑框_扣板钢材单价"), "10");
  EXPECT_EQ(text("编辑框_扣板喷粉单价"), "20");
  EXPECT_EQ(text("编辑框_楼板长"), "1234");
}

TEST_F(FloorPlatePageTest, TheSlabLoader) {
  // A decoy: the level has to come from the row's Z of 1500, not from this cell.
  Settings_Write(8, 51, "2500");
  // A list of 19 fields ends with the tax word. Length, width and coating per m² then keep what
  // the page held, the 6000, 3000 and 2.3 of the worked case.
  const std::string nineteen = "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/不含税";
  const std::int64_t slab = add("楼板", {{"选中", true}, {"三维文件名", nineteen}, {"物体坐标Z", 1500.0}, {"公用", 0.f}});
  ObjectTable_Update();
  Selection_Rebuild();
  fillWorkedCase();
  click("按钮_从模型读");
  EXPECT_TRUE(messages().empty());
  FloorPlatePage page = FloorPlate_ReadPageControls();
  EXPECT_EQ(FloorPlate_ParamsText(page), nineteen + "/6000/3000/2.3");
  EXPECT_EQ(page.默认标高, "1500");
  EXPECT_EQ(Panel_ControlValue("单选框_平板样式"), 1);
  EXPECT_EQ(Settings_Read(18, 51), "假");
  // A short list: the style is taken first, then the message.
  ASSERT_TRUE(ObjectTable_FindId(slab));
  // 公用 changes to 1 together with the short list, so the deck style seen after the click shows
  // that the style was taken from the row although the list was refused.
  ObjectTable_TestSetFields({{"三维文件名", "1/2/3"}, {"公用", 1.f}});
  ObjectTable_Update();
  click("按钮_从模型读");
  EXPECT_EQ(messages(), std::vector<std::string>{"楼板配置数据不正确，可能选中物体不是楼板，请重新选中楼板"});
  EXPECT_EQ(Panel_ControlValue("单选框_扣板样式"), 1);
  EXPECT_EQ(Settings_Read(18, 51), "真");
  EXPECT_EQ(text("编辑框_扣板宽"), "1");
  // Not a slab; nothing selected.
  ASSERT_TRUE(ObjectTable_FindId(slab));
  ObjectTable_SetField("物体名称", "墙体");
  ObjectTable_Update();
  click("按钮_从模型读");
  SelectionIds.clear();
  click("按钮_从模型读");
  EXPECT_EQ(messages().back(), "选择的物体不是楼板，请选择楼板");
  // The short list gave one message and the wall the other, so the click with nothing selected was
  // silent.
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(FloorPlatePageTest, TheDrawingNamePromptOfItsCaption) {
  type("编辑框_扣板图纸", "A.dwg");
  // The answers are used in order: a list of names that is accepted, an empty text that is
  // accepted, and a name that is cancelled. Only the first changes the box.
  scripted.ui.answerInput("KB-1.dwg,KB-2.dwg");
  scripted.ui.answerInput("", true);
  scripted.ui.answerInput("X.dwg", false);
  for (int i = 0; i < 3; ++i) doubleClick("标签_扣板图纸");
  EXPECT_EQ(text("编辑框_扣板图纸"), "KB-1.dwg,KB-2.dwg");
  EXPECT_EQ(scripted.ui.events.front().text,
            "请您输入图纸的名称，公司生产图纸库里必须有此图纸.\r\n如果是多份图纸，中间请以逗号隔开。");
  // The prompt opens with the text that the box held at that moment.
  EXPECT_EQ(scripted.ui.events.front().preset, "A.dwg");
}

// The cells of the shipped template are one floor plate: its cost list is the page's
// cost of its parameters and its sizes are the parameters' own.
TEST(FloorPlateTemplate, TheShippedCellsAreOneConsistentPlate) {
  std::istringstream in(Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/settings_cells.tsv"));
  std::map<std::pair<int, int>, std::string> cells;
  // Each line holds row, column and text, separated by tabs; blank lines and lines starting with #
  // are skipped.
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = Text_Split(line, "\t");
    cells[{static_cast<int>(Text_ToInt(Text_Field(parts, 0))), static_cast<int>(Text_ToInt(Text_Field(parts, 1)))}] =
        Text_Field(parts, 2);
  }
  // A cell that the file lacks reads as an empty text, so it fails the comparison instead of
  // stopping the test.
  auto cell = [&](int row, int column) { return cells[{row, column}]; };
  FloorPlatePage page;
  const auto fields = Text_Split(cell(7, 51), "/");
  ASSERT_EQ(fields.size(), 22u);
  FloorPlate_LoadFields(page, fields, 0, kFloorPlateFieldCount);
  // The level is not among the 22 fields and has to be set before FloorPlate_CheckParams, which
  // refuses a plate without one.
  page.默认标高 = cell(8, 51);
  EXPECT_EQ(FloorPlate_CheckParams(page), "");
  EXPECT_EQ(cell(6, 51), CostList_ToText(FloorPlate_ComputeCostList(page)));
  EXPECT_EQ(cell(19, 51), fields[FloorPlateSlabLength]);
  EXPECT_EQ(cell(20, 51), fields[FloorPlateSlabWidth]);
  EXPECT_EQ(cell(8, 60), fields[FloorPlateD]);
  EXPECT_EQ(cell(18, 51), "真");
  // The stored weight and coating per m² have to be what the formulas give for the stored profile,
  // so a changed measure in the template needs both figures renewed.
  EXPECT_EQ(Text_FromFloat(FloorPlate_WeightPerArea(page)), fields[FloorPlateWeightPerArea]);
  EXPECT_EQ(Text_FromFloat(FloorPlate_CoatingPerArea(page)), fields[FloorPlateCoatingPerArea]);
  EXPECT_NE(cell(12, 60), "");
}

// ---- The steel-deck block in the CAD application ----------------------------------------------

struct FloorPlateCad : FloorPlatePageTest {
  void SetUp() override {
    FloorPlatePageTest::SetUp();
    Cad_ReleaseSession();
    // copy_file does not create folders, so the target folder comes first.
    std::filesystem::create_directories(run.file("模板"));
    std::filesystem::copy_file(VORLAN_SOURCE_DIR "/resources/run/模板/钢扣板.dxf", run.file("模板/钢扣板.dxf"));
  }
  void TearDown() override {
    Cad_ReleaseSession();
    FloorPlatePageTest::TearDown();
  }
};

TEST_F(FloorPlateCad, TheBlockGoesIntoANewDrawingAtTheOrigin) {
  CadAppSettings settings;
  settings.drawingFolder = run.file("CAD图纸");
  CadRunningApplication app("Autocad.Application.16", settings);
  // Taken before the click, to tell the new drawing from the one that was already open and to
  // check that the latter stays empty.
  cadapp::Document first = app.application().ActiveDocument();
  click("按钮_插入楼板CAD");
  EXPECT_TRUE(scripted.ui.balloons().empty());
  cadapp::Document drawn = app.application().ActiveDocument();
  ASSERT_FALSE(drawn == first) << "a new drawing";
  EXPECT_EQ(first.ModelSpace().Count(), 0);
  // ezdxf reads the file on disk, so the drawing has to be saved before the script gets its path.
  ASSERT_TRUE(drawn.Save());
  const std::string json = Test_RunSystemPython("tests/cadparts/ezdxf_blocks.py", drawn.FullName());
  const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  EXPECT_EQ(read["errors"].toInt(), 0) << json;
  const QJsonArray inserts = read["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 1) << json;
  EXPECT_EQ(inserts[0]["name"].toString().toStdString(), "钢扣板");
  EXPECT_EQ(inserts[0]["point"].toArray(), (QJsonArray{0.0, 0.0, 0.0}));
  // An insert only refers to its block by name; without the definition in the same drawing it
  // would show nothing.
  EXPECT_TRUE(read["blocks"].toObject().contains("钢扣板")) << json;
}

TEST_F(FloorPlateCad, WithoutAnApplicationOnlyTheNotice) {
  // No application object exists in this test, so the button ends with a balloon and not with a
  // message box.
  click("按钮_插入楼板CAD");
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"未检测到CAD程序，请打开CAD程序后再运行！"});
}

}  // namespace
