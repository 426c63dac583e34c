/*
 * Enciphers documents under a pass phrase, either in one call or in parts, and reads them back
 * whole. The parts must run in order: Begin writes the header and puts the cipher context into the
 * stream, Append feeds it, and End writes the tag and drops it. Cipher_EncryptData is those three
 * calls in a row, so both ways give one file form. Decryption checks the header before the costly
 * key derivation and returns plain text only after the tag has matched.
 */
#include "port/cipher/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr char kMagic[4] = {'V', 'R', 'L', 'C'};
constexpr unsigned char kVersion = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// 4 + 1 + 4 + 16 + 12 = 37 bytes. The fixed offsets in the code follow from it: version at 4,
// iterations at 5, salt at 9, nonce at 25.
constexpr std::size_t kHeaderSize = sizeof kMagic + 1 + 4 + kSaltSize + kNonceSize;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Writes 32 bytes to key, the key size of AES-256; the caller's buffer must hold them.
bool deriveKey(std::string_view passPhrase, const unsigned char* salt, std::uint32_t iterations, unsigned char* key) {
  return PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt, kSaltSize,
                           static_cast<int>(iterations), EVP_sha256(), 32, key) == 1;
}

CipherResult failure(const char* why) { return {false, {}, why}; }

}  // namespace

// Appends the header after anything already in out. A stream used before is reset first, so it can
// be started again.
bool Cipher_BeginData(CipherDataStream& stream, std::string_view passPhrase, std::string& out) {
  stream = {};
  const std::size_t at = out.size();
  out.resize(at + kHeaderSize);
  char* header = out.data() + at;
  std::memcpy(header, kMagic, sizeof kMagic);
  header[4] = static_cast<char>(kVersion);
  // Highest byte first: 100000 is 0x000186A0 and is written as 00 01 86 A0.
  for (int i = 0; i < 4; ++i) header[5 + i] = static_cast<char>((CipherIterations >> (24 - 8 * i)) & 0xFF);
  // These pointers lead into out, so out must not grow until the cipher set-up has read the nonce.
  auto* salt = reinterpret_cast<unsigned char*>(header + 9);
  auto* nonce = salt + kSaltSize;
  if (RAND_bytes(salt, kSaltSize) != 1 || RAND_bytes(nonce, kNonceSize) != 1) return stream.error = "no random numbers", false;
  unsigned char key[32];
  if (!deriveKey(passPhrase, salt, CipherIterations, key)) return stream.error = "key derivation failed", false;
  // The stream holds a void pointer, so the deleter carries the real type and frees the context
  // when the last owner lets go.
  std::shared_ptr<void> context(EVP_CIPHER_CTX_new(), [](void* c) { EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(c)); });
  if (!context || EVP_EncryptInit_ex(static_cast<EVP_CIPHER_CTX*>(context.get()), EVP_aes_256_gcm(), nullptr, key,
                                     nonce) != 1)
    return stream.error = "cipher set-up failed", false;
  stream.context = std::move(context);
  return true;
}

bool Cipher_AppendData(CipherDataStream& stream, std::string_view plain, std::string& out) {
  // No context means that Begin has not succeeded, a part has failed or End has already run.
  if (!stream.context) return stream.error = "encryption failed", false;
  // GCM is a stream cipher: each part gives as many bytes as it has.
  for (std::size_t done = 0; done < plain.size();) {
    // The library takes an int length, so a larger part goes in pieces of at most 1 GiB.
    const std::size_t part = std::min<std::size_t>(plain.size() - done, 1 << 30);
    const std::size_t at = out.size();
    out.resize(at + part);
    int written = 0;
    if (EVP_EncryptUpdate(static_cast<EVP_CIPHER_CTX*>(stream.context.get()),
                          reinterpret_cast<unsigned char*>(out.data() + at), &written,
                          reinterpret_cast<const unsigned char*>(plain.data() + done), static_cast<int>(part)) != 1)
      return stream.context.reset(), stream.error = "encryption failed", false;
    out.resize(at + static_cast<std::size_t>(written));
    done += part;
  }
  return true;
}

// Without the tag the file cannot be read, so output is complete only when this returns true.
bool Cipher_EndData(CipherDataStream& stream, std::string& out) {
  if (!stream.context) return stream.error = "encryption failed", false;
  auto* ctx = static_cast<EVP_CIPHER_CTX*>(stream.context.get());
  unsigned char rest[16];
  int finalLength = 0;
  unsigned char tag[kTagSize];
  const bool ok = EVP_EncryptFinal_ex(ctx, rest, &finalLength) == 1 && finalLength == 0 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
  // Dropped on success and failure alike, so a later Append or End on this stream fails instead of
  // adding bytes after the tag.
  stream.context.reset();
  if (!ok) return stream.error = "encryption failed", false;
  out.append(reinterpret_cast<const char*>(tag), kTagSize);
  return true;
}

CipherResult Cipher_EncryptData(std::string_view plain, std::string_view passPhrase) {
  CipherDataStream stream;
  std::string out;
  // Reserving the exact final size keeps large contents from being copied as the output grows.
  out.reserve(kHeaderSize + plain.size() + kTagSize);
  if (!Cipher_BeginData(stream, passPhrase, out) || !Cipher_AppendData(stream, plain, out) ||
      !Cipher_EndData(stream, out))
    return {false, {}, stream.error};
  return {true, std::move(out), {}};
}

CipherResult Cipher_DecryptData(std::string_view data, std::string_view passPhrase) {
  // The shortest valid file is 37 + 16 = 53 bytes, with empty contents. This check covers the
  // header reads below and keeps bodySize from wrapping round.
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
  // Empty contents skip this step, yet the tag is still checked below.
  if (bodySize > 0 && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, body,
                                        static_cast<int>(bodySize)) != 1)
    return failure("damaged document");
  unsigned char tag[kTagSize];
  // Copied because the library call takes a pointer to writable memory, while data is read-only.
  std::memcpy(tag, body + bodySize, kTagSize);
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1) return failure("damaged document");
  int finalLength = 0;
  // The tag is compared here. A wrong pass phrase and changed bytes fail alike, so the message
  // names both.
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &finalLength) != 1)
    return failure("wrong pass phrase or damaged document");
  return {true, std::move(plain), {}};
}
