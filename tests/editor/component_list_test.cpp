// The component list from object rows: lines, merge, rewrite, order and the column
// map, on a real object database.
#include <gtest/gtest.h>

#include "common/text.h"
#include "editor/editor_fixture.h"

namespace {

// A 19-field ParamList: unfolded length, width, thickness, ..., rails (field 17),
// coated faces (field 19); stored with "/" after every field as the editors do.
std::string Params19(const std::string& rails = "0", const std::string& trailing = "/") {
  // The "/" after the last field is optional: with or without it the line has N = 26 parts, six
  // leading fields, these 19 and the cost list. A trailing of "/9/" adds one more field, which
  // gives N = 27.
  return "1250/310/2.5/0.2/0.05/4500/12/3/0/1.5/0.2/0.3/13/10/含税/0/" + rails + "/0/2" + trailing;
}
// A slab list of 22 fields (N = 29): 平米重 at index 7, 单位受粉 at index 21.
std::string Slab22() { return "600/50/0/50/0/0/0/18.5/100/4500/12/0.3/13/2/0/1.5/0.2/10/含税/0/0/2.2"; }

struct RowRow {
  const char* kind;
  // A rack name or group number replaces the kind in column A, rack name first: "A排" and "G7" give
  // "A排G7", and "12" alone gives "12".
  const char* group = "";
  const char* rack = "";
  float length = 1000, width = 50, height = 40;
  int quantity = 1;
  std::string params;
  // The first two parts between the "v" signs become cells H and I, here 7.85 and 0.62.
  std::string costs = "7.85v0.62v1v1v1v20v2v25v3";
};

struct Case {
  const char* name;
  std::vector<RowRow> rows;
  std::vector<std::string> sheet;  // "id: A=text B=#number ..." per sheet row
};

// Marks number cells with "#", so the name "12" written as text does not compare equal to the
// number 12. The row id is printed too, which makes a numbered but empty row visible as a gap.
std::string Render(const WorkbookRow& row) {
  std::string text = std::to_string(row.id) + ":";
  for (const WorkbookCell& c : row.cells) text += " " + c.column + "=" + (c.number ? "#" : "") + c.value;
  return text;
}

// E is field 2 of the parameter list, F field 1 and G field 3. The guardrail kinds spell out their
// cells because F then holds the row's own length or height, for example 1100 for a post.
const char* const kPartCells = " E=#310 F=#1250 G=#2.5 H=#7.85 I=#0.62";

struct ComponentListCases : ObjectStoreFixture {
  void addRow(const RowRow& r) {
    add(r.kind, {{"组编号", r.group}, {"货架名称", r.rack}, {"物体长度", r.length}, {"物体宽度", r.width},
                 {"物体高度", r.height}, {"数量", r.quantity}, {"物体颜色", 255}, {"三维文件名", r.params},
                 {"绘图名称二维", r.costs}});
  }
};

TEST_F(ComponentListCases, MergeRewriteOrderAndColumnMap) {
  const std::string part = kPartCells;
  const Case cases[] = {
      {"two equal rows of quantity 2 merge into J = 4",
       {{"立柱", "", "", 1000, 50, 40, 2, Params19()}, {"立柱", "", "", 1000, 50, 40, 2, Params19()}},
       {"1: A=立柱 B=#1000 C=#50 D=#40" + part + " J=#4 K=#2"}},
      {"quantities 2 and 3 stay apart; quantity 0 counts as 1",
       {{"立柱", "", "", 1000, 50, 40, 2, Params19()}, {"立柱", "", "", 1000, 50, 40, 3, Params19()},
        {"立柱", "", "", 1000, 50, 40, 0, Params19()}},
       {"1: A=立柱 B=#1000 C=#50 D=#40" + part + " J=#2 K=#2", "2: A=立柱 B=#1000 C=#50 D=#40" + part + " J=#3 K=#2",
        "3: A=立柱 B=#1000 C=#50 D=#40" + part + " J=#1 K=#2"}},
      {"group number and rack name; a numeric name stays text",
       {{"立柱", "G7", "A排", 1000, 50, 40, 1, Params19()}, {"横梁", "12", "", 1000, 50, 40, 1, Params19()}},
       {"1: A=A排G7 B=#1000 C=#50 D=#40" + part + " J=#1 K=#2", "2: A=12 B=#1000 C=#50 D=#40" + part + " J=#1 K=#2"}},
      {"N = 8 writes A-D, H, I, J; N = 26 comes first; unpriced rows are left out",
       {{"货架", "", "", 2500, 1000, 6000, 1, "", "120.5v8.25"},
        {"墙体", "", "", 3000, 200, 3000, 1, "", "墙体"},
        {"立柱", "", "", 1000, 50, 40, 1, Params19("0", "")}},
       {"1: A=立柱 B=#1000 C=#50 D=#40" + part + " J=#1 K=#2", "2: A=货架 B=#2500 C=#1000 D=#6000 H=#120.5 I=#8.25 J=#1"}},
      {"N = 27 takes a row number and leaves its row empty",
       {{"非标组件", "", "", 500, 50, 40, 1, Params19("0", "/9/")}, {"货架", "", "", 2500, 1000, 6000, 1, "", "1v2"}},
       {"2: A=货架 B=#2500 C=#1000 D=#6000 H=#1 I=#2 J=#1"}},
      {"guardrails, their posts and braces put a size in F",
       {{"护栏", "", "", 3000, 50, 1100, 1, Params19("3")},
        {"护栏立柱", "", "", 60, 60, 1100, 1, Params19()},
        {"水平支撑", "", "", 2800, 50, 5, 1, Params19()}},
       {"1: A=护栏(3层) B=#3000 C=#50 D=#1100 E=#310 F=#3000 G=#2.5 H=#7.85 I=#0.62 J=#1 K=#2",
        "2: A=护栏立柱 B=#60 C=#60 D=#1100 E=#310 F=#1100 G=#2.5 H=#7.85 I=#0.62 J=#1 K=#2",
        "3: A=水平支撑 B=#2800 C=#50 D=#5 E=#310 F=#2800 G=#2.5 H=#7.85 I=#0.62 J=#1 K=#2"}},
      {"a slab (N = 29): the plan area and its products",
       {{"楼板", "", "", 3456, 1500, 50, 1, Slab22(), "92.5v11v0v0v0v0v0v0v0"}},
       // S = round(3.456 x 1.5, 2) = 5.18; L = S x 18.5, M = S x 2.2 in single precision.
       {"1: A=楼板 B=#3456 C=#1500 D=#50 F=#5.18 G=#18.5 H=#92.5 I=#11 J=#1 K=#2.2 L=#" + Text_FromFloat(5.18f * 18.5f) +
        " M=#" + Text_FromFloat(5.18f * 2.2f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Row numbers and merging depend on all the rows present, so each case starts from an empty
    // table.
    ASSERT_TRUE(ObjectTable_RunSql("DELETE FROM 物体库"));
    ASSERT_TRUE(ObjectTable_Open());
    for (const RowRow& r : c.rows) addRow(r);
    ComponentList list = ComponentList_Build(ComponentList_ReadRows());
    ComponentList_Merge(list);
    std::vector<std::string> sheet;
    // The order of the steps matters: merging leaves the sum on one line and 0 on its duplicate,
    // rewriting puts these quantities into the lines, and the line with 0 then gets no sheet row.
    for (const WorkbookRow& row : ComponentList_SheetRows(ComponentList_Order(ComponentList_Rewrite(list)))) {
      sheet.push_back(Render(row));
    }
    EXPECT_EQ(sheet, c.sheet);
  }
}

TEST(ComponentListLines, LineFieldsAndTheRewrite) {
  ComponentSourceRow row;
  row.kind = "立柱";
  // In single precision 15 x 2.1 falls just below 31.5, so the line carries 31.499998 and not a
  // rounded value.
  row.length = 15 * 2.1f;
  // A quantity below 1 is written as 1, the same rule that turns 0 into 1 in the sheet cases.
  row.quantity = -2;
  row.color = 65280;
  row.file3d = "1/2/3/";
  row.drawingName2d = "1v2";
  EXPECT_EQ(ComponentList_LineOf(row), "立柱/31.499998/0/0/1/65280/1/2/3/1v2");
  // The quantities stand both in the lines and in the separate list. Merging changes the list to 4
  // and 0, and only the rewrite carries them into the fifth field of each line, closing the line
  // with "/".
  ComponentList list{{"a/1/1/1/2/0//1v2", "a/1/1/1/2/0//1v2"}, {2, 2}};
  ComponentList_Merge(list);
  EXPECT_EQ(ComponentList_Rewrite(list), (std::vector<std::string>{"a/1/1/1/4/0//1v2/", "a/1/1/1/0/0//1v2/"}));
}

}  // namespace
