// The host's parameter text and the scrambled texts: any text splits into elements
// that join back to it; the password is derived from a third element only, and a list
// without one leaves the password as it was; what the scrambler writes, with the
// module's alphabets or any alphabet it takes, unscrambles back to the same bytes, and
// the parameters the host joins give back the password it scrambled.
//
// An input is the host's parameter text; its first byte also gives the length of an
// alphabet taken from the bytes that follow, and the rest is a text to scramble.
#include <string_view>

#include "common/text.h"
#include "document/database.h"
#include "fuzz.h"

namespace {

// What the host passes: a C text, up to its first NUL.
std::string hostText(std::string_view bytes) { return std::string(bytes.substr(0, bytes.find('\0'))); }

void checkSplit(const std::string& text) {
  const std::vector<std::string> list = Doc_SplitHostParameters(text);
  FUZZ_CHECK(Text_Join(list, kHostParameterSeparator) == text);
  FUZZ_CHECK(list.empty() == text.empty());
  HostParameterList = list;
  std::string password = "before";
  if (!Doc_DatabasePassword(password)) {
    FUZZ_CHECK(list.size() < 3 && password == "before");
    return;
  }
  FUZZ_CHECK(password == Doc_UnscrambleText(list[2], kDocScrambleAlphabet, true));
  FUZZ_CHECK(password.size() <= list[2].size() / 2);
}

void checkRoundTrip(std::string_view text, std::string_view alphabet, bool useAlphabet) {
  const std::string scrambled = Doc_ScrambleText(text, alphabet, useAlphabet);
  if (scrambled.empty()) return;  // an alphabet the scrambler refuses
  FUZZ_CHECK(scrambled.size() == 2 * text.size());
  FUZZ_CHECK(Doc_UnscrambleText(scrambled, alphabet, useAlphabet) == text);
}

// The parameters as the host joins them: the product, the run folder, the password scrambled.
void checkHostParameters(const std::string& password, std::string folder) {
  std::erase(folder, *kHostParameterSeparator);
  const std::string scrambled = Doc_ScrambleText(password, kDocScrambleAlphabet, true);
  HostParameterList = Doc_SplitHostParameters("Vorlan|" + folder + "|" + scrambled);
  std::string derived;
  FUZZ_CHECK(Doc_DatabasePassword(derived));
  FUZZ_CHECK(derived == password);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  const std::string scrambled = Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true);
  return {"Vorlan|/home/user/运行|" + scrambled, "Vorlan||", "only-one", std::string(1, '\x30') + kDocScrambleAlphabet,
          Doc_ScrambleText("布朗", kDocScrambleAlphabet, true)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = hostText(bytes);
  checkSplit(text);
  Doc_UnscrambleText(bytes, kDocScrambleAlphabet, false);
  for (bool useAlphabet : {true, false}) checkRoundTrip(bytes, kDocScrambleAlphabet, useAlphabet);
  if (!bytes.empty()) {
    const std::string_view rest = bytes.substr(1);
    const std::string_view alphabet = rest.substr(0, static_cast<unsigned char>(bytes[0]) % 96);
    checkRoundTrip(rest.substr(alphabet.size()), alphabet, true);
    Doc_UnscrambleText(rest.substr(alphabet.size()), alphabet, true);
  }
  checkHostParameters(text, text.substr(0, text.size() / 2));
  return 0;
}
