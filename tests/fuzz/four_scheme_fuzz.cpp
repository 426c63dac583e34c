// The four-scheme boxes of the tool panel set to any texts, then the board tool 四方案
// released and 四方案CAD drawn: a refusal writes no row and opens no drawing; a release
// writes no more rows than its limit, none with a negative or non-finite size, position
// or price; a drawing inserts no more references than its limit.
//
// An input is the boxes' texts, one line each in the order of kBoxes (a missing line
// keeps the form's text); the first byte of the line after them picks the start corner
// and the edge-column switch.
#include <cmath>
#include <filesystem>
#include <string_view>

#include <QApplication>

#include "cad/cad.h"
#include "common/text.h"
#include "common/work_limits.h"
#include "document/document.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "fuzz.h"
#include "object_rows.h"
#include "panel/panel.h"
#include "port/cadapp/cadapp.h"
#include "port/ui/scripted.h"
#include "racks/racks.h"
#include "temp_file.h"

namespace {

struct Box {
  const char *control;
  const char *text;  // what the box holds before each input
};
constexpr Box kBoxes[] = {
    {"编辑框_仓库长", "30000"},   {"编辑框_仓库宽", "20000"},  {"编辑框_仓库高", "3000"},
    {"编辑框_仓库间距", "10000"}, {"编辑框_货架通道", "3000"}, {"编辑框_背间距", "300"},
    {"编辑框_梁墙间距", "100"},   {"编辑框_柱墙间距", "50"},   {"编辑框_柱子长", "700"},
    {"编辑框_柱子宽", "700"},     {"编辑框_列间距", "6800"},   {"编辑框_行间距", "7000"},
    {"编辑框_半柱长", "300"},     {"编辑框_半柱宽", "300"},    {"编辑框_地板延伸", "4000"},
    {"编辑框_货架长度", "2300"},  {"编辑框_货架宽", "1000"},   {"编辑框_立柱宽", "80"},
    {"编辑框_货架高度", "2000"},  {"组合框_货架编号", "HJ-1"}, {"编辑框_货架名称", "轻型货架"},
};
constexpr const char *kCorners[] = {"单选框_左下", "单选框_左上", "单选框_右下", "单选框_右上"};

// Columns of a written row that hold sizes, positions and counts.
constexpr const char *kNumberColumns[] = {"物体长度",  "物体宽度", "物体高度", "物体坐标X", "物体坐标Y",
                                          "物体坐标Z", "Z角度",    "公用",     "数量"};
constexpr const char *kNotNegativeColumns[] = {"物体长度", "物体宽度", "物体高度", "数量"};

struct Session {
  int argc = 1;
  char name[16] = "fuzz_scheme";
  char *argv[2] = {name, nullptr};
  QApplication qt{argc, argv};
  UiScripted ui;
  CadRunningApplication cad{kCadAppClassName, cadSettings()};

  Session() {
    // Inside the time one input may take under the sanitizers.
    Work_Limits.fourSchemeRows = 3000;
    Work_Limits.fourSchemeCadReferences = 3000;
    ui.onUnexpected = [](const std::string &) {};
    Ui_SetBackend(&ui);
    Fuzz_OpenObjectTable();
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    DocToolPanelWindow.isLoaded = Panel_IsLoaded;
    DocToolPanelWindow.controlText = Panel_ControlText;
    DocToolPanelWindow.controlValue = Panel_ControlValue;
    DocToolPanelWindow.setControlText = Panel_SetControlText;
    DocToolPanelWindow.setControlValue = Panel_SetControlValue;
    PanelHooks.buildPage[PanelPageRacks] = Racks_BuildRackPage;
    PanelHooks.buildPage[PanelPageArrays] = Racks_BuildArrayPage;
    Panel_Load();
    FUZZ_CHECK(Panel_IsLoaded());
  }
  static CadAppSettings cadSettings() {
    CadAppSettings s;
    s.drawingFolder = Fuzz_TempFile("CAD图纸");
    return s;
  }
};

Session &session() {
  static Session s;
  return s;
}

bool finite(std::string_view column) { return std::isfinite(ObjectTable_GetDouble(column)); }

// Every number of the short cost text ("42.6v3.8v") is a finite price of 0 or more.
bool soundPrice(const std::string &cost) {
  for (const std::string &part : Text_Split(cost, "v")) {
    double price = 0;
    if (!part.empty() && Text_ParseNumber(part, price) && !(std::isfinite(price) && price >= 0)) return false;
  }
  return true;
}

// The release in one undo step, its rows read back and taken back.
void release() {
  Session &s = session();
  s.ui.events.clear();
  FUZZ_CHECK(Db_BeginTransaction(数据库连接));
  EditorInsertPoint = {0, 0, 0};
  Scheme_DrawOnBoard();
  const bool refused = !s.ui.messages().empty();
  std::size_t rows = 0;
  FUZZ_CHECK(ObjectTable_Open());
  for (; !ObjectTable_AtEnd(); ObjectTable_Next(), ++rows) {
    for (const char *column : kNumberColumns) FUZZ_CHECK(finite(column));
    for (const char *column : kNotNegativeColumns) FUZZ_CHECK(ObjectTable_GetDouble(column) >= 0);
    FUZZ_CHECK(soundPrice(ObjectTable_GetText("绘图名称二维")));
  }
  FUZZ_CHECK(!refused || rows == 0);
  FUZZ_CHECK(static_cast<double>(rows) <= Work_Limits.fourSchemeRows);
  FUZZ_CHECK(Db_RollbackTransaction(数据库连接));
}

// 四方案CAD into a new drawing, which is closed after.
void drawInCad() {
  Session &s = session();
  s.ui.events.clear();
  cadapp::Application app = s.cad.application();
  const int before = app.Documents().Count();
  Scheme_StartCadDrawing();
  const bool refused = !s.ui.messages().empty();
  if (refused) {
    FUZZ_CHECK(app.Documents().Count() == before);
    return;
  }
  FUZZ_CHECK(app.Documents().Count() == before + 1);
  cadapp::Document drawing = app.ActiveDocument();
  const double references = drawing.ModelSpace().Count();
  FUZZ_CHECK(references <= Work_Limits.fourSchemeCadReferences);
  drawing.Close();
}

}  // namespace

// The form's texts with some boxes typed over, and the corner and edge pick.
std::string seed(std::initializer_list<std::pair<std::string_view, const char *>> typed, char pick) {
  std::string input;
  for (const Box &box : kBoxes) {
    const char *text = box.text;
    for (const auto &[control, value] : typed)
      if (control == box.control) text = value;
    input += std::string(text) + "\n";
  }
  return input + pick;
}

std::vector<std::string> Fuzz_Seeds() {
  return {
      seed({}, 0),
      seed({{"编辑框_货架长度", "2.3"}, {"编辑框_货架宽", "1"}, {"编辑框_立柱宽", "0.08"}}, 1),
      seed({{"编辑框_仓库长", "999999999"}}, 3),
      seed({{"编辑框_仓库宽", "4100"}, {"编辑框_背间距", "0"}, {"编辑框_柱墙间距", "0"}}, 2),
      seed({{"编辑框_货架长度", "400"}, {"编辑框_货架宽", "10"}, {"编辑框_货架通道", "1"}}, 4),
      seed({{"编辑框_列间距", "300"}, {"编辑框_柱子长", "700"}, {"编辑框_行间距", "300"}}, 0),
      seed({{"编辑框_仓库长", "-30000"}, {"编辑框_仓库间距", "-1"}, {"编辑框_货架通道", "0"}}, 0),
      seed({{"编辑框_仓库长", "abc"}, {"编辑框_仓库宽", "二万"}, {"编辑框_地板延伸", "1e10"}}, 5),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  session();
  const std::vector<std::string> lines = Text_Split(std::string_view(reinterpret_cast<const char *>(data), size), "\n");
  for (std::size_t i = 0; i < std::size(kBoxes); ++i)
    Panel_SetControlText(kBoxes[i].control, i < lines.size() ? lines[i] : kBoxes[i].text);
  const std::size_t pick = lines.size() > std::size(kBoxes) && !lines[std::size(kBoxes)].empty()
                               ? static_cast<unsigned char>(lines[std::size(kBoxes)][0])
                               : 0;
  for (std::size_t c = 0; c < std::size(kCorners); ++c) Panel_SetControlValue(kCorners[c], c == pick % 4);
  Panel_SetControlValue(kFourSchemeEdgeColumnsBox, pick / 4 % 2 == 0);
  release();
  drawInCad();
  return 0;
}
