#include "port/cipher/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr char kMagic[4] = {'V', 'R', 'L', 'C'};
constexpr unsigned char kVersion = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = sizeof kMagic + 1 + 4 + kSaltSize + kNonceSize;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool deriveKey(std::string_view passPhrase, const unsigned char* salt, std::uint32_t iterations, unsigned char* key) {
  return PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt, kSaltSize,
                           static_cast<int>(iterations), EVP_sha256(), 32, key) == 1;
}

CipherResult failure(const char* why) { return {false, {}, why}; }

}  // namespace

CipherResult Cipher_EncryptData(std::string_view plain, std::string_view passPhrase) {
  std::string out(kHeaderSize, '\0');
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  out[4] = static_cast<char>(kVersion);
  for (int i = 0; i < 4; ++i) out[5 + i] = static_cast<char>((CipherIterations >> (24 - 8 * i)) & 0xFF);
  auto* salt = reinterpret_cast<unsigned char*>(out.data() + 9);
  auto* nonce = salt + kSaltSize;
  if (RAND_bytes(salt, kSaltSize) != 1 || RAND_bytes(nonce, kNonceSize) != 1) return failure("no random numbers");
  unsigned char key[32];
  if (!deriveKey(passPhrase, salt, CipherIterations, key)) return failure("key derivation failed");

  Context ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, nonce) != 1)
    return failure("cipher set-up failed");
  out.resize(kHeaderSize + plain.size() + kTagSize);
  auto* body = reinterpret_cast<unsigned char*>(out.data() + kHeaderSize);
  int written = 0;
  if (!plain.empty() &&
      EVP_EncryptUpdate(ctx.get(), body, &written, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1)
    return failure("encryption failed");
  int finalLength = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), body + written, &finalLength) != 1) return failure("encryption failed");
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) != 1)
    return failure("encryption failed");
  return {true, std::move(out), {}};
}

CipherResult Cipher_DecryptData(std::string_view data, std::string_view passPhrase) {
  if (data.size() < kHeaderSize + kTagSize || data.substr(0, 4) != std::string_view(kMagic, 4))
    return failure("not a document of this program");
  if (static_cast<unsigned char>(data[4]) != kVersion) return failure("unknown document version");
  std::uint32_t iterations = 0;
  for (int i = 0; i < 4; ++i) iterations = (iterations << 8) | static_cast<unsigned char>(data[5 + i]);
  // The count comes from the file: only the writer's own count is derived, so that a
  // damaged or foreign header never holds the reader up.
  if (iterations != CipherIterations) return failure("unknown key derivation");
  const auto* salt = reinterpret_cast<const unsigned char*>(data.data() + 9);
  const auto* nonce = salt + kSaltSize;
  unsigned char key[32];
  if (!deriveKey(passPhrase, salt, iterations, key)) return failure("key derivation failed");

  std::size_t bodySize = data.size() - kHeaderSize - kTagSize;
  const auto* body = reinterpret_cast<const unsigned char*>(data.data() + kHeaderSize);
  Context ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, nonce) != 1)
    return failure("cipher set-up failed");
  std::string plain(bodySize, '\0');
  int written = 0;
  if (bodySize > 0 && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, body,
                                        static_cast<int>(bodySize)) != 1)
    return failure("damaged document");
  unsigned char tag[kTagSize];
  std::memcpy(tag, body + bodySize, kTagSize);
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1) return failure("damaged document");
  int finalLength = 0;
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &finalLength) != 1)
    return failure("wrong pass phrase or damaged document");
  return {true, std::move(plain), {}};
}
