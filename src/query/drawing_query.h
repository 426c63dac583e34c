// The drawing query (按钮_查询 "查询"): the user picks entities in the CAD window; every
// picked block reference is listed in 高级表格1 with its point, rotation and the
// comment of its definition, the references are counted per block name into 高级表格2,
// and the accessory rows there get the quantities derived from their hosts.
#pragma once
#include <string>
#include <vector>

// ---- Records ---------------------------------------------------------------------------------------
struct QueryEntityRecord {
  std::string kind;  // ObjectName, translated (块参照, 三维多段线)
  std::string name;  // a reference's block name
  double x = 0, y = 0, z = 0;
  double rotation = 0;  // radians
  std::string comment;  // Comments of the definition of that name
};
struct BlockDefinitionInfo {
  std::string name;
  std::string comment;
};
// ---- Module globals (kept from one query to the next) ---------------------------------------------
extern std::vector<QueryEntityRecord> QueryEntityRecords;     // in selection order
extern std::vector<BlockDefinitionInfo> QueryBlockDefinitions;  // in the drawing's block order
// The name of the query's selection set, six digits (a configuration setting).
extern std::string QuerySelectionSetName;
inline constexpr const char* kQuerySelectionSetNameDefault = "520731";
inline constexpr const char* kQueryDoneTip = "查询完毕!";
inline constexpr const char* kQueryBlockReferenceKind = "块参照";
// The angle constant of the CAD calls: rotation × 180 / kQueryPi gives degrees.
inline constexpr double kQueryPi = 3.1415926535;

// ---- Commands -----------------------------------------------------------------------------------------
// 按钮_查询: Query_ReadSelectedBlocks, then Query_CountAccessories.
void Query_OnQueryClick();
// The selection, the definitions and entities read, both grids, the closing balloon.
void Query_ReadSelectedBlocks();
// The kind word shown for a CAD object name.
std::string Query_TranslateKind(const std::string& objectName);
// 高级表格1 from the block references of QueryEntityRecords.
void Query_FillCoordinateGrid();
// 高级表格2 from the names of 高级表格1: one row per distinct name with its count and,
// where the definition comment's second ","-field is that name, the comment. When
// 高级表格1 lists a block, RackCadProducts is replaced by one record per definition
// comment of two ","-fields or more: its second field as the name, the whole
// comment as the scheme number; else the list stays as it was.
void Query_AggregateProducts();
// Rewrites 数量 of the accessory rows of 高级表格2 from their hosts' quantities.
void Query_CountAccessories();

// ---- Progress of 进度条_查询 ------------------------------------------------------------------------------
void Query_ShowProgress(bool shown);
void Query_SetProgressMaximum(int maximum);
void Query_SetProgress(int value);
