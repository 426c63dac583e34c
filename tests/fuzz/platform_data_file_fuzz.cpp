// The platform data file (.pt): a refused file changes no platform cell and no input
// of the design pages; a file that is read holds exactly the records it put into the
// cells, and what the writer then saves from the pages reads back into the same cells.
#include <string_view>

#include "common/text.h"
#include "document/settings_table.h"
#include "fuzz.h"
#include "platform/templates.h"
#include "port/sys/sys.h"
#include "port/ui/scripted.h"
#include "temp_file.h"

namespace {

// Every message of the savers and loaders is answered; none ends the run.
UiScripted& scriptedUi() {
  static UiScripted* ui = [] {
    auto* scripted = new UiScripted;
    scripted->onUnexpected = [](const std::string&) {};
    Ui_SetBackend(scripted);
    return scripted;
  }();
  ui->events.clear();
  return *ui;
}

// A document's empty settings table and the design pages on their defaults.
void openDesign() {
  scriptedUi();
  if (Settings_RowCount() < kSettingsMinRows)
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
  for (int row = 1; row <= 9; ++row)
    for (int column = 55; column <= 60; ++column) Settings_Write(row, column, "");
  Platform_ResetDesign();
}

// The cells of the platform templates and every input of the pages.
std::vector<std::string> openState() {
  std::vector<std::string> state;
  for (int row = 1; row <= 9; ++row)
    for (int column = 55; column <= 60; ++column) state.push_back(Settings_Read(row, column));
  for (const PlatformControl& control : Platform_Catalogue())
    state.push_back(Platform_ControlText(control.name) + "=" + std::to_string(Platform_ControlValue(control.name)));
  return state;
}

std::vector<std::string> dataCells() {
  std::vector<std::string> cells;
  for (const PlatformDataCell& cell : kPlatformDataCells) cells.push_back(Settings_Read(cell.row, cell.column));
  return cells;
}

// The pages saved by the writer of 按钮_保存数据 to a file of this process.
std::string savedFile() {
  const std::string path = Fuzz_TempFile("平台.pt");
  Sys_RemoveFile(path);
  scriptedUi().answerFile(path);
  Platform_SaveDataFile();
  return Fuzz_ReadFile(path);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  openDesign();
  const std::string defaults = savedFile();
  Platform_SetText("编辑框_平台总长", "12000");
  Platform_SetText("编辑框_立柱说明", "焊接后喷粉");
  Platform_SetText("编辑框_主梁截面宽", "");  // its saver refuses: the empty record goes in
  return {defaults, savedFile(), std::string(14, '#')};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  openDesign();
  const std::vector<std::string> before = openState();
  const std::string message = Platform_ReadDataFile("读入.pt", bytes);
  if (!message.empty()) {
    FUZZ_CHECK(message.starts_with(std::string(kPlatformDataInvalid) + "读入.pt（"));
    FUZZ_CHECK(openState() == before);
    return 0;
  }
  FUZZ_CHECK(Text_Utf8ToGbk("#" + Text_Join(dataCells(), "#")) == bytes);
  const std::string saved = savedFile();
  const std::vector<std::string> cells = dataCells();
  FUZZ_CHECK(Platform_ReadDataFile("保存.pt", saved).empty());
  FUZZ_CHECK(dataCells() == cells);
  return 0;
}
