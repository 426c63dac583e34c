// Statements on a live server: values bound as texts and read back unchanged,
// failures reported with the server's text, empty results told from failed ones.
#include <gtest/gtest.h>

#include "port/proddb/proddb.h"
#include "support/proddb/test_server.h"

namespace {

// Returns the count as text, which is enough to compare two counts. A failed query is recorded by
// the EXPECT, so two equal results from failed queries cannot pass unnoticed.
std::string countOrders(intptr_t connection) {
  ProdDbResult result;
  EXPECT_TRUE(ProdDb_Query(connection, "SELECT COUNT(*) AS n FROM shengchandan", {}, result))
      << ProdDb_LastError(connection);
  return ProdDb_Text(result, 0, "n");
}

}  // namespace

TEST(ProdDbStatements, BoundTextsAreStoredAndReadBackUnchanged) {
  intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  // Quotes, backslashes, semicolons and comment marks would change the statement if they were
  // pasted into it; bound, they are plain data. The list also has multi-byte characters and the
  // empty text.
  const std::vector<std::string> texts = {
      "it's",
      "say \"hi\"",
      "back\\slash\\",
      "x'); DELETE FROM shengchandan; --",
      "-- not a comment",
      "a;b;c",
      "货架_12 仓库",
      "😀 emoji",
      "",
      "' OR '1'='1",
      std::string(1000, 'v') + "仓",  // longer than a first read of a field
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    // The second column gets the text twice, so the longest value read back is 2 x 1003 = 2006
    // bytes. The third is a marker for finding the row by a bound value.
    ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (部件名称, 加工说明, 标志) VALUES (?, ?, ?)",
                               {text, text + text, "bound-" + text}))
        << ProdDb_LastError(db);
    ProdDbResult result;
    // LAST_INSERT_ID() is kept per connection, so this must run on the connection that did the
    // insert, before another insert replaces the value.
    ASSERT_TRUE(ProdDb_Query(db, "SELECT 部件名称, 加工说明, 标志 FROM shengchandan WHERE id = LAST_INSERT_ID()", {},
                             result))
        << ProdDb_LastError(db);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(ProdDb_Text(result, 0, "部件名称"), text);
    EXPECT_EQ(ProdDb_Text(result, 0, "加工说明"), text + text);
    // Found again by the bound text, as the duplicate check of the orders looks rows up.
    ASSERT_TRUE(ProdDb_Query(db, "SELECT 部件名称 FROM shengchandan WHERE 标志 = ?", {"bound-" + text}, result));
    // The texts differ from one another and so do their markers, which is why one row is expected.
    // For the empty text the marker is just "bound-".
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(ProdDb_Text(result, 0, "部件名称"), text);
  }
}

TEST(ProdDbStatements, NullIsToldFromTheEmptyText) {
  intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  // 加工说明 is left out of the insert and so becomes NULL, while 颜色 is bound to an empty text.
  ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (颜色, 标志) VALUES (?, ?)", {"", "null-probe"}));
  ProdDbResult result;
  ASSERT_TRUE(ProdDb_Query(db, "SELECT 颜色, 加工说明 FROM shengchandan WHERE 标志 = ?", {"null-probe"}, result));
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(ProdDb_Field(result, 0, "颜色"), std::optional<std::string>(""));
  EXPECT_EQ(ProdDb_Field(result, 0, "加工说明"), std::nullopt);
  // ProdDb_Text gives an empty string for NULL as well; a caller that must tell the two apart
  // needs ProdDb_Field.
  EXPECT_EQ(ProdDb_Text(result, 0, "加工说明"), "");
  // Past the rows or the columns: no value, never undefined.
  EXPECT_EQ(ProdDb_Field(result, 1, "颜色"), std::nullopt);
  EXPECT_EQ(ProdDb_Field(result, 0, "没有"), std::nullopt);
  // Columns count from 0 in the order of the SELECT list.
  EXPECT_EQ(ProdDb_ColumnIndex(result, "加工说明"), 1);
}

TEST(ProdDbStatements, AFailingStatementReturnsFalseWithTheServersTextAndChangesNothing) {
  intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  struct Case {
    const char* sql;
    std::vector<std::string> texts;
    // Only a part of the message, looked for with find().
    const char* error;
  };
  // The cases fail for different reasons: an unknown column, broken syntax, a missing table, one
  // text for two placeholders, and a repeated key. In the last one the first row would be accepted
  // by itself, so an unchanged count shows that the whole statement was undone.
  const std::vector<Case> cases = {
      {"INSERT INTO shengchandan (部件名称, 不存在) VALUES (?, ?)", {"a", "b"}, "Unknown column"},
      {"INSERT INTO shengchandan (部件名称) VALUES (?", {"a"}, "SQL syntax"},
      {"INSERT INTO 没有的表 (a) VALUES (?)", {"a"}, "doesn't exist"},
      {"INSERT INTO shengchandan (部件名称, 标志) VALUES (?, ?)", {"only one"}, "2 values, 1 given"},
      {"INSERT INTO shengchandan (id, 标志) VALUES (?, ?), (?, ?)", {"900001", "a", "900001", "b"}, "Duplicate entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    std::string before = countOrders(db);
    EXPECT_FALSE(ProdDb_Execute(db, c.sql, c.texts));
    // Read before countOrders() runs its own statement on the same connection.
    EXPECT_NE(ProdDb_LastError(db).find(c.error), std::string::npos) << ProdDb_LastError(db);
    EXPECT_EQ(countOrders(db), before);
  }
  // The connection serves the next statement.
  EXPECT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (标志) VALUES (?)", {"after-failures"}));
}

TEST(ProdDbStatements, AnEmptyResultIsToldFromAFailedQuery) {
  intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  ProdDbResult result;
  ASSERT_TRUE(ProdDb_Query(db, "SELECT 内容 FROM erp_zl WHERE 类别 = ?", {"生产单表头后-无"}, result));
  EXPECT_TRUE(result.rows.empty());
  // A query without matches still succeeds and names its columns, which sets it apart from the
  // failed one below.
  EXPECT_EQ(result.columns, std::vector<std::string>{"内容"});

  // Planted so that the checks for emptiness mean something: the failing query has to clear rows
  // and columns left from earlier use.
  result.rows.push_back({std::string("stale")});
  EXPECT_FALSE(ProdDb_Query(db, "SELECT 内容 FROM erp_zl_missing WHERE 类别 = ?", {"x"}, result));
  EXPECT_NE(ProdDb_LastError(db).find("erp_zl_missing"), std::string::npos) << ProdDb_LastError(db);
  EXPECT_TRUE(result.rows.empty());
  EXPECT_TRUE(result.columns.empty());
}

TEST(ProdDbStatements, DistinctValuesComeInTheServersOrder) {
  intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  for (const char* group : {"折弯", "焊接", "折弯", "喷粉"})
    ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO erp_gyzb (组名称) VALUES (?)", {group}));
  ProdDbResult result;
  ASSERT_TRUE(ProdDb_Query(db, "SELECT DISTINCT 组名称 FROM erp_gyzb", {}, result));
  // Four inserts with 折弯 twice leave three values, provided the table held no other groups before.
  // The query has no ORDER BY, for which SQL promises no order; the checks below expect the order
  // of first insertion.
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_EQ(ProdDb_Text(result, 0, "组名称"), "折弯");
  EXPECT_EQ(ProdDb_Text(result, 1, "组名称"), "焊接");
  EXPECT_EQ(ProdDb_Text(result, 2, "组名称"), "喷粉");
}

// Zero is the value the other tests check for before they use a connection. Calls with it must
// fail in the ordinary way, and ProdDb_LastError still has a text to give.
TEST(ProdDbStatements, TheHandleZeroNamesNoConnection) {
  ProdDbResult result;
  EXPECT_FALSE(ProdDb_Execute(0, "SELECT 1", {}));
  EXPECT_FALSE(ProdDb_Query(0, "SELECT 1", {}, result));
  EXPECT_FALSE(ProdDb_Begin(0));
  EXPECT_FALSE(ProdDb_Rollback(0));
  EXPECT_FALSE(ProdDb_Ping(0));
  EXPECT_EQ(ProdDb_LastError(0), "no connection");
}
