/*
 * Turns numbers into texts and back, and splits, joins and recodes texts. Both directions pass
 * through a few helpers: shortestFixed writes values, numericPrefix measures how much of a text is
 * a number and numberOf reads that much. Num_Round works on the decimal digits that shortestFixed
 * writes, not on the binary value, so what is rounded is what a reader sees. The code page
 * functions share convert, which puts a question mark in place of what it cannot convert. Bad
 * input gives 0, an empty text or false here, not an exception.
 */
#include "common/text.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

template <typename T>
std::string shortestFixed(T value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";  // "-0" reads as 0 too
  // Fixed form has no exponent, so the largest double needs 309 digits and the smallest ones over
  // 320 places after the point. 512 bytes hold either with its sign, which is why the result's
  // error code is not tested.
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  return text;
}

// Length of the numeric prefix of text: sign, digits, point, digits, exponent.
std::size_t numericPrefix(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto isDigit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (isDigit(i)) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (isDigit(j)) { ++j; ++fraction; }
    // A point belongs to the number only with a digit on at least one side: "5." and ".5" are both
    // taken whole, while "." alone leaves digits at 0 and gives no number.
    if (digits + fraction > 0) { i = j; digits += fraction; }
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only when a digit follows it. "12e+" therefore ends after "12" and still
    // reads as 12.
    if (isDigit(j)) {
      while (isDigit(j)) ++j;
      i = j;
    }
  }
  return i;
}

// Leading blanks skipped, then the numeric prefix read as a T; 0 when there is none
// or when it lies beyond the range of T (a huge exponent reads as 0, not inf).
template <typename T>
T numberOf(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  text.remove_prefix(start);
  std::string_view number = text.substr(0, numericPrefix(text));
  if (number.empty()) return 0;
  const bool negative = number[0] == '-';
  // from_chars accepts no plus sign, so either sign is taken off here and the minus is applied to
  // the result at the end.
  if (number[0] == '+' || number[0] == '-') number.remove_prefix(1);
  T value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Both ends of the range land here: 1e400 and 1e-400 are reported as out of range, and both read
  // as 0.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

// When the platform offers no such conversion the text comes back unchanged, so callers get the
// input bytes and no error.
std::string convert(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  // Room for the worst growth: no character of these encodings takes more than four bytes, and a
  // replaced one takes a single byte.
  out.resize(text.size() * 4 + 8);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  // iconv moves the pointers and the remaining counts itself. After a failure they stand at the
  // offending character, so the loop replaces that one and carries on behind it.
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      if (errno == EILSEQ || errno == EINVAL) {
        // Skip one undecodable character (a whole UTF-8 sequence where possible).
        std::size_t skip = 1;
        if (std::strcmp(from, "UTF-8") == 0) {
          unsigned char c = static_cast<unsigned char>(*in);
          // The lead byte tells the length of the UTF-8 sequence, so one bad character yields one
          // question mark and not one per byte. A stray continuation byte counts as 1.
          skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
          if (skip > inLeft) skip = inLeft;
        }
        in += skip;
        inLeft -= skip;
        if (outLeft > 0) { *outPtr++ = '?'; --outLeft; }
      } else {
        break;
      }
    }
  }
  iconv_close(cd);
  // Cuts off the part of the buffer that was not written.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string Text_FromDouble(double value) { return shortestFixed(value); }
std::string Text_FromFloat(float value) { return shortestFixed(value); }
std::string Text_FromInt(long long value) { return std::to_string(value); }

std::string Text_FromSingle(float value) {
  if (!std::isfinite(value) || value == 0) return "0";
  // Seven significant digits in scientific form, then written out in plain decimal.
  char buffer[64];
  // Precision 6 means one digit before the point and six after it. For example 12.35 gives
  // "1.235000e+01": the digits shrink to "1235", the exponent is 1, two digits go before the point
  // and the result is "12.35".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
  std::string text(buffer, result.ptr);
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const std::size_t e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int before = exponent + 1;  // digits before the decimal point
  std::string out;
  // With 0.004 the exponent is -3 and before is -2, so two zeros precede the digit 4. With 3000
  // the digits are just "3" and before is 4, so three zeros are appended.
  if (before <= 0)
    out = "0." + std::string(static_cast<std::size_t>(-before), '0') + digits;
  else if (static_cast<std::size_t>(before) >= digits.size())
    out = digits + std::string(static_cast<std::size_t>(before) - digits.size(), '0');
  else
    out = digits.substr(0, static_cast<std::size_t>(before)) + "." + digits.substr(static_cast<std::size_t>(before));
  return negative ? "-" + out : out;
}

double Text_ToDouble(std::string_view text) { return numberOf<double>(text); }

// Read as a float itself, so that the text of every float (FLT_MAX included) reads
// back as that float.
float Text_ToFloat(std::string_view text) { return numberOf<float>(text); }

long long Text_ToInt(std::string_view text) {
  double value = Text_ToDouble(text);
  // The cast is undefined outside the range of long long, which ends near 9.223e18. The value
  // passes through a double, so whole numbers above 2^53 may lose their last digits.
  if (std::fabs(value) > 9.2e18) return 0;
  return static_cast<long long>(value);
}

double Num_Round(double value, int decimals) {
  // Rounds the decimal value the user reads (the shortest text of the double), so
  // that 1.005 gives 1.01 although its binary value lies just below 1.005.
  if (!std::isfinite(value)) return 0;
  std::string text = shortestFixed(value);
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  std::size_t point = text.find('.');
  const std::size_t d = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
  // Nothing to round when the text has no more than d decimals. This check also guarantees that
  // the digit tested below exists. Negative zero becomes plain zero.
  if (point == std::string::npos || text.size() - point - 1 <= d) return value == 0 ? 0.0 : value;
  // For 1.005 and two decimals kept is "100" and the next digit 5 rounds it up to "101", which the
  // point turns into 1.01.
  std::string kept = text.substr(0, point) + text.substr(point + 1, d);  // digits of value * 10^d
  bool up = text[point + 1 + d] >= '5';
  // Add one to the decimal digit string when rounding up.
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    // The carry ran through all digits: 9.995 has kept "999", which becomes "000" and then "1000".
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i];
  }
  // The point is placed counting from the end, so a digit gained by the carry falls before it:
  // "1000" gives "10.00".
  if (d > 0) kept.insert(kept.size() - d, ".");
  double result = 0;
  std::from_chars(kept.data(), kept.data() + kept.size(), result);
  if (result == 0) return 0.0;
  return negative ? -result : result;
}

double r2(double value) { return Num_Round(value, 2); }

// For finite values exactly one of Num_Less, Num_Equal and Num_Greater holds. With NaN every one
// of these four tests is false.
bool Num_IsNonZero(double v) { return std::fabs(v) > kTolerance; }
bool Num_Greater(double a, double b) { return a - b > kTolerance; }
bool Num_Less(double a, double b) { return b - a > kTolerance; }
bool Num_Equal(double a, double b) { return std::fabs(a - b) <= kTolerance; }

bool Num_ToInt(double value, int& result) {
  result = 0;
  if (!std::isfinite(value)) return false;
  // Truncation comes before the range check, so 2147483647.9 is accepted as 2147483647. A double
  // holds both limits of int exactly.
  const double whole = std::trunc(value);
  if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<int>::max()))
    return false;
  result = static_cast<int>(whole);
  return true;
}

std::vector<std::string> Text_Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  // An empty separator is found at every position without moving start, so the loop below would
  // not end.
  if (separator.empty()) {
    fields.emplace_back(text);
    return fields;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      fields.emplace_back(text.substr(start));
      break;
    }
    // Separators in a row give empty fields: "a//b" has three, the middle one empty, and "/" alone
    // has one empty field.
    fields.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  return fields;
}

// Text_Split does not undo this when the last field is empty: "a" and "" join to "a/", which
// splits into "a" alone.
std::string Text_Join(const std::vector<std::string>& fields, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out.append(separator);
    out.append(fields[i]);
  }
  return out;
}

const std::string& Text_Field(const std::vector<std::string>& fields, std::size_t index) {
  // Static, so that the reference returned for a missing field stays valid. A reference to an
  // existing field lives only as long as the caller's list is unchanged.
  static const std::string empty;
  return index < fields.size() ? fields[index] : empty;
}

bool Text_IsTrue(std::string_view text) { return text == kTrueText; }
const char* Text_FromBool(bool value) { return value ? kTrueText : kFalseText; }

std::size_t Text_Gb18030Length(std::string_view utf8) {
  return convert(utf8, "GB18030", "UTF-8").size();
}

std::string Text_Utf8ToGbk(std::string_view utf8) { return convert(utf8, "GBK", "UTF-8"); }
std::string Text_GbkToUtf8(std::string_view gbk) { return convert(gbk, "UTF-8", "GBK"); }

std::string Text_FindSeparator(std::string_view text, const std::vector<std::string_view>& separators) {
  // The order of the separators decides, not their position in the text: the first one listed that
  // occurs anywhere wins.
  for (std::string_view s : separators) {
    if (!s.empty() && text.find(s) != std::string_view::npos) return std::string(s);
  }
  return {};
}

bool Text_ParseNumber(std::string_view text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  // The whole text must be consumed: "12,5" stops at the comma and "1e3" at the letter, as the
  // fixed format takes no exponent. from_chars does read "inf", hence the finite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  if (std::fabs(v) > kTextNumberLimit) return false;
  value = v;
  return true;
}
