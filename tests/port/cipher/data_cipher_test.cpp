#include <gtest/gtest.h>

#include "port/cipher/cipher.h"

TEST(DataCipher, RoundTripOfBinaryContentIncludingEmpty) {
  for (std::string plain : {std::string(), std::string("设置&表§", 11), std::string("\0\xA1\xEC\xFF", 4)}) {
    CipherResult enciphered = Cipher_EncryptData(plain, "*phrase*");
    ASSERT_TRUE(enciphered.ok) << enciphered.error;
    if (plain.size() > 8) EXPECT_EQ(enciphered.text.find(plain), std::string::npos);  // short ones may occur by chance
    CipherResult back = Cipher_DecryptData(enciphered.text, "*phrase*");
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.text, plain);
  }
}

TEST(DataCipher, RefusesWrongPhraseDamageTruncationAndForeignFiles) {
  CipherResult enciphered = Cipher_EncryptData("layout content", "right");
  ASSERT_TRUE(enciphered.ok);
  EXPECT_FALSE(Cipher_DecryptData(enciphered.text, "wrong").ok);

  std::string damaged = enciphered.text;
  damaged[damaged.size() / 2 + 20] ^= 1;
  EXPECT_FALSE(Cipher_DecryptData(damaged, "right").ok);

  EXPECT_FALSE(Cipher_DecryptData(enciphered.text.substr(0, enciphered.text.size() - 1), "right").ok);
  EXPECT_FALSE(Cipher_DecryptData("", "right").ok);
  EXPECT_FALSE(Cipher_DecryptData("PK\x03\x04 some zip file with enough bytes to pass the size check", "right").ok);

  // Two encipherments of one content differ (fresh salt and nonce).
  EXPECT_NE(Cipher_EncryptData("same", "k").text, Cipher_EncryptData("same", "k").text);
}
