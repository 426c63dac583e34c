/*
 * Keeps the module's grid of texts in one heap block: a header with the dimensions, then one char*
 * slot per cell, where a slot owns a malloc'd text or is null for an empty cell. The cell
 * functions reach their slot through cellSlot, which checks the indices, and the number and
 * truth-value functions convert on top of Settings_Read and Settings_Write. Settings_Replace
 * builds a complete new block and swaps it in; Settings_Join turns the cells back into the text
 * that Settings_ReplaceFromStoredForm splits.
 */
#include "document/settings_table.h"

#include <cstdlib>
#include <cstring>

#include "common/text.h"
#include "shell/error_report.h"
#include "shell/plugin_bridge.h"

SettingsTableBlock* SettingsTable = nullptr;

namespace {

constexpr std::string_view kStoredSeparator = "&";
// The separators a cell may not hold: the stored form's and the document's.
const std::vector<std::string_view> kForbiddenInCell = {"&", "§"};

constexpr int kFaultBeyondEnd = 1;
constexpr int kFaultNegativeIndex = 4;

// Returns the slot itself, so a caller can replace the pointer. Without a table the row count is 0
// and any index is a fault; the checks rely on the error report not returning. Cell (2, 5) is slot
// 2 * 234 + 5 = 473.
char*& cellSlot(int row, int column) {
  int rows = SettingsTable ? SettingsTable->rows : 0;
  if (row < 0 || column < 0)
    ErrorReport_OnRuntimeError(kFaultNegativeIndex, "设置表下标小于0：" + Text_FromInt(row) + "," + Text_FromInt(column));
  if (row >= rows || column >= kSettingsColumns)
    ErrorReport_OnRuntimeError(kFaultBeyondEnd, "设置表下标超出范围：" + Text_FromInt(row) + "," + Text_FromInt(column));
  return SettingsBlock_Slots(SettingsTable)[static_cast<std::size_t>(row) * kSettingsColumns + column];
}

void releaseBlock(SettingsTableBlock* block) {
  if (!block) return;
  char** slots = SettingsBlock_Slots(block);
  // The slots lie inside the block, so their texts must be freed before the block itself.
  std::size_t count = static_cast<std::size_t>(block->rows) * block->columns;
  for (std::size_t i = 0; i < count; ++i) std::free(slots[i]);
  std::free(block);
}

// An empty text becomes null, which Settings_Read and Settings_Join turn back into "".
char* mallocCopy(std::string_view text) {
  if (text.empty()) return nullptr;
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) std::abort();
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

}  // namespace

int Settings_RowCount() { return SettingsTable ? SettingsTable->rows : 0; }

std::string Settings_Read(int row, int column) {
  const char* text = cellSlot(row, column);
  return text ? text : "";
}

void Settings_Write(int row, int column, std::string_view text) {
  char*& slot = cellSlot(row, column);
  // Copied before the old text is freed, so text may point into the very cell being written.
  char* copy = mallocCopy(text);
  std::free(slot);
  slot = copy;
}

double Settings_ReadNumber(int row, int column) { return Text_ToDouble(Settings_Read(row, column)); }

void Settings_WriteNumber(int row, int column, double value) { Settings_Write(row, column, Text_FromDouble(value)); }

bool Settings_IsTrue(int row, int column) { return Text_IsTrue(Settings_Read(row, column)); }

void Settings_WriteBool(int row, int column, bool value) { Settings_Write(row, column, Text_FromBool(value)); }

std::string Settings_CheckUserText(std::string_view text) {
  std::string found = Text_FindSeparator(text, kForbiddenInCell);
  if (found.empty()) return "";
  return "输入的文字中不能含有字符“" + found + "”，请修改后再输入。";
}

std::string Settings_WriteUserText(int row, int column, std::string_view text) {
  std::string error = Settings_CheckUserText(text);
  if (error.empty()) Settings_Write(row, column, text);
  return error;
}

void Settings_Replace(const std::vector<std::string>& cells) {
  // Integer division drops an incomplete last row: 500 cells give 2 rows, use 468 cells and leave
  // 32.
  std::size_t rows = cells.size() / kSettingsColumns;
  std::size_t count = rows * kSettingsColumns;
  auto* block = static_cast<SettingsTableBlock*>(std::calloc(1, sizeof(SettingsTableBlock) + count * sizeof(char*)));
  if (!block) std::abort();
  block->dimensionCount = 2;
  block->rows = static_cast<std::int32_t>(rows);
  block->columns = kSettingsColumns;
  char** slots = SettingsBlock_Slots(block);
  for (std::size_t i = 0; i < count; ++i) slots[i] = mallocCopy(cells[i]);
  // The old block goes only after the new one is filled.
  releaseBlock(SettingsTable);
  SettingsTable = block;
  // This is the address of the variable, not of the block, so it stays valid when a later
  // replacement swaps the block.
  SettingsTableAddress = reinterpret_cast<std::intptr_t>(&SettingsTable);
}

void Settings_ReplaceFromStoredForm(std::string_view storedForm) {
  Settings_Replace(Text_Split(storedForm, kStoredSeparator));
}

SettingsJoinResult Settings_Join() {
  SettingsJoinResult result;
  int rows = Settings_RowCount();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kSettingsColumns; ++c) {
      const char* text = SettingsBlock_Slots(SettingsTable)[static_cast<std::size_t>(r) * kSettingsColumns + c];
      std::string_view cell = text ? text : "";
      // Settings_Write accepts separators, so they are looked for again here; one inside a cell
      // would shift the cells after it on the next split.
      std::string found = Text_FindSeparator(cell, kForbiddenInCell);
      if (!found.empty()) {
        result.storedForm.clear();
        result.error = "设置表第" + Text_FromInt(r) + "行第" + Text_FromInt(c) + "列含有字符“" + found + "”，无法保存。";
        return result;
      }
      result.storedForm.append(cell);
      result.storedForm.append(kStoredSeparator);
    }
  }
  return result;
}

void Settings_Clear() {
  releaseBlock(SettingsTable);
  SettingsTable = nullptr;
}
