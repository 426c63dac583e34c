// The catalogue of the platform window's controls and the model's reads and writes.
#include <set>

#include "platform_fixture.h"

TEST_F(PlatformTest, EveryPartPageCarriesTheWholeFieldSet) {
  // The % stands for the page's prefix: with 主梁, "编辑框_%长" becomes "编辑框_主梁长". A name added here
  // needs a %, or the replace below throws.
  const char* const fields[] = {"编辑框_%截面宽",   "编辑框_%截面高",   "编辑框_%长",       "编辑框_%展开长",
                                "编辑框_%展开",     "编辑框_%料厚",     "编辑框_%标高",     "编辑框_%角度X",
                                "编辑框_%角度Y",    "编辑框_%角度Z",    "颜色选择器_%颜色", "编辑框_%钢材价格",
                                "编辑框_%喷粉价格", "编辑框_%五金价格", "编辑框_%亏损重量", "编辑框_%加工价格",
                                "编辑框_%运输价格", "编辑框_%安装价格", "编辑框_%税率",     "编辑框_%利率",
                                "选择框_%含税",     "编辑框_%图号",     "按钮_%存为模版",   "按钮_%载入模版"};
  ASSERT_EQ(Platform_PartPages().size(), 13u);
  for (const PlatformPartPage& page : Platform_PartPages()) {
    // Taken by value, since the replacement changes the string and the next page needs the pattern
    // intact.
    for (std::string name : fields) {
      name.replace(name.find('%'), 1, page.prefix);
      const PlatformControl* control = Platform_FindControl(name);
      // An ASSERT, because the pointer is dereferenced on the next line.
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->page, page.page) << name;
    }
    for (const char* text : {"工艺", "说明"}) {
      const std::string name = std::string("编辑框_") + page.prefix + text;
      // Checked both ways: a page with processTexts must have the two boxes, and a page without it
      // must not.
      EXPECT_EQ(Platform_FindControl(name) != nullptr, page.processTexts) << name;
      if (page.processTexts) EXPECT_EQ(Platform_FindControl(name)->label, std::string(page.prefix) + text);
    }
  }
  std::set<std::string> names;
  for (const PlatformControl& control : Platform_Catalogue()) {
    // Controls are looked up by name, so a name used twice would make one of them unreachable.
    // insert returns false in second for a repeated name.
    EXPECT_TRUE(names.insert(control.name).second) << control.name << " twice";
    // Page numbers run from 0 to kPlatformPageCount - 1, and -1 is accepted as well.
    EXPECT_GE(control.page, -1);
    EXPECT_LT(control.page, kPlatformPageCount);
  }
  EXPECT_EQ(Platform_FindControl("选择夹_平台")->items.size(), 18u);
  // The index counts from 0, so this is the fourth item; at() throws if the list is shorter.
  EXPECT_EQ(Platform_FindControl("选择列表框_立柱")->items.at(3), "双Ω形");
  EXPECT_EQ(Platform_FindControl("单选框_次梁平接")->radioGroup, "主次梁连接方式");
  EXPECT_EQ(Platform_FindControl("编辑框_a")->group, "分组框_单独支撑");
}

TEST_F(PlatformTest, ResetReturnsToTheCatalogueDefaults) {
  const PlatformTexts defaults = {
      {"编辑框_独立主梁", "1800"}, {"编辑框_独立次梁", "1500"}, {"编辑框_护柱间距", "1500"}, {"编辑框_栏柱间隙", "8"},
      {"编辑框_独立护栏长", "800"}, {"编辑框_a", "1000"},       {"编辑框_b", "500"},        {"编辑框_交货日期", "20131229"},
      {"标签_立柱面积", "最小面积"}, {"标签_次梁抗弯模量", "次梁Wx"}, {"编辑框_平台总长", ""},
  };
  // The same table is checked on a fresh design and again after the reset, so both must lead to
  // the same state.
  expectTexts(defaults, "fresh");
  set({{"单选框_重型平台", 1}, {"组合框_主梁截面", 2}},
      {{"编辑框_独立主梁", "1"}, {"编辑框_平台总长", "5"}, {"标签_立柱面积", "3"}});
  // This click shows 分组框47, so the reset has to restore visibility as well as texts and choices.
  Platform_UserClick("选择框_独立护栏");
  Platform_UserClick("单选框_交叉");
  Platform_ResetDesign();
  expectTexts(defaults, "reset");
  EXPECT_FALSE(Platform_Checked("单选框_重型平台"));
  EXPECT_EQ(Platform_Index("组合框_主梁截面"), 0);
  // A list box goes back to no selection, -1, whereas the combo box above goes back to its first
  // item, 0.
  EXPECT_EQ(Platform_Index("选择列表框_立柱"), -1);
  EXPECT_FALSE(Platform_Visible("分组框47"));
  EXPECT_TRUE(Platform_Visible("分组框_距离"));
}

TEST_F(PlatformTest, ReadsByName) {
  set({{"组合框_主梁方向", 1}, {"颜色选择器_主梁颜色", 0x00FF00}, {"选择框_主梁含税", 1}},
      {{"编辑框_主梁长", "-2500.8"}, {"编辑框_主梁料厚", "2.1x"}});
  EXPECT_EQ(Platform_Text("编辑框_主梁长"), "-2500.8");
  EXPECT_DOUBLE_EQ(Platform_Double("编辑框_主梁长"), -2500.8);
  // Reading stops at the first character that does not belong to the number, so "2.1x" gives 2.1
  // and not 0.
  EXPECT_FLOAT_EQ(Platform_Float("编辑框_主梁料厚"), 2.1f);
  // The fraction is cut off toward zero; rounding or flooring -2500.8 would give -2501.
  EXPECT_EQ(Platform_Whole("编辑框_主梁长"), -2500);
  EXPECT_EQ(Platform_Index("组合框_主梁方向"), 1);
  EXPECT_EQ(Platform_ItemText("组合框_主梁方向"), "竖向");
  EXPECT_EQ(Platform_Text("组合框_主梁方向"), "竖向");
  // With nothing chosen the index is -1, and the item text must be empty instead of an item looked
  // up at -1.
  EXPECT_EQ(Platform_Index("选择列表框_立柱连接"), -1);
  EXPECT_EQ(Platform_ItemText("选择列表框_立柱连接"), "");
  EXPECT_EQ(Platform_Colour("颜色选择器_主梁颜色"), 0x00FF00);
  EXPECT_TRUE(Platform_Checked("选择框_主梁含税"));
  EXPECT_DOUBLE_EQ(Platform_Double("编辑框_平台总长"), 0);  // empty
  // A name the window does not have.
  EXPECT_EQ(Platform_Text("编辑框_没有"), "");
  EXPECT_EQ(Platform_Index("编辑框_没有"), -1);
  // Writing to an unknown name is ignored and creates no control, so the read after it still gives
  // an empty text.
  Platform_SetText("编辑框_没有", "1");
  EXPECT_EQ(Platform_Text("编辑框_没有"), "");
}

TEST_F(PlatformTest, AnEditWriteRunsItsReactionEveryTime) {
  Platform_SetText("编辑框_次梁长", "2990");
  EXPECT_EQ(Platform_Text("编辑框_次梁展开长"), "2990");
  // Overwrites the carried value, so the next write can show whether the reaction ran again. If
  // equal texts were skipped, the "1" would remain.
  Platform_SetText("编辑框_次梁展开长", "1");
  Platform_SetText("编辑框_次梁长", "2990");  // the same text again
  EXPECT_EQ(Platform_Text("编辑框_次梁展开长"), "2990");
  // A user's edit runs reactions too, and they can cross pages: the base plate's length becomes
  // the column's level.
  Platform_UserEdit("编辑框_底板长", "20");
  EXPECT_EQ(Platform_Text("编辑框_立柱标高"), "20");
}

TEST_F(PlatformTest, ChoicesAndTicksFromCodeRunNoHandler) {
  // 77 is a marker: the handler for item 0 puts 150 here, so the marker survives as long as no
  // handler runs.
  Platform_SetText("编辑框_主梁截面宽", "77");
  Platform_SetIndex("组合框_主梁截面", 0);
  Platform_SetControlValue("组合框_主梁截面", 0);
  EXPECT_EQ(Platform_Text("编辑框_主梁截面宽"), "77");
  // The index is already 0, yet a choice by the user runs the handler even when the selection does
  // not change.
  Platform_UserChoose("组合框_主梁截面", 0);
  EXPECT_EQ(Platform_Text("编辑框_主梁截面宽"), "150");

  // Ticked from code, the box is on while its group stays hidden. The first click therefore clears
  // it, and a second one is needed to tick it and show the group.
  Platform_SetChecked("选择框_独立护栏", true);
  EXPECT_FALSE(Platform_Visible("分组框47"));
  Platform_UserClick("选择框_独立护栏");  // the user clears it
  EXPECT_FALSE(Platform_Checked("选择框_独立护栏"));
  Platform_UserClick("选择框_独立护栏");
  EXPECT_TRUE(Platform_Visible("分组框47"));

  // Radio buttons of one group exclude each other; a disabled one takes no click.
  Platform_SetChecked("单选框_货架平台", true);
  // Exclusion holds across both ways of setting: this tick clears the one made through
  // Platform_SetChecked.
  Platform_SetControlValue("单选框_C梁平台", 1);
  EXPECT_FALSE(Platform_Checked("单选框_货架平台"));
  EXPECT_TRUE(Platform_Checked("单选框_C梁平台"));
  EXPECT_TRUE(Platform_Checked("单选框_C梁平台"));
  Platform_SetEnabled("单选框_次梁平接", false);
  Platform_UserClick("单选框_次梁平接");
  EXPECT_FALSE(Platform_Checked("单选框_次梁平接"));
}

TEST_F(PlatformTest, TheSeamOfTheMainWindow) {
  // For a combo box the text selects the matching item, here index 1.
  Platform_SetControlText("组合框_钢材类型", "Q345");
  EXPECT_EQ(Platform_ControlValue("组合框_钢材类型"), 1);
  EXPECT_EQ(Platform_ControlText("组合框_钢材类型"), "Q345");
  Platform_SetControlText("组合框_钢材类型", "Q999");  // no such item: unchanged
  EXPECT_EQ(Platform_ControlValue("组合框_钢材类型"), 1);
  // A text written through this seam runs the edit's reaction, so the platform's column height
  // arrives in the column's length box.
  Platform_SetControlText("编辑框_平台柱高", "2800");
  EXPECT_EQ(Platform_ControlText("编辑框_立柱长"), "2800");
  // The tab has 18 items, so 17 is the last one and there is no next step to offer. Unlike the
  // combo box choice above, a page change from code does update the window.
  Platform_SetControlValue("选择夹_平台", 17);
  EXPECT_FALSE(Platform_Visible("按钮_下一步"));
  // A check box reads and writes as 0 or 1 through the same pair of functions that carry an index
  // for lists.
  EXPECT_EQ(Platform_ControlValue("选择框_立柱"), 0);
  Platform_SetControlValue("选择框_立柱", 1);
  EXPECT_EQ(Platform_ControlValue("选择框_立柱"), 1);
}
