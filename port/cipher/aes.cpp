/*
 * Enciphers short texts into one printable string and back. Encryption builds nonce, cipher text
 * and tag in a single buffer and encodes it as base64; decryption decodes, cuts the buffer at the
 * same fixed sizes and lets the tag decide whether the text may be returned. Both directions
 * derive the key the same way and share no state between calls. Failures come back as a
 * CipherResult with a message.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <vector>

#include "port/cipher/cipher.h"

namespace {

// AES-128 takes 16 bytes of key; the cipher chosen below and this size must change together.
constexpr int kKeyBytes = 16;
// 12 bytes is the nonce length GCM assumes by default, which is why no call sets it.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using Bytes = std::vector<unsigned char>;
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Hashing brings key text of any length to a fixed size; of the 32 digest bytes the first 16 are
// used.
Bytes keyBytes(std::string_view key) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
  return Bytes(digest, digest + kKeyBytes);
}

std::string toBase64(const Bytes& bytes) {
  std::string out;
  Cipher_AppendBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out);
  return out;
}

// Whole base64 only: groups of four characters with at most two "=" of padding, and
// those only at the end.
bool fromBase64(std::string_view text, Bytes& bytes) {
  std::string decoded;
  if (!Cipher_FromBase64(text, decoded)) return false;
  bytes.assign(decoded.begin(), decoded.end());
  return true;
}

CipherResult failure(std::string error) { return CipherResult{false, "", std::move(error)}; }

}  // namespace

CipherResult Cipher_AesEncrypt(std::string_view plain, std::string_view key) {
  Bytes k = keyBytes(key);
  // Five bytes of text need 12 + 5 + 16 = 33 bytes, which become 44 characters of base64.
  Bytes out(kNonceBytes + plain.size() + kTagBytes);
  // The nonce is written straight into the front of the output, where the cipher set-up then reads
  // it.
  if (RAND_bytes(out.data(), kNonceBytes) != 1) return failure("无法生成随机数");
  ContextPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0, tail = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, k.data(), out.data()) == 1 &&
            EVP_EncryptUpdate(ctx.get(), out.data() + kNonceBytes, &len,
                              reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceBytes + len, &tail) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, out.data() + kNonceBytes + plain.size()) == 1;
  if (!ok) return failure("加密失败");
  return CipherResult{true, toBase64(out), ""};
}

CipherResult Cipher_AesDecrypt(std::string_view enciphered, std::string_view key) {
  Bytes in;
  // 28 bytes is the least possible, the form of an empty text. The check also keeps the
  // subtraction for bodySize from wrapping round.
  if (!fromBase64(enciphered, in) || in.size() < static_cast<std::size_t>(kNonceBytes + kTagBytes))
    return failure("密文格式不正确");
  Bytes k = keyBytes(key);
  std::size_t bodySize = in.size() - kNonceBytes - kTagBytes;
  std::string plain(bodySize, '\0');
  auto* body = reinterpret_cast<unsigned char*>(plain.data());
  ContextPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0, tail = 0;
  // The tag has to be set before the final call, which compares it; until that succeeds the bytes
  // in plain are unproven.
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, k.data(), in.data()) == 1 &&
            EVP_DecryptUpdate(ctx.get(), body, &len, in.data() + kNonceBytes, static_cast<int>(bodySize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, in.data() + kNonceBytes + bodySize) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), body + len, &tail) == 1;
  if (!ok) return failure("密钥不正确或密文已损坏");
  return CipherResult{true, std::move(plain), ""};
}
