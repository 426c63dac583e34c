// The shop drawings of the accessory pages 移门 and 封网 through their buttons, into a
// CAD application of the test's own; every drawing read by ezdxf.
#include <algorithm>
#include <numbers>

#include "drawing_fixture.h"

namespace {

// Fills the sliding door or wire mesh page, clicks its draw button and compares the saved drawing
// with numbers worked out by hand. The page's numbers pass through counts and pitches into blocks,
// references, notes and dimensions, and the helpers turn the JSON of one saved file into plain
// lists of these. Accepted input opens a new drawing next to the one that is there from the start;
// refused input shows a message and leaves the count at 1. The drawing scale lands in the global
// CadScaleSettings, which the worked examples check as well.
struct ShopDrawing : DrawingFixture {
  // Only the first entry names std::pair; the braced ones after it take their type from it, so it
  // has to stay first and spelled out.
  void slidingDoor(const char* W, const char* H, const char* s, const char* t, const char* Nh, const char* Nv) {
    for (auto [box, value] : {std::pair{"编辑框_移门宽", W}, {"编辑框_移门高", H}, {"编辑框_截面宽", s},
                              {"编辑框_截面高", t}, {"编辑框_横数量", Nh}, {"编辑框_竖数量", Nv}})
      type(box, value);
  }
  // The panel width B goes into 编辑框_截面宽, the same control name that slidingDoor fills with the
  // section width.
  void wireMesh(const char* L, const char* B, const char* gw, const char* gh, const char* d) {
    for (auto [box, value] : {std::pair{"编辑框_组件长", L}, {"编辑框_截面宽", B}, {"编辑框_网络宽", gw},
                              {"编辑框_网络高", gh}, {"编辑框_线径", d}})
      type(box, value);
  }
  // A name that is not in the file gives an empty object, which entities() turns into an empty
  // list; callers that index the result therefore depend on the block being there.
  static QJsonObject block(const QJsonObject& saved, const char* name) {
    return saved["blocks"].toObject()[QString::fromUtf8(name)].toObject();
  }
  static std::vector<QJsonObject> entities(const QJsonObject& block) {
    std::vector<QJsonObject> all;
    for (const QJsonValue& v : block["entities"].toArray()) all.push_back(v.toObject());
    return all;
  }
  static std::vector<std::string> mtexts(const QJsonObject& saved) {
    std::vector<std::string> texts;
    for (const QJsonValue& v : saved["mtexts"].toArray()) texts.push_back(Str(v.toObject()["text"]));
    return texts;
  }
  using Dimension = std::vector<std::vector<double>>;  // ext1, ext2, line
  // Also checks, while reading, that every dimension has its geometry. The list keeps the order of
  // the file, and the tests index into it.
  static std::vector<std::pair<Dimension, double>> dimensions(const QJsonObject& saved) {
    std::vector<std::pair<Dimension, double>> found;
    for (const QJsonValue& v : saved["dimensions"].toArray()) {
      QJsonObject d = v.toObject();
      EXPECT_TRUE(d["geometry"].toBool());
      auto point = [&](const char* key) { return std::vector<double>{d[key][0].toDouble(), d[key][1].toDouble()}; };
      found.push_back({{point("ext1"), point("ext2"), point("line")}, d["angle"].toDouble()});
    }
    return found;
  }
};

// The file keeps degrees: the rotation of the ten-decimal half pi, turned with pi itself.
constexpr double kQuarterTurnDegrees = 1.57079632675 * 180 / std::numbers::pi;

// The file's dimension-line point is where the dimension line meets the second
// extension line: the line given through a point stands at its y (angle 0) or x (90).
void ExpectDimension(const std::pair<std::vector<std::vector<double>>, double>& found,
                     const std::vector<std::vector<double>>& expected, double angle) {
  // A failed ASSERT leaves only this helper, not the test that called it; it keeps the loop below
  // from indexing points that are not there.
  ASSERT_EQ(found.first.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(found.first[i][k], expected[i][k], 1e-6) << i << " " << k;
  EXPECT_NEAR(found.second, angle, 1e-6);
}

TEST_F(ShopDrawing, SlidingDoorPairOfTheWorkedExample) {
  slidingDoor("1200", "2400", "40", "20", "4", "4");
  click("按钮_画移门");
  ASSERT_EQ(drawings(), 2);
  // The dimension style is named after the scale, so 12 here must match 新12 below; the wire mesh
  // has 5 and 新5.
  EXPECT_EQ(CadScaleSettings.scale, 12);
  EXPECT_EQ(CadScaleSettings.offsetFactor, 400);
  EXPECT_FALSE(app->application().ActiveDocument().DimStyles().Item("新12").empty());
  QJsonObject saved = readActive();

  // Blocks: shapes, colours and comments.
  const std::pair<const char*, const char*> comments[] = {{"上下梁", "上下梁/1200/40/"}, {"左右柱", "左右柱/2300/40/"},
                                                          {"中横梁", "中横梁/1120/40/"}, {"中短柱", "中短柱/40/713/"},
                                                          {"脚轮", "脚轮/75/50/"}};
  for (auto [name, comment] : comments) {
    QJsonObject b = block(saved, name);
    EXPECT_EQ(Str(b["description"]), comment);
    for (const QJsonObject& e : entities(b)) {
      EXPECT_EQ(e["color"].toInt(), kSlidingDoorColour) << name;
      EXPECT_EQ(Str(e["layer"]), "0");
    }
  }
  // Mitred ends: the long side of 1200 lies at y -20 and each end draws in by the section width of
  // 40, leaving 1120 at y 20.
  EXPECT_EQ(Points(entities(block(saved, "上下梁"))[0]["points"]),
            (std::vector<std::vector<double>>{{-600, -20}, {-560, 20}, {560, 20}, {600, -20}}));
  // Drawn about its centre, 713 / 2 = 356.5 either way, so its references below stand at the
  // middle of each opening. The length comes from the clear height between the beams: (2220 - 2 *
  // 40) / 3 = 713.3, cut to 713.
  EXPECT_EQ(Points(entities(block(saved, "中短柱"))[0]["points"]),
            (std::vector<std::vector<double>>{{-20, -356.5}, {-20, 356.5}, {20, 356.5}, {20, -356.5}}));
  std::vector<QJsonObject> wheel = entities(block(saved, "脚轮"));
  ASSERT_EQ(wheel.size(), 2u);
  EXPECT_EQ(wheel[0]["radius"].toDouble(), 37.5);
  EXPECT_EQ(wheel[1]["radius"].toDouble(), 25);

  // References.
  EXPECT_EQ(ReferenceCounts(saved), (std::map<std::string, int>{{"上下梁", 4}, {"左右柱", 4}, {"中横梁", 4},
                                                                 {"中短柱", 12}, {"脚轮", 4}, {"图框A", 1}}));
  // The pitch is post length plus section width, 713 + 40 = 753, counted from the bottom beam at
  // 120: 873, then 1626. The second leaf is the first moved by 1250 in x, and so are its two
  // rails. Counting matches leaves the order of the references open.
  std::vector<Reference> rails = ReferencesOf(saved, "中横梁");
  EXPECT_EQ(std::count_if(rails.begin(), rails.end(), [](auto& r) { return r.x == 0 && r.y == 873; }), 1);
  EXPECT_EQ(std::count_if(rails.begin(), rails.end(), [](auto& r) { return r.x == 0 && r.y == 1626; }), 1);
  EXPECT_EQ(std::count_if(rails.begin(), rails.end(), [](auto& r) { return r.x == 1250; }), 2);
  // Only the first leaf, which ends at x 600; the second begins at 650. Across, the clear width
  // gives (1120 - 2 * 40) / 3 = 346.7, cut to 346, so the pitch is 386 and the posts stand at -580
  // + 386 = -194 and 192. The cut is why they are not symmetric. Upwards they start at 140 + 356.5
  // = 496.5 and step by 753.
  std::vector<std::pair<double, double>> posts;
  for (const Reference& r : ReferencesOf(saved, "中短柱"))
    if (r.x < 600) posts.push_back({r.x, r.y});
  std::sort(posts.begin(), posts.end());
  EXPECT_EQ(posts, (std::vector<std::pair<double, double>>{{-194, 496.5}, {-194, 1249.5}, {-194, 2002.5},
                                                            {192, 496.5}, {192, 1249.5}, {192, 2002.5}}));
  std::vector<Reference> beams = ReferencesOf(saved, "上下梁");
  ASSERT_EQ(beams.size(), 4u);
  // Here the order in the file counts: bottom and top beam of the first leaf, then those of the
  // second. The top one is turned by 180 degrees, which brings its long side to the outside.
  EXPECT_EQ(std::vector<double>({beams[0].y, beams[1].y, beams[2].x, beams[3].y}),
            std::vector<double>({120, 2380, 1250, 2380}));
  EXPECT_NEAR(beams[1].rotation, 180, 1e-6);
  std::vector<Reference> stiles = ReferencesOf(saved, "左右柱");
  ASSERT_EQ(stiles.size(), 4u);
  EXPECT_EQ(std::vector<double>({stiles[0].x, stiles[1].x, stiles[2].x, stiles[3].x}),
            std::vector<double>({-580, 580, 670, 1830}));
  EXPECT_EQ(stiles[0].y, 1250);
  // The tolerance is tight enough to tell the ten-decimal half pi from a true right angle: the two
  // differ by about 2.6e-9 degrees, so a plain 90 would fail here.
  EXPECT_NEAR(stiles[0].rotation, -kQuarterTurnDegrees, 1e-9);
  EXPECT_NEAR(stiles[1].rotation, kQuarterTurnDegrees, 1e-9);
  std::vector<Reference> wheels = ReferencesOf(saved, "脚轮");
  EXPECT_EQ(std::vector<double>({wheels[0].x, wheels[1].x, wheels[2].x, wheels[3].x}),
            std::vector<double>({-550, 550, 700, 1800}));
  // Half the wheel's height of 75, so the wheel stands on y 0 while the door frame above it begins
  // at 100.
  EXPECT_EQ(wheels[0].y, 37.5);
  std::vector<Reference> frame = ReferencesOf(saved, "图框A");
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(std::vector<double>({frame[0].x, frame[0].y}), std::vector<double>({-1400, -1500}));
  EXPECT_EQ(frame[0].scales, (std::vector<double>{2, 2, 1}));

  // Notes, line by line, and the three dimensions.
  EXPECT_EQ(mtexts(saved),
            (std::vector<std::string>{"移门宽: 1200mm\\P移门高: 2400mm\\P材料: 方管\\P截面宽: 40mm\\P截面高: 20mm\\P",
                                      "材  料：40mm * 20mm 方管\\P上下梁：1200mm 4根\\P左右柱：2300mm 4根\\P"
                                      "中横梁：1120mm 4根\\P中短柱：713mm 12根\\P脚  轮：4 个 "}));
  QJsonObject note = saved["mtexts"].toArray()[0].toObject();
  // Points expects a list of points, so the single one is wrapped in an array.
  EXPECT_EQ(Points(QJsonArray{note["point"]}), (std::vector<std::vector<double>>{{-1000, -600}}));
  EXPECT_EQ(note["height"].toDouble(), 50);
  EXPECT_EQ(note["color"].toInt(), 7);
  // Attachment 1 is top left: the note grows to the right and downwards from its point.
  EXPECT_EQ(note["attach"].toInt(), 1);
  auto dims = dimensions(saved);
  ASSERT_EQ(dims.size(), 3u);
  ExpectDimension(dims[0], {{600, 2400}, {-600, 2400}, {-600, 2700}}, 0);
  ExpectDimension(dims[1], {{1850, 2400}, {650, 2400}, {650, 2700}}, 0);
  ExpectDimension(dims[2], {{1850, 2400}, {1850, 0}, {2150, 0}}, 90);
  std::vector<double> measured;
  for (const QJsonValue& v : saved["dimensions"].toArray()) measured.push_back(v["measurement"].toDouble());
  EXPECT_NEAR(measured[0], 1200, 1e-6);
  EXPECT_NEAR(measured[1], 1200, 1e-6);
  EXPECT_NEAR(measured[2], 2400, 1e-6);
}

// The counts include the two outer members, so 2 leaves none between them. With 2 across and 4
// upright there is one row of 4 - 2 = 2 posts in each leaf; with 4 and 2 there are two middle
// rails in each leaf and no posts.
TEST_F(ShopDrawing, TwoMembersEitherWayLeaveOutTheMiddleRailsOrThePosts) {
  slidingDoor("1200", "2400", "40", "20", "2", "4");
  click("按钮_画移门");
  QJsonObject saved = readActive();
  // Indexing the map with an absent name gives 0, so a block without references and a block that
  // is missing altogether pass alike.
  EXPECT_EQ(ReferenceCounts(saved)["中横梁"], 0);
  EXPECT_EQ(ReferenceCounts(saved)["中短柱"], 4);  // one row, two posts a leaf
  // The material list keeps its line for a member that is not drawn, with its length and a count
  // of 0.
  EXPECT_NE(mtexts(saved)[1].find("中横梁：1120mm 0根"), std::string::npos);

  slidingDoor("1200", "2400", "40", "20", "4", "2");
  click("按钮_画移门");
  // The second click opened another drawing and made it active; without reading again, the checks
  // would still see the first door.
  saved = readActive();
  EXPECT_EQ(ReferenceCounts(saved)["中横梁"], 4);
  EXPECT_EQ(ReferenceCounts(saved)["中短柱"], 0);
  EXPECT_NE(mtexts(saved)[1].find("中短柱：713mm 0根"), std::string::npos);
}

TEST_F(ShopDrawing, RoundTubeNamedInBothNotes) {
  slidingDoor("1000", "2000", "30", "30", "3", "3");
  Panel_SetControlValue("单选框_移门圆管", 1);
  click("按钮_画移门");
  for (const std::string& text : mtexts(readActive())) EXPECT_NE(text.find("圆管"), std::string::npos) << text;
}

// Counts that give no pitch, or more members than a drawing holds, open no drawing.
TEST_F(ShopDrawing, SlidingDoorCountsRefusedBeforeADrawingIsOpened) {
  // 200 by 200 passes both single limits and fails only on the product: 198 posts in each of 199
  // rows is 39402 for one leaf. 10001 is the first count past the single limit.
  const struct {
    const char *Nh, *Nv, *message;
  } cases[] = {
      {"1", "4", "横向数量不能小于2！"},
      {"4", "0", "纵向数量不能小于2！"},
      {"-3", "4", "横向数量不能小于2！"},
      {"10001", "3", "横向数量不能大于10000！"},
      {"3", "10001", "纵向数量不能大于10000！"},
      {"200", "200", "横向数量与纵向数量给出的中短柱不能超过10000根！"},
      {"4x", "4", kTextBadNumberMessage},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    slidingDoor("1200", "2400", "40", "20", c.Nh, c.Nv);
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_画移门");
    expected.push_back(c.message);
    // Checked after every case, so a drawing opened by one refused input is reported with that
    // input's counts.
    EXPECT_EQ(drawings(), 1) << c.Nh << " " << c.Nv;
  }
  EXPECT_EQ(messages(), expected);
}

TEST_F(ShopDrawing, WireMeshOfTheWorkedExample) {
  wireMesh("1000", "500", "50", "100", "4");
  click("按钮_画格网");
  ASSERT_EQ(drawings(), 2);
  EXPECT_EQ(CadScaleSettings.scale, 5);
  EXPECT_EQ(CadScaleSettings.offsetFactor, 200);
  EXPECT_FALSE(app->application().ActiveDocument().DimStyles().Item("新5").empty());
  QJsonObject saved = readActive();
  QJsonObject mesh = block(saved, kWireMeshBlock);
  // The comment puts the cell height of 100 before the cell width of 50, the reverse of the note's
  // order.
  EXPECT_EQ(Str(mesh["description"]), "格网/1000/500/100/50/4");
  std::vector<QJsonObject> e = entities(mesh);
  // The outline, then 500 / 50 = 10 horizontal wires, then 1000 / 100 = 10 vertical ones; the
  // loops below rely on this order.
  ASSERT_EQ(e.size(), 21u);
  EXPECT_TRUE(e[0]["closed"].toBool());
  EXPECT_EQ(Points(e[0]["points"]),
            (std::vector<std::vector<double>>{{-500, 250}, {500, 250}, {500, -250}, {-500, -250}}));
  for (int i = 1; i <= 10; ++i) {
    // The cell width is the step between horizontal wires, downwards from the top edge. The tenth
    // lies at 250 - 500 = -250, on the bottom edge itself.
    const double y = 250 - 50 * i;
    EXPECT_EQ(Points(e[i]["points"]), (std::vector<std::vector<double>>{{-500, y}, {500, y}})) << i;
  }
  for (int j = 1; j <= 10; ++j) {
    // The cell height is the step between vertical wires, from the left edge; the tenth falls on
    // the right edge at 500.
    const double x = -500 + 100 * j;
    EXPECT_EQ(Points(e[10 + j]["points"]), (std::vector<std::vector<double>>{{x, 250}, {x, -250}})) << j;
  }
  for (const QJsonObject& entity : e) EXPECT_EQ(entity["color"].toInt(), kWireMeshColour);
  EXPECT_EQ(ReferenceCounts(saved), (std::map<std::string, int>{{"格网", 1}, {"图框A", 1}}));
  EXPECT_EQ(ReferencesOf(saved, "格网")[0].x, 0);
  std::vector<Reference> frame = ReferencesOf(saved, "图框A");
  EXPECT_EQ(std::vector<double>({frame[0].x, frame[0].y}), std::vector<double>({-2000, -1500}));
  EXPECT_EQ(frame[0].scales, (std::vector<double>{1.5, 1.5, 1}));
  EXPECT_EQ(mtexts(saved),
            (std::vector<std::string>{"格网宽: 1000mm\\P格网高: 500mm\\P网格宽: 50mm\\P网格高: 100mm\\P线径: 4mm\\P"}));
  QJsonObject note = saved["mtexts"].toArray()[0].toObject();
  EXPECT_EQ(Points(QJsonArray{note["point"]}), (std::vector<std::vector<double>>{{-1000, -900}}));
  auto dims = dimensions(saved);
  ASSERT_EQ(dims.size(), 2u);
  // Both dimension lines stand 300 off the panel, as on the door: 250 + 300 = 550 above and 500 +
  // 300 = 800 to the right.
  ExpectDimension(dims[0], {{500, 250}, {-500, 250}, {-500, 550}}, 0);
  ExpectDimension(dims[1], {{500, 250}, {500, -250}, {800, -250}}, 90);
}

TEST_F(ShopDrawing, CellsWiderThanThePanelDrawNoWires) {
  // 500 / 600 is less than one whole step, so there is no horizontal wire; the height of 0 has to
  // give no wires instead of a division by zero.
  wireMesh("1000", "500", "600", "0", "4");
  click("按钮_画格网");
  std::vector<QJsonObject> e = entities(block(readActive(), kWireMeshBlock));
  EXPECT_EQ(e.size(), 1u);  // the outline alone: gw > B, and a cell height of 0
}

TEST_F(ShopDrawing, WireCountsPastTheLimitAreRefused) {
  // The first two cases give 500 / 0.01 = 50000 horizontal and 1000 / 0.0001 = 10000000 vertical
  // wires; the third has a letter O in place of the zero.
  const struct {
    const char *gw, *gh, *message;
  } cases[] = {
      {"0.01", "100", "网格宽太小：横向钢丝不能超过10000根！"},
      {"50", "0.0001", "网格高太小：纵向钢丝不能超过10000根！"},
      {"5O", "100", kTextBadNumberMessage},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    wireMesh("1000", "500", c.gw, c.gh, "4");
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_画格网");
    expected.push_back(c.message);
    EXPECT_EQ(drawings(), 1) << c.gw;
  }
  EXPECT_EQ(messages(), expected);
  // Exactly at the limit, 500 / 0.05 = 10000, a count the messages above still allow. A negative
  // cell gives 0, not a negative count.
  EXPECT_EQ(WireMesh_WireCount(500, 0.05), 10000);
  EXPECT_EQ(WireMesh_WireCount(500, -50), 0);
}

}  // namespace
