// Base64 of the layout pieces: what goes in comes back, across the slices the
// coding works in, and a text that is not padded base64 is refused.
#include <gtest/gtest.h>

#include <string>

#include "port/cipher/cipher.h"

namespace {

std::string bytesOf(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
  return bytes;
}

TEST(Base64, WhatGoesInComesBack) {
  // Around the 3 MiB slices of the encoder and the 4 MiB slices of the decoder.
  for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 3u << 20, (3u << 20) + 1, (3u << 21) + 2, 5u << 20}) {
    const std::string bytes = bytesOf(n);
    std::string text = "head:", back;
    Cipher_AppendBase64(bytes, text);
    ASSERT_EQ(text.size(), 5 + (n + 2) / 3 * 4) << n;
    ASSERT_TRUE(Cipher_FromBase64(std::string_view(text).substr(5), back)) << n;
    EXPECT_EQ(back, bytes) << n;
  }
  std::string text;
  Cipher_AppendBase64("Vorlan", text);
  EXPECT_EQ(text, "Vm9ybGFu");
}

TEST(Base64, NoBase64IsRefused) {
  for (const char* text : {"Vm9", "Vm9y!GFu", "Vm==bGFu", "Vm9ybGF=u", "Vm9y bGF"}) {
    std::string bytes = "kept";
    EXPECT_FALSE(Cipher_FromBase64(text, bytes)) << text;
    EXPECT_EQ(bytes, "kept") << text;
  }
}

}  // namespace
