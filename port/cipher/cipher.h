// The ciphers of the module. Keys and pass phrases are settings passed in by the
// caller; no key is written here.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct CipherResult {
  bool ok = false;
  std::string text;   // the result when ok (plain or enciphered bytes)
  std::string error;  // why not, when not ok
};

// ---- AES cipher with a key (the favourite-colour list of the ini file) --------------------
// AES with a 128-bit key made from the key text (the first 16 bytes of its SHA-256),
// in GCM mode with a fresh random nonce per call, so that a wrong key or a changed
// text is refused instead of giving garbage. The result is printable text (base64
// of nonce, cipher text and tag) that can stand as an ini value.
CipherResult Cipher_AesEncrypt(std::string_view plain, std::string_view key);
CipherResult Cipher_AesDecrypt(std::string_view enciphered, std::string_view key);

// ---- Data cipher with a pass phrase (layout documents, rack data files) ------------------
// The key derivation's iteration count, written into every file and the only one read.
// The fuzz harnesses that reach the readers behind the cipher lower it for speed.
inline std::uint32_t CipherIterations = 100000;
// AES-256-GCM under a key derived from the pass phrase (PBKDF2-HMAC-SHA256, random salt).
// File form: "VRLC" | version (1 byte, 1) | iterations (4 bytes, big-endian) |
//            salt (16) | nonce (12) | cipher text | tag (16)
CipherResult Cipher_EncryptData(std::string_view plain, std::string_view passPhrase);
// The same file form in parts, for contents too large to hold twice: Begin gives the
// header, Append the enciphered bytes of each part of the plain content, End the
// tag. Each returns false (with error) when the cipher fails; the output so far is
// then worthless.
struct CipherDataStream {
  std::shared_ptr<void> context;
  std::string error;
};
bool Cipher_BeginData(CipherDataStream& stream, std::string_view passPhrase, std::string& out);
bool Cipher_AppendData(CipherDataStream& stream, std::string_view plain, std::string& out);
bool Cipher_EndData(CipherDataStream& stream, std::string& out);
// Refuses a wrong pass phrase, a damaged or truncated file, a foreign file and an
// iteration count other than the writer's (CipherIterations).
CipherResult Cipher_DecryptData(std::string_view enciphered, std::string_view passPhrase);

// ---- Base64 (padded, no line breaks) --------------------------------------------------------
void Cipher_AppendBase64(std::string_view bytes, std::string& out);
// False for a text that is not such base64 (a stray character, padding inside).
bool Cipher_FromBase64(std::string_view text, std::string& bytes);
