// The kind table of the component insertion and the names it forms.
#include <gtest/gtest.h>

#include "cadparts/insertion_kinds.h"

namespace {

// Checks the table kComponentKindRows, indexed by kind number, and the functions that form and
// screen names. The first test compares rows with literal box names and patterns, the second
// passes rows to Component_BlockNames, and the third gives plain texts to
// Component_ReservedCharacter. None needs a panel or a CAD application.
TEST(ComponentKinds, RectangleKindsHaveTheirBuilderAndSources) {
  struct Case {
    int kind;
    const char* lengthBox;
    const char* widthBox;
    ComponentPattern pattern;
  };
  const Case cases[] = {
      {0, "编辑框_组件长", "编辑框_截面宽", ComponentPattern::FourSide},
      {6, "编辑框_组件长", "编辑框_截面宽", ComponentPattern::Single},
      {17, "编辑框_截面宽", "编辑框_截面高", ComponentPattern::Single},
      {18, "编辑框_截面宽", "编辑框_截面高", ComponentPattern::Single},
      {19, "编辑框_截面宽", "编辑框_截面高", ComponentPattern::Single},
      {22, "编辑框_组件长", "编辑框_截面宽", ComponentPattern::Single},
  };
  // The total of 6 equals the number of cases, so together with the builder check below no
  // unlisted row can be a rectangle; a new rectangle kind needs both changed.
  int rectangles = 0;
  for (const ComponentKindRow& row : kComponentKindRows) rectangles += row.builder == ComponentBuilderId::Rectangle;
  EXPECT_EQ(rectangles, 6);
  for (const Case& c : cases) {
    const ComponentKindRow& row = kComponentKindRows[c.kind];
    EXPECT_EQ(row.builder, ComponentBuilderId::Rectangle) << c.kind;
    EXPECT_STREQ(row.lengthBox, c.lengthBox) << c.kind;
    EXPECT_STREQ(row.widthBox, c.widthBox) << c.kind;
    EXPECT_EQ(row.pattern, c.pattern) << c.kind;
  }
  EXPECT_EQ(kComponentKindRows[16].pattern, ComponentPattern::ClawRight);
  EXPECT_EQ(kComponentKindRows[21].pattern, ComponentPattern::FootGuard);
}

// The block name joins model name and number with "_", kept even when the number is empty; the
// layer joins item and number directly. Only kind 22 here takes the custom text as its model:
// 非标组件, 3 and 非标 give block 非标_3 but layer 非标组件3.
TEST(ComponentKinds, BlockAndLayerNames) {
  struct Case {
    int kind;
    const char *item, *number, *custom, *model, *block, *layer;
  };
  const Case cases[] = {
      {0, "护栏", "", "非标", "护栏", "护栏_", "护栏"},
      {0, "连接杆", "1", "非标", "连接杆", "连接杆_1", "连接杆1"},
      {22, "非标组件", "3", "非标", "非标", "非标_3", "非标组件3"},
      {17, "地板", "12", "x", "地板", "地板_12", "地板12"},
  };
  for (const Case& c : cases) {
    ComponentNames names = Component_BlockNames(kComponentKindRows[c.kind], c.item, c.number, c.custom);
    EXPECT_EQ(names.modelName, c.model);
    EXPECT_EQ(names.blockName, c.block);
    EXPECT_EQ(names.layerName, c.layer);
  }
}

// An empty result means that no reserved character was found; "-" and "_" pass.
TEST(ComponentKinds, ReservedCharactersOfNamesAndComments) {
  const std::pair<const char*, const char*> cases[] = {
      {"护栏", ""}, {"A#1", "#"}, {"客户,甲", ","}, {"2026/12", "/"}, {"", ""}, {"a-b_c", ""}};
  for (const auto& [text, found] : cases) EXPECT_EQ(Component_ReservedCharacter(text), found) << text;
}

}  // namespace
