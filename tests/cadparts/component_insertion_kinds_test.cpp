// 按钮_插入CAD for the kinds with outlines of their own: which boxes reach the builder,
// the blocks and layer of each kind (both pieces of the column claw and the crash
// rail), and the references of their patterns, read back by ezdxf; the crash rail
// without a saved foot pad and the builders' own number boxes refused before anything
// is saved.
#include <QJsonArray>

#include <cmath>

#include "cadparts/component_insertion_fixture.h"
#include "cadparts/expected_references.h"
#include "common/text.h"

namespace {

using Boxes = std::vector<std::pair<const char*, std::string>>;

// One expected block and one of its vertices. `entity` and `point` are zero-based indexes into the
// entity list and that entity's point list as ezdxf returns them, so a builder that draws its
// parts in another order fails here even when the shape is the same.
struct Probe {
  const char* block;
  int entities;
  int entity, point;  // one vertex that shows which boxes the builder got
  double x, y;
};
using Ref = ExpectedReference;

// One insertion and what it must leave in the drawing. `blocks` holds the definitions to look up
// by name, `inserts` the references in model space; kinds of two pieces list both blocks, and a
// block may be referenced several times.
struct KindRun {
  const char* what;
  int kind;
  // A section combo decides the prefix of the block name, as with index 2 of the beam giving
  // 圆形横梁_3.
  std::vector<std::pair<const char*, int>> combos;  // section combos and check boxes, set before the boxes
  Boxes boxes;
  const char* layer;
  std::vector<Probe> blocks;
  std::vector<Ref> inserts;
};

// The pattern of the kinds set on four sides. The references stand the full length from the
// origin, not half of it, with rotations in degrees: L 1000 and h 20 give (0, 1000, 20) at 180,
// (0, -1000, 20) at 0, (-1000, 0, 20) at -90 and (1000, 0, 20) at 90.
std::vector<Ref> FourSide(const char* name, double L, double h = 0) {
  return {{name, 0, L, h, 180}, {name, 0, -L, h, 0}, {name, -L, 0, h, -90}, {name, L, 0, h, 90}};
}

// A foot pad as 按钮10 saves it: section width 120, height 8, length 200, and the
// kind tail of 脚垫 with the overhang 50 as field 24.
const char* const kPadRecord = "120/8/200/210/130/8/0/0/0/0/255/0/0/5/6/0/0/0/0/0/13/8/含税/50/0/0/2";

struct ComponentKindInsertion : ComponentInsertion {
  // The order matters: the combos belong to the chosen kind, and the sizes are emptied after both
  // so that a box the run does not type stays empty. `clearSizes` leaves boxes such as 编辑框_c梁小边
  // alone, so a run that depends on one types it itself. Events are dropped last, which leaves the
  // checks with what the click alone showed.
  void run(const KindRun& c) {
    Panel_SetControlValue("选择框_新建", 1);  // each run in a drawing of its own
    choose(c.kind);
    for (const auto& [name, value] : c.combos) Panel_SetControlValue(name, value);
    clearSizes();
    for (const auto& [name, value] : c.boxes) type(name, value);
    scripted.ui.events.clear();
    click("按钮_插入CAD");
  }
};

TEST_F(ComponentKindInsertion, EachKindReachesItsBuilderAndPattern) {
  // Half the length plus the pad's overhang 50, less half the pad's section width 120: 600.45 + 50
  // - 60 = 590.45. The three-post run comes to 590 from its length 1200 in the same way. The float
  // literal carries the precision the length is expected to have.
  const double padX = static_cast<double>(1200.9f) / 2 + 50 - 60.0;  // the length as typed, not cut
  // Each probe is a vertex that would move if a box were mixed up. The angle's -22 is -50/2 + 3,
  // the thickness. P型 and L型 both type a lip of 12 and a thickness of 5, and their lines at 50 -
  // 12 = 38 and 50 - 5 = 45 tell which box was used. 圆柱体 types a section height of 999 that must
  // not disturb it, and the sliding door takes x from 900/2 while its references stand at 2400.
  const KindRun cases[] = {
      {"angle: thickness from 组件料厚", 1, {},
       {{"编辑框_编号", "1"}, {"编辑框_组件长", "800"}, {"编辑框_截面宽", "50"}, {"编辑框_组件料厚", "3"}},
       "扣板角钢1", {{"扣板角钢_1", 2, 1, 0, -400, -22}}, FourSide("扣板角钢_1", 800)},
      {"upright 方  形: section width and height", 4, {{"组合框_立柱截面", 0}},
       {{"编辑框_编号", "3"}, {"编辑框_截面宽", "80"}, {"编辑框_截面高", "60"}, {"编辑框_组件料厚", "2"},
        {"编辑框_组件长", "1000"}, {"编辑框_组件标高", "20"}},
       "立柱3", {{"方  形立柱_3", 2, 1, 0, -38, -28}}, FourSide("方  形立柱_3", 1000, 20)},
      {"upright C   形 with its lip", 4, {{"组合框_立柱截面", 5}},
       {{"编辑框_编号", "8"}, {"编辑框_截面宽", "100"}, {"编辑框_截面高", "50"}, {"编辑框_组件料厚", "2"},
        {"编辑框_C型小边", "15"}, {"编辑框_组件长", "500"}},
       "立柱8", {{"C   形立柱_8", 1, 0, 0, -35, 25}}, FourSide("C   形立柱_8", 500)},
      {"beam 圆形: the plain rectangle", 5, {{"组合框_横梁截面", 2}},
       {{"编辑框_编号", "3"}, {"编辑框_组件长", "2000"}, {"编辑框_截面宽", "100"}},
       "横梁3", {{"圆形横梁_3", 1, 0, 2, 1000, 50}}, FourSide("圆形横梁_3", 2000)},
      {"beam P型: its line from 编辑框_c梁小边", 5, {{"组合框_横梁截面", 8}},
       {{"编辑框_编号", "6"}, {"编辑框_组件长", "2000"}, {"编辑框_截面宽", "100"}, {"编辑框_组件料厚", "5"},
        {"编辑框_c梁小边", "12"}},
       "横梁6", {{"P型横梁_6", 2, 1, 0, -1000, 38}}, FourSide("P型横梁_6", 2000)},
      {"beam L型: its line from the thickness", 5, {{"组合框_横梁截面", 7}},
       {{"编辑框_编号", "7"}, {"编辑框_组件长", "2000"}, {"编辑框_截面宽", "100"}, {"编辑框_组件料厚", "5"},
        {"编辑框_c梁小边", "12"}},
       "横梁7", {{"L型横梁_7", 2, 1, 0, -1000, 45}}, FourSide("L型横梁_7", 2000)},
      {"圆柱体: no section prefix, single", 7, {},
       {{"编辑框_编号", "2"}, {"编辑框_截面宽", "100"}, {"编辑框_截面高", "999"}, {"编辑框_组件料厚", "5"},
        {"编辑框_组件标高", "30"}},
       "圆柱体2", {{"圆柱体_2", 2, 0, 0, 0, 0}}, {{"圆柱体_2", 0, 0, 30, 0}}},
      {"closure panel from the section sizes", 8, {},
       {{"编辑框_编号", "1"}, {"编辑框_截面宽", "500"}, {"编辑框_截面高", "300"}, {"编辑框_组件长", "600"}},
       "封板1", {{"封板_1", 1, 0, 0, -250, 150}}, FourSide("封板_1", 600)},
      {"sliding door 移门宽 long", 10, {},
       {{"编辑框_编号", "1"}, {"编辑框_移门宽", "900"}, {"编辑框_截面宽", "40"}, {"编辑框_组件长", "2400"}},
       "移门1", {{"移门_1", 1, 0, 0, -450, -20}}, FourSide("移门_1", 2400)},
      {"shelf inset by 层板小边", 11, {},
       {{"编辑框_编号", "1"}, {"编辑框_组件长", "1000"}, {"编辑框_截面宽", "400"}, {"编辑框_层板小边", "20"}},
       "层板1", {{"层板_1", 6, 1, 0, -480, -180}}, {{"层板_1", 0, 0, 0, 0}}},
      {"steel deck: small edge and outer flange", 12, {},
       {{"编辑框_编号", "1"}, {"编辑框_组件长", "1000"}, {"编辑框_截面宽", "200"}, {"编辑框_层板小边", "20"},
        {"编辑框_外翻边一", "30"}},
       "钢扣板1", {{"钢扣板_1", 3, 0, 2, 500, 130}}, FourSide("钢扣板_1", 1000)},
      {"C deck", 13, {},
       {{"编辑框_编号", "1"}, {"编辑框_组件长", "600"}, {"编辑框_截面宽", "100"}, {"编辑框_层板小边", "10"}},
       "C扣板1", {{"C扣板_1", 3, 2, 0, -300, 40}}, FourSide("C扣板_1", 600)},
      {"edge deck", 14, {},
       {{"编辑框_编号", "1"}, {"编辑框_组件长", "600"}, {"编辑框_截面宽", "100"}, {"编辑框_层板小边", "15"}},
       "边扣板1", {{"边扣板_1", 2, 1, 0, -300, -35}}, FourSide("边扣板_1", 600)},
      {"pad", 15, {}, {{"编辑框_编号", "1"}, {"编辑框_组件长", "100"}, {"编辑框_截面宽", "80"}},
       "脚垫1", {{"脚垫_1", 1, 0, 0, -50, -40}}, {{"脚垫_1", 0, 0, 0, 0}}},
      {"column claw: right then left", 16, {},
       {{"编辑框_编号", "3"}, {"编辑框_截面宽", "60"}, {"编辑框_截面高", "40"}, {"编辑框_组件料厚", "5"},
        {"编辑框_组件标高", "150"}},
       "柱抓3", {{"右柱抓_3", 1, 0, 0, -30, 20}, {"左柱抓_3", 1, 0, 0, -30, -20}},
       {{"右柱抓_3", 200, -100, 150, 0}, {"右柱抓_3", -200, 100, 150, 180}, {"左柱抓_3", -200, -100, 150, 0},
        {"左柱抓_3", 200, 100, 150, 180}}},
      {"foot guard with its flanges from 折边外伸", 21, {},
       {{"编辑框_编号", "1"}, {"编辑框_截面宽", "60"}, {"编辑框_截面高", "40"}, {"编辑框_组件料厚", "5"},
        {"编辑框_折边外伸", "10"}},
       "防撞护脚1", {{"防撞护脚_1", 3, 2, 2, 40, -20}},
       {{"防撞护脚_1", 0, -300, 0, -45}, {"防撞护脚_1", -300, 0, 0, -135}, {"防撞护脚_1", 300, 0, 0, 45},
        {"防撞护脚_1", 0, 300, 0, 135}}},
      {"crash rail, two posts, pads from 1200.9", 20, {{"选择框_三柱", 0}},
       {{"编辑框_编号", "3"}, {"编辑框_组件长", "1200.9"}, {"编辑框_截面宽", "100"}, {"编辑框_组件标高", "250"}},
       "防撞护栏3", {{"脚垫_3", 1, 0, 0, -60, -100}, {"防撞护栏_3", 4, 2, 0, -550.45, 0}},
       {{"脚垫_3", padX, 0, 0, 0}, {"脚垫_3", -padX, 0, 0, 0}, {"防撞护栏_3", 0, 0, 250, 0}}},
      {"crash rail, three posts", 20, {{"选择框_三柱", 1}},
       {{"编辑框_编号", "4"}, {"编辑框_组件长", "1200"}, {"编辑框_截面宽", "100"}},
       "防撞护栏4", {{"脚垫_4", 1, 0, 0, -60, -100}, {"防撞护栏_4", 5, 4, 0, 0, 0}},
       {{"脚垫_4", 590, 0, 0, 0}, {"脚垫_4", -590, 0, 0, 0}, {"脚垫_4", 0, 0, 0, 0}, {"防撞护栏_4", 0, 0, 0, 0}}},
  };
  // The crash rail runs need a saved foot pad, since the insertion is refused without one. The
  // pad's outline and the place of its references come from this record: its probe (-60, -100) is
  // half of 120 and half of 200.
  Settings_Write(20, 37, kPadRecord);
  Settings_Write(21, 37, "3.5v0.2v");
  Settings_Write(22, 37, "JD-1");
  for (const KindRun& c : cases) {
    SCOPED_TRACE(c.what);
    run(c);
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{});
    // The whole list is compared, so a second balloon or an additional tip fails as well.
    EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
    EXPECT_EQ(doc().ActiveLayer().Name(), c.layer);
    QJsonObject read = saved();
    QJsonObject blocks = read["blocks"].toObject();
    for (const Probe& p : c.blocks) {
      SCOPED_TRACE(p.block);
      QJsonObject block = blocks[QString::fromUtf8(p.block)].toObject();
      QJsonArray entities = block["entities"].toArray();
      // An assertion that ends the test, because the indexes of the probe below mean nothing when
      // the block holds another number of entities.
      ASSERT_EQ(entities.size(), p.entities);
      for (const QJsonValue& e : entities) EXPECT_EQ(e["layer"].toString().toStdString(), c.layer);
      QJsonArray point = entities[p.entity].toObject()["points"].toArray()[p.point].toArray();
      // The tolerance has to cover the float length: 1200.9f is about 1200.900024, so half of it
      // lies some 0.00001 off the decimal -550.45 in the table.
      EXPECT_NEAR(point[0].toDouble(), p.x, 1e-3);
      EXPECT_NEAR(point[1].toDouble(), p.y, 1e-3);
      // The envelope names the block it stands on.
      EXPECT_EQ(BlockComment_Field(block["description"].toString().toStdString(), ",", 1), p.block);
    }
    // The references are compared after the blocks, with the layer of the kind expected on them
    // too; the foot pads of the crash rail therefore lie on the rail's layer, not on one of their
    // own.
    ExpectInserts(read["inserts"].toArray(), c.inserts, c.layer);
  }
}

// The header's model is the list item without the section; the sliding door's header
// keeps 组件长 and its record carries the ParamList; the crash rail's pad has its own.
TEST_F(ComponentKindInsertion, CommentsOfTheSectionDoorAndPadBlocks) {
  Settings_Write(20, 37, kPadRecord);
  Settings_Write(21, 37, "3.5v0.2v");
  Settings_Write(22, 37, "JD-1");
  // Section 圆形 gives the block name a prefix that the model field of the header must not take
  // over.
  run({"beam", 5, {{"组合框_横梁截面", 2}}, {{"编辑框_编号", "3"}, {"编辑框_组件长", "2000"}, {"编辑框_截面宽", "100"}}});
  std::vector<std::string> beam = BlockComment_Fields(doc().Blocks().Item("圆形横梁_3").Comments(), "#");
  ASSERT_EQ(beam.size(), 6u);
  EXPECT_EQ(beam[0], Panel_ControlText("组合框_组件类型") + ",圆形横梁_3,");
  // The header starts with "///备用///", so splitting at "/" puts the model at index 6, counted from
  // zero, and the width, height and length at 7, 8 and 9.
  EXPECT_EQ(Text_Split(beam[5], "/").at(6), "横梁");

  run({"door", 10, {}, {{"编辑框_编号", "1"}, {"编辑框_移门宽", "900"}, {"编辑框_截面宽", "40"}, {"编辑框_组件长", "2400"}}});
  std::vector<std::string> door = BlockComment_Fields(doc().Blocks().Item("移门_1").Comments(), "#");
  ASSERT_EQ(door.size(), 7u);
  // Kind 10 keeps its cells in row 11. The extra field sits just before the header, which makes
  // seven fields instead of the beam's six; the next check is needed because two empty texts would
  // also compare equal.
  EXPECT_EQ(door[5], Settings_Read(11, 54));
  EXPECT_FALSE(door[5].empty());
  // The length of the header is 组件长, not the 移门宽 of 900 that the outline is drawn with.
  EXPECT_EQ(Text_Split(door[6], "/").at(9), "2400");

  run({"rail", 20, {}, {{"编辑框_编号", "3"}, {"编辑框_组件长", "1200"}, {"编辑框_截面宽", "100"}}});
  // The pad's comment is made from the saved cells of column 37 and its header from the pad's own
  // 200, 8 and 120. Neither the rail's length 1200 nor its width 100 may appear in it.
  EXPECT_EQ(doc().Blocks().Item("脚垫_3").Comments(),
            Panel_ControlText("组合框_组件类型") + ",脚垫_3,#" + kPadRecord + "#3.5v0.2v#JD-1##///备用///脚垫/200/8/120/120/200/8/0/");
  std::vector<std::string> rail = BlockComment_Fields(doc().Blocks().Item("防撞护栏_3").Comments(), "#");
  // The rail itself keeps the ordinary layout of six fields, with its record from row 21, column
  // 52, as kind 20 saves it.
  ASSERT_EQ(rail.size(), 6u);
  EXPECT_EQ(rail[1], Settings_Read(21, 52));
}

// Nothing is saved or drawn: the crash rail without a saved foot pad (an empty cell,
// or a record without its kind tail), a builder's own box that holds no number.
TEST_F(ComponentKindInsertion, RefusedBeforeAnythingIsSavedOrDrawn) {
  // Cutting at 23 fields drops the overhang 50, which is field 24, and what follows it. The cell
  // is then filled but still not usable as a pad.
  std::vector<std::string> shortPad = Text_Split(kPadRecord, "/");
  shortPad.resize(23);
  struct Case {
    const char* what;
    int kind;
    std::string pad;
    Boxes boxes;
    const char* message;
  };
  // The bad numbers are near misses as well as plain text: "2o" ends in a letter and "1,5" has a
  // comma, so a reader that stops at the first bad character and takes 2 or 1 would fail here.
  const Case cases[] = {
      {"no pad saved", 20, "", {{"编辑框_组件长", "1200"}}, "请先用“置为防撞护栏底脚”保存底脚。"},
      {"pad record of 23 fields", 20, Text_Join(shortPad, "/"), {{"编辑框_组件长", "1200"}},
       "请先用“置为防撞护栏底脚”保存底脚。"},
      {"small edge no number", 11, kPadRecord, {{"编辑框_层板小边", "2o"}}, "请输入一个有效的数字！"},
      {"door width no number", 10, kPadRecord, {{"编辑框_移门宽", "九百"}}, "请输入一个有效的数字！"},
      {"lip no number", 5, kPadRecord, {{"编辑框_c梁小边", "1,5"}}, "请输入一个有效的数字！"},
      {"fold overhang no number", 21, kPadRecord, {{"编辑框_折边外伸", "x"}}, "请输入一个有效的数字！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one panel and one settings table, so each writes its pad again; otherwise
    // the first two would leave the later kinds without a full record.
    Settings_Write(20, 37, c.pad);
    choose(c.kind);
    for (const auto& [name, value] : c.boxes) type(name, value);
    // The cells an insertion of this kind would fill, read after the boxes are typed so that only
    // changes made by the click can show. For kind 11 they are row 12, columns 52 to 54, and row
    // 25, column 60; the pad's cell is watched too.
    const std::vector<std::string> cells = {Settings_Read(c.kind + 1, 52), Settings_Read(c.kind + 1, 53),
                                            Settings_Read(c.kind + 1, 54), Settings_Read(c.kind + 14, 60),
                                            Settings_Read(20, 37)};
    const int blocks = doc().Blocks().Count(), entities = doc().ModelSpace().Count();
    scripted.ui.events.clear();
    click("按钮_插入CAD");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(balloons(), std::vector<std::string>{});
    EXPECT_EQ(cells, (std::vector<std::string>{Settings_Read(c.kind + 1, 52), Settings_Read(c.kind + 1, 53),
                                               Settings_Read(c.kind + 1, 54), Settings_Read(c.kind + 14, 60),
                                               Settings_Read(20, 37)}));
    // A run that draws moves this counter on by 100, so the unchanged 2500 shows that the run
    // stopped before taking a scale.
    EXPECT_EQ(CompCadScaleCounter, 2500);
    EXPECT_EQ(doc().Blocks().Count(), blocks);
    EXPECT_EQ(doc().ModelSpace().Count(), entities);
    // Puts a valid number into the boxes, so that a bad text left behind cannot refuse a later
    // case for the wrong reason.
    for (const auto& [name, value] : c.boxes) type(name, "1");
  }
}

// The drawing already defines the left piece: the claw is refused whole, naming it.
TEST_F(ComponentKindInsertion, ASecondPieceTheDrawingDefinesRefusesTheKind) {
  // The block is added by a direct call before the insertion button is ever clicked, so the
  // session is connected by hand first.
  Cad_Connect();
  Cad_AddRectangleBlock(10, 10, "左柱抓_3", 1);
  choose(16);
  type("编辑框_编号", "3");
  scripted.ui.events.clear();
  click("按钮_插入CAD");
  EXPECT_EQ(scripted.ui.messages(),
            std::vector<std::string>{"CAD图纸中已有图块“左柱抓_3”，请更改编号或勾选“新建文档”。"});
  // The right piece is the free name and is listed first in the kind's pattern. Its absence shows
  // that both names are checked before either piece is drawn, so a refusal leaves no half of the
  // claw behind.
  EXPECT_TRUE(doc().Blocks().Item("右柱抓_3").empty());
  EXPECT_EQ(references().size(), 0u);
  EXPECT_EQ(CompCadScaleCounter, 2500);
}

}  // namespace
