// Transactions on a live server: rolled-back rows are gone, committed ones stay, and
// autocommit is back afterwards so that a later row is seen at once elsewhere.
#include <gtest/gtest.h>

#include "port/proddb/proddb.h"
#include "support/proddb/test_server.h"

namespace {

std::size_t rowsTagged(intptr_t connection, const std::string& tag) {
  ProdDbResult result;
  EXPECT_TRUE(ProdDb_Query(connection, "SELECT id FROM shengchandan WHERE 标志 = ?", {tag}, result))
      << ProdDb_LastError(connection);
  return result.rows.size();
}

// The program's connection, and a second one that sees only what is committed.
class ProdDbTransactions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(db, 0);
    ASSERT_NE(other, 0);
  }
  void TearDown() override { ProdDb_Close(other); }
  intptr_t db = TestProdDb_Connection();
  intptr_t other = TestProdDb_Connect();
};

}  // namespace

TEST_F(ProdDbTransactions, RolledBackRowsAreGoneAndALaterInsertIsSeenAtOnce) {
  ASSERT_TRUE(ProdDb_Begin(db));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (标志) VALUES (?)", {"rolled"}));
  EXPECT_EQ(rowsTagged(db, "rolled"), 2u);
  EXPECT_EQ(rowsTagged(other, "rolled"), 0u);
  ASSERT_TRUE(ProdDb_Rollback(db));
  EXPECT_EQ(rowsTagged(db, "rolled"), 0u);
  EXPECT_EQ(rowsTagged(other, "rolled"), 0u);

  ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (标志) VALUES (?)", {"autocommitted"}));
  EXPECT_EQ(rowsTagged(other, "autocommitted"), 1u);
}

TEST_F(ProdDbTransactions, CommittedRowsAreSeenElsewhereOnlyAfterTheCommit) {
  ASSERT_TRUE(ProdDb_Begin(db));
  ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (标志) VALUES (?)", {"committed"}));
  EXPECT_EQ(rowsTagged(other, "committed"), 0u);
  ASSERT_TRUE(ProdDb_Commit(db));
  EXPECT_EQ(rowsTagged(other, "committed"), 1u);

  // Autocommit is back: a later row is seen at once.
  ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO shengchandan (标志) VALUES (?)", {"after-commit"}));
  EXPECT_EQ(rowsTagged(other, "after-commit"), 1u);
}
