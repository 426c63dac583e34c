// 统计 on the page CAD查询: the rows of 高级表格2 distributed over the product grids by
// the kind words of their comments, and the summary 高级表格_统计.
#include <QListWidget>

#include <map>

#include "cadparts/block_comment.h"
#include "common/text.h"
#include "query_fixture.h"

namespace {

// A component model record of 30 fields, "0" where the map names none.
std::string ModelRecord(const std::map<int, std::string>& fields) {
  // Fields count from 1, as in the paths of Query_CommentPiece: {{1, "60"}, {3, "1500"}} gives
  // "60/0/1500/0/...".
  std::vector<std::string> record;
  for (int i = 1; i <= 30; ++i) record.push_back(fields.contains(i) ? fields.at(i) : "0");
  return Text_Join(record, "/");
}

CadComponentHeader Header(const std::string& customer, const std::string& model) {
  CadComponentHeader h;
  h.project = {customer, "业务", "设计", "HT-1", "2026-01-05"};
  h.modelName = model;
  h.sizes = {"60", "40", "1500", "200", "150", "2", "0"};
  return h;
}

// The expected rows in Cases trace back to these fields: a single component shows fields 3, 1, 2,
// 4 and 5 as 1500, 60, 40, 200 and 150, while a sliding door shows 24, 25 and 1 as 900x2400x60mm.
// The cost list starts with the weight 1.234 and the area 0.5.
std::string Component(const std::string& kind, const std::string& name, const std::string& model,
                      const std::string& customName, const std::string& colour = "16744496",
                      const std::string& customer = "客户") {
  ComponentComment c;
  c.kind = kind;
  c.blockName = name;
  c.modelRecord = ModelRecord({{1, "60"}, {2, "40"}, {3, "1500"}, {4, "200"}, {5, "150"}, {6, "2"}, {11, colour},
                               {21, "0.13"}, {22, "0.08"}, {24, "900"}, {25, "2400"}, {27, "2"}});
  c.costList = "1.234v0.5v1v2v3v4v5v6v7";
  c.drawingNumber = name + ".dwg";
  c.customName = customName;
  c.header = Header(customer, model);
  // The comma operator sets the variant first and then returns the composed text, so the variant
  // is in place when the comment is composed.
  return c.variant = ComponentCommentVariant::Standard, ComponentComment_Compose(c);
}

// The parameters are named p1 to pN, so a cell tells which one it came from: with 21 of them the
// row shows p20 and p21, with 19 those two cells stay empty.
std::string PlatformPart(int paramCount) {
  PlatformPartComment c;
  c.blockName = "主梁中_1";
  c.geometry = {"100", "200", "3000", "320", "0", "4", "0", "0", "0", "0", "16711680", "主梁.dwg", "0", "3"};
  for (int i = 1; i <= paramCount; ++i) c.paramList.push_back("p" + std::to_string(i));
  c.costList = {25.5f, 1.25f, 0, 0, 0, 0, 0, 0, 0};
  c.header.project = {"客户", "业务", "设计", "HT-1", "2026-01-05"};
  c.header.platformType = "重型平台";
  return PlatformPartComment_Compose(c);
}

const std::string kRack =
    RackProductComment_Compose({"RA副架", 120.5, 30.25, 4200, 1000, 5000, 3, 80, "R1", "a.3ds", "F-1"});
const std::string kHardware = HardwareComment_Compose({"螺栓", 1, "M10*80", "Q235", "镀锌色", "大螺母型"});

// The tests write the query's result grid themselves instead of running a query, so each one sets
// the exact comments and quantities that the button works on.
struct ProductStatistics : QueryFixture {
  // 高级表格2 as a query leaves it: product, quantity, comment per row.
  void products(const Rows& input) {
    Grid& g = grid(kQueryProductGrid);
    // One row more than the input, for the titles; an empty input leaves the title row alone.
    Grid_SetRowCount(g, static_cast<int>(input.size()) + 1);
    for (int r = 1; r <= static_cast<int>(input.size()); ++r) {
      Grid_SetText(g, r, 0, Text_FromInt(r));
      // Column 0 has the running number, so input column c lands in c + 1. Each input row needs at
      // least three texts, as the index is not checked.
      for (int c = 0; c < 3; ++c) Grid_SetText(g, r, c + 1, input[r - 1][c]);
    }
  }
  Rows all(const char* name) {
    std::vector<int> columns;
    for (int c = 0; c < Grid_ColumnCount(grid(name)); ++c) columns.push_back(c);
    return rows(name, columns);
  }
  // Rows 1 to 5 are the product families, row 6 is blank and row 7 holds the totals.
  std::vector<std::string> summaryColumn(int column) {
    std::vector<std::string> out;
    for (int r = 1; r <= 7; ++r) out.push_back(Grid_Text(grid(kQueryStatisticsGrid), r, column));
    return out;
  }
};

struct StatisticsCase {
  const char* what;
  std::string comment;
  const char* quantity;
  const char* grid;  // the one grid that gets the row
  std::vector<std::string> row;
};

// Totals depend on when a weight is rounded. A single component rounds first: 1.234 becomes 1.23,
// and 3 pieces give 3.69, where the unrounded weight would give 3.70. The combined grid keeps
// 1.234 and rounds the product: 2 pieces give 2.468, shown as 2.47.
std::vector<StatisticsCase> Cases() {
  const std::string door = Component("组合部件", "移门_1", "移门", "");
  // The custom name 自定名称 counts as no name of its own, so the row shows the block name 立柱_2; the
  // next component, with 立柱A, shows that instead.
  const std::string single = Component("单一组件", "立柱_2", "立柱", "自定名称");
  const std::string named = Component("单一组件", "立柱_3", "立柱", "立柱A", "8421504");
  const std::string mesh = Component("外协部件", "封网_1", "封网", "");
  const std::string plain = Component("外协部件", "脚垫_1", "脚垫", "");
  // Thirty equal fields and then a distinct 31st, so the remark cell can only come from field 31.
  // The last text gives weight 512.5 and area 40; for 3 pieces that makes 1537.5 and 120.
  const std::string stairs = StairsComment_Compose({"2", "3000", "900", "2800", "梯.dwg",
                                                   Text_Join(std::vector<std::string>(30, "s"), "/") + "/备注31",
                                                   "512.5v40"});
  // The last column of a single component repeats the whole header, which is the comment's last #
  // piece. In the short record that piece is the model record itself, hence "1/2" in that cell.
  const std::string header = CadComponentHeader_Compose(Header("客户", "立柱"));
  return {
      {"a rack frame", kRack, "4", kQueryRackGrid,
       {"1", "RA副架", "4200x1000x5000x3层", "4", "120.5", "30.25", "482", "121", "F-1"}},
      {"a sliding door, its margin not shown", door, "2", kQueryCombinedGrid,
       {"1", "移门_1", "900x2400x60mm", "2", "1.234", "0.5", "2.47", "1", "移门_1.dwg", ""}},
      {"stairs", stairs, "3", kQueryCombinedGrid,
       {"1", "楼梯_2", "sxsxsmm", "3", "512.5", "40", "1537.5", "120", "梯.dwg", "备注31"}},
      {"a single component keeps its block name, its tax and margin not shown", single, "3", kQuerySingleGrid,
       {"1", "立柱_2", "1500", "60", "40", "200", "150", "2", "蓝色", "2", "立柱_2.dwg", "1.23", "0.5", "3", "3.69",
        "1.5", "", "", header}},
      {"a custom name and a colour of no name", named, "1", kQuerySingleGrid,
       {"1", "立柱A", "1500", "60", "40", "200", "150", "2", "", "2", "立柱_3.dwg", "1.23", "0.5", "1", "1.23", "0.5",
        "", "", header}},
      {"an outsourced mesh, 材质 empty (the record has no material)", mesh, "5", kQueryOutsourcedGrid,
       {"1", "封网_1", "60", "40", "1500", "", "蓝色", "5", "封网_1.dwg", ""}},
      {"an outsourced part, 材质 empty though the thickness is 2", plain, "5", kQueryOutsourcedGrid,
       {"1", "脚垫_1", "60", "1500", "40", "", "蓝色", "5", "脚垫_1.dwg", ""}},
      {"hardware", kHardware, "12", kQueryHardwareGrid, {"1", "螺栓_1", "M10*80", "Q235", "镀锌色", "12", "大螺母型"}},
      {"a platform part of 19 parameters", PlatformPart(19), "2", kQuerySingleGrid,
       {"1", "主梁中_1", "3000", "100", "200", "320", "0", "4", "蓝色", "3", "主梁.dwg", "25.5", "1.25", "2", "51",
        "2.5", "", "", BlockComment_Fields(PlatformPart(19), "#").back()}},
      {"a platform part of 21 parameters", PlatformPart(21), "1", kQuerySingleGrid,
       {"1", "主梁中_1", "3000", "100", "200", "320", "0", "4", "蓝色", "3", "主梁.dwg", "25.5", "1.25", "1", "25.5",
        "1.25", "p20", "p21", BlockComment_Fields(PlatformPart(21), "#").back()}},
      {"a single component of a 五金 customer adds no hardware row",
       Component("单一组件", "立柱_4", "立柱", "", "255", "五金公司"), "1", kQuerySingleGrid,
       {"1", "立柱_4", "1500", "60", "40", "200", "150", "2", "红色", "2", "立柱_4.dwg", "1.23", "0.5", "1", "1.23",
        "0.5", "", "", CadComponentHeader_Compose(Header("五金公司", "立柱"))}},
      {"a record shorter than its layout leaves the cells empty", "单一组件,短_1,#1/2", "1", kQuerySingleGrid,
       {"1", "短_1", "", "1", "2", "", "", "", "", "", "", "0", "0", "1", "0", "0", "", "", "1/2"}},
  };
}

const char* const kFamilyGrids[] = {kQueryRackGrid, kQueryCombinedGrid, kQuerySingleGrid, kQueryOutsourcedGrid,
                                    kQueryHardwareGrid};

TEST_F(ProductStatistics, TheCasesOfTheStatistics) {
  // The cases share one panel, so each run must also remove the row that the case before it left,
  // possibly in another grid.
  for (const StatisticsCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    products({{"P", c.quantity, c.comment}});
    click("按钮_统计");
    // The name is compared as text. The one matching grid must hold exactly the expected row and
    // the other four must have no data rows, so a product counted in two families fails here.
    for (const char* name : kFamilyGrids)
      EXPECT_EQ(all(name), name == std::string(c.grid) ? Rows{c.row} : Rows{}) << name;
  }
}

TEST_F(ProductStatistics, ADoorModelOtherThanSlidingDoorOrStairsAddsNoRow) {
  // The kind word is the same as that of the sliding door in Cases, which does get a row; the
  // model decides within the kind.
  products({{"P", "1", Component("组合部件", "护栏_1", "护栏", "")}});
  click("按钮_统计");
  EXPECT_EQ(all(kQueryCombinedGrid), Rows{});
}

TEST_F(ProductStatistics, ColourNames) {
  // The lookup goes by the exact text, not by the number: "255" is 红色, but "255 " with a trailing
  // space has no name. A number outside the table gives an empty text, not an error.
  const std::pair<const char*, const char*> names[] = {
      {"16711680", "蓝色"}, {"16744496", "蓝色"}, {"65280", "青色"}, {"16776960", "艳青"}, {"255", "红色"},
      {"16711935", "紫色"}, {"65535", "黄色"},    {"16777215", "白色"}, {"8421504", ""},  {"255 ", ""}, {"", ""}};
  for (auto [number, name] : names) EXPECT_EQ(ProductColourNames(number), name) << number;
}

TEST_F(ProductStatistics, TheSummaryAddsTheWeighedFamilies) {
  // The last two rows must add nothing: one has no comment, the other no product name. Were the
  // nameless rack counted, the rack weight would be 602.5 instead of 4 x 120.5 = 482.
  products({{"R", "4", kRack},
            {"S", "3", Component("单一组件", "立柱_2", "立柱", "")},
            {"H", "1", kHardware},
            {"N", "1", ""},
            {"", "1", kRack}});
  // An entry put in beforehand, so that the count of 0 below proves the list was emptied by the
  // click.
  find<QListWidget>("显示列表框")->addItem("x");
  click("按钮_统计");
  EXPECT_EQ(summaryColumn(0), (std::vector<std::string>{"1", "2", "3", "4", "5", "", "合计"}));
  EXPECT_EQ(summaryColumn(1), (std::vector<std::string>{"货架", "单一部件", "组合部件", "外协部件", "五金", "", ""}));
  EXPECT_EQ(summaryColumn(2), (std::vector<std::string>{"有", "有", "无", "无", "有", "", ""}));
  // The total is 482 + 3.69 = 485.69, and for the area 121 + 1.5 = 122.5. Hardware is marked 有 but
  // its weight and area cells stay empty.
  EXPECT_EQ(summaryColumn(3), (std::vector<std::string>{"482", "3.69", "", "", "", "", "485.69"}));
  EXPECT_EQ(summaryColumn(4), (std::vector<std::string>{"121", "1.5", "", "", "", "", "122.5"}));
  const Grid& s = grid(kQueryStatisticsGrid);
  // Nine rows are the titles, five families, a blank row and a total two rows high; asking for the
  // merge at row 8 therefore returns the range that starts at row 7.
  EXPECT_EQ(Grid_RowCount(s), 9);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Grid_MergeAt(s, 8, c), (GridRange{7, c, 8, c})) << c;
  EXPECT_EQ(titles(kQueryStatisticsGrid), (std::vector<std::string>{"序号", "产品", "有无", "重量", "面积"}));
  EXPECT_EQ(find<QListWidget>("显示列表框")->count(), 0);
  EXPECT_EQ(productPage(), 7);
  EXPECT_EQ(balloons().back(), "统计完毕");
  // A second run on the same query result gives the same grids.
  std::vector<Grid> before;
  // Whole grids are copied, not references, since the second click rewrites the originals. The
  // comparison below relies on walking Query_ProductGrids in the same order.
  for (const ProductGridRow& gridRow : Query_ProductGrids()) before.push_back(grid(gridRow.name));
  click("按钮_统计");
  std::size_t i = 0;
  for (const ProductGridRow& gridRow : Query_ProductGrids()) EXPECT_EQ(grid(gridRow.name), before[i++]) << gridRow.name;
}

TEST_F(ProductStatistics, DataOnlyInHardware) {
  // Hardware carries no weight or area, so the totals have nothing to add and must read "0", not
  // an empty text.
  products({{"H", "12", kHardware}});
  click("按钮_统计");
  EXPECT_EQ(summaryColumn(2), (std::vector<std::string>{"无", "无", "无", "无", "有", "", ""}));
  EXPECT_EQ(summaryColumn(3)[6], "0");
  EXPECT_EQ(summaryColumn(4)[6], "0");
}

TEST_F(ProductStatistics, AnEmptyQueryResult) {
  // The first run fills the grids, so that the second one, on an empty result, has old rows and
  // old summary values to remove.
  products({{"R", "4", kRack}});
  click("按钮_统计");
  products({});
  click("按钮_统计");
  for (const char* name : kFamilyGrids) EXPECT_EQ(Grid_RowCount(grid(name)), 1) << name;
  EXPECT_EQ(summaryColumn(2), (std::vector<std::string>{"无", "无", "无", "无", "无", "", ""}));
  EXPECT_EQ(summaryColumn(3), (std::vector<std::string>{"", "", "", "", "", "", "0"}));
  EXPECT_EQ(summaryColumn(4)[6], "0");
}

TEST_F(ProductStatistics, CommentPieces) {
  // Pieces between # count from 0, the fields inside them from 1. Here piece 1 is "a/b/", piece 2
  // "1v2v", piece 3 "x,y" and the last one is empty because the text ends in #. A path without #
  // splits the whole comment, so ",2" gives 名. A piece or field out of range gives an empty text.
  const std::string c = "单一组件,名,#a/b/#1v2v#x,y#";
  EXPECT_EQ(Query_CommentPiece(c, "#0,2"), "名");
  EXPECT_EQ(Query_CommentPiece(c, "#1/2"), "b");
  EXPECT_EQ(Query_CommentPiece(c, "#1/3"), "");
  EXPECT_EQ(Query_CommentPiece(c, "#2v2"), "2");
  EXPECT_EQ(Query_CommentPiece(c, "#3,2"), "y");
  EXPECT_EQ(Query_CommentPiece(c, "#3"), "x,y");
  EXPECT_EQ(Query_CommentPiece(c, "#last"), "");
  EXPECT_EQ(Query_CommentPiece(c, "#9/1"), "");
  EXPECT_EQ(Query_CommentPiece(c, ",2"), "名");
  EXPECT_EQ(Query_CommentPiece(c, ",0"), "");
}

}  // namespace
