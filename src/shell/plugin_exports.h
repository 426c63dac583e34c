// What the module and the sibling plug-ins plug_*.so share: the unified entry
// every plug-in exports, the operation names, the in-memory form of the settings
// table that plug-ins reach through SettingsTableAddress, and the published
// callbacks. Included by the module, the stand-in plug-ins and the tests; it needs
// nothing but the C library.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

// ---- Unified entry ------------------------------------------------------------------
// 外部接口_统一调用接口 (a, b, hostText, argument, operation, value, f):
//   a         kPluginFixedArgument on every call of the module
//   b         0
//   hostText  HostPluginText, the text the host opened the module with
//   argument  usually the decimal text of SettingsTableAddress
//   operation the operation name (an export of the same library)
//   value     the int argument (a display-list number for the rack models, else 0)
//   f         0
// Returns a text that stays the plug-in's; the caller copies it at once. May be null.
extern "C" {
typedef const char* (*PluginUnifiedEntry)(std::intptr_t a, int b, const char* hostText, const char* argument,
                                          const char* operation, int value, int f);
// A published callback: no arguments, no result; runs on the calling thread.
typedef void (*PluginCallback)(void);
}

inline constexpr const char* kPluginUnifiedEntryName = "外部接口_统一调用接口";
// The first argument the sibling plug-ins expect; a call with another value is refused.
inline constexpr std::intptr_t kPluginFixedArgument = 98;

// Operation names (each also an export of the plug-in that serves it).
inline constexpr const char* kPluginOpShortMessage = "外部接口_短消息";  // lighting
inline constexpr const char* kPluginOpMakeLists = "外部接口_生成列表";   // rack models
inline constexpr const char* kPluginOpCuttingList = "外部接口_下料";
inline constexpr const char* kPluginOpProduction = "外部接口_生产计算";

// ---- Shared in-memory form of the settings table --------------------------------------
// SettingsTableAddress is the address of the module variable that points at this block.
// The header is followed by rows x columns cell slots in row order (row 0 columns 0 to
// 233, then row 1, ...). A slot points at a zero-terminated UTF-8 text, or is null for
// the empty text.
//
// Ownership of cell texts: every text in a slot was allocated with malloc. Whoever puts
// a new text into a slot (the module or a plug-in) allocates it with malloc and frees
// the text it replaces with free; the module frees all texts when it replaces the
// table. A plug-in never keeps a slot's pointer beyond its call: the table may be
// rewritten by the module as soon as the plug-in returns or calls a callback.
struct SettingsTableBlock {
  std::int32_t dimensionCount;  // 2
  std::int32_t rows;
  std::int32_t columns;         // 234
  std::int32_t alignment;       // 0; the slots start on a pointer boundary
};

inline constexpr int kSettingsColumns = 234;

// The block behind an address text ("0" or a bad text gives null).
inline SettingsTableBlock* SettingsBlock_FromAddressText(const char* addressText) {
  if (!addressText) return nullptr;
  std::intptr_t address = static_cast<std::intptr_t>(std::strtoll(addressText, nullptr, 10));
  if (address == 0) return nullptr;
  return *reinterpret_cast<SettingsTableBlock**>(address);
}

inline char** SettingsBlock_Slots(SettingsTableBlock* block) { return reinterpret_cast<char**>(block + 1); }

inline bool SettingsBlock_Inside(const SettingsTableBlock* block, int row, int column) {
  return block && row >= 0 && column >= 0 && row < block->rows && column < block->columns;
}

// The text of a cell; "" for an empty cell or a cell outside the table.
inline const char* SettingsBlock_Read(SettingsTableBlock* block, int row, int column) {
  if (!SettingsBlock_Inside(block, row, column)) return "";
  const char* text = SettingsBlock_Slots(block)[static_cast<std::size_t>(row) * block->columns + column];
  return text ? text : "";
}

// Replaces the text of a cell (malloc the new, free the old). False outside the table
// or when memory runs out (the old text then stays).
inline bool SettingsBlock_Write(SettingsTableBlock* block, int row, int column, const char* text) {
  if (!SettingsBlock_Inside(block, row, column)) return false;
  char*& slot = SettingsBlock_Slots(block)[static_cast<std::size_t>(row) * block->columns + column];
  char* copy = nullptr;
  if (text && *text) {
    std::size_t n = std::strlen(text) + 1;
    copy = static_cast<char*>(std::malloc(n));
    if (!copy) return false;
    std::memcpy(copy, text, n);
  }
  std::free(slot);
  slot = copy;
  return true;
}

// ---- Published callbacks ------------------------------------------------------------------
// Cells (row, 41) hold the decimal text of a callback's address, rewritten at every
// document read; a plug-in may call them only while it runs inside a call of the module.
inline constexpr int kCallbackColumn = 41;
inline constexpr int kCallbackRowRefreshScene = 2;
inline constexpr int kCallbackRowCuttingLists = 3;
inline constexpr int kCallbackRowProductionCalc = 4;
inline constexpr int kCallbackRowArmCuttingList = 5;

// The callback published in row (kCallbackRow...), null when its cell is empty.
inline PluginCallback SettingsBlock_Callback(SettingsTableBlock* block, int row) {
  const char* text = SettingsBlock_Read(block, row, kCallbackColumn);
  std::intptr_t address = static_cast<std::intptr_t>(std::strtoll(text, nullptr, 10));
  return reinterpret_cast<PluginCallback>(address);
}
