// The platform window's page templates as a document holds them: any records in the
// settings cells (1..9, 55..60), loaded into the design pages as the window's
// creation and 全部截入 load them, then saved by every page's saver and loaded again.
// What must hold: no record of any length or content breaks a loader or a saver, and
// the cells settle: a field that a damaged record leaves empty may take its page's
// default on the next load (a choice the pages fill in), but after that round what the
// savers store loads and saves back to the same cells.
#include <string_view>

#include "common/text.h"
#include "document/settings_table.h"
#include "fuzz.h"
#include "object_rows.h"
#include "platform/templates.h"
#include "port/ui/scripted.h"

namespace {

constexpr int kFirstRow = 1, kLastRow = 9, kFirstColumn = 55, kLastColumn = 60;

constexpr void (*kSavers[])() = {
    Template_SavePlatformGeneral,           Template_SavePlatformColumn,          Template_SavePlatformBasePlate,
    Template_SavePlatformBaseRib,           Template_SavePlatformTopPlate,        Template_SavePlatformTopRib,
    Template_SavePlatformMainBeam,          Template_SavePlatformMainBeamRib,     Template_SavePlatformClosure,
    Template_SavePlatformSecondaryBeam,     Template_SavePlatformBeamConnection,  Template_SavePlatformHorizontalBracing,
    Template_SavePlatformColumnBracing,     Template_SavePlatformGuardrail,       Template_SavePlatformDimensionFlags,
    Template_SavePlatformPartFlags,
};

void openDesign() {
  static UiScripted* ui = [] {
    auto* scripted = new UiScripted;
    scripted->onUnexpected = [](const std::string&) {};
    Ui_SetBackend(scripted);
    return scripted;
  }();
  ui->events.clear();
  if (Settings_RowCount() < kSettingsMinRows)
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
  Platform_ResetDesign();
}

std::vector<std::string> templateCells() {
  std::vector<std::string> cells;
  for (int row = kFirstRow; row <= kLastRow; ++row)
    for (int column = kFirstColumn; column <= kLastColumn; ++column) cells.push_back(Settings_Read(row, column));
  return cells;
}

void saveAll() {
  for (void (*save)() : kSavers) save();
}

}  // namespace

// The template's own records, and the same with the general record cut short.
std::vector<std::string> Fuzz_Seeds() {
  std::string records, shortGeneral;
  for (int row = kFirstRow; row <= kLastRow; ++row)
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
      const std::string cell = Fuzz_TemplateCell(row, column);
      records += cell + "\n";
      shortGeneral += (row == 1 && column == 55 ? cell.substr(0, cell.size() / 2) : cell) + "\n";
    }
  return {records, shortGeneral};
}

// The input's lines are the records of the cells, row by row of the cells.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  openDesign();
  const std::vector<std::string> lines = Text_Split(std::string_view(reinterpret_cast<const char*>(data), size), "\n");
  std::size_t at = 0;
  for (int row = kFirstRow; row <= kLastRow; ++row)
    for (int column = kFirstColumn; column <= kLastColumn; ++column)
      Settings_Write(row, column, at < lines.size() ? lines[at++] : std::string());

  for (int round = 0; round < 2; ++round) {
    Template_LoadPlatformAll();
    saveAll();
  }
  const std::vector<std::string> settled = templateCells();
  Template_LoadPlatformAll();
  saveAll();
  FUZZ_CHECK(templateCells() == settled);
  return 0;
}
