#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>

#include "port/cipher/cipher.h"

namespace {

// A whole, authentic file of the documented form under any iteration count, made
// independently of the writer.
std::string encipherWithIterations(const std::string& plain, const std::string& phrase, std::uint32_t iterations) {
  unsigned char salt[16], nonce[12], key[32], tag[16];
  RAND_bytes(salt, sizeof salt);
  RAND_bytes(nonce, sizeof nonce);
  PKCS5_PBKDF2_HMAC(phrase.data(), static_cast<int>(phrase.size()), salt, sizeof salt, static_cast<int>(iterations),
                    EVP_sha256(), sizeof key, key);
  std::string body(plain.size(), '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int n = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, nonce);
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(body.data()), &n,
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(body.data()) + n, &n);
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, sizeof tag, tag);
  EVP_CIPHER_CTX_free(ctx);
  std::string out = "VRLC";
  out += '\x01';
  for (int i = 0; i < 4; ++i) out += static_cast<char>((iterations >> (24 - 8 * i)) & 0xFF);
  out.append(reinterpret_cast<char*>(salt), sizeof salt);
  out.append(reinterpret_cast<char*>(nonce), sizeof nonce);
  return out + body + std::string(reinterpret_cast<char*>(tag), sizeof tag);
}

}  // namespace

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

TEST(DataCipher, OnlyTheWritersIterationCountIsAccepted) {
  // The independent writer agrees with ours at the writer's count.
  CipherResult same = Cipher_DecryptData(encipherWithIterations("layout", "k", 100000), "k");
  ASSERT_TRUE(same.ok) << same.error;
  EXPECT_EQ(same.text, "layout");
  // Whole and authentic files under another count, and a count of ten million in the
  // header of a file of ours, are refused without deriving their key.
  for (std::uint32_t count : {1u, 1000u, 99999u, 100001u}) {
    CipherResult r = Cipher_DecryptData(encipherWithIterations("layout", "k", count), "k");
    EXPECT_FALSE(r.ok) << count;
    EXPECT_FALSE(r.error.empty()) << count;
  }
  std::string patched = Cipher_EncryptData("layout", "k").text;
  for (int i = 0; i < 4; ++i) patched[5 + i] = static_cast<char>((10000000u >> (24 - 8 * i)) & 0xFF);
  EXPECT_FALSE(Cipher_DecryptData(patched, "k").ok);
}

TEST(DataCipher, ContentEncipheredInPartsReadsBackWhole) {
  // Parts of any size, empty ones among them, give one file of the same form.
  std::string plain;
  for (int i = 0; i < 100000; ++i) plain += static_cast<char>(i * 31 + i / 7);
  const std::size_t cuts[] = {0, 1, 0, 15, 16, 17, 4096, 33333};
  CipherDataStream stream;
  std::string file;
  ASSERT_TRUE(Cipher_BeginData(stream, "*phrase*", file));
  std::size_t at = 0;
  for (std::size_t cut : cuts) {
    ASSERT_TRUE(Cipher_AppendData(stream, std::string_view(plain).substr(at, cut), file));
    at += cut;
  }
  ASSERT_TRUE(Cipher_AppendData(stream, std::string_view(plain).substr(at), file));
  ASSERT_TRUE(Cipher_EndData(stream, file));
  EXPECT_EQ(file.size(), Cipher_EncryptData(plain, "*phrase*").text.size());
  const CipherResult back = Cipher_DecryptData(file, "*phrase*");
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.text, plain);
  EXPECT_FALSE(Cipher_DecryptData(file, "*other*").ok);
  // Once ended the stream takes nothing more.
  EXPECT_FALSE(Cipher_AppendData(stream, "more", file));
}
