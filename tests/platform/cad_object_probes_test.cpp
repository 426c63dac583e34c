// The object-number probes of the whole-platform layout on a real object store.
#include "document/object_table.h"
#include "document/objects.h"
#include "platform/cad/whole_platform.h"
#include "support/object_table_fixture.h"

namespace {

using WholePlatformProbes = ObjectStoreFixture;

TEST_F(WholePlatformProbes, EachGlobalTakesTheFirstFreeNumberOfItsRange) {
  for (int n : {1, 2, 3, 5, 1001, 1002}) add("主梁", n);
  // Both globals start from 0, so values left by another test cannot pass for results.
  CurrentObjectNumber = CurrentBeamObjectNumber = 0;
  PlatformCad_ProbeObjectNumbers();
  EXPECT_EQ(CurrentObjectNumber, 4);
  EXPECT_EQ(CurrentBeamObjectNumber, 1003);
  // The probe must leave the stored numbers alone: the first object still has 1.
  ObjectTable_First();
  EXPECT_EQ(ObjectTable_GetInt("物体编号"), 1);
}

TEST_F(WholePlatformProbes, ARangeTakenThroughoutKeepsItsGlobal) {
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  for (int n = 1; n <= 1000; ++n) add("主梁", n);
  ASSERT_TRUE(ObjectTable_CommitTransaction());
  // 77 is an arbitrary mark: with 1 to 1000 all taken it must survive, while the second range is
  // empty and yields its first number, 1001.
  CurrentObjectNumber = 77;
  PlatformCad_ProbeObjectNumbers();
  EXPECT_EQ(CurrentObjectNumber, 77);
  EXPECT_EQ(CurrentBeamObjectNumber, 1001);
}

}  // namespace
