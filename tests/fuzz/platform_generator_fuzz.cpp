// The platform window's boxes set to any texts (numbers in and out of range, negatives,
// huge values, words), then the board run that 插入平台 starts and 平台CAD总 into a running
// CAD application. What must hold besides no crash: a refused run writes no row and a
// refused 平台CAD总 opens no drawing; what is written stays inside the work limits (lowered
// here to keep one input inside the fuzz run's time), and no row or reference has a
// length, size or price that is negative or not finite.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>

#include "common/text.h"
#include "common/work_limits.h"
#include "document/object_table.h"
#include "document/objects.h"
#include "document/settings_table.h"
#include "fuzz.h"
#include "object_rows.h"
#include "platform/cad/whole_platform.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "port/cadapp/cadapp.h"
#include "port/cadapp/model.h"
#include "port/ui/scripted.h"
#include "temp_file.h"

namespace {

// The boxes an input line may set: the grid, the members, the guardrail and the bracing.
constexpr const char* kBoxes[] = {
    "编辑框_主梁跨数",   "编辑框_次梁跨数",     "编辑框_立柱间距横",   "编辑框_立柱间距竖",   "编辑框_立柱长",
    "编辑框_立柱截面宽", "编辑框_立柱截面高",   "编辑框_顶板截面宽",   "编辑框_顶板截面高",   "编辑框_主梁截面宽",
    "编辑框_主梁截面高", "编辑框_主梁长",       "编辑框_边梁长度",     "编辑框_次梁长",       "编辑框_边次梁长度",
    "编辑框_次梁截面宽", "编辑框_次梁截面高",   "编辑框_次梁数量",     "编辑框_主次梁间隙",   "编辑框_梁梁间隙",
    "编辑框_护柱间距",   "编辑框_栏柱间隙",     "编辑框_平台总高",     "编辑框_主梁标高",     "编辑框_次梁标高",
    "编辑框_水平支撑距左边", "编辑框_水平支撑距底边", "编辑框_水平支撑伸出", "编辑框_柱间支撑截面宽",
    "编辑框_柱间支撑距底边", "编辑框_柱间支撑距左边", "编辑框_柱间支撑伸出", "编辑框_横距", "编辑框_竖距",
};
// The switches an input line may flip.
constexpr const char* kSwitches[] = {
    "单选框_货架平台", "单选框_C梁平台", "单选框_重型平台", "单选框_上",       "选择框_护柱",   "选择框_护栏",
    "选择框_封角",     "选择框_水平支撑", "选择框_柱间支撑", "单选框_八字",     "选择框_铺板",   "单选框_次梁叠接",
};

// A heavy platform of 2 × 1 spans of 3000 × 2500 with every part on.
void soundDesign() {
  Platform_ResetDesign();
  const std::pair<const char*, const char*> texts[] = {
      {"编辑框_主梁跨数", "2"},       {"编辑框_次梁跨数", "1"},        {"编辑框_立柱间距横", "3000"},
      {"编辑框_立柱间距竖", "2500"},  {"编辑框_主梁截面宽", "100"},    {"编辑框_主梁截面高", "300"},
      {"编辑框_顶板截面宽", "200"},   {"编辑框_顶板截面高", "200"},    {"编辑框_主梁长", "2700"},
      {"编辑框_边梁长度", "2800"},    {"编辑框_次梁长", "2300"},       {"编辑框_边次梁长度", "2400"},
      {"编辑框_次梁截面宽", "50"},    {"编辑框_次梁截面高", "160"},    {"编辑框_次梁数量", "3"},
      {"编辑框_立柱截面宽", "120"},   {"编辑框_立柱截面高", "150"},    {"编辑框_立柱长", "3000"},
      {"编辑框_平台总高", "3200"},    {"编辑框_护柱间距", "1500"},     {"编辑框_栏柱间隙", "8"},
      {"编辑框_次梁标高", "3000"},    {"编辑框_主梁标高", "3000"},     {"编辑框_梁梁间隙", "10"},
      {"编辑框_主次梁间隙", "4"},     {"编辑框_横距", "1000"},         {"编辑框_竖距", "800"},
  };
  for (const auto& [box, text] : texts) Platform_SetText(box, text);
  for (const char* on : {"单选框_重型平台", "单选框_次梁平接", "单选框_交叉", "选择框_立柱", "选择框_底板", "选择框_顶板",
                         "选择框_主梁", "选择框_次梁", "选择框_护柱", "选择框_护栏", "选择框_封角", "选择框_铺板"})
    Platform_SetChecked(on, true);
  for (const auto& [list, index] : {std::pair{"组合框_主梁方向", 0}, {"组合框_主梁截面", 0}, {"组合框_次梁截面", 0},
                                    {"选择列表框_立柱", 0}, {"选择列表框_立柱连接", 0}})
    Platform_SetIndex(list, index);
}

struct Running {
  int argc = 1;
  char name[24] = "fuzz_platform";
  char* argv[2] = {name, nullptr};
  QApplication qt{argc, argv};
  UiScripted ui;
  CadRunningApplication running{kCadAppClassName, settings()};
  cadapp::Application app = running.application();
  Running() {
    ui.onUnexpected = [](const std::string&) {};
    Ui_SetBackend(&ui);
    Work_Limits.platformRows = 20'000;
    Work_Limits.platformCadReferences = 20'000;
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    // The template's records of the floor plate, the guardrail parts and the door.
    for (const auto& [row, column] : {std::pair{7, 51}, {8, 60}, {1, 52}, {1, 54}, {14, 60}, {19, 37}, {5, 54},
                                      {18, 60}, {3, 52}, {11, 52}})
      Settings_Write(row, column, Fuzz_TemplateCell(row, column));
    Fuzz_OpenObjectTable();
  }
  static CadAppSettings settings() {
    CadAppSettings s;
    s.drawingFolder = Fuzz_TempFile("CAD图纸");
    s.openFirstDrawing = false;
    return s;
  }
};

Running& running() {
  static Running r;
  return r;
}

bool sound(double v) { return std::isfinite(v) && v >= 0; }

// Every row's sizes and the nine numbers of its price list.
void checkRows() {
  ObjectTable_Open();
  FUZZ_CHECK(Work_WithinLimit(static_cast<double>(ObjectTable_RowCount()), Work_Limits.platformRows + 3));
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    for (const char* size : {"物体长度", "物体宽度", "物体高度"}) FUZZ_CHECK(sound(ObjectTable_GetDouble(size)));
    const std::string prices = ObjectTable_GetText("绘图名称二维");
    if (prices.empty()) continue;
    for (const std::string& price : Text_Split(prices, "v"))
      FUZZ_CHECK(price.empty() || sound(Text_ToDouble(price)));
  }
}

// The references of the drawing 平台CAD总 made, at finite points, and no more than allowed.
void checkDrawing(cadapp::Document doc) {
  const auto space = doc.ModelSpace().data().lock();
  FUZZ_CHECK(space != nullptr);
  FUZZ_CHECK(Work_WithinLimit(static_cast<double>(space->entities.size()), Work_Limits.platformCadReferences));
  for (const auto& e : space->entities) {
    if (e->kind != cadapp::EntityKind::BlockRef) continue;
    FUZZ_CHECK(std::isfinite(e->insertion.x) && std::isfinite(e->insertion.y) && std::isfinite(e->rotation));
  }
}

}  // namespace

// The sound design, one box at its edge and one switch flipped.
std::vector<std::string> Fuzz_Seeds() {
  return {"", std::string("\x00", 1) + "999999999\n", "\x14" "1.5\n", "\x02" "-5\n\xf3\n", "\x0b" "abc\n"};
}

// Each line of the input sets one box (its first byte picks it) to the rest of the line;
// a line whose first byte is 0xF0 or more flips a switch instead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Running& r = running();
  soundDesign();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0, lines = 0; at < input.size() && lines < 16; ++lines) {
    std::size_t end = input.find('\n', at);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    const auto pick = static_cast<unsigned char>(line[0]);
    if (pick >= 0xF0) {
      const char* s = kSwitches[pick % std::size(kSwitches)];
      Platform_SetChecked(s, !Platform_Checked(s));
    } else {
      Platform_SetText(kBoxes[pick % std::size(kBoxes)], line.substr(1));
    }
  }

  Fuzz_ClearObjectTable();
  const bool runAccepted = Platform_CheckGeneration().empty();
  if (!ObjectTable_BeginTransaction()) Fuzz_Fail("no transaction");
  Platform_GenerateBoardModel(0, 0);
  ObjectTable_Open();
  if (!runAccepted) FUZZ_CHECK(ObjectTable_RowCount() == 0);
  checkRows();
  ObjectTable_RollbackTransaction();

  const int drawings = r.app.Documents().Count();
  const bool cadAccepted = PlatformCad_CheckWholePlatform(true).empty();
  PlatformCad_InsertWholePlatform();
  if (!cadAccepted) FUZZ_CHECK(r.app.Documents().Count() == drawings);
  if (r.app.Documents().Count() > drawings) {
    cadapp::Document doc = r.app.ActiveDocument();
    checkDrawing(doc);
    doc.Close();
  }
  r.ui.events.clear();
  return 0;
}
