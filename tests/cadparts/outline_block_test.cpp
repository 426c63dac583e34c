// The component block builder drawn into a registered CAD application, saved and
// read back by ezdxf.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cad/cad_fixture.h"
#include "cadparts/cadparts.h"
#include "cadparts/ezdxf_blocks.h"
#include "cadparts/insertion_tables.h"
#include "cadparts/outline_block.h"

namespace {

// Draws component blocks into a running CAD application, saves the document and compares what
// ezdxf reads from the saved file. The connection is made in the constructor body, after the
// member initialiser has started the application, so there is something to connect to. The drawing
// tests add a layer first, draw the block on it in the active document, and then save, because the
// reader works from the file. The colour test alone needs no application.
struct ComponentBlock : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");
  ComponentBlock() { Cad_Connect(); }
  cadapp::Document doc() const { return app->application().ActiveDocument(); }

  // Every call saves again before reading, so drawing done since the last call is included. The
  // save is checked with EXPECT because ASSERT returns without a value and cannot stand in a
  // function that returns an object.
  QJsonObject saved() {
    EXPECT_TRUE(doc().Save());
    return CadParts_ReadWithEzdxf(doc().FullName());
  }
  QJsonObject savedBlocks() { return saved()["blocks"].toObject(); }
};

// Keeps x and y and drops further coordinates. A coordinate missing from the JSON reads as 0, and
// a value that is no array gives an empty list.
std::vector<std::vector<double>> Points(const QJsonValue& value) {
  std::vector<std::vector<double>> points;
  for (const QJsonValue& p : value.toArray()) points.push_back({p[0].toDouble(), p[1].toDouble()});
  return points;
}

ComponentComment GuardrailComment() {
  return {ComponentCommentVariant::Standard, "单一组件", "护栏_", "40/40/1200.50", "1v2v3v4v5v6v7v8v9", "HL-01",
          "非标", "",
          {{"客户", "业务", "设计", "HT", "2026"}, "护栏", {"40", "40", "1200.50", "1250", "160", "1.5", "0"}}};
}

TEST_F(ComponentBlock, RectangleOnTheComponentLayerWithItsCommentAsSaved) {
  Cad_AddLayer("护栏", 7, "Continuous", -3, true);
  // The same composed text is drawn and later compared, so the test shows that the description
  // survives saving unchanged; it does not pin the format that composing gives.
  const std::string comment = ComponentComment_Compose(GuardrailComment());
  Component_DrawOutlineBlock(Component_RectangleOutline(1200.5, 40), {"护栏_", "护栏", 5, comment});
  EXPECT_EQ(doc().ActiveLayer().Name(), "护栏");  // left active for the references

  QJsonObject block = savedBlocks()["护栏_"].toObject();
  EXPECT_EQ(block["description"].toString().toStdString(), comment);
  QJsonArray entities = block["entities"].toArray();
  ASSERT_EQ(entities.size(), 1);
  QJsonObject outline = entities[0].toObject();
  EXPECT_EQ(outline["layer"].toString().toStdString(), "护栏");
  EXPECT_EQ(outline["color"].toInt(), 5);
  EXPECT_TRUE(outline["closed"].toBool());
  // The rectangle is centred on the block's origin: 1200.5 / 2 = 600.25 and 40 / 2 = 20,
  // counter-clockwise from the lower left.
  EXPECT_EQ(Points(outline["points"]), (std::vector<std::vector<double>>{
                                           {-600.25, -20}, {600.25, -20}, {600.25, 20}, {-600.25, 20}}));
}

TEST_F(ComponentBlock, HiddenVisibleLinesCirclesAndOpenOutlines) {
  Cad_AddLayer("圆柱体2", 7, "Continuous", -3, true);
  ComponentOutline outline;
  outline.polylines = {{{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, false}};
  outline.hiddenLines = {{{0, 10, 0}, {100, 10, 0}}};
  outline.visibleLines = {{{0, 20, 0}, {100, 20, 0}}};
  // The last field decides the colour: true gives the circle the block's colour 3, false leaves it
  // at 256.
  outline.circles = {{{5, 5, 0}, 3, true}, {{9, 9, 0}, 2, false}};
  Component_DrawOutlineBlock(outline, {"圆柱体_2", "圆柱体2", 3, "圆柱体/"});

  QJsonObject block = savedBlocks()["圆柱体_2"].toObject();
  EXPECT_EQ(block["description"].toString().toStdString(), "圆柱体/");
  QJsonArray a = block["entities"].toArray();
  std::vector<QJsonObject> e;
  for (const QJsonValue& v : a) e.push_back(v.toObject());
  // The checks below go by index, so they also fix the drawing order: polylines, hidden lines,
  // visible lines, circles, 1 + 1 + 1 + 2 = 5.
  ASSERT_EQ(e.size(), 5);
  EXPECT_FALSE(e[0]["closed"].toBool());
  EXPECT_EQ(e[1]["type"].toString(), "LINE");
  EXPECT_EQ(e[1]["linetype"].toString(), kComponentHiddenLinetype);
  EXPECT_DOUBLE_EQ(e[1]["ltscale"].toDouble(), 0.6);
  EXPECT_EQ(e[2]["linetype"].toString(), "BYLAYER");
  EXPECT_DOUBLE_EQ(e[2]["ltscale"].toDouble(), 1.0);
  EXPECT_EQ(e[3]["type"].toString(), "CIRCLE");
  EXPECT_EQ(e[3]["color"].toInt(), 3);
  EXPECT_DOUBLE_EQ(e[3]["radius"].toDouble(), 3);
  EXPECT_EQ(e[4]["color"].toInt(), 256);  // left uncoloured: by layer
  for (const QJsonObject& entity : e) EXPECT_EQ(entity["layer"].toString().toStdString(), "圆柱体2");
}

// The picker keeps red in its lowest byte, so 0x0000FF is index 1 (red) and 0xFF0000 index 5
// (blue). Index 7 alone is ambiguous: white gives it as a match, grey and black as the fallback,
// and only the reset flag tells them apart.
struct ColourCase {
  unsigned picker;
  int index;
  bool reset;
};

TEST(ComponentColours, PickerValuesAsColourIndexes) {
  const ColourCase cases[] = {{0x0000FF, 1, false}, {0x00FFFF, 2, false}, {0x00FF00, 3, false},
                              {0xFFFF00, 4, false}, {0xFF0000, 5, false}, {0xFF8030, 5, false},
                              {0xFF00FF, 6, false}, {0xFFFFFF, 7, false}, {0x808080, 7, true},
                              {0, 7, true}};
  for (const ColourCase& c : cases) {
    ComponentColour colour = Component_ColourIndex(c.picker);
    EXPECT_EQ(colour.index, c.index) << std::hex << c.picker;
    EXPECT_EQ(colour.resetPicker, c.reset) << std::hex << c.picker;
  }
}

struct InsertRow {
  double x, y, degrees;
};

TEST_F(ComponentBlock, FourSidePatternOnTheLayerAsInserted) {
  Cad_AddLayer("护栏3", 5, "", 1, true);
  Component_DrawOutlineBlock(Component_RectangleOutline(1200, 40), {"护栏_3", "护栏3", 5, "护栏/"});
  // Distance 1200 and height 250 are passed here; the foot guards get zeros and still stand 300
  // from the origin at height 0. The order of the two calls is the order of the rows below, four
  // references from each.
  Component_InsertPattern(ComponentPattern::FourSide, "护栏_3", 1200, 250);
  Component_InsertPattern(ComponentPattern::FootGuard, "护栏_3", 0, 0);
  const InsertRow expected[] = {{0, 1200, 180},   {0, -1200, 0},  {-1200, 0, -90}, {1200, 0, 90},
                                {0, -300, -45},   {-300, 0, -135}, {300, 0, 45},   {0, 300, 135}};
  QJsonArray inserts = saved()["inserts"].toArray();
  ASSERT_EQ(inserts.size(), 8);
  for (int k = 0; k < 8; ++k) {
    QJsonObject ref = inserts[k].toObject();
    EXPECT_EQ(ref["name"].toString().toStdString(), "护栏_3");
    EXPECT_EQ(ref["layer"].toString().toStdString(), "护栏3");
    QJsonArray point = ref["point"].toArray();
    EXPECT_NEAR(point[0].toDouble(), expected[k].x, 1e-9) << k;
    EXPECT_NEAR(point[1].toDouble(), expected[k].y, 1e-9) << k;
    EXPECT_NEAR(point[2].toDouble(), k < 4 ? 250 : 0, 1e-9) << k;
    // An angle may come back a full turn away, 270 for -90; the remainder of that difference by
    // 360 is 0.
    EXPECT_NEAR(std::remainder(ref["rotation"].toDouble() - expected[k].degrees, 360), 0, 1e-6) << k;
    for (const QJsonValue& scale : ref["scales"].toArray()) EXPECT_EQ(scale.toDouble(), 1) << k;
  }
}

}  // namespace
