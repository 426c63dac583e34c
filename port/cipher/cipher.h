// The ciphers of the module. Keys and pass phrases are settings passed in by the
// caller; no key is written here.
#pragma once
#include <string>
#include <string_view>

// ---- AES cipher with a key (the favourite-colour list of the ini file) --------------------
// AES with a 128-bit key made from the key text (the first 16 bytes of its SHA-256),
// in GCM mode with a fresh random nonce per call, so that a wrong key or a changed
// text is refused instead of giving garbage. The result is printable text (base64
// of nonce, cipher text and tag) that can stand as an ini value.
struct CipherResult {
  bool ok = false;
  std::string text;   // the result when ok
  std::string error;  // why not, when not ok
};
CipherResult Cipher_AesEncrypt(std::string_view plain, std::string_view key);
CipherResult Cipher_AesDecrypt(std::string_view enciphered, std::string_view key);
