// The linked-part recount of the platform's shared rib, connection and closure rows.
#include "support/object_table_fixture.h"

namespace {

struct Recount : ObjectStoreFixture {
  // A secondary-beam group: its rib and connection rows and n beams naming them.
  std::pair<std::int64_t, std::int64_t> secondaryGroup(int number, int beams) {
    const std::int64_t rib = add("主梁筋");
    const std::int64_t connection = add("次梁连接");
    for (int i = 0; i < beams; ++i) {
      add("次梁", number);
      ObjectTable_SetField("筋编号", rib);
      ObjectTable_SetField("连接编号", connection);
    }
    return {rib, connection};
  }
  std::int64_t mainGroup(int number, int beams) {
    const std::int64_t closure = add("封口");
    for (int i = 0; i < beams; ++i) {
      add("主梁", number);
      ObjectTable_SetField("封口编号", closure);
    }
    return closure;
  }
  std::int64_t quantity(std::int64_t id) {
    ObjectTable_FindId(id);
    return ObjectTable_GetInt("数量");
  }
};

TEST_F(Recount, EveryGroupGetsTwoPerBeamEvenAfterAGapInTheNumbers) {
  const auto g1 = secondaryGroup(1, 6);
  const auto g2 = secondaryGroup(2, 3);
  const auto g4 = secondaryGroup(4, 2);  // group 3 was deleted
  const auto c1001 = mainGroup(1001, 4);
  const auto c1003 = mainGroup(1003, 1);  // 1002 is missing
  ObjectTable_Filter("物体编号=1");
  Objects_RecountLinkedParts();
  EXPECT_EQ(ObjectTable_RowCount(), 24u);  // no filter afterwards
  const std::pair<std::int64_t, std::int64_t> expected[] = {
      {g1.first, 12}, {g1.second, 12}, {g2.first, 6}, {g2.second, 6}, {g4.first, 4}, {g4.second, 4},
      {c1001, 8},     {c1003, 2},
  };
  for (const auto& [id, q] : expected) EXPECT_EQ(quantity(id), q) << "row " << id;
}

TEST_F(Recount, OnlyRowsNamingTheSharedRowCount) {
  const auto closure = mainGroup(1001, 4);
  const auto rib = secondaryGroup(1, 2);
  add("立库立柱", 1);  // a high-bay part stamped with the same number
  add("立库立柱", 1001);
  Objects_RecountLinkedParts();
  EXPECT_EQ(quantity(closure), 8);
  EXPECT_EQ(quantity(rib.first), 4);
  // Deleting one beam of the group of 4 turns 8 into 6.
  ObjectTable_Find("物体名称='主梁'");
  ObjectTable_Delete();
  Objects_RecountLinkedParts();
  EXPECT_EQ(quantity(closure), 6);
}

TEST_F(Recount, AGroupNamingAMissingRowChangesNothing) {
  add("次梁", 1);
  ObjectTable_SetField("筋编号", 999);
  const auto other = add("墙体");
  ObjectTable_SetField("数量", 5);
  Objects_RecountLinkedParts();
  EXPECT_EQ(quantity(other), 5);
  EXPECT_EQ(ObjectTable_RowCount(), 2u);
}

}  // namespace
