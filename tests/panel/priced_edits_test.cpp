// The priced-part parameters of the property page, started by a double click on
// their captions: one field of each selected row's own list, each row repriced.
#include "common/cost.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "panel_fixture.h"

namespace {

// Fields 0 to 14 (展开长 ... tax mode) and the coat factor.
const char* const kList = "1200/300/1.5/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/2/";
// Differs from kList in field 0 alone, 900 against 1200, so a row that was given another row's
// list shows at once.
const char* const kOtherList = "900/300/1.5/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/2/";

// The cost function takes its arguments in another order than the list holds them: after 补面 (field
// 4) come fields 9, 10, 11 and 8, then 5, 6, 7, 14, 12 and 13. The faces are the list's last
// field. The constants repeat those of kList, so a change of either list has to be made here too.
std::string costOf(float length, float width, float thickness, int faces, float extraWeight) {
  return Cost_ComputeCostList(length, width, thickness, faces, extraWeight, 0.1f, 1.2f, 0.5f, 0.3f, 0.05f, 6000.f,
                              20.f, 1.f, "含税", 13.f, 10.f);
}

struct PricedEdits : PropertyPanelFixture {
  // The rows are saved before the selection arrays are rebuilt, and the panel is loaded last, on
  // the finished selection. A failing ASSERT leaves just this helper; the test body goes on.
  void load() {
    ASSERT_TRUE(ObjectTable_Update());
    Selection_Rebuild();
    Panel_Load();
  }
  // The cost text has nine parts, as a priced row needs, but is a mere marker: a row that still
  // holds it afterwards was not repriced.
  std::int64_t priced(const char* list, const char* kind = "单连杆") {
    return add(kind, {{"选中", true}, {"三维文件名", list}, {"绘图名称二维", "1v1v1v1v1v1v1v1v1"}});
  }
  // The lookup makes the row current and the read then takes the column from it, so each call
  // moves the table's current row.
  std::string field(std::int64_t id, const char* column) {
    return ObjectTable_FindId(id) ? ObjectTable_GetText(column) : "(gone)";
  }
};

// Each row keeps its own sizes, tube kind and prices: only the edited field changes.
TEST_F(PricedEdits, EachRowChangesOnlyTheEditedFieldOfItsOwnList) {
  const std::int64_t first = priced(kList);
  const std::int64_t second = priced(kOtherList);
  const std::int64_t other = priced("700/250/1.2/0/0/5000/20/1/0.05/1.2/0.5/0.3/13/10/不含税/1/", "立柱");
  const std::int64_t frame = add("主架", {{"选中", true}, {"三维文件名", "/racks/a.hjf"}, {"绘图名称二维", "5v1v"}});
  // The slab carries a complete priced list, so its refusal can come from its kind alone and not
  // from the list.
  const std::int64_t slab = priced(kOtherList, "楼板");
  load();
  // Both answers are queued before the double click, because the input box and the message open
  // while the click is being handled.
  scripted.ui.answerInput("2");
  scripted.ui.answerMessage(UiAnswer::Ok);
  doubleClickCaption("料厚");
  EXPECT_EQ(field(first, "三维文件名"), "1200/300/2/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/2/");
  EXPECT_EQ(field(second, "三维文件名"), "900/300/2/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/2/")
      << "the second row keeps its own 展开长";
  EXPECT_EQ(field(other, "三维文件名"), "700/250/2/0/0/5000/20/1/0.05/1.2/0.5/0.3/13/10/不含税/1/");
  // The faces argument is the row's own coat factor: 2 for the first two rows, 1 for the third,
  // whose list ends in "/1/".
  EXPECT_EQ(field(first, "绘图名称二维"), costOf(1200, 300, 2, 2, 0.25f));
  EXPECT_EQ(field(second, "绘图名称二维"), costOf(900, 300, 2, 2, 0.25f));
  EXPECT_EQ(field(other, "绘图名称二维"),
            Cost_ComputeCostList(700, 250, 2, 1, 0, 0, 1.2f, 0.5f, 0.3f, 0.05f, 5000, 20, 1, "不含税", 13, 10));
  EXPECT_EQ(field(frame, "三维文件名"), "/racks/a.hjf") << "a rack frame keeps its file";
  EXPECT_EQ(field(frame, "绘图名称二维"), "5v1v");
  EXPECT_EQ(field(slab, "三维文件名"), kOtherList) << "a composite keeps its list";
  // The refused rows share one message that names each with its ID, and they don't keep the three
  // priced rows from being written.
  ASSERT_EQ(scripted.ui.messages().size(), 1u);
  EXPECT_EQ(scripted.ui.messages().back(), "原物体无料厚，或者为组合物体，无法更改!\r\n主架（ID " + std::to_string(frame) +
                                               "）\r\n楼板（ID " + std::to_string(slab) + "）");
  EXPECT_EQ(Panel_ControlText("编辑框_料厚"), "2");
  // The coat factor is each row's last field; the trailing "/" adds none.
  scripted.ui.answerInput("1.5");
  // The frame and the slab are still selected, so this edit ends in a message as well.
  scripted.ui.answerMessage(UiAnswer::Ok);
  doubleClickCaption("受粉");
  EXPECT_EQ(field(first, "三维文件名"), "1200/300/2/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/1.5/");
  EXPECT_EQ(field(second, "三维文件名"), "900/300/2/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/1.5/");
  // The list stores 1.5 as typed, while the price is computed with 1 face.
  EXPECT_EQ(field(first, "绘图名称二维"), costOf(1200, 300, 2, 1, 0.25f)) << "the cost takes the integer part";
  EXPECT_EQ(Panel_ControlText("编辑框_受粉"), "1.5");
}

// A stored margin of 100 or more in any selected row refuses the edit before any
// row is written; below 100 the rows are priced.
TEST_F(PricedEdits, AStoredMarginOfAHundredOrMoreRefusesTheEdit) {
  struct Case {
    const char* margin;
    bool refused;
  };
  // 99.9 lies just under the limit and is priced; 100 itself is already refused.
  const Case cases[] = {{"99.9", false}, {"100", true}, {"150", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    // The good row is added before the one with the margin, so writing row by row without checking
    // all of them first would change it and fail the test.
    const std::int64_t good = priced(kList);
    const std::string stored = std::string("900/300/1.5/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/") + c.margin + "/含税/2/";
    const std::int64_t marginRow = priced(stored.c_str());
    load();
    // Without the clear, the message of the case for 100 would still be in the list compared for
    // 150.
    scripted.ui.events.clear();
    scripted.ui.answerInput("2");
    if (c.refused) scripted.ui.answerMessage(UiAnswer::Ok);
    doubleClickCaption("料厚");
    EXPECT_EQ(scripted.ui.messages(), c.refused ? std::vector<std::string>{"利率必须小于100！"} : std::vector<std::string>{});
    // Both sides are booleans: the row equals its old list exactly when the edit was refused.
    EXPECT_EQ(field(good, "三维文件名") == kList, c.refused);
    EXPECT_EQ(field(good, "绘图名称二维") == "1v1v1v1v1v1v1v1v1", c.refused);
    EXPECT_EQ(field(marginRow, "三维文件名") == stored, c.refused);
    // The rows go after the panel is unloaded, so the next case selects its own two rows only.
    Panel_Unload();
    for (std::int64_t row : {good, marginRow})
      if (ObjectTable_FindId(row)) ObjectTable_Delete();
  }
}

// Answers and what they leave: sizes must be above 0, the others take any number.
TEST_F(PricedEdits, OnlyAcceptedAnswersChangeTheRow) {
  struct Case {
    const char* caption;
    const char* typed;
    bool confirmed;
    const char* list;  // nullptr: unchanged
  };
  // The two sizes are refused at 0 and -1 and the two cancelled boxes write nothing, while 补重
  // takes 0 and 补面 even -0.5.
  const Case cases[] = {
      {"展长", "0", true, nullptr},
      {"料厚", "-1", true, nullptr},
      {"展宽", "", false, nullptr},
      {"补重", "", false, nullptr},
      {"补重", "0", true, "1200/300/1.5/0/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/2/"},
      {"补面", "-0.5", true, "1200/300/1.5/0.25/-0.5/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/2/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.typed);
    const std::int64_t id = priced(kList);
    load();
    scripted.ui.answerInput(c.typed, c.confirmed);
    doubleClickCaption(c.caption);
    EXPECT_EQ(field(id, "三维文件名"), c.list ? c.list : kList);
    if (std::string(c.caption) == "补重" && c.list)
      EXPECT_EQ(field(id, "绘图名称二维"), costOf(1200, 300, 1.5f, 2, 0));
    Panel_Unload();
    // The lookup also makes the row current, which is the row the next call deletes.
    ASSERT_TRUE(ObjectTable_FindId(id));
    ObjectTable_Delete();
  }
}

// Here the row that can't be priced is added first. The message then comes without a list of rows,
// no input answer is queued, and the priceable row after it stays unchanged too.
TEST_F(PricedEdits, RowsThatCannotBePricedGetTheirMessage) {
  struct Case {
    const char* kind;
    const char* list;
    const char* message;
  };
  const Case cases[] = {
      {"楼板", kList, "楼板为多重复合产品，请重新绘制插入模型！"},
      {"楼梯", kList, "楼梯为多重复合产品，请重新绘制插入模型！"},
      {"主架", "/racks/a.hjf", "原物体无展开长，或者为组合物体，无法更改!"},
      // Fields 0 to 14 without the coat factor after them: too short to price.
      {"单连杆", "1200/300/1.5/0.25/0.1/6000/20/1/0.05/1.2/0.5/0.3/13/10/含税/", "原物体无展开长，或者为组合物体，无法更改!"},
      {"单连杆", "1/2/3/4/5/6/7/8/", "原物体无展开长，或者为组合物体，无法更改!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::int64_t id = priced(c.list, c.kind);
    const std::int64_t after = priced(kList);
    load();
    scripted.ui.answerMessage(UiAnswer::Ok);
    doubleClickCaption("展长");
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    EXPECT_EQ(field(id, "三维文件名"), c.list);
    EXPECT_EQ(field(after, "三维文件名"), kList);
    Panel_Unload();
    for (std::int64_t row : {id, after})
      if (ObjectTable_FindId(row)) ObjectTable_Delete();
  }
}

}  // namespace
