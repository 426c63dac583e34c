// The plan as a CAD command script: layer commands and Line commands for the
// outlines of walls, columns, rack frames, platform members and base plates, written
// in GBK (the code page in which the CAD program reads scripts) into the folder
// CAD脚本文件 of the run folder.
#pragma once
#include <ctime>
#include <string>
#include <vector>

inline constexpr const char* kCadScriptFolder = "CAD脚本文件";

// The fields of one 物体库 row that the script reads.
struct CadScriptRow {
  std::string kind;          // 物体名称
  double x = 0, y = 0;       // 物体坐标X, 物体坐标Y: the centre, mm
  double zAngle = 0;         // Z角度, degrees; any non-zero angle is a quarter turn
  float length = 0;          // 物体长度, mm
  float width = 0;           // 物体宽度, mm
  float common = 0;          // 公用: for a rack frame the inner upright line's distance, mm
};

// Every row of 记录集 from the first, hidden and locked rows included.
std::vector<CadScriptRow> CadScript_ReadRows();
// "Line x,y @dx,dy " with the numbers as the shortest texts of their values.
std::string CadScript_LineCommand(double x, double y, float dx, float dy);
// The whole script text (UTF-8): the eight layer sections with the lines of the rows.
std::string CadScript_Build(const std::vector<CadScriptRow>& rows);
// "2024-05-01 13-05-09.SCR": the date and time in a form every file system takes.
std::string CadScript_FileName(const std::tm& time);
// Writes the script in GBK into folder under the name of that time; a name already
// taken gets " (2)", " (3)", ... The path written, or the empty text on failure.
std::string CadScript_Save(const std::string& text, const std::string& folder, const std::tm& time);
// The handler of 存为CAD: the script of the layout into CAD脚本文件 of the run folder,
// then the folder is opened.
void Editor_SaveAsCadScript();
