// The rack frames in CAD: 写到CAD with its blocks, labels, colours, comments and four
// references per frame; the comment renewal of 更新主架 and 更新副架 by a scripted pick.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string_view>

#include "editor/editor_state.h"
#include "rack_cad_fixture.h"

namespace {

// Fills the rack page with one set of typed sizes, presses its CAD buttons and checks the
// resulting drawing as ezdxf reads it from disk. RackCad types the sizes and writeFrames makes one
// drawing; its JSON goes to DrawnIn for the shapes inside a block and to ExpectReferences for the
// placed copies. The update tests write a drawing first, because they need a block to pick, and
// must script the pick and queue the answers before the click. Messages, tips and
// EditorCurrentTool are shared state that a click leaves behind for the checks.
constexpr double kPi = 3.1415926535;

struct RackCad : RackCadFixture {
  void SetUp() override {
    // The base comes first, since it fills the run folder and starts the application that
    // drawings() and active() ask.
    RackCadFixture::SetUp();
    rack("A1", "2500", "90", "1100");
    type("编辑框_货架高度", "2000");
    type("编辑框_货架层数", "4");
    // The weight and area carry a digit more than the record keeps: 35.456 is written as 35.46 and
    // 1.254 as 1.25.
    type("编辑框_主架重量", "35.456");
    type("编辑框_主架面积", "1.254");
    type("编辑框_副架重量", "20.1");
    type("编辑框_副架面积", "0.8");
    type("编辑框_三维文件", "racks/a1.sv");
    type("组合框_货架编号", "3");
  }
  QJsonObject writeFrames() {
    // Starting from a frame tool lets a later check for 选择 prove that the click changed it.
    EditorCurrentTool = "主架";
    const int before = drawings();
    click("按钮_写到CAD");
    EXPECT_EQ(drawings(), before + 1);
    return readActive();
  }
};

std::vector<std::vector<double>> PointsOf(const QJsonValue& v) {
  std::vector<std::vector<double>> points;
  for (const QJsonValue& p : v.toArray()) points.push_back({p[0].toDouble(), p[1].toDouble()});
  return points;
}

struct Drawn {
  std::vector<std::vector<std::vector<double>>> outlines, lines;
  std::vector<std::string> labels;
};
// Sorts a block's entities by type while checking layer and colour. Whatever is neither TEXT nor
// LINE counts as an outline and has to be closed.
Drawn DrawnIn(const QJsonObject& block, const std::string& rackLayer) {
  Drawn d;
  for (const QJsonValue& v : block["entities"].toArray()) {
    const QJsonObject e = v.toObject();
    const std::string type = JsonText(e["type"]);
    if (type == "TEXT") {
      EXPECT_EQ(JsonText(e["layer"]), "1");
      // Half the typed depth of 1100, so a test that draws with another depth cannot use this
      // helper unchanged.
      EXPECT_DOUBLE_EQ(e["height"].toDouble(), 550);
      EXPECT_EQ(e["align"][0].toInt(), 1);  // centre
      EXPECT_EQ(e["align"][1].toInt(), 2);  // middle
      d.labels.push_back(JsonText(e["text"]));
      continue;
    }
    EXPECT_EQ(JsonText(e["layer"]), rackLayer) << type;
    if (type == "LINE") {
      EXPECT_EQ(e["color"].toInt(), 1);
      d.lines.push_back(PointsOf(e["points"]));
    } else {
      EXPECT_EQ(e["color"].toInt(), 5);
      EXPECT_TRUE(e["closed"].toBool());
      d.outlines.push_back(PointsOf(e["points"]));
    }
  }
  return d;
}

using Pts = std::vector<std::vector<double>>;

void ExpectReferences(const QJsonObject& read, const std::string& name, const std::vector<ReadReference>& expected,
                      const std::string& layer = "A1") {
  // References are matched by position, so the order in which they were inserted counts. Of each
  // expected entry only x, y and the rotation are used; its name, layer and scales may stay blank.
  const std::vector<ReadReference> got = ReadReferences(read, name);
  // A wrong count leaves this helper before the loop could index past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << name << " " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << name << " " << i;
    // ezdxf gives degrees while the expected angles are radians. kPi is about 9e-11 below M_PI,
    // which the tolerance of 1e-9 absorbs. Angles are not normalised, so 270 degrees would not
    // match -kPi / 2.
    EXPECT_NEAR(got[i].rotation * M_PI / 180, expected[i].rotation, 1e-9) << name << " " << i;
    EXPECT_EQ(got[i].xScale, 1);
    EXPECT_EQ(got[i].yScale, 1);
    EXPECT_EQ(got[i].zScale, 1);
    EXPECT_EQ(got[i].layer, layer);
  }
}

TEST_F(RackCad, WritesBothFramesAsBlocksWithTheirCommentsAndFourReferencesEach) {
  const QJsonObject read = writeFrames();
  const QJsonObject blocks = read["blocks"].toObject();
  const Drawn main = DrawnIn(blocks["A1主架"].toObject(), "A1");
  EXPECT_EQ(main.labels, std::vector<std::string>{"3主"});
  // The inner faces stand at ±2500/2 = ±1250 and the uprights add 90 outward, to ±1340; the depth
  // of 1100 gives y = ±550.
  EXPECT_EQ(main.outlines, (std::vector<Pts>{{{-1340, -550}, {-1340, 550}, {-1250, 550}, {-1250, -550}},
                                             {{1250, 550}, {1340, 550}, {1340, -550}, {1250, -550}}}));
  EXPECT_EQ(main.lines, (std::vector<Pts>{{{-1250, 550}, {1250, 550}}, {{-1250, -550}, {1250, -550}}}));
  const Drawn sub = DrawnIn(blocks["A1副架"].toObject(), "A1");
  EXPECT_EQ(sub.labels, std::vector<std::string>{"3副"});
  // The sub frame has one upright, centred on 2500/2 = 1250 and so from 1205 to 1295. Its beams
  // run 2500 leftward from there, to -1295.
  EXPECT_EQ(sub.outlines, (std::vector<Pts>{{{1295, 550}, {1295, -550}, {1205, -550}, {1205, 550}}}));
  EXPECT_EQ(sub.lines, (std::vector<Pts>{{{-1295, 550}, {1205, 550}}, {{-1295, -550}, {1205, -550}}}));
  // The fifth field is the overall length: 2500 + 2·90 = 2680 for the main frame, but 2500 + 90 =
  // 2590 for the sub frame with its single upright.
  EXPECT_EQ(JsonText(blocks["A1主架"]["description"]), "组合产品,A1主架,35.46,1.25,2680,1100,2000,4,90,3,0,racks/a1.sv,,");
  EXPECT_EQ(JsonText(blocks["A1副架"]["description"]), "组合产品,A1副架,20.1,0.8,2590,1100,2000,4,90,3,0,racks/a1.sv,,");
  ExpectReferences(read, "A1主架", {{"", "", 0, 2680, 0}, {"", "", 0, -2680, 0}, {"", "", 2680, 0, kPi / 2},
                                     {"", "", -2680, 0, kPi / 2}});
  // The distance 5180 is twice the sub frame's 2590. Unlike the main frame, opposite copies are
  // turned half a circle from each other, as its single upright makes it asymmetric.
  ExpectReferences(read, "A1副架", {{"", "", 0, 5180, 0}, {"", "", 0, -5180, kPi}, {"", "", 5180, 0, kPi / 2},
                                     {"", "", -5180, 0, -kPi / 2}});
  EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
  EXPECT_EQ(EditorCurrentTool, "选择");
}

// A rack whose name holds a frame word: each block is drawn as the frame its record
// is, with its own four references, in 写到CAD and in the four-scheme drawing.
TEST_F(RackCad, ARackNamedWithAFrameWordDrawsEachBlockAsItsOwnFrame) {
  type("编辑框_货架名称", "主架库");
  // Without a rack number the label is the frame word alone, 主 instead of 3主.
  type("组合框_货架编号", "");
  for (const char* button : {"按钮_写到CAD", "按钮_四方案"}) {
    SCOPED_TRACE(button);
    const int before = drawings();
    click(button);
    ASSERT_EQ(drawings(), before + 1);
    const QJsonObject read = readActive();
    // The view compares characters; two const char pointers would be compared by address. The rack
    // name is the layer in 写到CAD, the fixed 货架 in the four schemes.
    const char* layer = std::string_view(button) == "按钮_写到CAD" ? "主架库" : "货架";
    const Drawn main = DrawnIn(read["blocks"]["主架库主架"].toObject(), layer);
    EXPECT_EQ(main.labels, std::vector<std::string>{"主"});
    EXPECT_EQ(main.outlines.size(), 2u);
    const Drawn sub = DrawnIn(read["blocks"]["主架库副架"].toObject(), layer);
    EXPECT_EQ(sub.labels, std::vector<std::string>{"副"});
    EXPECT_EQ(sub.outlines.size(), 1u);
    EXPECT_EQ(sub.lines.size(), 2u);
  }
  ExpectReferences(writeFrames(), "主架库副架", {{"", "", 0, 5180, 0}, {"", "", 0, -5180, kPi},
                                                 {"", "", 5180, 0, kPi / 2}, {"", "", -5180, 0, -kPi / 2}},
                   "主架库");
}

// 写到CAD refuses the rack page's sizes as the four schemes do, and a box it reads
// that holds no number, before a drawing is opened; it does not read the page 阵列.
TEST_F(RackCad, BadRackSizesAreRefusedBeforeADrawingIsOpened) {
  // Each case spoils one box, so the message can only come from that one. Empty, zero and negative
  // sizes get the size's own message, while unreadable texts get the box name and the common
  // number message.
  const std::pair<Typed, std::string> cases[] = {
      {{{"编辑框_货架长度", ""}}, "请输入货架长度！"},
      {{{"编辑框_货架宽", "0"}}, "请输入货架宽度！"},
      {{{"编辑框_立柱宽", "-90"}}, "请输入立柱宽度！"},
      {{{"编辑框_货架高度", "abc"}}, std::string("货架高度：") + kTextBadNumberMessage},
      {{{"编辑框_货架层数", "四"}}, std::string("货架层数：") + kTextBadNumberMessage},
      {{{"编辑框_副架面积", "1e10"}}, std::string("副架面积：") + kTextBadNumberMessage},
  };
  EditorCurrentTool = "主架";
  for (const auto& [typed, message] : cases) {
    expectRefused("按钮_写到CAD", typed, message);
    EXPECT_EQ(EditorCurrentTool, "选择");
  }
  type("编辑框_仓库长", "abc");
  // The last refusal's message is still recorded and would fail the check below.
  scripted.ui.events.clear();
  writeFrames();
  EXPECT_TRUE(messages().empty());
}

TEST_F(RackCad, WithoutACadApplicationOnlyTheAttachTipShowsAndTheToolIsSelect) {
  app.reset();
  Cad_ReleaseSession();
  EditorCurrentTool = "主架";
  // Clicked directly, because writeFrames counts drawings through app, which is null by now.
  click("按钮_写到CAD");
  EXPECT_EQ(balloons(), std::vector<std::string>{kCadNotRunningTip});
  EXPECT_EQ(EditorCurrentTool, "选择");
}

// The first reference of the block in the active drawing's model space.
cadapp::Entity FirstReferenceOf(const cadapp::Document& doc, const std::string& name) {
  // Walks the model space in index order and tests the object type before the name. If nothing
  // matches, a default Entity comes back.
  cadapp::Block model = doc.ModelSpace();
  for (int i = 0; i < model.Count(); ++i)
    if (model.Item(i).ObjectName() == "AcDbBlockReference" && model.Item(i).Name() == name) return model.Item(i);
  return {};
}

TEST_F(RackCad, AnUpdateAnsweredYesRenewsThePickedBlocksCommentFromThePage) {
  writeFrames();
  const std::string old = active().Blocks().Item("A1主架").Comments();
  // The depth is recorded as typed, 1000.0, while the weight is rounded: 40.004 becomes 40.
  type("编辑框_货架宽", "1000.0");
  type("编辑框_主架重量", "40.004");
  CadApp_ScriptPick(app->application(), {CadPickScript::Kind::Entities, {FirstReferenceOf(active(), "A1主架")}});
  // Answers are used in the order queued: Yes for the question, then Ok for the success message.
  answer(UiAnswer::Yes);
  answer();
  click("按钮_更新主架");
  const std::string renewed = "组合产品,A1主架,40,1.25,2680,1000.0,2000,4,90,3,0,racks/a1.sv,,";
  EXPECT_EQ(active().Blocks().Item("A1主架").Comments(), renewed);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0], "原数据： " + old + "\r\n\r\n新数据： " + renewed +
                               "\r\n\r\n ，点击 是 钮，执行更改，点击 否 不执行操作!");
  EXPECT_EQ(messages()[1], "更新成功！");
  // Saving and reading again shows that the new comment reaches the file and not just the open
  // document.
  const QJsonObject read = readActive();
  EXPECT_EQ(JsonText(read["blocks"]["A1主架"]["description"]), renewed);
}

TEST_F(RackCad, AnUpdateAnsweredNoChangesNothingAndTheSubUpdateTakesAnyBlock) {
  writeFrames();
  const std::string old = active().Blocks().Item("A1主架").Comments();
  CadApp_ScriptPick(app->application(), {CadPickScript::Kind::Entities, {FirstReferenceOf(active(), "A1主架")}});
  // One answer is enough, since No ends the update without a success message. The picked block is
  // a main frame, yet the question offers the sub frame's record.
  answer(UiAnswer::No);
  click("按钮_更新副架");
  EXPECT_EQ(active().Blocks().Item("A1主架").Comments(), old);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("新数据： 组合产品,A1副架,20.1,0.8,2590,"), std::string::npos);
}

TEST_F(RackCad, APickOfANonBlockNoPickOrNoApplicationFindsNoBlock) {
  writeFrames();
  cadapp::PointArray a{0, 0, 0}, b{10, 0, 0};
  cadapp::Entity line = active().ModelSpace().AddLine(a, b);
  CadApp_ScriptPick(app->application(), {CadPickScript::Kind::Entities, {line}});
  // Each of the three clicks ends in a message, so each needs its own answer queued.
  answer();
  click("按钮_更新主架");
  CadApp_ScriptPick(app->application(), {CadPickScript::Kind::Cancel, {}});
  answer();
  click("按钮_更新主架");
  app.reset();
  Cad_ReleaseSession();
  answer();
  click("按钮_更新副架");
  // All three causes give the same message; only the missing application adds a tip. The first tip
  // is left from writeFrames.
  EXPECT_EQ(messages(), std::vector<std::string>(3, "未找到块对象，无法读取注释。"));
  EXPECT_EQ(balloons(), (std::vector<std::string>{"插入完毕", kCadNotRunningTip}));
}

}  // namespace
