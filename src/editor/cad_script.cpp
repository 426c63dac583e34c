/*
 * Turns the rows of the object table into a CAD script and saves it. CadScript_ReadRows copies the
 * fields needed, CadScript_Build appends outline strokes to one text per layer and joins those
 * texts, and CadScript_Save converts the result to GBK under a free file name.
 * Editor_SaveAsCadScript runs these steps and reports a failure. In such scripts a space or line
 * end acts as Enter, so the blanks and line breaks in the texts are part of the commands.
 */
#include "editor/cad_script.h"

#include <cmath>
#include <cstdio>

#include "common/text.h"
#include "document/document.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

namespace {

// The eight layers in the order of their initial texts; kSectionOrder joins them.
enum Section { 墙体, 柱子, 立柱, 横梁, 主梁, 次梁, 平台立柱, 底板, kSectionCount };
struct Layer {
  const char* name;
  int color;  // CAD colour index: 1 red, 3 green, 5 blue, 7 white or black
};
const Layer kLayers[kSectionCount] = {
    {"墙体", 7}, {"柱子", 7}, {"立柱", 5}, {"横梁", 1}, {"主梁", 1}, {"次梁", 3}, {"平台立柱", 5}, {"底板", 5},
};
// The order in which the sections are written, which differs from the enum order used to index
// kLayers and the section texts.
const Section kSectionOrder[kSectionCount] = {墙体, 柱子, 底板, 平台立柱, 次梁, 主梁, 立柱, 横梁};

// Makes the layer, gives it its colour and sets it current, so that the Line commands appended
// afterwards land on it.
std::string CadScript_SectionStart(const Layer& layer) {
  const std::string name = layer.name;
  return "layer M " + name + " C " + std::to_string(layer.color) + "\r\n" + name + " S " + name + " \r\nlayer S " +
         name + " \r\n ";
}

// One appended outline line: its section and which of the eight lines (1 to 8).
struct Stroke {
  Section section;
  int line;
};
// The strokes of a kind, unturned and turned; a kind's own section when section is
// kOwnSection. A sub frame shares its near upright with the neighbouring frame, so it
// draws only the far one.
constexpr Section kOwnSection = kSectionCount;
struct KindStrokes {
  const char* kind;
  Section own;
  std::vector<Stroke> unturned;
  std::vector<Stroke> turned;
};
const std::vector<Stroke> kOutline = {{kOwnSection, 1}, {kOwnSection, 3}, {kOwnSection, 2}, {kOwnSection, 4}};
const KindStrokes kKindStrokes[] = {
    {"墙体", 墙体, kOutline, kOutline},
    {"柱子", 柱子, kOutline, kOutline},
    {"主梁", 主梁, kOutline, kOutline},
    {"次梁", 次梁, kOutline, kOutline},
    {"平台立柱", 平台立柱, kOutline, kOutline},
    {"底板", 底板, kOutline, kOutline},
    {"主架", 立柱,
     {{立柱, 1}, {立柱, 3}, {立柱, 5}, {立柱, 7}, {横梁, 2}, {横梁, 4}},
     {{横梁, 1}, {横梁, 3}, {立柱, 2}, {立柱, 4}, {立柱, 6}, {立柱, 8}}},
    {"副架", 立柱, {{立柱, 3}, {立柱, 7}, {横梁, 2}, {横梁, 4}}, {{横梁, 1}, {横梁, 3}, {立柱, 4}, {立柱, 8}}},
};

// Lines L1 to L8 of a row's outline (index 0 unused).
std::vector<std::string> CadScript_Lines(const CadScriptRow& row) {
  // A turned row swaps its sides instead of being rotated: length 2000 and width 1000 centred on
  // (0, 0) give a = 1000 and b = 2000, so x runs from -500 to 500 and y from -1000 to 1000.
  const bool turned = std::fabs(row.zAngle) > kTolerance;
  const float a = turned ? row.width : row.length;
  const float b = turned ? row.length : row.width;
  const float c = row.common;
  // The halves in single precision, the sums in double precision.
  const float halfA = a / 2, halfB = b / 2;
  const double x0 = row.x - halfA, x1 = row.x + halfA, y0 = row.y - halfB, y1 = row.y + halfB;
  return {
      {},
      CadScript_LineCommand(x0, y0, 0, b),     CadScript_LineCommand(x0, y0, a, 0),
      CadScript_LineCommand(x1, y0, 0, b),     CadScript_LineCommand(x0, y1, a, 0),
      CadScript_LineCommand(x0 + c, y0, 0, b), CadScript_LineCommand(x0, y0 + c, a, 0),
      CadScript_LineCommand(x1 - c, y0, 0, b), CadScript_LineCommand(x0, y1 - c, a, 0),
  };
}

}  // namespace

std::vector<CadScriptRow> CadScript_ReadRows() {
  std::vector<CadScriptRow> rows;
  // The getters read the table's current row, so the cursor is put on the first row and advanced
  // in step with i.
  ObjectTable_First();
  const std::size_t count = ObjectTable_RowCount();
  for (std::size_t i = 0; i < count; ++i, ObjectTable_Next()) {
    rows.push_back({ObjectTable_GetText("物体名称"), ObjectTable_GetDouble("物体坐标X"),
                    ObjectTable_GetDouble("物体坐标Y"), ObjectTable_GetDouble("Z角度"),
                    ObjectTable_GetFloat("物体长度"), ObjectTable_GetFloat("物体宽度"), ObjectTable_GetFloat("公用")});
  }
  return rows;
}

// The trailing space enters the second point; the line break that CadScript_Build puts next is the
// empty answer that ends the Line command.
std::string CadScript_LineCommand(double x, double y, float dx, float dy) {
  return "Line " + Text_FromDouble(x) + "," + Text_FromDouble(y) + " @" + Text_FromFloat(dx) + "," +
         Text_FromFloat(dy) + " ";
}

std::string CadScript_Build(const std::vector<CadScriptRow>& rows) {
  std::string sections[kSectionCount];
  for (int s = 0; s < kSectionCount; ++s) sections[s] = CadScript_SectionStart(kLayers[s]);
  for (const CadScriptRow& row : rows) {
    for (const KindStrokes& kind : kKindStrokes) {
      if (row.kind != kind.kind) continue;
      const std::vector<std::string> lines = CadScript_Lines(row);
      // Must stay the same test as in CadScript_Lines, or the strokes would be picked for the
      // other orientation.
      const bool turned = std::fabs(row.zAngle) > kTolerance;
      for (const Stroke& stroke : turned ? kind.turned : kind.unturned) {
        // kOwnSection equals kSectionCount and is no valid index, so it has to be replaced by the
        // kind's own section first.
        sections[stroke.section == kOwnSection ? kind.own : stroke.section] += "\r\n" + lines[stroke.line];
      }
      // A row takes the strokes of one kind; a row whose kind is not in the table draws nothing.
      break;
    }
  }
  std::string script;
  for (int i = 0; i < kSectionCount; ++i) {
    if (i > 0) script += "\r\n";
    script += sections[kSectionOrder[i]];
  }
  // The last Line command has no line break after it, so this space ends it.
  return script + " ";
}

std::string CadScript_FileName(const std::tm& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", time.tm_year + 1900, time.tm_mon + 1,
                time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return std::string(text) + ".SCR";
}

std::string CadScript_Save(const std::string& text, const std::string& folder, const std::tm& time) {
  if (!Sys_MakeFolders(folder)) return {};
  const std::string name = CadScript_FileName(time);
  // Cuts the four characters of ".SCR" so that the counter can go before the extension.
  const std::string stem = name.substr(0, name.size() - 4);
  std::string path = folder + "/" + name;
  for (int n = 2; Sys_FileExists(path); ++n) path = folder + "/" + stem + " (" + std::to_string(n) + ").SCR";
  return Sys_WriteFileAtomic(path, Text_Utf8ToGbk(text)) ? path : std::string();
}

void Editor_SaveAsCadScript() {
  const std::string folder = Sys_RunPath(kCadScriptFolder);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // An empty path is the sole failure signal, whether the folder or the file could not be written.
  if (CadScript_Save(CadScript_Build(CadScript_ReadRows()), folder, local).empty()) {
    Ui_MessageBox("CAD脚本文件写入失败：" + folder, "", UiIcon::Stop);
    return;
  }
  Ui_OpenWithAssociatedProgram(folder);
}
