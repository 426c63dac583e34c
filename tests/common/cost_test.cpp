// The cost model to the cent.
#include <gtest/gtest.h>

#include "common/cost.h"
#include "common/text.h"

namespace {

struct FormedCase {
  float length, width, thickness;
  int faces;
  float connectorWeight, connectorArea, processing, transport, installation, loss, steel, coating, hardware;
  const char* taxMode;
  float taxRate, margin;
  const char* expected;
};

TEST(CostModel, FormedPartsToTheCent) {
  const FormedCase cases[] = {
      // The plain sheet: 7.85 kg, 2 m², nothing else.
      {1000, 1000, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, "不含税", 0, 0, "7.85v2v0v0v0v0v0v0v0"},
      // Tax included, 13 %, no margin: S = 7.85 * 4.2 = 32.97.
      {1000, 1000, 1, 2, 0, 0, 0, 0, 0, 0, 4200, 0, 0, "含税", 13, 0, "7.85v2v0v0v0v32.97v4.29v37.26v0"},
      // Tax excluded with a 20 % margin: price = S / 0.8, profit = S / 0.8 * 0.2.
      {1000, 1000, 1, 2, 0, 0, 0, 0, 0, 0, 4200, 0, 0, "不含税", 13, 20, "7.85v2v0v0v0v32.97v0v41.21v8.24"},
      // The connecting piece adds exactly 10 kg after the sheet weight is rounded.
      {333, 333, 1.5, 2, 10, 0.5, 0, 0, 0, 0, 0, 0, 0, "不含税", 0, 0, "11.31v0.72v0v0v0v0v0v0v0"},
      // Processing, transport and installation each enter the total once.
      {2000, 500, 2, 1, 0, 0, 1, 0.5, 0.2f, 0, 0, 0, 0, "不含税", 0, 0, "15.7v1v15.7v7.85v3.14v26.69v0v26.69v0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cost_ComputeCostList(c.length, c.width, c.thickness, c.faces, c.connectorWeight, c.connectorArea,
                                   c.processing, c.transport, c.installation, c.loss, c.steel, c.coating, c.hardware,
                                   c.taxMode, c.taxRate, c.margin),
              c.expected)
        << c.expected;
}

TEST(CostModel, AFormedPartOfOurOwn) {
  // A 2400 x 310 x 2 mm sheet folded into a beam, 2 coated faces, a 0.35 kg plate of
  // 0.02 m², steel 4600 per tonne, coating 18 per m², hardware 6.5, loss 0.8 kg,
  // processing 0.6, transport 0.15 and installation 0.3 per kg, 13 % tax, 15 % margin.
  //   a = 0.744 m²; W = r2(0.744 * 2 * 7.85) + 0.35 = 11.68 + 0.35 = 12.03 kg
  //   A = r2(1.488) + 0.02 = 1.51 m²; P1 = r2(7.218) = 7.22; P2 = r2(1.8045) = 1.8;
  //   P3 = r2(3.609) = 3.61; L = r2(3.68) = 3.68
  //   S = r2(55.338 + 7.22 + 1.8 + 3.61 + 27.18 + 6.5 + 3.68) = r2(105.328) = 105.33
  //   n = 123.917647; tax = r2(16.1093) = 16.11; profit = r2(18.5876) = 18.59; price = r2(140.0270) = 140.03
  EXPECT_EQ(Cost_ComputeCostList(2400, 310, 2, 2, 0.35f, 0.02f, 0.6f, 0.15f, 0.3f, 0.8f, 4600, 18, 6.5f, "含税", 13, 15),
            "12.03v1.51v7.22v1.8v3.61v105.33v16.11v140.03v18.59");
  // Results are held as floats: W = 12.03 is 12.0299997, so a total of 104.045 in
  // exact decimals (steel 4500) is 104.04499... and rounds down.
  EXPECT_EQ(Cost_ComputeCostList(2400, 310, 2, 2, 0.35f, 0.02f, 0.6f, 0.15f, 0.3f, 0.8f, 4500, 18, 6.5f, "含税", 13, 15),
            "12.03v1.51v7.22v1.8v3.61v104.04v15.91v138.31v18.36");
}

TEST(CostModel, SlabsRoundOnlyTheAreaAndThePartCosts) {
  auto slab = [](const char* weight, const char* steel, const char* coating, const char* install, const char* tax,
                 const char* hardware, const char* loss, const char* processing, const char* transport,
                 const char* margin, const char* mode, const char* coated) {
    std::vector<std::string> f(22, "9");  // fields that the computation does not read
    f[7] = weight; f[9] = steel; f[10] = coating; f[11] = install; f[12] = tax; f[13] = hardware;
    f[14] = loss; f[15] = processing; f[16] = transport; f[17] = margin; f[18] = mode; f[21] = coated;
    return ParamList_Join(f);
  };
  // 2000 x 1000 mm, 10 kg and 2 m² coated per m²: a = 2, W = 20, A = 4.
  EXPECT_EQ(Cost_ComputeFromParamList(2000, 1000, slab("10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "不含税", "2")),
            "20v4v0v0v0v0v0v0v0");
  // 3333 x 1234 mm: a = r2(4.112922) = 4.11 m²; W = 4.11 * 18.5 = 76.035 kg; A = 4.11 * 1.2 = 4.932 m²
  // P1 = r2(45.621) = 45.62, P2 = r2(7.6035) = 7.6, P3 = r2(15.207) = 15.21, L = r2(2.25) = 2.25,
  // H = 8 * 4.11 = 32.88; S = 342.1575 + 45.62 + 7.6 + 15.21 + 73.98 + 32.88 + 2.25 = 519.6975
  // n = S / 0.9 = 577.44167; tax = 75.0674; price = 652.50908; profit = 57.744167
  const auto list = CostList_FromText(Cost_ComputeFromParamList(
      3333, 1234, slab("18.5", "4500", "15", "0.2", "13", "8", "0.5", "0.6", "0.1", "10", "含税", "1.2")));
  const double expected[] = {76.035, 4.932, 45.62, 7.6, 15.21, 519.6975, 75.0674, 652.50908, 57.744167};
  const float got[] = {list.weight, list.area, list.processing, list.transport, list.installation,
                       list.total, list.tax, list.price, list.profit};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(got[i], expected[i], 0.005) << i;
}

TEST(CostModel, ShortListsAndAFullMarginGiveNumbersNotFaults) {
  EXPECT_EQ(Cost_ComputeFromParamList(1000, 1000, "1/2/3"), "0v0v0v0v0v0v0v0v0");
  EXPECT_EQ(Cost_ComputeCostList(1000, 1000, 1, 2, 0, 0, 0, 0, 0, 0, 1000, 0, 0, "含税", 13, 100),
            "7.85v2v0v0v0v7.85v0v0v0");
}

TEST(CostModel, CostAndParamListTexts) {
  EXPECT_TRUE(CostList_IsPriced("7.85v2"));
  EXPECT_FALSE(CostList_IsPriced("矩形"));
  const CostList c = CostList_FromText("1.5v2v3");
  EXPECT_EQ(c.weight, 1.5f);
  EXPECT_EQ(c.installation, 0.f);
  EXPECT_EQ(CostList_ToText(c), "1.5v2v3v0v0v0v0v0v0");
  const auto fields = ParamList_Split("1000/500/2/");
  EXPECT_EQ(ParamList_Number(fields, 2), 500);
  EXPECT_EQ(ParamList_Text(fields, 4), "");
  EXPECT_EQ(ParamList_Join(fields), "1000/500/2/");
}

}  // namespace

namespace {

// ---- High-bay parts ---------------------------------------------------------------------------

using AsrsPrices = std::array<float, kAsrsCostPriceCount>;

// The five rounded numbers as texts; cost, tax, price and profit are held as floats
// unrounded, so they are compared as values (to 1e-4).
void expectAsrsCost(const std::string& text, const char* rounded, double cost, double tax, double price,
                    double profit) {
  const auto fields = Text_Split(text, "v");
  ASSERT_EQ(fields.size(), 9u) << text;
  EXPECT_EQ(Text_Join({fields.begin(), fields.begin() + 5}, "v"), rounded) << text;
  const CostList list = CostList_FromText(text);
  EXPECT_NEAR(list.total, cost, 5e-5) << text;
  EXPECT_NEAR(list.tax, tax, 5e-5) << text;
  EXPECT_NEAR(list.price, price, 5e-5) << text;
  EXPECT_NEAR(list.profit, profit, 5e-5) << text;
  EXPECT_EQ(text.find_first_of("ian"), std::string::npos) << text;  // no inf, no nan
}

TEST(AsrsCost, TheWorkedExamplesToTheirDecimals) {
  // A blank of 100 x 1000 mm, 2 mm, factor 2, steel 5000, coating 20, processing 1,
  // transport and installation 0.5, no tax, no margin: transport 0.785 rounds up, and
  // S = 1.57 x 7 + 0.2 x 20 = 14.99.
  expectAsrsCost(Cost_ComputeAsrsCostList(100, 1000, 2, 2, AsrsPrices{5000, 20, 0, 0, 1, 0.5f, 0.5f, 0, 0}, "不含税"),
                 "1.57v0.2v1.57v0.79v0.79", 14.99, 0, 14.99, 0);
  // A blank of 200 x 150 mm, 8 mm, factor 2, hardware 3, loss 0.5 kg, 13 % tax, 10 %
  // margin: S = 1.88 x 7.0 + 0.06 x 20 + 3 + 2.5 = 19.86 and net = 19.86 / 0.9.
  const AsrsPrices prices{5000, 20, 3, 0.5f, 1.2f, 0.3f, 0.5f, 13, 10};
  struct TaxCase {
    const char* mode;
    double tax, price;
  } cases[] = {{"含税", 2.8687, 24.9353},
               {"不含税", 0, 22.0667},
               {"", 0, 22.0667},
               {"含税 ", 0, 22.0667}};  // a blank after the word is another mode
  for (const TaxCase& c : cases)
    expectAsrsCost(Cost_ComputeAsrsCostList(150, 200, 8, 2, prices, c.mode), "1.88v0.06v2.26v0.56v0.94", 19.86, c.tax,
                   c.price, 2.2067);
}

TEST(AsrsCost, AMarginOfAHundredPercentOrMoreLeavesTheCost) {
  // Margin 0: price = cost, no profit. Margin 100 % and more would divide by zero or
  // turn the price negative: the net is the cost and the profit 0.
  struct MarginCase {
    float margin;
    const char* mode;
    double tax, price;
  } cases[] = {{0, "不含税", 0, 14.99}, {0, "含税", 1.499, 16.489}, {100, "不含税", 0, 14.99},
               {150, "不含税", 0, 14.99}, {100, "含税", 1.499, 16.489}};
  for (const MarginCase& c : cases)
    expectAsrsCost(
        Cost_ComputeAsrsCostList(100, 1000, 2, 2, AsrsPrices{5000, 20, 0, 0, 1, 0.5f, 0.5f, 10, c.margin}, c.mode),
        "1.57v0.2v1.57v0.79v0.79", 14.99, c.tax, c.price, 0);
}

}  // namespace
