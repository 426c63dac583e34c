// The page 货架: its button 显示货物 runs the slot the composition root fills (the
// property page's Panel_ShowGoods in the module).
#include <QPushButton>

#include "document/object_table.h"
#include "document/selection.h"
#include "racks_fixture.h"

namespace {

// Clicks 显货 with its slot filled and with it empty, and reads 货物 back from the object rows.
// TearDown empties the slot, so the function set by one test does not reach the next.
struct RackPage : RacksFixture {
  void TearDown() override {
    RackPageHooks = {};
    RacksFixture::TearDown();
  }
};

TEST_F(RackPage, ShowGoodsMarksTheSelectedFrames) {
  RackPageHooks.showGoods = Panel_ShowGoods;
  const std::int64_t selected = add("主架", {{"选中", true}, {"货物", "是"}});
  // Not selected, so it must keep 是 while the selected frame changes to 否.
  const std::int64_t other = add("副架", {{"货物", "是"}});
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  auto* button = control<QPushButton>("按钮_显货");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(), "显示货物");
  click("按钮_显货");
  ASSERT_TRUE(ObjectTable_FindId(selected));
  EXPECT_EQ(ObjectTable_GetText("货物"), "否");
  ASSERT_TRUE(ObjectTable_FindId(other));
  EXPECT_EQ(ObjectTable_GetText("货物"), "是");
}

// No function is set here, so the click must pass over the slot and leave the row unchanged.
TEST_F(RackPage, AnEmptySlotDoesNothing) {
  add("主架", {{"选中", true}, {"货物", "是"}});
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  click("按钮_显货");
  ObjectTable_First();
  EXPECT_EQ(ObjectTable_GetText("货物"), "是");
}

}  // namespace
