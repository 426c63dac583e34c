// Ini files with Chinese sections and keys, UTF-8 text: "[section]" lines and
// "key=value" lines, ";" comments. Sections and keys are matched without regard to
// ASCII case and to blanks around them; a value is everything after the first "="
// with leading blanks removed and kept otherwise as it is ("是 " stays "是 ").
#pragma once
#include <span>
#include <string>
#include <string_view>

// The value, or "" when the file, the section or the key is missing or unreadable.
std::string Ini_Read(std::string_view path, std::string_view section, std::string_view key);

// Sets the value, creating the file, the section or the key as needed and keeping
// every other line as it was; the file is replaced atomically. False (and the file
// unchanged) when the write fails or when the section, key or value could not be
// read back as written (a line break anywhere, "]" in the section, "=" in the key,
// an empty key, or blanks around a section or key).
bool Ini_Write(std::string_view path, std::string_view section, std::string_view key, std::string_view value);

// ---- Settings with defaults ----------------------------------------------------------------
// One setting kept in an ini file: its key and the text it fills.
struct IniSetting {
  const char* key;
  std::string* value;
  const char* defaultValue;
};
// Fills each setting from its key in the section, or with its default where the file,
// the section or the key is missing or the value is empty.
void Ini_ReadSettings(std::string_view path, std::string_view section, std::span<const IniSetting> settings);
