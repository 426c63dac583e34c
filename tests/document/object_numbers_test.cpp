// The first free link number of a generator run, on a real object store.
#include "document/object_table.h"
#include "document/objects.h"
#include "support/object_table_fixture.h"

namespace {

using ObjectNumbers = ObjectStoreFixture;

TEST_F(ObjectNumbers, FirstGapInEachRange) {
  EXPECT_EQ(Objects_FirstFreeNumber(1, 1000), 1);
  EXPECT_EQ(Objects_FirstFreeNumber(1001, 2000), 1001);
  for (int n : {1, 2, 4, 1001, 1002, 2500}) add("次梁", n);
  EXPECT_EQ(Objects_FirstFreeNumber(1, 1000), 3);  // the first gap, not the largest + 1
  EXPECT_EQ(Objects_FirstFreeNumber(1001, 2000), 1003);
}

TEST_F(ObjectNumbers, AnUnsavedRowIsCountedAndTheCursorStays) {
  add("次梁", 1);
  ObjectTable_AddRow();
  ObjectTable_SetField("物体编号", 2);  // still pending
  EXPECT_EQ(Objects_FirstFreeNumber(1, 1000), 3);
  ObjectTable_First();
  EXPECT_EQ(ObjectTable_GetInt("物体编号"), 1);
}

TEST_F(ObjectNumbers, AllTakenGivesNone) {
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  for (int n = 1; n <= 1000; ++n) add("次梁", n);
  ASSERT_TRUE(ObjectTable_CommitTransaction());
  EXPECT_EQ(Objects_FirstFreeNumber(1, 1000), 0);
  EXPECT_EQ(Objects_FirstFreeNumber(1001, 2000), 1001);
}

}  // namespace
