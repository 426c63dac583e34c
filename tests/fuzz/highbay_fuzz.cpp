// 画立库 on the design page with any values in its boxes: the page's stand-in laid out
// for a small warehouse, the bytes choose what each number box of the generator holds
// (its default, a value users mistype, or a number of the bytes), whether the page is
// calculated again, and the rack type. The generation either refuses before its first
// row or writes rows whose sizes and prices are finite and not negative; it never
// crashes. The work bound is lowered to stay inside the fuzz run's time.
#include <QMainWindow>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/work_limits.h"
#include "document/document.h"
#include "editor/editor_state.h"
#include "fuzz.h"
#include "highbay/generator.h"
#include "port/ui/scripted.h"
#include "temp_file.h"
#include "tests/highbay/design_page_stand_in.h"

namespace {

constexpr const char* kKey = "fuzz-key";
constexpr double kFuzzRows = 20'000;

// Values users type by mistake, in every box.
constexpr const char* kTypical[] = {"",     "0",   "-1",  "-2000", "0.5",  "1",     "23",   "90",
                                    "1.5",  "300", "1e30", "五千",  "12,5", "1000000000", "-0",
                                    "89.9", "2000", "6200", "abc"};

struct Session {
  UiScripted ui;
  DesignPageStandIn page;
  QMainWindow* window = nullptr;
  std::map<std::string, std::string, std::less<>> laidOutTexts;
  std::map<std::string, int, std::less<>> laidOutValues;
  std::map<std::string, Grid, std::less<>> laidOutGrids;

  // The page as the layout left it, before each input.
  void restore() {
    page.texts = laidOutTexts;
    page.values = laidOutValues;
    for (const auto& [name, grid] : laidOutGrids) page.grid(name.c_str()) = grid;
  }
};

Session& session() {
  static Session* s = [] {
    auto* made = new Session;
    const std::string runFolder = Fuzz_TempFile("run");
    std::filesystem::create_directories(runFolder);
    setenv("VORLAN_RUN_DIR", runFolder.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    made->ui.onUnexpected = [](const std::string&) {};
    Ui_SetBackend(&made->ui);
    made->page.install();
    FUZZ_CHECK(made->page.designWarehouse(runFolder, "23000", "2").empty());
    made->laidOutTexts = made->page.texts;
    made->laidOutValues = made->page.values;
    for (const auto& [name, view] : made->page.grids) made->laidOutGrids[name] = view->grid;
    made->window = Doc_CreateMainWindow();
    const std::string path = Fuzz_TempFile("highbay.vrldb");
    DbConnection create;
    FUZZ_CHECK(Db_Open(create, path, kKey, true));
    FUZZ_CHECK(Db_ExecuteScript(create, Fuzz_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql")));
    FUZZ_CHECK(Db_Open(数据库连接, path, kKey));
    FUZZ_CHECK(ObjectTable_Open());
    Work_Limits.highbayRows = kFuzzRows;
    return made;
  }();
  return *s;
}

// The bytes read in order; past the end every read gives 0.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size, at = 0;
  std::uint8_t next() { return at < size ? data[at++] : 0; }
};

// Most boxes keep the laid-out value, so that an input reaches past the first refusal.
std::string boxText(Bytes& in, const std::string& laidOut) {
  constexpr std::uint8_t kKeep = 200;
  const std::uint8_t kind = in.next();
  if (kind < kKeep) return laidOut;
  switch ((kind - kKeep) % 3) {
    case 0: return kTypical[in.next() % std::size(kTypical)];
    case 1: {  // a whole number of the bytes, of either sign
      const int v = static_cast<std::int16_t>(in.next() << 8 | in.next());
      return std::to_string(v);
    }
    default: {  // a decimal of the bytes
      const int whole = in.next() << 8 | in.next();
      return std::to_string(whole) + "." + std::to_string(in.next() % 100);
    }
  }
}

bool finiteNotNegative(double v) { return std::isfinite(v) && v >= 0; }

// Every row of the table: its sizes, and the numbers of its cost list.
void checkRows() {
  for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    for (const char* size : {"物体长度", "物体宽度", "物体高度"}) FUZZ_CHECK(finiteNotNegative(ObjectTable_GetDouble(size)));
    for (const char* place : {"物体坐标X", "物体坐标Y", "物体坐标Z"}) FUZZ_CHECK(std::isfinite(ObjectTable_GetDouble(place)));
    const std::string costs = ObjectTable_GetText("绘图名称二维");
    if (costs.find('v') == std::string::npos) continue;
    for (const std::string& field : Text_Split(costs, "v")) FUZZ_CHECK(finiteNotNegative(Text_ToDouble(field)));
  }
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  session();
  std::vector<std::string> seeds;
  const std::size_t boxes = Asrs_GeneratorNumberBoxes().size();
  seeds.push_back(std::string(2 + boxes, '\0'));  // the laid-out page as it stands
  std::string typical(2 + 2 * boxes, '\0');
  for (std::size_t k = 0; k < boxes; ++k) {
    typical[2 + 2 * k] = static_cast<char>(200);
    typical[3 + 2 * k] = static_cast<char>(k);
  }
  seeds.push_back(typical);
  seeds.push_back(std::string("\x01\x01") + std::string(boxes, '\0'));  // calculated again, double-deep
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Session& s = session();
  Bytes in{data, size};
  s.restore();
  const std::uint8_t options = in.next(), rackType = in.next();
  if (rackType % 2) s.page.select("单选框_横梁式双深", {"单选框_横梁式单深", "单选框_牛腿式单深", "单选框_牛腿式双深"});
  if (options & 2) s.page.select("单选框_无加强立柱", {"单选框_有加强立柱"});
  for (const AsrsNumberBox& box : Asrs_GeneratorNumberBoxes()) s.page.texts[box.name] = boxText(in, s.laidOutTexts[box.name]);
  if (options & 1) Asrs_CalculateAll();
  ObjectTable_BeginTransaction();
  EditorInsertPoint = {0, 0, 0};
  Asrs_GenerateModel();
  checkRows();
  ObjectTable_RollbackTransaction();
  ObjectTable_Open();
  return 0;
}

