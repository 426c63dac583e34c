/*
 * Maps each item to a section and key of one ini file and reads or writes it there as text. The
 * zeroing switches and the colour list are layers over WindowIni_Read and WindowIni_Write that
 * convert a truth value or encipher a joined list. The path is rebuilt on each call, and the only
 * state kept here is the colour key.
 */
#include "document/window_ini.h"

#include "common/text.h"
#include "port/cipher/cipher.h"
#include "port/sys/sys.h"

const char* const kFavouriteColourKeyDefault = "vorlanColour";
std::string FavouriteColourKey = kFavouriteColourKeyDefault;

namespace {

constexpr const char* kFileName = "窗口底图.ini";
constexpr const char* kYes = "是";
constexpr const char* kNo = "否";
constexpr std::string_view kColourSeparator = "/";

struct ItemPlace {
  WindowIniItem item;
  const char* section;
  const char* key;
};
constexpr ItemPlace kItems[] = {
    {WindowIniItem::WorkFolder, "工作目录", "文件夹"},
    {WindowIniItem::WorkDrive, "工作目录", "硬盘"},
    {WindowIniItem::ZeroX, "是否置0", "X"},
    {WindowIniItem::ZeroY, "是否置0", "Y"},
    {WindowIniItem::FavouriteColours, "常用颜色", "颜色"},
    {WindowIniItem::CompanyText, "gsmc", "gsmc"},
};

// An item without an entry in kItems falls back to the first place, the work folder, so a new enum
// value needs its own row.
const ItemPlace& placeOf(WindowIniItem item) {
  for (const ItemPlace& p : kItems)
    if (p.item == item) return p;
  return kItems[0];
}

}  // namespace

std::string WindowIni_Path() { return Sys_RunPath(kFileName); }

std::string WindowIni_Read(WindowIniItem item) {
  const ItemPlace& p = placeOf(item);
  return Ini_Read(WindowIni_Path(), p.section, p.key);
}

bool WindowIni_Write(WindowIniItem item, std::string_view value) {
  const ItemPlace& p = placeOf(item);
  return Ini_Write(WindowIni_Path(), p.section, p.key, value);
}

bool WindowIni_ReadZero(WindowIniItem zeroItem) { return WindowIni_Read(zeroItem) == kYes; }

bool WindowIni_WriteZero(WindowIniItem zeroItem, bool checked) {
  return WindowIni_Write(zeroItem, checked ? kYes : kNo);
}

std::vector<std::string> WindowIni_ReadFavouriteColours() {
  std::string enciphered = WindowIni_Read(WindowIniItem::FavouriteColours);
  if (enciphered.empty()) return {};
  CipherResult plain = Cipher_AesDecrypt(enciphered, FavouriteColourKey);
  // A list that cannot be deciphered gives the same empty result as a missing one, so callers
  // cannot tell the two apart.
  if (!plain.ok) return {};
  return Text_Split(plain.text, kColourSeparator);
}

bool WindowIni_WriteFavouriteColours(const std::vector<std::string>& colours) {
  CipherResult enciphered = Cipher_AesEncrypt(Text_Join(colours, kColourSeparator), FavouriteColourKey);
  // The && skips the write when enciphering fails, which leaves the stored list as it was.
  return enciphered.ok && WindowIni_Write(WindowIniItem::FavouriteColours, enciphered.text);
}

void WindowIni_ReadSettings(std::span<const IniSetting> settings) {
  Ini_ReadSettings(WindowIni_Path(), kWindowIniSettingsSection, settings);
}
