// Base64 through OpenSSL's block coding: padded, without line breaks.
#include <openssl/evp.h>

#include <algorithm>

#include "port/cipher/cipher.h"

// Appends to out and leaves what it already holds.
void Cipher_AppendBase64(std::string_view bytes, std::string& out) {
  const std::size_t at = out.size();
  // Each started group of three bytes gives four characters: 5 bytes make (5 + 2) / 3 = 2 groups,
  // so 8 characters.
  out.resize(at + 4 * ((bytes.size() + 2) / 3));
  // In slices, so that the length always fits the library's int.
  constexpr std::size_t kSlice = 3 * (1 << 20);
  std::size_t written = at;
  // The slice is a multiple of three, so only the last one can end in padding; otherwise "=" would
  // land inside the text.
  for (std::size_t from = 0; from < bytes.size(); from += kSlice) {
    const std::size_t n = std::min(kSlice, bytes.size() - from);
    written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                        reinterpret_cast<const unsigned char*>(bytes.data() + from),
                                                        static_cast<int>(n)));
  }
  out.resize(written);
}

bool Cipher_FromBase64(std::string_view text, std::string& bytes) {
  if (text.size() % 4 != 0) return false;
  // Counts the "=" among the last two characters: "QQ==" gives 2, "QUI=" gives 1.
  const std::size_t padding = text.empty() ? 0 : (text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
  if (text.find('=') < text.size() - padding) return false;  // padding only at the very end
  std::string out(text.size() / 4 * 3, '\0');
  // A multiple of four, so no group is split between two slices.
  constexpr std::size_t kSlice = 4 * (1 << 20);
  std::size_t written = 0;
  for (std::size_t from = 0; from < text.size(); from += kSlice) {
    const std::size_t n = std::min(kSlice, text.size() - from);
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                        reinterpret_cast<const unsigned char*>(text.data() + from), static_cast<int>(n));
    if (decoded < 0) return false;
    written += static_cast<std::size_t>(decoded);
  }
  // The library decodes padding as zero bytes: "QQ==" yields three, and taking off the padding of
  // 2 leaves the one real byte.
  out.resize(written - padding);
  // The caller's string is replaced only here, so a refused text leaves it untouched.
  bytes = std::move(out);
  return true;
}
