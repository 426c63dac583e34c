// CAD 导入 (按钮_导入 on the page 坐标): the rows of the coordinate grid 高级表格1 that
// the last query listed become object rows of 物体库, one per recognised block
// reference. Guardrail and rod blocks standing several times at one plan point are
// spread over the guardrail's height first. The import is one undo step: a store
// write that fails takes the whole step back and the table is as it was.
#pragma once
#include <string>
#include <vector>

// ---- Texts ------------------------------------------------------------------------------------------
inline constexpr const char* kImportButton = "按钮_导入";
inline constexpr const char* kImportProgressBar = "进度条_导入";
inline constexpr const char* kImportDoneTip = "写入完毕!";
// The balloon when rows were skipped for a comment shorter than its creator reads.
std::string Import_DoneTip(int skipped);
inline constexpr const char* kImportWriteFailedMessage =
    "有一行未能写入物体库，本次导入已全部撤销，请检查磁盘后重试。";
// The edit box whose text becomes 组编号 of a component comment of five "#"-fields.
inline constexpr const char* kImportGroupNumberBox = "编辑框_自定名称";

// ---- One row of the grid -----------------------------------------------------------------------------
struct ImportCreatorArgs {
  std::string comment;
  float x = 0, y = 0, z = 0;
  float rotation = 0;  // degrees
};

// ---- Commands ------------------------------------------------------------------------------------------
// 按钮_导入: the pre-pass, the dispatch of every data row, "真"/"假" into 序号 after
// the upright and main-beam creators, the closing balloon.
void Import_OnImportClick();
// The pre-pass on a copy of the grid's comments: element r − 1 is the comment of data
// row r, with the elevation of stacked rails rewritten. The grid is not changed.
std::vector<std::string> Import_SpreadStackedRails();
// The new elevation of the rank-th rail (1, 2, …) of a stack in a "#"-joined
// component comment; the comment unchanged when its model record is short or its
// rail count is not a whole number of at least 1.
std::string Import_SpreadRail(const std::string& comment, int rank);

// ---- The thirteen creators -------------------------------------------------------------------------------
// Each appends one row and writes its columns; false when the store refused a write
// (or the comment is shorter than the creator reads: nothing is appended then).
bool Import_AddMainFrame(const ImportCreatorArgs& a);
bool Import_AddSubFrame(const ImportCreatorArgs& a);
bool Import_AddLengthComponent(const ImportCreatorArgs& a);
bool Import_AddCylinder(const ImportCreatorArgs& a);
bool Import_AddUpright(const ImportCreatorArgs& a);
bool Import_AddDoorOrShelf(const ImportCreatorArgs& a);
bool Import_AddStairs(const ImportCreatorArgs& a);
bool Import_AddClawOrGuardFoot(const ImportCreatorArgs& a);
bool Import_AddBasePlate(const ImportCreatorArgs& a);
bool Import_AddTopPlate(const ImportCreatorArgs& a);
bool Import_AddPlatformBeam(const ImportCreatorArgs& a);
bool Import_AddColumnBracing(const ImportCreatorArgs& a);
bool Import_AddBuildingPart(const ImportCreatorArgs& a);

using ImportCreator = bool (*)(const ImportCreatorArgs&);
// True when the comment holds every field and value that creator reads.
bool Import_CommentIsComplete(ImportCreator creator, const std::string& comment);
