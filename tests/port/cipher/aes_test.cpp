/*
 * Checks that enciphering and deciphering give the text back under the same key, that each
 * enciphering differs, and that anything else is refused with ok false.
 */
#include <gtest/gtest.h>

#include "port/cipher/cipher.h"

TEST(AesCipher, RoundTripOfTextsUnderTheirKey) {
  for (std::string plain : {std::string(""), std::string("红/深灰/RAL5015"), std::string(5000, 'x')}) {
    CipherResult enciphered = Cipher_AesEncrypt(plain, "abcdefghijkl");
    ASSERT_TRUE(enciphered.ok) << enciphered.error;
    // The 5000-character text makes the cipher text long, and even then it must stay on one line.
    EXPECT_EQ(enciphered.text.find_first_of("\r\n"), std::string::npos);
    CipherResult back = Cipher_AesDecrypt(enciphered.text, "abcdefghijkl");
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.text, plain);
  }
}

TEST(AesCipher, SameTextGivesDifferentCipherTexts) {
  // Deciphering therefore cannot be replaced by comparing cipher texts.
  EXPECT_NE(Cipher_AesEncrypt("红", "k").text, Cipher_AesEncrypt("红", "k").text);
}

TEST(AesCipher, WrongKeyDamagedOrForeignTextIsRefused) {
  std::string text = Cipher_AesEncrypt("红/深灰", "abcdefghijkl").text;
  // The keys differ only in their last letter.
  EXPECT_FALSE(Cipher_AesDecrypt(text, "abcdefghijkm").ok);
  std::string damaged = text;
  // Swaps one middle character for another base64 letter, so the text remains valid base64 and the
  // refusal must come from its content.
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(Cipher_AesDecrypt(damaged, "abcdefghijkl").ok);
  // Texts that are no whole cipher text: too short, not base64, or padding that is no
  // padding ("====" alone, with two bytes, inside the text).
  for (const char* foreign : {"", "红/深灰", "AAAA", "!!!!", "====", "AA====", "A===", "====AAAA", "AAAA====",
                              "AA==AAAA", "=AAA", "========================================"}) {
    CipherResult r = Cipher_AesDecrypt(foreign, "abcdefghijkl");
    EXPECT_FALSE(r.ok) << foreign;
    EXPECT_FALSE(r.error.empty());
  }
}
