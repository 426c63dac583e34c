/*
 * Reads and changes ini files as a list of lines, with nothing kept between calls: each read or
 * write loads the file again. A line is first tried as a section header and then, inside the
 * wanted section, as a key line. Reading returns the first matching key; writing replaces that
 * line or inserts a new one, then joins the lines and replaces the file in one step. The parsers
 * return views into the line they are given, so the line must outlive their results.
 */
#include "port/sys/ini.h"

#include <optional>
#include <vector>

#include "port/sys/sys.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

// Changes A to Z only. The bytes of a multi-byte UTF-8 character all lie above that range, so
// Chinese names pass through unchanged.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::vector<std::string> readLines(std::string_view path) {
  std::vector<std::string> lines;
  std::string contents;
  if (!Sys_ReadFile(path, contents)) return lines;
  std::string_view text = contents;
  // Left in place, the mark would stand before the "[" of the first line and hide that section.
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Removes one carriage return, so files with CR LF and with LF give the same lines.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // Ends after a last line without a line feed. With one, the loop ends on the empty rest
    // instead, so "a\nb\n" gives two lines and no empty third.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The section named by a "[name]" line.
std::optional<std::string_view> sectionOf(std::string_view line) {
  std::string_view t = trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Text after the "]" is ignored: "[ a ] x" has its bracket at index 4, and the three characters
  // between are trimmed to "a".
  return trim(t.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};
std::optional<KeyLine> keyOf(std::string_view line) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#') return std::nullopt;
  // Splits at the first "=", so "a=b=c" has the key "a" and the value "b=c".
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(eq + 1);
  std::size_t b = value.find_first_not_of(kBlanks);
  return KeyLine{trim(line.substr(0, eq)), b == std::string_view::npos ? std::string_view{} : value.substr(b)};
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Refuses names that the parsers above would read differently, such as a key starting with ";",
// which would become a comment.
bool writable(std::string_view section, std::string_view key, std::string_view value) {
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return false;
  if (key.empty() || key.find('=') != std::string_view::npos || trim(key) != key) return false;
  if (key.front() == ';' || key.front() == '#' || key.front() == '[') return false;
  return section.find(']') == std::string_view::npos && trim(section) == section;
}

}  // namespace

std::string Ini_Read(std::string_view path, std::string_view section, std::string_view key) {
  bool inSection = false;
  for (const std::string& line : readLines(path)) {
    if (auto name = sectionOf(line)) {
      // Set anew at each header, so a section that appears twice in the file is searched in both
      // places.
      inSection = sameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    if (auto k = keyOf(line); k && sameName(k->key, key)) return std::string(k->value);
  }
  return "";
}

bool Ini_Write(std::string_view path, std::string_view section, std::string_view key, std::string_view value) {
  if (!writable(section, key, value)) return false;
  std::vector<std::string> lines = readLines(path);
  std::string newLine = std::string(key) + "=" + std::string(value);
  std::optional<std::size_t> sectionEnd;  // index after the last line of the section
  bool inSection = false, done = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    if (auto name = sectionOf(lines[i])) {
      inSection = sameName(*name, section);
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    // Blank lines do not move the end. For "[a]", "x=1", "" and "[b]" it stays at 2, so a new key
    // of "a" goes before the blank line that separates the sections.
    if (!trim(lines[i]).empty()) sectionEnd = i + 1;
    if (auto k = keyOf(lines[i]); k && sameName(k->key, key)) {
      lines[i] = newLine;
      done = true;
    }
  }
  if (!done && sectionEnd) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), newLine);
  } else if (!done) {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(newLine);
  }
  std::string contents;
  // Writes CR LF after every line, the last included, whatever ending the line was read with.
  for (const std::string& line : lines) contents += line + "\r\n";
  return Sys_WriteFileAtomic(path, contents);
}

void Ini_ReadSettings(std::string_view path, std::string_view section, std::span<const IniSetting> settings) {
  for (const IniSetting& s : settings) {
    // An empty value counts as missing, so a setting cannot be set to "" in the file when its
    // default is something else.
    const std::string value = Ini_Read(path, section, s.key);
    *s.value = value.empty() ? s.defaultValue : value;
  }
}
