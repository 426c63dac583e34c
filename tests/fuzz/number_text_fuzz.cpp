// Number texts: any text reads as a finite number; a number the user may type reads
// within the limit; a number written as text reads back as the same value; r2 of a
// finite value is finite and rounding again changes nothing.
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/text.h"
#include "fuzz.h"

std::vector<std::string> Fuzz_Seeds() {
  return {"12.5", " +1500", "12abc", "-0.005", Text_FromDouble(31.499998), Text_FromSingle(590.8375f), "1e3"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double read = Text_ToDouble(text);
  FUZZ_CHECK(std::isfinite(read));
  FUZZ_CHECK(std::isfinite(Text_ToFloat(text)));
  Text_ToInt(text);
  double typed = 7;
  if (Text_ParseNumber(text, typed)) FUZZ_CHECK(std::isfinite(typed) && std::fabs(typed) <= kTextNumberLimit);
  else FUZZ_CHECK(typed == 7);
  FUZZ_CHECK(Text_ToDouble(Text_FromDouble(read)) == read);
  FUZZ_CHECK(std::isfinite(r2(read)));
  if (std::fabs(read) < 1e12) FUZZ_CHECK(r2(r2(read)) == r2(read));
  // The bytes as a double: every value converts to a count or refuses.
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    int count = -1;
    if (!Num_ToInt(value, count)) FUZZ_CHECK(count == 0);
    FUZZ_CHECK(std::isfinite(Num_Round(value, 3)));
    Text_FromDouble(value);
    Text_FromSingle(static_cast<float>(std::isfinite(value) && std::fabs(value) < 3e38 ? value : 0));
  }
  return 0;
}
