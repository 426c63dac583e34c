/*
 * Opens and closes the layout document's database and derives its password from the host's
 * parameters. The host's text is split into HostParameterList, whose third element is unscrambled
 * into the password that Doc_OpenDatabase needs. So that list and DocDatabasePath must be set
 * before opening. Work belonging to the board and the main window is reached through DocHooks,
 * where an unset hook is skipped.
 */
#include "document/database.h"

#include <cstdint>

#include "common/text.h"
#include "document/object_table.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

std::string DocDatabasePath;
std::string DocCurrentPath;
std::vector<std::string> HostParameterList;
DocHookTable DocHooks;

const char* const kDocDatabasePasswordDefault = "vorlan-objects-3.0";
const char* const kDocScrambleAlphabet = "mZ!pXo#WnY$qVr%UsT)tSu*RaB+cDe-FgH.iJk:LbM;dNf=P?@";

namespace {

constexpr const char* kPlainAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kMinimumAlphabet = 48;  // (255 / 48) * 8 + 7 < 48: every byte has a pair

// The mask keeps the opposite shift at 0 when r is 0, and the cast drops the bits pushed above the
// byte.
std::uint8_t rotateLeft(std::uint8_t v, int r) { return static_cast<std::uint8_t>((v << r) | (v >> ((8 - r) & 7))); }
std::uint8_t rotateRight(std::uint8_t v, int r) { return static_cast<std::uint8_t>((v >> r) | (v << ((8 - r) & 7))); }

void runHook(const std::function<void()>& hook) {
  if (hook) hook();
}

void resetEditor() {
  runHook(DocHooks.setPlanView);
  runHook(DocHooks.setupBoardContext);
  runHook(DocHooks.selectTool);
}

void balloon(std::string_view text) { Ui_BalloonTip(Ui_MousePosition(), text); }

}  // namespace

std::string Doc_UnscrambleText(std::string_view text, std::string_view alphabet, bool useAlphabet) {
  if (!useAlphabet) alphabet = kPlainAlphabet;
  const std::size_t n = alphabet.size();
  std::string out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const std::size_t low = alphabet.find(text[i]);
    const std::size_t high = alphabet.find(text[i + 1]);
    if (low == std::string_view::npos || high == std::string_view::npos) continue;
    // Take the byte 65 at the start of a text, with an alphabet of 50 characters. Scrambling
    // rotates it right by 5 to 10 and writes the characters at positions 10 and 5. Here 5 / 8 is
    // 0, so value is 10, and rotating it left by 5 gives 65 again.
    const std::size_t value = (high / 8) * n + low;
    if (value > 255) continue;
    out += static_cast<char>(rotateLeft(static_cast<std::uint8_t>(value), static_cast<int>(high % 8)));
  }
  return out;
}

std::string Doc_ScrambleText(std::string_view text, std::string_view alphabet, bool useAlphabet) {
  if (!useAlphabet) alphabet = kPlainAlphabet;
  const std::size_t n = alphabet.size();
  // The second character's position can reach (255 / n) * 8 + 7, which must stay inside the
  // alphabet. Repeated characters are refused below because find would return the first position
  // for both.
  if (n < kMinimumAlphabet) return {};
  for (std::size_t i = 0; i < n; ++i)
    if (alphabet.find(alphabet[i]) != i) return {};
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int rotation = static_cast<int>((k * 3 + 5) % 8);  // varies along the text
    const std::size_t value = rotateRight(static_cast<std::uint8_t>(text[k]), rotation);
    out += alphabet[value % n];
    out += alphabet[(value / n) * 8 + rotation];
  }
  return out;
}

std::vector<std::string> Doc_SplitHostParameters(std::string_view text) {
  std::vector<std::string> list = Text_Split(text, kHostParameterSeparator);
  // Text_Split drops an empty field at the end, but here its presence matters: "a|b|" must give
  // three elements for Doc_DatabasePassword to succeed with an empty password.
  if (text.ends_with(kHostParameterSeparator)) list.emplace_back();  // the empty last parameter
  return list;
}

bool Doc_DatabasePassword(std::string& password) {
  if (HostParameterList.size() < 3) return false;
  password = Doc_UnscrambleText(HostParameterList[2], kDocScrambleAlphabet, true);
  return true;
}

bool Doc_OpenDatabase() {
  // Cleared before anything can fail, so the previous document's path does not survive an
  // unsuccessful open.
  DocCurrentPath.clear();
  bool open = false;
  if (Sys_FileExists(DocDatabasePath)) {
    std::string password;
    // Without the host's third parameter no password can be derived: as a wrong key.
    open = Doc_DatabasePassword(password) && Db_Open(数据库连接, DocDatabasePath, password) && ObjectTable_Open();
    if (!open) {
      // The chain above may have stopped at any step, so this runs even when the table or the
      // connection was not opened.
      Doc_CloseDatabase();
      balloon("Vorlan,数据库连接失败");
      Ui_MessageBox("Vorlan,数据库连接失败");
      runHook(DocHooks.closeMainWindow);
    }
  } else {
    balloon("Vorlan,数据库不存在");
  }
  // Reached on every path, also after a missing file or a failed open.
  resetEditor();
  return open;
}

void Doc_CloseDatabase() {
  // Reverse order of opening: the table goes before the connection.
  ObjectTable_Close();
  Db_Close(数据库连接);
}

int Doc_CompactDatabase(std::string_view path, std::string_view password, bool usePassword) {
  return Db_Compact(path, usePassword ? password : std::string_view());
}
