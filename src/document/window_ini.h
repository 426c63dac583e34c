// The window background ini 窗口底图.ini in the run folder: per-installation
// preferences. The file is read at each use, nothing is cached; a missing or
// unreadable file reads as if every value were empty.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/sys/ini.h"

// ---- Items -----------------------------------------------------------------------------------
enum class WindowIniItem {
  WorkFolder,        // [工作目录] 文件夹: start folder of the file dialogs and file lists
  WorkDrive,         // [工作目录] 硬盘: the tool panel's drive list
  ZeroX,             // [是否置0] X: "是" zeroes X of the insertion point of new objects
  ZeroY,             // [是否置0] Y: likewise for Y
  FavouriteColours,  // [常用颜色] 颜色: the favourite-colour list, enciphered
  CompanyText,       // [gsmc] gsmc: the company text of recorded animations, scrambled
};

std::string WindowIni_Path();  // the run folder + "/窗口底图.ini"
std::string WindowIni_Read(WindowIniItem item);
// False when the file could not be written (the old file then stays).
bool WindowIni_Write(WindowIniItem item, std::string_view value);

// ---- Zeroing switches -------------------------------------------------------------------
// True exactly when the value is "是".
bool WindowIni_ReadZero(WindowIniItem zeroItem);
// "是" when checked, else "否"; on every change of 选择框_x坐标 / 选择框_y坐标.
bool WindowIni_WriteZero(WindowIniItem zeroItem, bool checked);

// ---- Favourite colours ---------------------------------------------------------------------
// The key of the colour list: an installation setting, 12 characters, that must match
// the key of whatever wrote the list. Starts as kFavouriteColourKeyDefault.
extern std::string FavouriteColourKey;
extern const char* const kFavouriteColourKeyDefault;
// The deciphered list split at "/"; empty when missing or not decipherable with the key.
std::vector<std::string> WindowIni_ReadFavouriteColours();
// Enciphers the "/"-joined list with FavouriteColourKey and writes it (installation and tests).
bool WindowIni_WriteFavouriteColours(const std::vector<std::string>& colours);

// ---- Installation settings -----------------------------------------------------------------
// [安装设置]: what installations must share to exchange files (the pass phrase of the
// layout documents, the block-insertion passwords), each key named after its setting.
// Read once when the editor first opens; a missing or empty key keeps the default.
inline constexpr const char* kWindowIniSettingsSection = "安装设置";
void WindowIni_ReadSettings(std::span<const IniSetting> settings);
