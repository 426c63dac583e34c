// The ParamList forms field by field, with the catalogue's texts copied as they stand.
#include <gtest/gtest.h>

#include "common/text.h"
#include "highbay/highbay.h"

namespace {

// Texts a number rule would write otherwise: they must arrive unchanged.
AsrsCatalogueEntry unformattedEntry() {
  // Three lists read by position: geometry, prices and supplements. Entries such as g0 or s5 mark
  // positions that no form uses, so a wrong index shows up by name in the result.
  return {{"g0", "g1", "g2", "0200", "150.0", "8.00", "g6", "g7", "g8", "g9", "2.50", "g11"},
          {"5e3", "020", "3.", "0.50", "1.20", "+0.3", ".5", "13", "10", "255", "含税", "LK-1"},
          {" 20", "7.0", "4", "9", "11", "s5"}};
}

// The first nine price fields, which every form carries unchanged. The colour 255 and the number
// LK-1 behind them never enter a list.
const std::vector<std::string> kPrices = {"5e3", "020", "3.", "0.50", "1.20", "+0.3", ".5", "13", "10"};

// Puts an expected list together in its fixed order: five head fields, nine prices, four tail
// fields, then 2.50, which makes 19. Only form D adds extras, four of them, for 23.
std::vector<std::string> fields(std::vector<std::string> head, std::vector<std::string> tail,
                                std::vector<std::string> extra = {}) {
  std::vector<std::string> all = head;
  all.insert(all.end(), kPrices.begin(), kPrices.end());
  all.insert(all.end(), tail.begin(), tail.end());
  all.push_back("2.50");
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

TEST(HighbayParamList, EveryFormFieldByField) {
  AsrsPartCall call;
  // Forms L and E put this length second, where C and D have the catalogue's 0200.
  call.length = 2004.5;
  // The goods text is joined by backslashes, so splitting the finished list at slashes leaves it
  // whole as one field.
  call.goods = "长方体\\1\\2\\3\\4\\5\\6\\位置占位\\";
  struct FormCase {
    const char* what;
    const AsrsParamForm& form;
    bool railsOnly;
    std::vector<std::string> expected;
  } cases[] = {
      {"A: head 3, tail S", kAsrsFormA, false, fields({"0200", "150.0", "8.00", "0", "0"}, {" 20", "7.0", "4", "9"})},
      {"B: head 3, tail T", kAsrsFormB, false, fields({"0200", "150.0", "8.00", "0", "0"}, {"含税", " 20", "7.0", "0"})},
      {"C: head 4, tail T", kAsrsFormC, false, fields({"150.0", "0200", "8.00", "0", "0"}, {"含税", " 20", "7.0", "0"})},
      {"D: the integral corbel", kAsrsFormD, false,
       fields({"150.0", "0200", "8.00", "位置", "0"}, {"含税", " 20", "7.0", "0"}, {"4", "9", "11", "凑数"})},
      {"L: head L, tail T", kAsrsFormL, false,
       fields({"150.0", "2004.5", "8.00", "0", "0"}, {"含税", " 20", "7.0", "0"})},
      {"E: the corbel beam", kAsrsFormE, false,
       fields({"150.0", "2004.5", "8.00", "右", "0"}, {"含税", " 20", "7.0", call.goods})},
      {"E with rails only", kAsrsFormE, true,
       fields({"150.0", "2004.5", "8.00", "左", "0"}, {"含税", " 20", "7.0", call.goods})},
  };
  for (const FormCase& c : cases) {
    // The builder reads the rails-only flag from this shared model, where it turns 右 into 左 in
    // form E, so each case starts from a reset one.
    AsrsModel = {};
    AsrsModel.railsOnly = c.railsOnly;
    const std::string list = AsrsPart_BuildParamList(c.form, unformattedEntry(), call);
    EXPECT_EQ(Text_Split(list, "/"), c.expected) << c.what;
    EXPECT_EQ(list, Text_Join(c.expected, "/")) << c.what;  // no separator after the last field
  }
  AsrsModel = {};
}

TEST(HighbayParamList, FormsHaveTheirFieldCounts) {
  // The call is empty here: a missing length or goods text still takes up its field, so the counts
  // hold.
  const AsrsCatalogueEntry entry = unformattedEntry();
  for (const AsrsParamForm* form : {&kAsrsFormA, &kAsrsFormB, &kAsrsFormC, &kAsrsFormE, &kAsrsFormL})
    EXPECT_EQ(Text_Split(AsrsPart_BuildParamList(*form, entry, {}), "/").size(), 19u);
  EXPECT_EQ(Text_Split(AsrsPart_BuildParamList(kAsrsFormD, entry, {}), "/").size(), 23u);
}

// The goods descriptor: nine items joined by "\", the radios tested in order.
TEST(HighbayParamList, TheGoodsDescriptor) {
  // The flags are tested in turn and a later one wins: container and box together give 长方体, all
  // three give 圆柱体. With none set the first item is empty and the text starts with a backslash.
  // The closing backslash makes an empty ninth item.
  struct GoodsCase {
    bool container, box, cylinder;
    const char* expected;
  } cases[] = {
      {false, false, false, "\\255\\0\\9\\1200\\800\\950\\位置占位\\"},
      {true, false, false, "容器\\255\\0\\9\\1200\\800\\950\\位置占位\\"},
      {false, true, false, "长方体\\255\\0\\9\\1200\\800\\950\\位置占位\\"},
      {false, false, true, "圆柱体\\255\\0\\9\\1200\\800\\950\\位置占位\\"},
      {true, true, false, "长方体\\255\\0\\9\\1200\\800\\950\\位置占位\\"},
      {true, true, true, "圆柱体\\255\\0\\9\\1200\\800\\950\\位置占位\\"},
  };
  for (const GoodsCase& c : cases) {
    AsrsModel = {};
    AsrsModel.squareContainer = c.container;
    AsrsModel.squareGoods = c.box;
    AsrsModel.cylinderGoods = c.cylinder;
    AsrsModel.goodsRed = "255";
    AsrsModel.goodsGreen = "0";
    AsrsModel.goodsBlue = "9";
    EXPECT_EQ(AsrsPart_GoodsDescriptor(1200, 800, 950), c.expected);
  }
  AsrsModel = {};
}

}  // namespace
