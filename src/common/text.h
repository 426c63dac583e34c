// Text and number rules shared by the whole module.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// ---- Numbers as texts ----------------------------------------------------
// The shortest text that reads back as the same value of its type, without
// exponent and without a trailing ".0": 5000, 9.92, 0.1 (float), 31.499998.
std::string Text_FromDouble(double value);
std::string Text_FromFloat(float value);
std::string Text_FromInt(long long value);
// A single-precision value in plain decimal with at most seven significant digits,
// without exponent and without trailing zeros (12.35, 3, 0.4, 590.8375), as the CAD
// part records write their computed numbers; inf and NaN give "0".
std::string Text_FromSingle(float value);

// Leading blanks skipped, then the longest numeric prefix ("12abc" -> 12);
// 0 when there is none. Never inf or NaN.
double Text_ToDouble(std::string_view text);
float Text_ToFloat(std::string_view text);
// The numeric prefix truncated towards zero.
long long Text_ToInt(std::string_view text);

// Rounds half away from zero to two decimals.
double r2(double value);
// The same to the given number of decimals (0 and up); 0 for inf and NaN.
double Num_Round(double value, int decimals);

// ---- Comparisons with the tolerance 1e-7 --------------------------------
constexpr double kTolerance = 1e-7;
bool Num_IsNonZero(double v);          // |v| > 1e-7
bool Num_Greater(double a, double b);  // a - b > 1e-7
bool Num_Less(double a, double b);     // b - a > 1e-7
bool Num_Equal(double a, double b);    // |a - b| <= 1e-7

// ---- Stored numbers as counts and sizes --------------------------------------
// The value truncated towards zero into result when it is finite and the truncated
// value lies in the range of int; else false and result 0. Every stored number that
// becomes an int goes through here first.
bool Num_ToInt(double value, int& result);

// ---- Split and join -------------------------------------------------------
// A trailing separator adds no field; the empty text has no fields.
std::vector<std::string> Text_Split(std::string_view text, std::string_view separator);
std::string Text_Join(const std::vector<std::string>& fields, std::string_view separator);
// Field i (0-based) of a list, the empty text past its end.
const std::string& Text_Field(const std::vector<std::string>& fields, std::size_t index);

// ---- Truth texts ----------------------------------------------------------
inline constexpr const char* kTrueText = "真";
inline constexpr const char* kFalseText = "假";
bool Text_IsTrue(std::string_view text);  // exactly "真"
const char* Text_FromBool(bool value);

// ---- Code pages -------------------------------------------------------------
// Byte length of the text's GB18030 form (a CJK character counts 2, ASCII 1).
std::size_t Text_Gb18030Length(std::string_view utf8);
// UTF-8 to GBK and back (files read by a CAD program); characters that have no
// GBK form become '?'.
std::string Text_Utf8ToGbk(std::string_view utf8);
std::string Text_GbkToUtf8(std::string_view gbk);

// ---- Packed records ----------------------------------------------------------
// The first record separator ("/", "v", ",", "#", "&", "§") found in text among
// the given ones, or the empty text when there is none.
std::string Text_FindSeparator(std::string_view text, const std::vector<std::string_view>& separators);

// ---- Numbers typed by the user ----------------------------------------------------
// The one check of every number box: the whole text (blanks around it and a leading
// "+" allowed) as a decimal number without exponent, finite and at most 1e9 in
// magnitude. False for anything else ("abc", "12,5", "1e3", "inf", 2e9), and value
// is left as it was; the caller shows kTextBadNumberMessage and writes nothing.
inline constexpr const char* kTextBadNumberMessage = "请输入一个有效的数字！";
inline constexpr double kTextNumberLimit = 1e9;
bool Text_ParseNumber(std::string_view text, double& value);
