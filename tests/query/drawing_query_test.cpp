// 查询 on the tool panel's page CAD查询: the picked references of a drawing of the
// test's CAD application listed in 高级表格1, counted per block in 高级表格2, the
// accessory rows recounted from their hosts.
#include <QProgressBar>

#include "common/text.h"
#include "query_fixture.h"

namespace {

struct Definition {
  std::string name, comment;
};
// The rotation is in radians, as the drawing keeps it, while the grid shows degrees. Omitted
// members are 0.
struct Reference {
  std::string name;
  double x = 0, y = 0, z = 0, rotation = 0;
};
// Empty coordinates mean that the first grid's cells are not compared in that case; its number of
// rows still is.
struct QueryCase {
  const char* what;
  std::vector<Definition> blocks;
  std::vector<Reference> references;  // picked in this order
  bool lineAndPolyline;               // a picked line and 3D polyline after the references
  Rows coordinates;                   // 高级表格1: 序号, 名称, X, Y, Z, 角度, 备注
  Rows products;                      // 高级表格2: 序号, 产品, 数量, 备注
};

// A 顶筋 remark whose thirtieth "/"-field is the given word.
std::string RibRemark(const std::string& field30, int fields = 30) {
  // The opening text already counts as field 1, so the loop starts at 2. With 29 fields it ends
  // before the word is placed, and the remark then holds no trace of field30.
  std::vector<std::string> parts{"平台组件,顶筋,#1"};
  for (int i = 2; i <= fields; ++i) parts.push_back(i == 30 ? field30 : "x");
  return Text_Join(parts, "/");
}

// The second comma field is the block's own name, A, so the product grid shows this comment as A's
// remark. The shop part below has no comma and therefore no such field, and its remark stays
// empty.
const std::string kCombined = "组合产品,A,120.5,30.25,4200,1000,5000,3,80,1,0,a.3ds,F-1,";
const std::string kShopPart = "侧板/600/300/";

// An accessory's own count is replaced by one made from its hosts, found by the kind within their
// names: 底板A 4 and 底板B 2 give 底筋 (4 + 2) x 2 = 12. Beams give (3 + 2 + 1) x 2 = 12 for each of
// their two accessories, guardrail plates are the sum of short and long posts, and one 主梁边 gives
// two closures. 顶筋 equals 顶板, doubled when field 30 is 双向.
std::vector<QueryCase> Cases() {
  // Products stand in the order in which they are first picked. For the rotations, 1.57079632675
  // is half of 3.1415926535 and gives 90 exactly; 3.14159265358979 gives about 180.000000005,
  // which has to show as 180.
  return {
      {"three A and one B, in selection order",
       {{"A", kCombined}, {"B", kShopPart}},
       {{"A", 1, 2, 3}, {"B", 10.5, 0, 0}, {"A", 4}, {"A", 5}},
       false,
       {{"1", "A", "1", "2", "3", "0", kCombined},
        {"2", "B", "10.5", "0", "0", "0", kShopPart},
        {"3", "A", "4", "0", "0", "0", kCombined},
        {"4", "A", "5", "0", "0", "0", kCombined}},
       {{"1", "A", "3", kCombined}, {"2", "B", "1", ""}}},
      {"a line and a 3D polyline are in neither grid",
       {{"A", kCombined}},
       {{"A"}},
       true,
       {{"1", "A", "0", "0", "0", "0", kCombined}},
       {{"1", "A", "1", kCombined}}},
      {"rotations in degrees by the ten-decimal constant",
       {{"R", "R"}},
       {{"R", 0, 0, 0, 1.57079632675}, {"R", 0, 0, 0, 3.1415926535}, {"R", 0, 0, 0, 3.14159265358979}},
       false,
       {{"1", "R", "0", "0", "0", "90", "R"}, {"2", "R", "0", "0", "0", "180", "R"},
        {"3", "R", "0", "0", "0", "180", "R"}},
       {{"1", "R", "3", ""}}},
      {"a comment whose second field is another name shows no remark",
       {{"C", "单一组件,D,#1/2/#3"}},
       {{"C"}},
       false,
       {{"1", "C", "0", "0", "0", "0", "单一组件,D,#1/2/#3"}},
       {{"1", "C", "1", ""}}},
      {"底板 4 gives 底筋 8",
       {{"底板", "平台组件,底板,#"}, {"底筋", "平台组件,底筋,#"}},
       {{"底板"}, {"底板"}, {"底板"}, {"底板"}, {"底筋"}},
       false,
       {},
       {{"1", "底板", "4", "平台组件,底板,#"}, {"2", "底筋", "8", "平台组件,底筋,#"}}},
      {"two host rows of one kind are added: 底板A 4 and 底板B 2 give 底筋 12",
       {{"底板A", "x"}, {"底板B", "x"}, {"底筋", "x"}},
       {{"底板A"}, {"底板A"}, {"底板A"}, {"底板A"}, {"底板B"}, {"底板B"}, {"底筋"}},
       false,
       {},
       {{"1", "底板A", "4", ""}, {"2", "底板B", "2", ""}, {"3", "底筋", "12", ""}}},
      {"two guardrail posts of each length are added into one plate count",
       {{"护柱短A", "x"}, {"护柱短B", "x"}, {"护柱长A", "x"}, {"护栏立柱连接板", "x"}},
       {{"护柱短A"}, {"护柱短B"}, {"护柱短B"}, {"护柱长A"}, {"护柱长A"}, {"护柱长A"}, {"护栏立柱连接板"}},
       false,
       {},
       {{"1", "护柱短A", "1", ""}, {"2", "护柱短B", "2", ""}, {"3", "护柱长A", "3", ""},
        {"4", "护栏立柱连接板", "6", ""}}},
      {"beams 3, 2 and 1 give 12 twice",
       {{"中次梁", "x"}, {"边次梁", "x"}, {"长次梁", "x"}, {"主梁筋", "x"}, {"次梁连接板", "x"}},
       {{"中次梁"}, {"中次梁"}, {"中次梁"}, {"边次梁"}, {"边次梁"}, {"长次梁"}, {"主梁筋"}, {"次梁连接板"}},
       false,
       {},
       {{"1", "中次梁", "3", ""},
        {"2", "边次梁", "2", ""},
        {"3", "长次梁", "1", ""},
        {"4", "主梁筋", "12", ""},
        {"5", "次梁连接板", "12", ""}}},
      {"a two-way top rib doubles",
       {{"顶板", "x"}, {"顶筋", RibRemark("双向")}},
       {{"顶板"}, {"顶板"}, {"顶板"}, {"顶板"}, {"顶板"}, {"顶筋"}},
       false,
       {},
       {{"1", "顶板", "5", ""}, {"2", "顶筋", "10", RibRemark("双向")}}},
      {"a one-way top rib counts once",
       {{"顶板", "x"}, {"顶筋", RibRemark("单向")}},
       {{"顶板"}, {"顶板"}, {"顶板"}, {"顶板"}, {"顶板"}, {"顶筋"}},
       false,
       {},
       {{"1", "顶板", "5", ""}, {"2", "顶筋", "5", RibRemark("单向")}}},
      {"a top rib remark of fewer than thirty fields is one-way",
       {{"顶板", "x"}, {"顶筋", RibRemark("双向", 29)}},
       {{"顶板"}, {"顶板"}, {"顶筋"}},
       false,
       {},
       {{"1", "顶板", "2", ""}, {"2", "顶筋", "2", RibRemark("双向", 29)}}},
      {"guardrail plates and beam closures",
       {{"护柱短", "x"}, {"护柱长", "x"}, {"主梁边", "x"}, {"护栏立柱连接板", "x"}, {"主梁封口", "x"}},
       {{"护柱短"}, {"护柱长"}, {"护柱长"}, {"主梁边"}, {"护栏立柱连接板"}, {"主梁封口"}},
       false,
       {},
       {{"1", "护柱短", "1", ""},
        {"2", "护柱长", "2", ""},
        {"3", "主梁边", "1", ""},
        {"4", "护栏立柱连接板", "3", ""},
        {"5", "主梁封口", "2", ""}}},
  };
}

struct DrawingQuery : QueryFixture {};

TEST_F(DrawingQuery, TheCasesOfTheQuery) {
  for (const QueryCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Each case gets a new drawing, since several define a block of the same name with another
    // comment. The session is released afterwards so that the query does not go on with the
    // previous case's drawing.
    cadapp::Document doc = app->application().Documents().Add();
    Cad_ReleaseSession();
    // Definitions come first because a reference can only be inserted for a block that exists.
    for (const Definition& d : c.blocks) define(d.name, d.comment);
    std::vector<cadapp::Entity> picked;
    for (const Reference& r : c.references) picked.push_back(insert(r.name, r.x, r.y, r.z, r.rotation));
    if (c.lineAndPolyline) {
      picked.push_back(doc.ModelSpace().AddLine({0, 0, 0}, {5, 5, 0}));
      // The coordinates are a flat list of triples, here three points, the last at height 9.
      picked.push_back(doc.ModelSpace().Add3DPoly({0, 0, 0, 5, 0, 0, 5, 5, 9}));
    }
    pick(picked);
    click("按钮_查询");
    if (!c.coordinates.empty()) EXPECT_EQ(rows(kQueryCoordinateGrid, {0, 1, 2, 3, 4, 5, 6}), c.coordinates);
    // The grid has rows for references alone, while the records further down count every picked
    // entity: with the line and the polyline, one row and three records.
    EXPECT_EQ(rows(kQueryCoordinateGrid, {1}).size(), c.references.size());
    EXPECT_EQ(rows(kQueryProductGrid, {0, 1, 2, 3}), c.products);
    EXPECT_EQ(QueryEntityRecords.size(), picked.size());
    EXPECT_EQ(balloons().back(), "查询完毕!");
  }
}

TEST_F(DrawingQuery, KindsAreTranslatedAndOtherEntitiesStayInTheRecords) {
  EXPECT_EQ(Query_TranslateKind("AcDbBlockReference"), "块参照");
  EXPECT_EQ(Query_TranslateKind("AcDb3dPolyline"), "三维多段线");
  // A kind without a translation comes back unchanged.
  EXPECT_EQ(Query_TranslateKind("AcDbLine"), "AcDbLine");
  define("A", "a");
  pick({insert("A"), drawing().ModelSpace().AddLine({0, 0, 0}, {1, 1, 0}),
        drawing().ModelSpace().Add3DPoly({0, 0, 0, 1, 1, 1})});
  click("按钮_查询");
  // The records keep the order of picking, so they can be checked by index. The line, having no
  // block definition, has an empty comment.
  ASSERT_EQ(QueryEntityRecords.size(), 3u);
  EXPECT_EQ(QueryEntityRecords[0].kind, "块参照");
  EXPECT_EQ(QueryEntityRecords[1].kind, "AcDbLine");
  EXPECT_EQ(QueryEntityRecords[1].comment, "");
  EXPECT_EQ(QueryEntityRecords[2].kind, "三维多段线");
}

TEST_F(DrawingQuery, ASecondQueryReplacesTheFirst) {
  define("A", "组合产品,A,1,");
  define("B", "组合产品,B,1,");
  // All three references exist in the drawing throughout; just the picked set changes between the
  // two queries.
  cadapp::Entity a1 = insert("A"), a2 = insert("A", 5), b = insert("B", 9);
  pick({a1, a2});
  click("按钮_查询");
  ASSERT_EQ(rows(kQueryProductGrid, {1, 2}), (Rows{{"A", "2"}}));
  pick({b});
  click("按钮_查询");
  // The numbering starts again at 1 and the count is not added to the first query's, so both grids
  // are emptied before they are filled.
  EXPECT_EQ(rows(kQueryCoordinateGrid, {0, 1, 2}), (Rows{{"1", "B", "9"}}));
  EXPECT_EQ(rows(kQueryProductGrid, {0, 1, 2}), (Rows{{"1", "B", "1"}}));
  ASSERT_EQ(QueryEntityRecords.size(), 1u);
}

TEST_F(DrawingQuery, TheSelectionSetLivesOnlyDuringTheQuery) {
  define("A", "a");
  pick({insert("A")});
  click("按钮_查询");
  // The query needs a selection set in the drawing for the picking and must delete it again, or
  // each run would leave one more behind.
  EXPECT_EQ(drawing().SelectionSets().Count(), 0);
  EXPECT_EQ(QuerySelectionSetName.size(), 6u);
  EXPECT_FALSE(find<QProgressBar>("进度条_查询")->isVisible());
}

TEST_F(DrawingQuery, TheDefinitionsAreReadInTheDrawingsOrder) {
  define("B", "b");
  define("A", "a");
  // Nothing is picked: the definitions are read from the drawing whether or not a reference to
  // them is selected.
  pick({});
  click("按钮_查询");
  std::vector<std::string> names;
  for (const BlockDefinitionInfo& d : QueryBlockDefinitions) names.push_back(d.name);
  const std::vector<std::string> expected{"B", "A"};
  std::vector<std::string> ours;
  // The drawing has blocks of its own besides the two defined here, so the order is compared for
  // these two alone, while the total below includes them all.
  for (const std::string& n : names)
    if (n == "A" || n == "B") ours.push_back(n);
  EXPECT_EQ(ours, expected);
  EXPECT_EQ(QueryBlockDefinitions.size(), static_cast<std::size_t>(drawing().Blocks().Count()));
}

TEST_F(DrawingQuery, WithoutACadApplicationTheGridsHoldOnlyTheirTitles) {
  define("A", "a");
  pick({insert("A")});
  // This first run fills the grids, so that the later check shows old rows being removed and not
  // merely grids that were never filled.
  click("按钮_查询");
  app.reset();
  // The held session has to go together with the application, or the second query could still try
  // to use it.
  Cad_ReleaseSession();
  click("按钮_查询");
  // The one row left is the title row.
  EXPECT_EQ(Grid_RowCount(grid(kQueryCoordinateGrid)), 1);
  EXPECT_EQ(Grid_RowCount(grid(kQueryProductGrid)), 1);
  EXPECT_EQ(titles(kQueryCoordinateGrid)[1], "名称");
  const std::vector<std::string> tips = balloons();
  ASSERT_GE(tips.size(), 2u);
  // The warning comes first and the closing tip still follows, so the query runs to its end
  // without CAD.
  EXPECT_EQ(tips[tips.size() - 2], "未检测到CAD程序，请打开CAD程序后再运行！");
  EXPECT_EQ(tips.back(), "查询完毕!");
}

// The rack products: one record per definition comment of two ","-fields or more,
// named by the second, the whole comment in its scheme number; kept when nothing
// was picked.
TEST_F(DrawingQuery, TheQueryRefillsTheRackProducts) {
  // Two old records and two expected ones: the size alone would not show a refill, which is why
  // the names are checked as well.
  RackCadProducts = {RackCadProduct{}, RackCadProduct{}};
  RackCadProducts[0].name = "旧主架";
  define("A", "组合产品,A主架,1,");
  define("B", "侧板/1/");
  define("C", "单一组件,C,#1");
  // A is inserted twice but gives one record, since the records follow the definitions. B's
  // comment has no comma and gives none.
  pick({insert("A"), insert("B"), insert("A"), insert("C")});
  click("按钮_查询");
  ASSERT_EQ(RackCadProducts.size(), 2u);
  EXPECT_EQ(RackCadProducts[0].name, "A主架");
  EXPECT_EQ(RackCadProducts[0].schemeNumber, "组合产品,A主架,1,");
  // The comment's third field, 1, goes into no number: weight and levels stay 0.
  EXPECT_EQ(RackCadProducts[0].weight, 0);
  EXPECT_EQ(RackCadProducts[0].levels, 0);
  EXPECT_EQ(RackCadProducts[0].kind, "");
  EXPECT_EQ(RackCadProducts[1].name, "C");
  // A's remark is empty because the second field is A主架 and not the block's name A; C's field
  // matches its name, so its comment is shown.
  EXPECT_EQ(rows(kQueryProductGrid, {1, 3}), (Rows{{"A", ""}, {"B", ""}, {"C", "单一组件,C,#1"}}));
  pick({});
  click("按钮_查询");
  ASSERT_EQ(RackCadProducts.size(), 2u);
  EXPECT_EQ(RackCadProducts[1].schemeNumber, "单一组件,C,#1");
}

}  // namespace
