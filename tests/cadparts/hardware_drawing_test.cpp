// The hardware drawings of the page 五金 through its buttons, into a CAD application
// of the test's own; every drawing read back by ezdxf.
#include <cmath>

#include "drawing_fixture.h"

namespace {

struct HardwareDrawing : DrawingFixture {
  HardwareDrawing() { Panel_SetControlValue(kAuxTabName, AuxPageHardware); }
  int tips(const char* text) const {
    int n = 0;
    for (const std::string& b : balloons()) n += b == text;
    return n;
  }
};

// Half the width across flats and the hexagon's half side, in single precision as drawn.
constexpr float kH = 8;
const double kU = static_cast<float>(kH * std::tan(3.1415926535 / 6));

TEST_F(HardwareDrawing, TwoTopViewsGiveTwoNewDrawingsWithTheBoltsOneAndTwo) {
  EXPECT_EQ(text("编辑框_五金规格"), "M10*60");  // the page shown refreshed it
  click("按钮_写入五金俯");
  click("按钮_写入五金俯");
  ASSERT_EQ(drawings(), 3);
  EXPECT_EQ(text("编辑框_五金编号"), "3");
  EXPECT_EQ(tips(kHardwareDoneTip), 2);
  for (int n : {1, 2}) {
    const std::string name = "螺栓_" + std::to_string(n);
    QJsonObject saved = read(drawing(n));
    QJsonObject blocks = saved["blocks"].toObject();
    ASSERT_TRUE(blocks.contains(QString::fromStdString(name))) << n;
    QJsonObject block = blocks[QString::fromStdString(name)].toObject();
    EXPECT_EQ(Str(block["description"]), "五金," + name + ",M10*60,Q235,镀锌色,大螺母型,");
    QJsonArray entities = block["entities"].toArray();
    ASSERT_EQ(entities.size(), 2);
    QJsonObject hexagon = entities[0].toObject(), bolt = entities[1].toObject();
    EXPECT_TRUE(hexagon["closed"].toBool());
    EXPECT_EQ(Points(hexagon["points"]), (std::vector<std::vector<double>>{
                                             {-2 * kU, 0}, {-kU, kH}, {kU, kH}, {2 * kU, 0}, {kU, -kH}, {-kU, -kH}}));
    EXPECT_EQ(Str(bolt["type"]), "CIRCLE");
    EXPECT_DOUBLE_EQ(bolt["radius"].toDouble(), 5);
    EXPECT_EQ(Points(bolt["points"]), (std::vector<std::vector<double>>{{0, 0}}));
    for (const QJsonValue& e : entities) {
      EXPECT_EQ(e["color"].toInt(), kHardwareColour);
      EXPECT_EQ(Str(e["layer"]), "0");
    }
    std::vector<Reference> refs = ReferencesOf(saved, name);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_DOUBLE_EQ(refs[0].x, -8 * kU);
    EXPECT_NEAR(refs[0].x, -36.95, 0.005);
    EXPECT_EQ(refs[0].y, 0);
    EXPECT_EQ(refs[0].scales, (std::vector<double>{1, 1, 1}));
  }
}

TEST_F(HardwareDrawing, ASideViewAfterATopViewTakesTheNextNumber) {
  click("按钮_写入五金俯");
  click("按钮_写入五金侧");
  ASSERT_EQ(drawings(), 3);
  QJsonObject saved = read(drawing(2));
  QJsonObject block = saved["blocks"].toObject()["螺栓_2"].toObject();
  EXPECT_EQ(Str(block["description"]), "五金,螺栓_2,M10*60,Q235,镀锌色,大螺母型,");
  std::vector<QJsonObject> e;
  for (const QJsonValue& v : block["entities"].toArray()) e.push_back(v.toObject());
  ASSERT_EQ(e.size(), 3u);
  // Shank d 10 x L 60 along +X, head s 16 x m 8.4 on the -X side, the head's centre line.
  const double m = 8.4f;
  EXPECT_EQ(Points(e[0]["points"]), (std::vector<std::vector<double>>{{0, 5}, {0, -5}, {60, -5}, {60, 5}}));
  EXPECT_EQ(Points(e[1]["points"]), (std::vector<std::vector<double>>{{0, 8}, {0, -8}, {-m, -8}, {-m, 8}}));
  EXPECT_TRUE(e[0]["closed"].toBool());
  EXPECT_TRUE(e[1]["closed"].toBool());
  EXPECT_EQ(Str(e[2]["type"]), "LINE");
  EXPECT_EQ(Points(e[2]["points"]), (std::vector<std::vector<double>>{{-m, 0}, {0, 0}}));
  for (const QJsonObject& v : e) EXPECT_EQ(v["color"].toInt(), kHardwareColour);
  std::vector<Reference> refs = ReferencesOf(saved, "螺栓_2");
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].x, 0);
  EXPECT_EQ(text("编辑框_五金编号"), "3");
}

TEST_F(HardwareDrawing, TheSizeChoiceWritesTheSpecificationTheLengthAloneDoesNot) {
  type("编辑框_五金长度", "90");
  EXPECT_EQ(text("编辑框_五金规格"), "M10*60");
  Panel_SetControlText("组合框_五金", "M16");
  EXPECT_EQ(text("编辑框_五金规格"), "M16*90");
  click("按钮_写入五金俯");
  QJsonObject block = readActive()["blocks"].toObject()["螺栓_1"].toObject();
  EXPECT_EQ(Str(block["description"]), "五金,螺栓_1,M16*90,Q235,镀锌色,大螺母型,");
  EXPECT_DOUBLE_EQ(block["entities"][1]["radius"].toDouble(), 8);
}

TEST_F(HardwareDrawing, WithoutACadApplicationNothingIsDrawnAndNothingIsDone) {
  app->Close();
  click("按钮_写入五金俯");
  EXPECT_EQ(balloons(), (std::vector<std::string>{kCadNotRunningTip}));
  EXPECT_EQ(text("编辑框_五金编号"), "1");
}

// An application that has quit after the first drawing: the attach step keeps it, the
// new drawing never becomes active, and no tip says the drawing was inserted.
TEST_F(HardwareDrawing, NoDoneTipWhenNoDrawingBecameActive) {
  click("按钮_写入五金俯");
  app->Close();
  click("按钮_写入五金侧");
  EXPECT_EQ(tips(kHardwareDoneTip), 1);
  EXPECT_EQ(tips(kCadNotRunningTip), 2);  // both attaches of the second drawing
  EXPECT_EQ(text("编辑框_五金编号"), "2");
}

TEST_F(HardwareDrawing, ATypedNumberThatIsNoNumberOpensNoDrawing) {
  for (const char* box : {"编辑框_五金编号", "编辑框_五金宽度", "编辑框_五金长度"}) {
    const std::string before = text(box);
    type(box, "12abc");
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_写入五金侧");
    EXPECT_EQ(drawings(), 1) << box;
    type(box, before.c_str());
  }
  EXPECT_EQ(messages(), std::vector<std::string>(3, kTextBadNumberMessage));
}

// A name the CAD takes as no block name, or a "," that would split the comment's
// record: refused before a drawing is opened, the number box stays.
TEST_F(HardwareDrawing, ANameNoBlockTakesOrACommaInTheRecordIsRefused) {
  struct Case {
    const char* box;
    std::string typed;
    std::string message;
  };
  std::vector<Case> cases;
  for (const char* ch = kCadAppSymbolNameExcluded; *ch; ++ch)
    cases.push_back({"编辑框_五金名称", std::string("螺") + *ch + "栓",
                     std::string("“名称”中不能含有字符“") + *ch + "”，请修改后再输入。"});
  for (auto [box, caption] : {std::pair{"编辑框_五金规格", "规格"}, std::pair{"编辑框_五金材质", "材质"},
                              std::pair{"编辑框_五金颜色", "颜色"}, std::pair{"编辑框_五金备注", "备注"}})
    cases.push_back({box, "甲,乙", std::string("“") + caption + "”中不能含有字符“,”，请修改后再输入。"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string before = text(c.box);
    type(c.box, c.typed.c_str());
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_写入五金侧");
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(drawings(), 1);
    EXPECT_EQ(text("编辑框_五金编号"), "1");
    EXPECT_EQ(tips(kHardwareDoneTip), 0);
    type(c.box, before.c_str());
  }
}

}  // namespace
