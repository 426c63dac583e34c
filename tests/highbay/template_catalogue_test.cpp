// The catalogue of the built template document Vorlan.vrl.
#include <gtest/gtest.h>

#include "common/text.h"
#include "document/document.h"
#include "highbay/highbay.h"
#include "support/support.h"

namespace {

// Reads the built template from disk, loads its settings into the shared table and checks the
// catalogue twice: as raw slash-separated text and as the entries AsrsCatalogue_ReadEntry makes of
// it. Items count from 0 while their settings rows start at 1, hence item + 1 in each direct read.
// A template that can't be read ends the test before the shared table is touched.
TEST(HighbayTemplate, TheBuiltTemplateHoldsAllItemsWithFullLists) {
  LayoutContent content;
  ASSERT_EQ(Doc_ReadLayoutFile(Test_BuiltRunFolder() + "/" + kDocTemplateName, content), "");
  Settings_ReplaceFromStoredForm(content.settings);
  const struct {
    int column;
    std::size_t fields;
  } lists[] = {{kAsrsGeometryLabelColumn, kAsrsGeometryFields}, {kAsrsGeometryColumn, kAsrsGeometryFields},
               {kAsrsPricingLabelColumn, kAsrsPricingFields},   {kAsrsPricingColumn, kAsrsPricingFields},
               {kAsrsSupplementLabelColumn, kAsrsSupplementFields}, {kAsrsSupplementColumn, kAsrsSupplementFields}};
  for (int item = 0; item < kAsrsItemCount; ++item) {
    SCOPED_TRACE(kAsrsItemNames[item]);
    EXPECT_EQ(Settings_Read(item + 1, kAsrsNameColumn), kAsrsItemNames[item]);
    for (const auto& list : lists) {
      const std::string text = Settings_Read(item + 1, list.column);
      EXPECT_EQ(Text_Split(text, "/").size(), list.fields) << list.column;
      // As many slashes as fields means each list ends in one: three fields are stored as a/b/c/,
      // and the split must not count a fourth, empty one.
      EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '/')), list.fields) << list.column;
    }
    const AsrsCatalogueEntry entry = AsrsCatalogue_ReadEntry(item);
    EXPECT_EQ(entry.geometry.size(), kAsrsGeometryFields);
    EXPECT_EQ(entry.pricing.size(), kAsrsPricingFields);
    EXPECT_EQ(entry.supplement.size(), kAsrsSupplementFields);
    EXPECT_TRUE(Num_IsNonZero(Asrs_Float(entry.pricing, 0)));  // a steel price to start from
  }
  // The section shape of the back tie and of the horizontal bracing.
  for (int item : {2, 6}) {
    // Items 2 and 6 stand in rows 3 and 7; the label in field 0 must name what field 0 of the
    // entry's supplement holds.
    EXPECT_EQ(Text_Field(Text_Split(Settings_Read(item + 1, kAsrsSupplementLabelColumn), "/"), 0), "材料类型");
    const std::string shape = AsrsCatalogue_ReadEntry(item).supplement[0];
    EXPECT_TRUE(shape == "矩形" || shape == "C型" || shape == "圆形" || shape == "L型") << shape;
  }
  // The rack loader reads two geometry values of the upright plate.
  EXPECT_GE(Text_Split(Settings_Read(18, kAsrsGeometryColumn), "/").size(), 2u);
  // The table is global, so later tests would otherwise see the template's rows.
  Settings_Clear();
}

}  // namespace
