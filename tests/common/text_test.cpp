/*
 * Checks the conversions between numbers and text, the rounding and tolerance helpers, the
 * splitting and joining of strings, and the code page functions. Most tests walk a local table of
 * cases in one loop and print the input on a mismatch, so a new case is one more table row. The
 * expectations are non-fatal, so one failing row does not hide the rows after it. The tests share
 * no state and need no order among themselves. Floating results are compared exactly, because a
 * number written as text has to read back as the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/text.h"

// The text has as many digits as are needed to tell the value from its neighbours: 0.1 + 0.2 needs
// all seventeen, 9.92 only three. Negative zero loses its sign and NaN is written as "0".
TEST(NumberText, DoubleAndFloatFormsAreShortestWithoutExponent) {
  struct Case { double value; const char* text; };
  const Case doubles[] = {
      {5000, "5000"}, {9.92, "9.92"}, {1e-8, "0.00000001"}, {-0.0, "0"}, {-12.5, "-12.5"},
      {0.1 + 0.2, "0.30000000000000004"}, {1e21, "1000000000000000000000"},
  };
  for (const auto& c : doubles) EXPECT_EQ(Text_FromDouble(c.value), c.text) << c.value;

  // A float is shortened at float precision. Widened to double first, 0.1f would come out as
  // 0.10000000149011612.
  EXPECT_EQ(Text_FromFloat(0.1f), "0.1");
  // The product is the float just below 31.5, so its shortest distinct form has eight digits.
  // Text_FromSingle gives "31.5" for the same value.
  EXPECT_EQ(Text_FromFloat(15.0f * 2.1f), "31.499998");
  EXPECT_EQ(Text_FromFloat(5000.0f), "5000");
  EXPECT_EQ(Text_FromDouble(std::numeric_limits<double>::quiet_NaN()), "0");
}

// This form rounds for display and need not read back: 123456789.0f prints as 123456800, its
// digits after the seventh replaced by zeros. Infinity and NaN become "0".
TEST(NumberText, SingleFormHasAtMostSevenSignificantDigits) {
  struct Case { float value; const char* text; };
  const Case cases[] = {
      {15.0f * 2.1f, "31.5"}, {590.8375f, "590.8375"}, {53.7125f, "53.7125"}, {12.35f, "12.35"}, {3, "3"},
      {0.4f, "0.4"}, {1200.0f, "1200"}, {1e10f, "10000000000"}, {1.0e-8f, "0.00000001"}, {-2.5f, "-2.5"},
      {123456789.0f, "123456800"}, {0.1f + 0.2f, "0.3"}, {-0.0f, "0"},
      {std::numeric_limits<float>::infinity(), "0"}, {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text_FromSingle(c.value), c.text) << c.value;
}

// Reading stops at the first character that cannot continue the number. An unfinished exponent is
// left out, so "1e+" gives 1, and "0x10" stops at the x with 0. "1e999" overflows and gives 0, not
// infinity.
TEST(NumberText, TextToNumberTakesTheLongestNumericPrefix) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12abc", 12}, {"", 0}, {" 3", 3}, {"-0", 0}, {"  -2.5mm", -2.5}, {"abc", 0}, {".5", 0.5},
      {"5.", 5}, {"1e3", 1000}, {"1e", 1}, {"1e+", 1}, {"+7", 7}, {"-", 0}, {".", 0}, {"0x10", 0},
      {"inf", 0}, {"nan", 0}, {"1e999", 0}, {"3/4", 3}, {"2v3", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Text_ToDouble(c.text), c.value) << '"' << c.text << '"';
  EXPECT_FALSE(std::signbit(Text_ToDouble("-0") + 0.0));
  EXPECT_EQ(Text_ToFloat("31.499998"), 15.0f * 2.1f);
  // The fraction is cut off toward zero, so -12.9 gives -12 and not -13.
  EXPECT_EQ(Text_ToInt("12.9"), 12);
  EXPECT_EQ(Text_ToInt("-12.9"), -12);
}

TEST(NumberText, RoundTripOfShortestForms) {
  for (double v : {0.1, 1.0 / 3, 123456.789, 1e-8, 2.5e-7, 99999999.99}) EXPECT_EQ(Text_ToDouble(Text_FromDouble(v)), v);
  for (float v : {0.1f, 1.0f / 3, 15.0f * 2.1f, 7.85f}) EXPECT_EQ(Text_ToFloat(Text_FromFloat(v)), v);
}

TEST(NumberText, EveryFloatAndDoubleReadsBackFromItsOwnText) {
  using F = std::numeric_limits<float>;
  // The values sit at the edges of the float range, down to the subnormals. 16777217 has no float
  // of its own and is already 16777216 before it is written.
  const float floats[] = {F::max(), -F::max(), std::nextafter(F::max(), 0.0f), 3.4e38f, F::min(), -F::min(),
                          F::denorm_min(), -F::denorm_min(), 3 * F::denorm_min(), std::nextafter(F::min(), 0.0f),
                          1e-30f, 1e-7f, 16777217.0f, 1e20f, 0.0f};
  for (float v : floats) EXPECT_EQ(Text_ToFloat(Text_FromFloat(v)), v) << Text_FromFloat(v);
  using D = std::numeric_limits<double>;
  for (double v : {D::max(), -D::max(), D::min(), D::denorm_min(), -D::denorm_min(), 1e-300, 1e300})
    EXPECT_EQ(Text_ToDouble(Text_FromDouble(v)), v) << Text_FromDouble(v);
  // Beyond the float range a text reads as 0, as beyond the double range.
  EXPECT_EQ(Text_ToFloat("1e39"), 0.0f);
  // A double could hold -4e38, but the largest float is about 3.4e38, so the limit that counts is
  // that of the float.
  EXPECT_EQ(Text_ToFloat("-4e38"), 0.0f);
  EXPECT_EQ(Text_ToFloat("1e-50"), 0.0f);
  EXPECT_EQ(Text_ToFloat(" -2.5mm"), -2.5f);
}

// The range applies to the value after its fraction is cut: 2147483647.9 passes as 2147483647,
// while 2147483648.0 is refused.
TEST(StoredNumbers, BecomeAnIntOnlyInsideTheIntRange) {
  struct Case { double value; bool ok; int result; };
  const Case cases[] = {
      {0, true, 0}, {12.9, true, 12}, {-12.9, true, -12}, {2147483647.0, true, 2147483647},
      {2147483647.9, true, 2147483647}, {-2147483648.0, true, -2147483647 - 1}, {-2147483648.9, true, -2147483647 - 1},
      {2147483648.0, false, 0}, {-2147483649.0, false, 0}, {1e12, false, 0}, {-9.2233720368547758e18, false, 0},
      {std::numeric_limits<double>::infinity(), false, 0}, {-std::numeric_limits<double>::infinity(), false, 0},
      {std::numeric_limits<double>::quiet_NaN(), false, 0}, {std::numeric_limits<float>::max(), false, 0},
  };
  for (const Case& c : cases) {
    // No case expects 7, so a refused call that failed to set the result to 0 would show up.
    int result = 7;
    EXPECT_EQ(Num_ToInt(c.value, result), c.ok) << c.value;
    EXPECT_EQ(result, c.result) << c.value;
  }
}

TEST(NumberText, R2RoundsHalfAwayFromZero) {
  EXPECT_EQ(r2(1.005), 1.01);  // the decimal value, though its binary form lies below
  EXPECT_EQ(r2(2.675), 2.68);
  EXPECT_EQ(r2(9.995), 10.0);
  EXPECT_EQ(r2(-9.995), -10.0);
  EXPECT_EQ(r2(3.14159), 3.14);
  EXPECT_EQ(r2(7), 7.0);
  EXPECT_EQ(r2(0.125), 0.13);
  EXPECT_EQ(r2(-0.125), -0.13);
  // The allowance that lifts 1.005 to 1.01 must stay small enough not to lift this value to 12.35.
  EXPECT_EQ(r2(12.344999), 12.34);
  EXPECT_EQ(r2(-0.001), 0.0);
  // Comparing with 0.0 also accepts -0.0, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(r2(-0.001)));
}

TEST(NumberText, RoundToWholeAndOneDecimal) {
  const struct {
    double value;
    int decimals;
    double result;
  } cases[] = {
      {183.333, 0, 183}, {182.5, 0, 183}, {-182.5, 0, -183}, {41.35, 0, 41}, {74.5, 0, 75},
      {0.4, 0, 0},       {3330.165, 1, 3330.2}, {130.95, 1, 131}, {-0.04, 1, 0}, {12, 1, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(Num_Round(c.value, c.decimals), c.result) << c.value << " " << c.decimals;
}

// The bound itself still counts as zero: 1e-7 is zero, 1.1e-7 is not. A difference of 5e-8 is
// equality, one of 2e-7 is an order.
TEST(Tolerance, ComparesWithinOneTenMillionth) {
  EXPECT_FALSE(Num_IsNonZero(1e-7));
  EXPECT_TRUE(Num_IsNonZero(1.1e-7));
  EXPECT_TRUE(Num_Equal(1.0, 1.00000005));
  EXPECT_FALSE(Num_Greater(1.00000005, 1.0));
  EXPECT_TRUE(Num_Greater(1.0000002, 1.0));
  EXPECT_TRUE(Num_Less(1.0, 1.0000002));
}

// A typed number is the whole text, finite and within 1e9 either side; a refused
// text leaves the value as it was.
TEST(TypedNumber, OnlyWholeFiniteDecimalNumbersWithinTheLimitPass) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // 400 nines exceed the double range, which tests overflow. The string must outlive the table,
  // which keeps only its pointer.
  const std::string huge(400, '9');
  const Case cases[] = {{"12", true, 12},          {" -3.5 ", true, -3.5},  {"+7", true, 7},
                        {".5", true, 0.5},         {"1000000000", true, 1e9}, {"-1000000000", true, -1e9},
                        {"", false, 0},            {"abc", false, 0},       {"12,5", false, 0},
                        {"12abc", false, 0},       {"1e3", false, 0},       {"inf", false, 0},
                        {"nan", false, 0},         {"--1", false, 0},       {"1000000000.5", false, 0},
                        {"-2000000000", false, 0}, {huge.c_str(), false, 0}};
  for (const Case& c : cases) {
    // No case expects -42, so a refused text that still wrote a value would be noticed.
    double value = -42;
    EXPECT_EQ(Text_ParseNumber(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : -42) << '"' << c.text << '"';
  }
}

// A separator ends a field, so "/" holds one empty field and "" holds none. Separators are matched
// as whole strings, since § is two bytes in UTF-8.
TEST(Split, TrailingSeparatorAddsNoFieldAndMissingFieldsAreEmpty) {
  struct Case { const char* text; const char* sep; std::vector<std::string> fields; };
  const Case cases[] = {
      {"a/b/c", "/", {"a", "b", "c"}},
      {"a/b/", "/", {"a", "b"}},
      {"", "/", {}},
      {"/", "/", {""}},
      {"a//b", "/", {"a", "", "b"}},
      {"1§2§", "§", {"1", "2"}},
      {"3v4v5", "v", {"3", "4", "5"}},
      {"x\r\ny", "\r\n", {"x", "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Text_Split(c.text, c.sep), c.fields) << c.text;
  auto fields = Text_Split("a/b", "/");
  EXPECT_EQ(Text_Field(fields, 1), "b");
  EXPECT_EQ(Text_Field(fields, 7), "");
  EXPECT_EQ(Text_Join({"a", "", "b"}, "&"), "a&&b");
}

TEST(TruthAndCodePages, TruthTextsAndGb18030Lengths) {
  EXPECT_TRUE(Text_IsTrue("真"));
  EXPECT_FALSE(Text_IsTrue("假"));
  EXPECT_FALSE(Text_IsTrue("1"));
  EXPECT_STREQ(Text_FromBool(true), "真");
  EXPECT_EQ(Text_Gb18030Length("AB"), 2u);
  // Two Chinese characters of two bytes each and two digits of one byte make 6.
  EXPECT_EQ(Text_Gb18030Length("货架12"), 6u);
  EXPECT_EQ(Text_Gb18030Length(""), 0u);
  EXPECT_EQ(Text_Utf8ToGbk("§"), "\xA1\xEC");
  EXPECT_EQ(Text_GbkToUtf8(Text_Utf8ToGbk("图层 A")), "图层 A");
  EXPECT_EQ(Text_FindSeparator("a&b", {"/", "&", "§"}), "&");
  EXPECT_EQ(Text_FindSeparator("ab", {"/", "&", "§"}), "");
}
