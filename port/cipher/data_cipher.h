// The data cipher of layout documents and rack data files: AES-256-GCM under a
// key derived from a pass phrase (PBKDF2-HMAC-SHA256, random salt).
//
// File form: "VRLC" | version (1 byte, 1) | iterations (4 bytes, big-endian) |
//            salt (16) | nonce (12) | cipher text | tag (16)
#pragma once
#include <string>
#include <string_view>

struct CipherResult {
  bool ok = false;
  std::string data;   // plain or enciphered bytes
  std::string error;  // why it failed, for the caller's message
};

CipherResult Cipher_EncryptData(std::string_view plain, std::string_view passPhrase);
// Refuses a wrong pass phrase, a damaged or truncated file and a foreign file.
CipherResult Cipher_DecryptData(std::string_view enciphered, std::string_view passPhrase);
