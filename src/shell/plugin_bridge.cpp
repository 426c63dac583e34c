#include "shell/plugin_bridge.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "common/text.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/error_report.h"
#include "shell/host_interface.h"
#include "shell/shell_text.h"

std::intptr_t SettingsTableAddress = 0;

namespace {

constexpr const char* kVersion = "3.0";
constexpr const char* kContextCall = "Vorlan  :子程序_加载插件";
constexpr const char* kContextCuttingLists = "Vorlan  子程序_下料";

// The cutting-list plug-ins, called in this order.
constexpr const char* kCuttingListLibraries[] = {
    "plug_upright.dll",  "plug_footplate.dll", "plug_crossbrace.dll", "plug_diagbrace.dll",
    "plug_singletie.dll", "plug_backtie.dll",  "plug_clawlevel.dll",  "plug_arm.dll",
};
constexpr const char* kArmCuttingListLibrary = "plug_arm2.dll";
constexpr const char* kProductionLibrary = "plug_production.dll";

// ---- Cells of the cutting lists and the production calculation ----
struct Cell { int row; int column; };
constexpr Cell kCuttingSwitchOn{40, 231};
constexpr Cell kCuttingSwitchParity{41, 231};
constexpr Cell kCuttingParitySource{8, 7};

constexpr int kItemMarkColumn = 231;
constexpr int kUnitColumn = 37;
constexpr int kSingleItemFirstRow = 34, kSingleItemLastRow = 53;
constexpr int kListItemFirstRow = 119, kListItemLastRow = 138;
constexpr int kProductCount = 9;
// Result rows of product p: the double and the plain sum in column m, the cost in
// column m, the sum of the addends in column n.
constexpr int kResultDoubleRow = 30, kResultSumRow = 31, kResultCostRow = 32;
constexpr Cell kRateA{6, 7};
constexpr Cell kRateB{7, 7};
constexpr Cell kSummaryOn{15, 15};
constexpr Cell kLayoutPageOn{2, 15};
constexpr int kSummaryFirstRow = 29, kSummaryLastRow = 32;
constexpr int kSummaryLabelColumn = 183, kSummaryValueColumn = 184;
constexpr std::string_view kListSeparator = "Δ";

PluginSceneRefreshHook sceneRefreshHook = nullptr;
PluginSummaryDrawHook summaryDrawHook = nullptr;

SettingsTableBlock* table() {
  if (SettingsTableAddress == 0) return nullptr;
  return *reinterpret_cast<SettingsTableBlock**>(SettingsTableAddress);
}

std::string cellText(int row, int column) { return SettingsBlock_Read(table(), row, column); }
double cellNumber(int row, int column) { return Text_ToDouble(cellText(row, column)); }
bool cellTrue(int row, int column) { return Text_IsTrue(cellText(row, column)); }
void writeCell(int row, int column, std::string_view text) {
  SettingsBlock_Write(table(), row, column, std::string(text).c_str());
}

// plug_x.dll as the suite names it -> plug_x.so in the run folder.
std::string libraryFile(std::string_view library) {
  std::string name(library);
  constexpr std::string_view dll = ".dll";
  if (name.size() > dll.size() && name.compare(name.size() - dll.size(), dll.size(), dll) == 0)
    name.replace(name.size() - dll.size(), dll.size(), ".so");
  return Sys_RunPath(name);
}

// What was found missing since the editor opened: "找不到" + name is shown once per
// library (and once per missing export of a library), then the call is skipped
// quietly. The lighting plug-in is called at every scene refresh and resize, so a
// box at each call would come back with every frame.
std::set<std::string> PluginMissingShown;

void showMissing(std::string_view library, std::string_view name) {
  if (!PluginMissingShown.insert(std::string(library) + "\n" + std::string(name)).second) return;
  Ui_MessageBox("找不到" + std::string(name));
}

// The item sums of one product (single precision, as the plug-ins compute them).
struct ProductSums { float a = 0, b = 0, c = 0, d = 0; };

ProductSums sumProduct(int quantityColumn, int addendColumn) {
  ProductSums s;
  for (int r = kSingleItemFirstRow; r <= kSingleItemLastRow; ++r) {
    if (!cellTrue(r, kItemMarkColumn)) continue;
    s.a += static_cast<float>(cellNumber(r, kUnitColumn) * cellNumber(r, quantityColumn));
    s.b += static_cast<float>(cellNumber(r, addendColumn));
  }
  for (int r = kListItemFirstRow; r <= kListItemLastRow; ++r) {
    if (!cellTrue(r, kItemMarkColumn)) continue;
    auto units = Text_Split(cellText(r, kUnitColumn), kListSeparator);
    auto quantities = Text_Split(cellText(r, quantityColumn), kListSeparator);
    auto addends = Text_Split(cellText(r, addendColumn), kListSeparator);
    // A quantity or addend list shorter than the unit list counts 0 for the missing entries.
    for (std::size_t k = 0; k < units.size(); ++k) {
      s.c += static_cast<float>(Text_ToDouble(units[k]) * Text_ToDouble(Text_Field(quantities, k)));
      s.d += static_cast<float>(Text_ToDouble(Text_Field(addends, k)));
    }
  }
  return s;
}

// The cost is not rounded to cents, but written with the 15 significant digits a
// double carries, so that the summary shows 30.05 and not 30.049999999999997.
double fifteenDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return std::strtod(text, nullptr);
}

}  // namespace

std::string Plugin_AddressText() { return Text_FromInt(static_cast<long long>(SettingsTableAddress)); }

std::string Plugin_Call(std::string_view library, std::string_view operation, std::string_view text, int value) {
  ErrorReport_SetContext(kContextCall, kVersion);
  SysLibrary loaded = Sys_LoadLibrary(libraryFile(library));
  if (!loaded) {
    showMissing(library, library);
    return "";
  }
  auto entry = reinterpret_cast<PluginUnifiedEntry>(Sys_LibrarySymbol(loaded, kPluginUnifiedEntryName));
  if (!entry || !Sys_LibrarySymbol(loaded, operation)) {
    Sys_FreeLibrary(loaded);
    showMissing(library, operation);
    return "";
  }
  std::string argument(text), op(operation);
  const char* returned = entry(kPluginFixedArgument, 0, HostPluginText ? HostPluginText : "", argument.c_str(), op.c_str(), value, 0);
  std::string copy = returned ? returned : "";
  Sys_FreeLibrary(loaded);
  return copy;
}

void Plugin_ForgetMissingLibraries() { PluginMissingShown.clear(); }

void Plugin_SetCuttingListFlags() {
  writeCell(kCuttingSwitchOn.row, kCuttingSwitchOn.column, kTrueText);
  double remainder = std::fmod(cellNumber(kCuttingParitySource.row, kCuttingParitySource.column), 2.0);
  bool odd = Num_Equal(remainder, 1.0);
  writeCell(kCuttingSwitchParity.row, kCuttingSwitchParity.column, Text_FromBool(!odd));
}

void Plugin_RunCuttingLists() {
  ErrorReport_SetContext(kContextCuttingLists, kVersion);
  Plugin_SetCuttingListFlags();
  for (const char* library : kCuttingListLibraries) Plugin_Call(library, kPluginOpCuttingList, Plugin_AddressText(), 0);
  Plugin_SetCuttingListFlags();
}

void Plugin_RunArmCuttingList() { Plugin_Call(kArmCuttingListLibrary, kPluginOpCuttingList, Plugin_AddressText(), 0); }

void Plugin_SumProduction() {
  for (int p = 1; p <= kProductCount; ++p) {
    int m = p + 183, n = p + 193;  // quantity and addend columns of product p
    ProductSums s = sumProduct(m, n);
    writeCell(kResultSumRow, m, Text_FromDouble(r2(s.a + s.c)));
    writeCell(kResultDoubleRow, m, Text_FromDouble(r2(2 * s.a + s.c)));
    double cost = cellNumber(kRateA.row, kRateA.column) * cellNumber(kResultDoubleRow, m) +
                  cellNumber(kRateB.row, kRateB.column) * cellNumber(kResultSumRow, m);
    writeCell(kResultCostRow, m, Text_FromDouble(fifteenDigits(cost)));
    writeCell(kResultSumRow, n, Text_FromDouble(r2(s.b + s.d)));
  }
}

std::vector<PluginSummaryText> Plugin_ProductionSummary() {
  std::vector<PluginSummaryText> texts;
  if (!cellTrue(kSummaryOn.row, kSummaryOn.column) || !cellTrue(kLayoutPageOn.row, kLayoutPageOn.column)) return texts;
  for (int row = kSummaryFirstRow; row <= kSummaryLastRow; ++row)
    for (int column = kSummaryLabelColumn; column <= kSummaryValueColumn; ++column)
      texts.push_back({20 + 60 * (column - 183), 50 * (row - 28), cellText(row, column)});
  return texts;
}

void Plugin_RunProductionCalc() {
  Plugin_Call(kProductionLibrary, kPluginOpProduction, Plugin_AddressText(), 0);
  Plugin_SumProduction();
  std::vector<PluginSummaryText> summary = Plugin_ProductionSummary();
  if (!summary.empty() && summaryDrawHook) summaryDrawHook(summary);
}

void Plugin_CallbackRefreshScene() {
  if (sceneRefreshHook) sceneRefreshHook();
}
void Plugin_CallbackCuttingLists() { Plugin_RunCuttingLists(); }
void Plugin_CallbackProductionCalc() { Plugin_RunProductionCalc(); }
void Plugin_CallbackArmCuttingList() { Plugin_RunArmCuttingList(); }

void Plugin_PublishCallbacks() {
  struct Published { int row; PluginCallback callback; };
  const Published published[] = {
      {kCallbackRowRefreshScene, &Plugin_CallbackRefreshScene},
      {kCallbackRowCuttingLists, &Plugin_CallbackCuttingLists},
      {kCallbackRowProductionCalc, &Plugin_CallbackProductionCalc},
      {kCallbackRowArmCuttingList, &Plugin_CallbackArmCuttingList},
  };
  for (const auto& p : published)
    writeCell(p.row, kCallbackColumn, Text_FromInt(static_cast<long long>(reinterpret_cast<std::intptr_t>(p.callback))));
}

void Plugin_SetSceneRefreshHook(PluginSceneRefreshHook hook) { sceneRefreshHook = hook; }
void Plugin_SetSummaryDrawHook(PluginSummaryDrawHook hook) { summaryDrawHook = hook; }
