// The component insertion 按钮_插入CAD on the page 其它模型 under offscreen Qt, into
// a CAD application of the test: the block, its layer, its comment composed by hand
// from the saved cells, the references, the drawing's styles, and the runs refused.
#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>

#include <cmath>
#include <tuple>

#include "cadparts/cadparts.h"
#include "cadparts/component_insertion_fixture.h"
#include "common/text.h"
#include "common/work_limits.h"
#include "document/settings_table.h"
#include "panel/panel.h"

namespace {

// Rotations are compared for exact equality further down, so these must keep their ten decimals.
// M_PI differs by about 9e-11 and would fail; the second value is exactly half of the first.
constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;

// The comment as the Part lays it out, from the cells the run saved the model into.
std::string HandComment(int k, const std::string& type, const std::string& block, const std::string& custom,
                        const std::string& header) {
  // Six parts joined by "#": type and block name, the record, the cells of column 53 and of row k
  // + 14, the custom name, and the header. For kind 6 the cells are (7, 52), (7, 53) and (20, 60).
  // They are read after the run, so another kind's run must not come in between. Kinds with a
  // ParamList have one more part and do not fit this layout.
  return type + "," + block + ",#" + Settings_Read(k + 1, 52) + "#" + Settings_Read(k + 1, 53) + "#" +
         Settings_Read(k + 14, 60) + "#" + custom + "#" + header;
}

// Where a reference stands in the plane, with its rotation in radians; the elevation is kept per
// case because it is the same for all its references.
struct Placement {
  double x, y, rotation;
};
// The list is in drawing order, as references are compared by index. It also serves the length
// 1200.9, whose positions are cut to whole millimetres.
const std::vector<Placement> kFourSide1200 = {{0, 1200, kPi}, {0, -1200, 0}, {-1200, 0, -kHalfPi}, {1200, 0, kHalfPi}};
// A negative length mirrors the positions through the origin but keeps the rotations, so the
// reference turned by π now stands at y = -1200 instead of 1200.
const std::vector<Placement> kFourSideMinus1200 = {
    {0, -1200, kPi}, {0, 1200, 0}, {1200, 0, -kHalfPi}, {-1200, 0, kHalfPi}};
const std::vector<Placement> kSingle = {{0, 0, 0}};

// One insertion with the name, layer, comment and geometry expected of it. `type` is the component
// type at the head of the comment, and `header` the comment's last part, written out in full.
struct KindCase {
  const char* what;
  int kind;
  std::vector<std::pair<const char*, std::string>> boxes;
  bool connectingRod;  // 按钮_置为连接杆 clicked first
  const char *type, *block, *layer, *custom, *header;
  // These follow the builder, not the box names: the floor has 3000 by 2000 from the section
  // boxes, while its 组件长 of 100 reaches the header alone.
  double length, width;  // of the outline
  std::vector<Placement> placements;
  // How often the placement list is drawn over. Rail layers repeat it at one and the same
  // elevation, so three layers on four sides give 12 references, all at 250.
  int repeats;
  double elevation;
};

TEST_F(ComponentInsertion, KindsAsBlockLayerCommentAndReferences) {
  // The header keeps the text as typed while the geometry uses numbers: "1200.50" stays with its
  // zero, and 1200.9 is in the header and the outline although the references stand at 1200. An
  // empty size leaves an empty field, as in "40//-1200". An empty number leaves the block name
  // ending in "_" and the layer without a suffix.
  const KindCase cases[] = {
      {"护栏 three rail layers, L cut to 1200",
       0,
       {{"编辑框_编号", "3"}, {"编辑框_组件长", "1200.9"}, {"编辑框_截面宽", "40"}, {"编辑框_截面高", "30"},
        {"编辑框_护栏层数", "3"}, {"编辑框_组件标高", "250"}},
       false, "单一组件", "护栏_3", "护栏3", "", "///备用///护栏/40/30/1200.9/1200.9///250/",
       1200.9f, 40, kFourSide1200, 3, 250},
      {"negative length swaps the sides",
       0,
       {{"编辑框_编号", "4"}, {"编辑框_组件长", "-1200"}, {"编辑框_截面宽", "40"}, {"编辑框_护栏层数", "1"}},
       false, "单一组件", "护栏_4", "护栏4", "", "///备用///护栏/40//-1200/-1200////",
       -1200, 40, kFourSideMinus1200, 1, 0},
      {"empty number",
       0,
       {{"编辑框_编号", ""}, {"编辑框_组件长", "1000"}, {"编辑框_截面宽", "50"}, {"编辑框_护栏层数", "1"}},
       false, "单一组件", "护栏_", "护栏", "", "///备用///护栏/50//1000/1000////",
       1000, 50, {{0, 1000, kPi}, {0, -1000, 0}, {-1000, 0, -kHalfPi}, {1000, 0, kHalfPi}}, 1, 0},
      {"item 0 as 连接杆",
       0,
       {{"编辑框_编号", "1"}, {"编辑框_组件长", "1200"}, {"编辑框_截面宽", "40"}, {"编辑框_护栏层数", "1"}},
       true, "单一组件", "连接杆_1", "连接杆1", "", "///备用///连接杆/40//1200/1200////",
       1200, 40, kFourSide1200, 1, 0},
      {"1200.50 kept in the header, a single cuboid",
       6,
       {{"编辑框_编号", "2"}, {"编辑框_组件长", "1200.50"}, {"编辑框_截面宽", "600"}, {"编辑框_组件标高", "10"}},
       false, "单一组件", "长方体_2", "长方体2", "", "///备用///长方体/600//1200.50/1200.50///10/",
       1200.5, 600, kSingle, 1, 10},
      {"floor: L 截面宽, W 截面高",
       17,
       {{"编辑框_编号", "1"}, {"编辑框_截面宽", "3000"}, {"编辑框_截面高", "2000"}, {"编辑框_组件长", "100"}},
       false, "建筑部件", "地板_1", "地板1", "", "///备用///地板/3000/2000/100/100////",
       3000, 2000, kSingle, 1, 0},
      {"wall",
       18,
       {{"编辑框_编号", "5"}, {"编辑框_截面宽", "6000"}, {"编辑框_截面高", "240"}},
       false, "建筑部件", "墙体_5", "墙体5", "", "///备用///墙体/6000/240//////",
       6000, 240, kSingle, 1, 0},
      {"column",
       19,
       {{"编辑框_编号", "6"}, {"编辑框_截面宽", "400"}, {"编辑框_截面高", "500"}},
       false, "建筑部件", "柱子_6", "柱子6", "", "///备用///柱子/400/500//////",
       400, 500, kSingle, 1, 0},
      {"非标组件 named after the custom name, layered after the item",
       22,
       {{"编辑框_编号", "3"}, {"编辑框_组件长", "800"}, {"编辑框_截面宽", "300"}},
       false, "单一组件", "非标_3", "非标组件3", "非标", "///备用///非标组件/300//800/800////",
       800, 300, kSingle, 1, 0},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The references are counted over the whole model space, so those of an earlier case would
    // spoil the count in a shared drawing.
    Panel_SetControlValue("选择框_新建", 1);  // each case in a drawing of its own
    // The button changes what item 0 is called, so it has to come before the choice for the block,
    // layer and header to take the name 连接杆.
    if (c.connectingRod) click("按钮_置为连接杆");
    choose(c.kind);
    // Emptied after the choice and before typing; the expected headers have empty fields for the
    // sizes a case does not name.
    clearSizes();
    for (const auto& [name, value] : c.boxes) type(name, value);
    scripted.ui.events.clear();
    click("按钮_插入CAD");
    // Puts item 0 back so that the name does not carry over into later cases. The events are
    // already being recorded, so a message or balloon of this button would fail the checks below.
    if (c.connectingRod) click("按钮_置为护栏");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{});
    EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});

    cadapp::Block block = doc().Blocks().Item(c.block);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(block.Comments(), HandComment(c.kind, c.type, c.block, c.custom, c.header));
    EXPECT_EQ(doc().ActiveLayer().Name(), c.layer);
    std::vector<cadapp::Entity> refs = references();
    // Ends the test on a wrong count, which keeps the per-reference loop from reporting the same
    // fault many times over.
    ASSERT_EQ(refs.size(), c.placements.size() * c.repeats);
    for (std::size_t i = 0; i < refs.size(); ++i) {
      // The list starts again for every layer: with four placements, reference 5 is compared with
      // placement 1.
      const Placement& p = c.placements[i % c.placements.size()];
      EXPECT_EQ(refs[i].Name(), c.block);
      EXPECT_EQ(refs[i].Layer(), c.layer);
      EXPECT_EQ(refs[i].InsertionPoint(), (cadapp::PointArray{p.x, p.y, c.elevation})) << i;
      EXPECT_EQ(refs[i].Rotation(), p.rotation) << i;  // the ten-decimal π, exactly
      EXPECT_EQ(refs[i].XScaleFactor(), 1);
      EXPECT_EQ(refs[i].YScaleFactor(), 1);
      EXPECT_EQ(refs[i].ZScaleFactor(), 1);
    }

    // The same facts are checked again from the saved file, which catches what the live objects
    // hold but the file loses. The call has to stand before the local variable `saved` below,
    // which hides the member function from there on.
    QJsonObject read = saved();
    QJsonObject saved = read["blocks"].toObject()[QString::fromUtf8(c.block)].toObject();
    EXPECT_EQ(saved["description"].toString().toStdString(), block.Comments());
    QJsonArray entities = saved["entities"].toArray();
    ASSERT_EQ(entities.size(), 1);
    QJsonObject outline = entities[0].toObject();
    EXPECT_EQ(outline["layer"].toString().toStdString(), c.layer);
    EXPECT_TRUE(outline["closed"].toBool());
    const double x = c.length / 2, y = c.width / 2;
    // Counterclockwise from the lower left for a positive length. With -1200 the half length is
    // -600, so the outline is expected to start at (600, -20) and run the other way round.
    const double corners[4][2] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    QJsonArray points = outline["points"].toArray();
    ASSERT_EQ(points.size(), 4);
    for (int v = 0; v < 4; ++v) {
      // Nearly exact on purpose: 1200.9f in the table is the float value widened to double, about
      // 1200.900024, and a length computed from the double 1200.9 would not match.
      EXPECT_DOUBLE_EQ(points[v][0].toDouble(), corners[v][0]) << v;
      EXPECT_DOUBLE_EQ(points[v][1].toDouble(), corners[v][1]) << v;
    }
    QJsonArray inserts = read["inserts"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(inserts.size()), refs.size());
    for (int i = 0; i < inserts.size(); ++i) {
      QJsonObject ref = inserts[i].toObject();
      const Placement& p = c.placements[i % c.placements.size()];
      EXPECT_EQ(ref["name"].toString().toStdString(), c.block);
      EXPECT_EQ(ref["layer"].toString().toStdString(), c.layer);
      EXPECT_NEAR(ref["point"][0].toDouble(), p.x, 1e-9);
      EXPECT_NEAR(ref["point"][1].toDouble(), p.y, 1e-9);
      EXPECT_NEAR(ref["point"][2].toDouble(), c.elevation, 1e-9);
      // ezdxf gives degrees. The ten-decimal π comes to about 179.999999995, some 5e-9 short of
      // 180, so with this tolerance even a rotation rounded to 180 in the file would be noticed.
      EXPECT_NEAR(ref["rotation"].toDouble(), p.rotation * 180 / M_PI, 1e-9);
    }
  }
}

TEST_F(ComponentInsertion, EachRunDrawsAtTheNextScaleIntoANewDrawing) {
  Panel_SetControlValue("选择框_新建", 1);
  // `doc()` returns whichever drawing is active, so each one is held in a variable before the next
  // run opens another.
  const cadapp::Document first = doc();
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  const cadapp::Document second = doc();
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  const cadapp::Document third = doc();
  EXPECT_FALSE(first == second);
  EXPECT_FALSE(second == third);
  // The counter starts at 2500 and each run adds 100 before drawing. The first run therefore draws
  // at 2600, with the style 新26 and scale 26, and the second at 2700, with 新27, scale 27, text
  // height 27 / 8 = 3.375 and arrow size 2.7.
  EXPECT_EQ(CompCadScaleCounter, 2700);
  EXPECT_EQ(second.ActiveDimStyle().Name(), "新26");
  EXPECT_EQ(third.ActiveDimStyle().Name(), "新27");
  EXPECT_DOUBLE_EQ(third.GetVariable("DIMSCALE"), 27);
  EXPECT_DOUBLE_EQ(third.GetVariable("DIMTXT"), 27.0 / 8);
  EXPECT_DOUBLE_EQ(third.GetVariable("DIMASZ"), 27.0 / 10);
  // The run adds its own text style to the drawing but must leave Standard as the active one.
  EXPECT_EQ(third.ActiveTextStyle().Name(), "Standard");
  EXPECT_FALSE(third.TextStyles().Item("俯视图字体").empty());
  EXPECT_EQ(third.Layers().Item("长方体1").Name(), "长方体1");
  // One balloon, although two runs were made, because `insert` drops the events of the first
  // before it clicks.
  EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
}

TEST_F(ComponentInsertion, TheNameTheDrawingDefinesIsRefusedWithoutNewDrawing) {
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  ASSERT_EQ(references().size(), 1u);
  const std::string comment = doc().Blocks().Item("长方体_1").Comments();
  // Other sizes under the same number, so that redrawing or overwriting the block would show in
  // its comment.
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "900"}, {"编辑框_截面宽", "900"}});
  EXPECT_EQ(scripted.ui.messages(),
            std::vector<std::string>{"CAD图纸中已有图块“长方体_1”，请更改编号或勾选“新建文档”。"});
  EXPECT_EQ(balloons(), std::vector<std::string>{});
  // This is the first run's step from 2500; the refused one adds none, and the active dimension
  // style stays 新26 as well.
  EXPECT_EQ(CompCadScaleCounter, 2600);
  EXPECT_EQ(references().size(), 1u);
  EXPECT_EQ(doc().Blocks().Item("长方体_1").Count(), 1);
  EXPECT_EQ(doc().Blocks().Item("长方体_1").Comments(), comment);
  EXPECT_EQ(doc().ActiveDimStyle().Name(), "新26");
}

TEST_F(ComponentInsertion, RefusedBeforeAnythingIsSaved) {
  struct Case {
    const char* what;
    int kind;  // -1: nothing chosen
    std::vector<std::pair<const char*, std::string>> boxes;
    // The list and the combo must agree on the chosen model; a mismatch is answered with the same
    // message as no choice at all.
    bool comboElsewhere;  // 组合框_模型 moved off the list's index
    std::string message;
    UiIcon icon;
  };
  // The bad texts cover the characters that would break the comment apart (its parts are joined by
  // "#", its fields by "," and "/"), sizes that do not parse, and layer counts that parse but are
  // negative, zero, fractional or too large.
  const Case cases[] = {
      {"no selection", -1, {}, false, "请先选中要插入的模型！", UiIcon::Warning},
      {"combo off the list", 6, {}, true, "请先选中要插入的模型！", UiIcon::Warning},
      {"crash rail without a saved foot pad", 20, {}, false, "请先用“置为防撞护栏底脚”保存底脚。", UiIcon::None},
      {"number with #", 6, {{"编辑框_编号", "1#2"}}, false, "“编号”中不能含有字符“#”，请修改后再输入。", UiIcon::None},
      {"custom name with ,", 22, {{"编辑框_自定名称", "非,标"}}, false,
       "“自定名称”中不能含有字符“,”，请修改后再输入。", UiIcon::None},
      {"number with /", 17, {{"编辑框_编号", "1/2"}}, false, "“编号”中不能含有字符“/”，请修改后再输入。",
       UiIcon::None},
      {"process text with #", 6, {{"编辑框_税率", "冷弯#喷粉"}}, false, "“工艺”中不能含有字符“#”，请修改后再输入。",
       UiIcon::None},
      {"size that is no number", 6, {{"编辑框_截面宽", "abc"}}, false, "请输入一个有效的数字！", UiIcon::None},
      {"rail layers that are no number", 0, {{"编辑框_护栏层数", "x"}}, false, "请输入一个有效的数字！",
       UiIcon::None},
      {"rail layers negative", 0, {{"编辑框_护栏层数", "-3"}}, false, "层数必须为正整数。", UiIcon::None},
      {"rail layers zero", 0, {{"编辑框_护栏层数", "0"}}, false, "层数必须为正整数。", UiIcon::None},
      {"rail layers not whole", 0, {{"编辑框_护栏层数", "2.5"}}, false, "层数必须为正整数。", UiIcon::None},
      {"rail layers past the reference bound", 0, {{"编辑框_护栏层数", "1000000000"}}, false,
       "层数：数值使本次生成的数量过大，请检查输入（长度单位为毫米）！", UiIcon::None},
  };
  // Copied into a vector because the cases for single characters are built at run time from the
  // list the CAD layer itself uses, so a character added there is tested without a change here.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Every character the CAD refuses in a block name, in the number and the custom name.
  for (const char* ch = kCadAppSymbolNameExcluded; *ch; ++ch) {
    const std::string c(1, *ch);
    // Two cases per character: the number with kind 6 and the custom name with kind 22. The
    // character stands in the middle, as in "A*1", so trimming the ends of the text cannot remove
    // it.
    for (auto [kind, box, caption] : {std::tuple{6, "编辑框_编号", "编号"}, std::tuple{22, "编辑框_自定名称", "自定名称"}})
      all.push_back({"a character no block name takes", kind, {{box, "A" + c + "1"}}, false,
                     std::string("“") + caption + "”中不能含有字符“" + c + "”，请修改后再输入。", UiIcon::None});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    // Taking the selection away first makes the next choice a change of row even when the kind is
    // the same as before; Qt does not signal the row that is already current. The case without a
    // kind stays like this.
    find<QListWidget>("列表框_模型")->setCurrentRow(-1);
    if (c.kind >= 0) choose(c.kind);
    for (const auto& [name, value] : c.boxes) type(name, value);
    // Moved after the choice and the typing, so that the list and the combo still disagree when
    // the button is clicked.
    if (c.comboElsewhere) Panel_SetControlValue("组合框_模型", 0);
    // Besides the cells of the chosen kind, the record of kind 0 in row 1 is watched, because that
    // is where the combo's index 0 would lead.
    const std::vector<std::string> cells = {Settings_Read(c.kind + 1, 52), Settings_Read(c.kind + 1, 53),
                                            Settings_Read(1, 52), Settings_Read(c.kind + 14, 60)};
    const int blocks = doc().Blocks().Count(), entities = doc().ModelSpace().Count();
    // A refusal must also leave the input as the user typed it. The picker's colour is included as
    // text, since an insertion that goes through may turn it white.
    auto boxTexts = [] {
      std::vector<std::string> texts;
      for (const char* box : {"编辑框_编号", "编辑框_自定名称", "编辑框_护栏层数", "编辑框_组件长", "编辑框_截面宽"})
        texts.push_back(Panel_ControlText(box));
      texts.push_back(std::to_string(Panel_ControlValue("颜色选择器_附件")));
      return texts;
    };
    const std::vector<std::string> boxes = boxTexts();
    scripted.ui.events.clear();
    click("按钮_插入CAD");
    EXPECT_EQ(boxTexts(), boxes);
    // One event in all, which rules out a balloon beside the message and makes the index 0 below
    // valid.
    ASSERT_EQ(scripted.ui.events.size(), 1u);
    EXPECT_EQ(scripted.ui.events[0].kind, "message");
    EXPECT_EQ(scripted.ui.events[0].text, c.message);
    EXPECT_EQ(scripted.ui.events[0].icon, c.icon);
    EXPECT_EQ(scripted.ui.events[0].buttons, UiButtons::Ok);
    EXPECT_EQ(cells, (std::vector<std::string>{Settings_Read(c.kind + 1, 52), Settings_Read(c.kind + 1, 53),
                                               Settings_Read(1, 52), Settings_Read(c.kind + 14, 60)}));
    EXPECT_EQ(CompCadScaleCounter, 2500);
    EXPECT_EQ(doc().Blocks().Count(), blocks);
    EXPECT_EQ(doc().ModelSpace().Count(), entities);
    // Replaces the bad text, as a "#" left in a box like 编辑框_税率 could refuse later cases that
    // never type into it.
    for (const auto& [name, value] : c.boxes) type(name, "1");
  }
}

// The rail layers' references are bounded before anything is saved: one layer past the
// bound is refused naming the box, the bound itself is drawn whole.
TEST_F(ComponentInsertion, RailLayersUpToTheReferenceBoundAreInserted) {
  // `Work_Limits` is shared by the whole program, so the old limits are copied before the change
  // and put back by the destructor, however the test ends.
  struct Restore {
    WorkLimits saved = Work_Limits;
    ~Restore() { Work_Limits = saved; }
  } restore;
  // Each layer draws four references, so 12 allows three layers, and four layers would need 16.
  Work_Limits.componentReferences = 12;
  const std::string record = Settings_Read(1, 52);
  insert(0, {{"编辑框_编号", "1"}, {"编辑框_组件长", "1200"}, {"编辑框_截面宽", "40"}, {"编辑框_护栏层数", "4"}});
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{Work_TooMuchMessage("层数")});
  EXPECT_EQ(references().size(), 0u);
  EXPECT_EQ(CompCadScaleCounter, 2500);
  EXPECT_EQ(Settings_Read(1, 52), record);
  EXPECT_TRUE(doc().Blocks().Item("护栏_1").empty());
  // The same number is used again, which works because the refused run left no block 护栏_1 behind.
  insert(0, {{"编辑框_编号", "1"}, {"编辑框_组件长", "1200"}, {"编辑框_截面宽", "40"}, {"编辑框_护栏层数", "3"}});
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(references().size(), 12u);
  EXPECT_EQ(balloons().back(), "插入完毕");
}

TEST_F(ComponentInsertion, PickerColourOfNoRowTurnsWhite) {
  // A colour that the insertion has no row for; it is set before `insert` chooses the kind, and
  // the replacement must show both in the picker and as colour index 7 on the layer.
  Panel_SetControlValue("颜色选择器_附件", 0x808080);
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  EXPECT_EQ(Panel_ControlValue("颜色选择器_附件"), 0xFFFFFF);
  EXPECT_EQ(doc().Layers().Item("长方体1").TrueColor().ColorIndex(), 7);
  Panel_SetControlValue("颜色选择器_附件", 0xFF8030);
  // Number 2, because both runs draw into the same drawing, where 长方体_1 is already defined and
  // would be refused.
  insert(6, {{"编辑框_编号", "2"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  EXPECT_EQ(Panel_ControlValue("颜色选择器_附件"), 0xFF8030);
  EXPECT_EQ(doc().Layers().Item("长方体2").TrueColor().ColorIndex(), 5);
}

// The sliding door and the shelf carry their ParamList after the custom name.
TEST_F(ComponentInsertion, SlidingDoorAndShelfCommentsCarryTheParamList) {
  // Kind 6 is the counterexample without a ParamList. The comment is composed directly from the
  // cells here, with no drawing involved.
  for (int k : {10, 11, 6}) {
    SCOPED_TRACE(k);
    choose(k);
    // Short marks of their own in each cell, so that a swapped pair shows at once in the split
    // comment.
    Settings_Write(k + 1, 52, "r");
    Settings_Write(k + 1, 53, "c");
    Settings_Write(k + 1, 54, "p/q");
    Settings_Write(k + 14, 60, "d");
    ComponentBuildArgs args;
    args.modelName = "块";
    args.number = "1";
    args.comment = Component_ReadComment(k);
    const std::vector<std::string> fields = BlockComment_Fields(
        Component_BuilderComment(kComponentKindRows[k].builder, args), kCommentRecordSeparator);
    // The parts are: 0 type and block, 1 record, 2 and 3 the other cells, 4 custom name, then the
    // ParamList for kinds 10 and 11, and the header last. "p/q" stays whole because the split is
    // made at the record separator.
    ASSERT_EQ(fields.size(), k == 6 ? 6u : 7u);
    EXPECT_EQ(fields[1], "r");
    EXPECT_EQ(fields[4], "");
    if (k != 6) EXPECT_EQ(fields[5], "p/q");
    EXPECT_EQ(Text_Split(fields.back(), "/").at(6), Panel_ControlText("列表框_模型"));
  }
}

}  // namespace

// No drawing to draw into: the run ends after the tip or the message, with the
// model saved and neither the counter nor the drawing touched.
namespace {

TEST_F(ComponentInsertion, NoOpenDrawingWithoutNewDrawingEndsTheRun) {
  // Closes the sole drawing while the application keeps running; the assertion after it makes sure
  // the run really starts without one.
  doc().Close();
  ASSERT_TRUE(doc().empty());
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"没有打开的CAD图纸，请勾选“新建文档”。"});
  EXPECT_EQ(balloons(), std::vector<std::string>{});
  // Unlike the refusals for bad input, this one comes after the model is saved, but still before
  // the scale moves on. Kind 6 has its record in row 7.
  EXPECT_EQ(CompCadScaleCounter, 2500);
  EXPECT_EQ(Text_Split(Settings_Read(7, 52), "/").front(), "500");  // the model is saved
  // With 新建文档 it draws into a new drawing.
  Panel_SetControlValue("选择框_新建", 1);
  // A bare click instead of `insert`: the choice and the boxes are still in place, which shows
  // that ticking the box is enough to go on. The events are not dropped, so the earlier message is
  // still recorded and only the balloons are compared.
  click("按钮_插入CAD");
  ASSERT_FALSE(doc().empty());
  EXPECT_FALSE(doc().Blocks().Item("长方体_1").empty());
  EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
}

TEST_F(ComponentInsertion, NoApplicationEndsTheRunAfterTheTip) {
  // The application goes first and then the session that was connected to it. From here on `doc()`
  // must not be called, as it goes through `app`, so the checks use the panel's events and the
  // counter.
  app.reset();
  Cad_ReleaseSession();
  // Even with a new drawing asked for, there is no application to open it in.
  Panel_SetControlValue("选择框_新建", 1);
  insert(6, {{"编辑框_编号", "1"}, {"编辑框_组件长", "500"}, {"编辑框_截面宽", "500"}});
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{});
  // The tip is expected twice for a single click, and no message box, so the run ends without
  // asking the user for anything.
  EXPECT_EQ(balloons(), (std::vector<std::string>{kCadNotRunningTip, kCadNotRunningTip}));
  EXPECT_EQ(CompCadScaleCounter, 2500);
}

}  // namespace
