// 发送合并 of page 单一部件 against a live MariaDB server with the production schema:
// the duplicate report and its question, the order rows column by column, bound
// texts, one transaction per order, the failing reads and queries, and the process
// groups of erp_gyzb in the component page's combo box.
#include <QComboBox>
#include <QProgressBar>

#include "panel/component_page.h"
#include "port/proddb/proddb.h"
#include "port/ui/scripted.h"
#include "query_fixture.h"
#include "shell/host_interface.h"
#include "support/proddb/test_server.h"

namespace {

// The fixed end of the duplicate message. The tests put the report in front of it, one line for
// each grid row.
constexpr const char* kQuestion =
    "发现相同的数据，请确认您没有将一个订单导入二次。\r\n点击 是 按钮，继续执行操作\r\n点击 否 按钮，不执行任何操作";
// The 14 columns that an order fills, in the order in which EveryColumnOfTheOrderRowIsItsGridCell
// lists its expected cells. Change both together.
constexpr const char* kOrderColumnList =
    "`大类名称`, `部件名称`, `成形长`, `成形宽`, `成形高`, `展开长`, `展开宽`, `原料厚度`, `颜色`, `成形总数量`, "
    "`加工工艺`, `加工图纸`, `加工说明`, `标志`";

// Gives the code under test the live connection and empties the four tables it uses, so each test
// sees only rows of its own making.
struct ProductionOrders : QueryFixture {
  intptr_t db = TestProdDb_Connection();

  ProductionOrders() {
    EXPECT_NE(db, 0);
    ProductionDbConnection = db;
    sql("DELETE FROM shengchandan");
    sql("DELETE FROM erp_gyzb");
    sql("DELETE FROM erp_zl");
    sql("DELETE FROM erp_dc");
  }
  // The connection is a global that outlives the fixture; it is set back to 0 so that later tests
  // do not go on using it.
  ~ProductionOrders() override { ProductionDbConnection = 0; }

  void sql(const std::string& statement, const std::vector<std::string>& texts = {}) {
    // A failed ASSERT returns from sql only. The calling test runs on, already marked as failed.
    ASSERT_TRUE(ProdDb_Execute(db, statement, texts)) << statement << ": " << ProdDb_LastError(db);
  }
  Rows query(const std::string& statement, const std::vector<std::string>& texts = {}) {
    ProdDbResult result;
    EXPECT_TRUE(ProdDb_Query(db, statement, texts, result)) << statement << ": " << ProdDb_LastError(db);
    Rows out;
    for (const auto& row : result.rows) {
      std::vector<std::string> texts;
      // A NULL field becomes the text <null>, so it cannot be mistaken for an empty string in a
      // comparison.
      for (const auto& field : row) texts.push_back(field.value_or("<null>"));
      out.push_back(texts);
    }
    return out;
  }
  // Sorted by id, because the tests compare the rows in the order in which they were written.
  Rows orders() { return query(std::string("SELECT ") + kOrderColumnList + " FROM shengchandan ORDER BY id"); }
  std::size_t orderCount() { return orders().size(); }

  // The single-part grid: a data row per entry, each a name and a 标志, the other
  // cells texts of their own.
  void fillGrid(const Rows& rows) {
    Grid& g = grid(kQuerySingleGrid);
    ASSERT_EQ(Grid_ColumnCount(g), 19);
    // One more row than there are entries, for the title row: entry 0 goes to grid row 1. An empty
    // list therefore leaves the titles alone. Each entry must hold 19 cells.
    Grid_SetRowCount(g, static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < 19; ++c) Grid_SetText(g, r, c, rows[r - 1][c]);
  }
  static std::vector<std::string> row(const std::string& name, const std::string& mark) {
    std::vector<std::string> cells(19);
    // Each cell names its column and the order: with mark M1, column 10 reads r10M1. A value
    // stored in the wrong column shows at once. Columns 1 and 18 are then overwritten with the
    // name and the 标志.
    for (int c = 0; c < 19; ++c) cells[c] = "r" + std::to_string(c) + mark;
    cells[1] = name;
    cells[18] = mark;
    return cells;
  }
  // Stores an order with nothing but its 标志, which is enough to count as sent before.
  void storeMark(const std::string& mark) { sql("INSERT INTO shengchandan (`标志`) VALUES (?)", {mark}); }
  void send() { click("按钮_发送合并"); }
};

TEST_F(ProductionOrders, TheTitleRowAloneIsRefusedAsNothingToSend) {
  // A stored order with the title's 标志 stays the only one, and no question comes.
  storeMark("r18");
  fillGrid({});
  scripted.ui.answerMessage(UiAnswer::Ok);
  send();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"单一部件表格中没有数据，没有可发送的订单！"});
  EXPECT_TRUE(balloons().empty());
  auto* bar = find<QProgressBar>("进度条_写入");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisible());
  // Still the one row stored at the start, so nothing was added.
  EXPECT_EQ(orderCount(), 1u);
}

TEST_F(ProductionOrders, AStoredMarkAsksWithTheReportAndNoWritesNothing) {
  storeMark("B");
  fillGrid({row("柱片_1", "A"), row("柱片_2", "B"), row("柱片_3", "C")});
  // No has to come first: it must leave the table as it was, so that the second pass gets the same
  // report. After Yes the marks A and C would be stored too.
  for (UiAnswer answer : {UiAnswer::No, UiAnswer::Yes}) {
    // Cleared so that events[0] is the question of this pass.
    scripted.ui.events.clear();
    scripted.ui.answerMessage(answer);
    send();
    // After No the question is the only event; after Yes one more follows.
    ASSERT_EQ(scripted.ui.events.size(), answer == UiAnswer::Yes ? 2u : 1u);
    const UiScriptedEvent& asked = scripted.ui.events[0];
    EXPECT_EQ(asked.text, std::string("1行不相同\r\n2行相同\r\n3行不相同\r\n") + kQuestion);
    EXPECT_EQ(asked.icon, UiIcon::Information);
    EXPECT_EQ(asked.buttons, UiButtons::YesNo);
  }
  // The first B was stored beforehand. Yes sends all three rows, the one already known included,
  // so B is there twice.
  EXPECT_EQ(query("SELECT `标志` FROM shengchandan ORDER BY id"), (Rows{{"B"}, {"A"}, {"B"}, {"C"}}));
  EXPECT_EQ(balloons().back(), "成功写入数据库");
}

TEST_F(ProductionOrders, EveryColumnOfTheOrderRowIsItsGridCell) {
  fillGrid({row("货架_12", "M1")});
  send();
  // The same cells as in the grid, built again to look up the expected texts by column.
  const std::vector<std::string> g = row("货架_12", "M1");
  // 大类名称, then the grid columns of the order in the insert's order.
  const std::vector<std::string> expected = {"货架", g[1], g[2], g[3], g[4],  g[5],  g[6],
                                             g[7],   g[8], g[13], g[16], g[10], g[17], g[18]};
  const Rows stored = orders();
  // Comparing the whole result also proves that a single row was written.
  ASSERT_EQ(stored, Rows{expected});
  // Columns 9, 11, 12, 14 and 15 are not sent anywhere.
  for (int unsent : {9, 11, 12, 14, 15})
    for (const std::string& text : stored[0]) EXPECT_NE(text, g[unsent]) << unsent;
}

TEST_F(ProductionOrders, TheCategoryIsTheNameBeforeItsFirstUnderscore) {
  struct Case {
    const char* name;
    const char* category;
  };
  const Case cases[] = {{"柱片", "柱片"}, {"货架_12", "货架"}, {"", ""}, {"横梁_2_3", "横梁"}, {"_5", ""}};
  Rows grid;
  // The marks differ from each other and the table is empty, so no duplicate question interrupts
  // the sending.
  for (const Case& c : cases) grid.push_back(row(c.name, std::string("K") + c.name));
  fillGrid(grid);
  send();
  Rows expected;
  for (const Case& c : cases) expected.push_back({c.category, c.name});
  // The cut is made at the first underscore: 横梁_2_3 gives 横梁 and _5 gives an empty category. A
  // name without one, such as 柱片, is its own category. The full name is stored unchanged beside
  // it.
  EXPECT_EQ(query("SELECT `大类名称`, `部件名称` FROM shengchandan ORDER BY id"), expected);
}

TEST_F(ProductionOrders, QuotesAndBackslashesAreStoredUnchanged) {
  // Holds a single quote, a backslash followed by the letter n, double quotes and a whole
  // statement. Pasted into the SQL text it would end the literal early; as a bound value it has to
  // come back character for character.
  const std::string odd = "O'Brien\\n \"x\"; DROP TABLE shengchandan; --";
  std::vector<std::string> cells = row("门'板_1", odd);
  cells[17] = "a\\b'c";
  fillGrid({cells});
  send();
  EXPECT_EQ(query("SELECT `部件名称`, `加工说明`, `标志` FROM shengchandan"), (Rows{{"门'板_1", "a\\b'c", odd}}));
  // Sent again: the stored mark is found by the bound query.
  scripted.ui.answerMessage(UiAnswer::No);
  send();
  EXPECT_EQ(scripted.ui.messages().back(), std::string("1行相同\r\n") + kQuestion);
}

TEST_F(ProductionOrders, ATrailingSpaceComparesAsTheServerCompares) {
  storeMark("T1");
  // Asks the server itself whether T1 equals T1 with a trailing space under this collation,
  // because collations differ in that. The test then expects 发送合并 to agree with the answer.
  const bool serverSame = query("SELECT 'T1' = ? COLLATE utf8mb4_unicode_520_ci", {"T1 "}) == Rows{{"1"}};
  fillGrid({row("柱片_1", "T1 ")});
  // An answer is prepared only where a question is expected.
  if (serverSame) scripted.ui.answerMessage(UiAnswer::No);
  send();
  if (serverSame) {
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{std::string("1行相同\r\n") + kQuestion});
    EXPECT_EQ(orderCount(), 1u);
  } else {
    EXPECT_TRUE(scripted.ui.messages().empty());
    EXPECT_EQ(orderCount(), 2u);
  }
}

TEST_F(ProductionOrders, ARefusedRowLeavesNoRowOfTheOrderAndNamesIt) {
  // The trigger makes the server refuse the second of three rows, after the first has been
  // inserted. A count of 0 then shows that the first was rolled back and not just that sending
  // stopped.
  sql("CREATE TRIGGER refuse_order BEFORE INSERT ON shengchandan FOR EACH ROW "
      "IF NEW.`标志` = 'refused' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'row refused'; END IF");
  fillGrid({row("柱片_1", "F1"), row("柱片_2", "refused"), row("柱片_3", "F3")});
  scripted.ui.answerMessage(UiAnswer::Ok);
  send();
  // Dropped before any check, since an ASSERT that fails would leave the trigger in place for the
  // tests that follow.
  sql("DROP TRIGGER refuse_order");
  EXPECT_EQ(orderCount(), 0u);
  ASSERT_EQ(scripted.ui.events.size(), 1u);
  // The message gives the number of the grid row, the server's own text and the outcome.
  EXPECT_EQ(scripted.ui.events[0].text, "可能有错误，请仔细检查一下！\r\n第2行：row refused\r\n订单未写入数据库。");
  EXPECT_EQ(scripted.ui.events[0].icon, UiIcon::Stop);
  EXPECT_TRUE(balloons().empty());
  EXPECT_FALSE(find<QProgressBar>("进度条_写入")->isVisible());

  // The connection is back in autocommit: a later row is seen on another connection.
  storeMark("later");
  intptr_t other = TestProdDb_Connect();
  ProdDbResult seen;
  EXPECT_TRUE(ProdDb_Query(other, "SELECT id FROM shengchandan WHERE `标志` = ?", {"later"}, seen));
  EXPECT_EQ(seen.rows.size(), 1u);
  ProdDb_Close(other);
}

TEST_F(ProductionOrders, AFailingDuplicateQueryRefusesTheOrder) {
  fillGrid({row("柱片_1", "D1")});
  sql("RENAME TABLE shengchandan TO shengchandan_away");
  send();
  // The table gets its name back before the checks, which read it and could also end the test
  // early.
  sql("RENAME TABLE shengchandan_away TO shengchandan");
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(balloons(), std::vector<std::string>{"数据库查询失败！"});
  // When the check for duplicates cannot be made, the order is not sent on the assumption that
  // there are none.
  EXPECT_EQ(orderCount(), 0u);
}

TEST_F(ProductionOrders, AFailingSheetReadIsReportedAndTheRowsAreSent) {
  sql("INSERT INTO erp_dc (`名称`, `内容名称`) VALUES ('生产单', '标题')");
  // The title comes from erp_dc and can be read, so the one failing read below is that of erp_zl.
  EXPECT_EQ(ListExport_ReadOrderTitleText(), "标题");
  fillGrid({row("柱片_1", "H1"), row("柱片_2", "H2")});
  sql("RENAME TABLE erp_zl TO erp_zl_away");
  scripted.ui.answerMessage(UiAnswer::Ok);
  send();
  sql("RENAME TABLE erp_zl_away TO erp_zl");
  // One message for the order, although two rows are sent. This failure, unlike that of the
  // duplicate query, does not hold the rows back.
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"查数据库表头后失败！"});
  EXPECT_EQ(query("SELECT `标志` FROM shengchandan ORDER BY id"), (Rows{{"H1"}, {"H2"}}));
  EXPECT_EQ(balloons(), std::vector<std::string>{"成功写入数据库"});
}

TEST_F(ProductionOrders, TheHeaderTextIsReadFromItsKind) {
  sql("INSERT INTO erp_zl (`类别`, `内容`) VALUES ('其它', 'x'), ('生产单表头后', '表头')");
  EXPECT_EQ(ListExport_ReadOrderHeaderText(), "表头");
  // The fixture emptied erp_dc; a title that is not there reads as an empty text and brings no
  // message.
  EXPECT_EQ(ListExport_ReadOrderTitleText(), "");
  EXPECT_TRUE(scripted.ui.messages().empty());
}

// The component page with its combo box, and the page-5 slot filled as the module fills it.
struct ProcessGroups : ProductionOrders {
  ProcessGroups() {
    // The hooks are set between unloading and loading, because the panel must be built anew for
    // the component page to come from Component_BuildPage.
    Panel_Unload();
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    PanelPageChangeHooks.loadProcessGroups = ListExport_LoadProcessGroups;
    Panel_Load();
  }
  // Also empty when the combo box does not exist, which then fails against the expected items.
  std::vector<std::string> items() {
    std::vector<std::string> out;
    if (auto* box = find<QComboBox>("组合框_工艺组"))
      for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
    return out;
  }
};

TEST_F(ProcessGroups, EachGroupOnceInTheServersOrderTheFirstSelected) {
  sql("INSERT INTO erp_gyzb (`组名称`) VALUES ('焊接'), ('喷粉'), ('焊接'), ('折弯'), ('喷粉')");
  // The order of DISTINCT is the server's choice, so the expected list is asked from it. Five rows
  // hold three different groups.
  Rows answer = query("SELECT DISTINCT `组名称` FROM `erp_gyzb`");
  std::vector<std::string> expected;
  for (const auto& r : answer) expected.push_back(r[0]);
  ASSERT_EQ(expected.size(), 3u);
  Panel_SetPage(PanelPageEdit);
  // An old item is put in while another page is shown. Turning to the component page must replace
  // it, not add to it.
  Component_SetProcessGroups({"旧"});
  Panel_SetPage(PanelPageModels);
  EXPECT_EQ(items(), expected);
  EXPECT_EQ(Panel_ControlValue("组合框_工艺组"), 0);
}

TEST_F(ProcessGroups, AFailingQueryOrAnotherTableKeepsTheItems) {
  Component_SetProcessGroups({"旧1", "旧2"});
  sql("RENAME TABLE erp_gyzb TO erp_gyzb_away");
  ListExport_LoadProcessGroups("erp_gyzb", "组名称", "组合框_工艺组");
  sql("RENAME TABLE erp_gyzb_away TO erp_gyzb");
  // This table and column exist, so the query itself could succeed; the call is still refused with
  // the same balloon.
  ListExport_LoadProcessGroups("shengchandan", "标志", "组合框_工艺组");
  // A column name carrying a second statement is refused as well, and the items stay.
  ListExport_LoadProcessGroups("erp_gyzb", "`组名称`; DROP TABLE erp_gyzb", "组合框_工艺组");
  EXPECT_EQ(items(), (std::vector<std::string>{"旧1", "旧2"}));
  // Three balloons, one for each of the three calls.
  EXPECT_EQ(balloons(), (std::vector<std::string>(3, "数据库查询失败！")));
}

}  // namespace
