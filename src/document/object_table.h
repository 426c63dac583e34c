// The object table 物体库 through the main window's one shared record set 记录集 on
// the connection 数据库连接. Every subsystem reaches object rows through these
// calls; the record set's filter and cursor are shared, so a command sets up what it
// needs (reopen the table or move to the first row) and never relies on another's.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "port/db/db.h"

// ---- The connection and the record set of the main window ---------------------------
extern DbConnection 数据库连接;
extern DbRecordSet 记录集;
inline constexpr const char* kObjectTableName = "物体库";

// The 36 columns that a copy of a row takes over, in the order of the copy
// statement; the second list has 选中 after Z角度 (37 names).
extern const char* const kObjectCopyColumns;
extern const char* const kObjectCopyColumnsWithSelected;

// ---- Cursor and rows ---------------------------------------------------------------------
// (Re)opens 记录集 on the whole table at the first row; any filter is gone.
bool ObjectTable_Open();
void ObjectTable_Close();
bool ObjectTable_IsOpen();
void ObjectTable_First();
void ObjectTable_Next();
bool ObjectTable_AtEnd();        // after the last row, or no table
std::size_t ObjectTable_RowCount();  // rows shown under the filter
// From the first row wherever the cursor stood: "ID='12'", "物体编号='3'", "货架名称='A'".
bool ObjectTable_Find(std::string_view criterion);
// "物体编号=5", "物体名称='单连杆'"; the empty text shows every row again.
bool ObjectTable_Filter(std::string_view criterion);
// The criterion that finds a row by its ID: "ID='" + id + "'".
std::string ObjectTable_IdCriterion(std::int64_t id);
// Finds the row with that ID from the first row.
bool ObjectTable_FindId(std::int64_t id);

// Appends a row with the table's defaults and makes it current; ObjectTable_CurrentId
// reads its ID at once. The row is saved when the cursor leaves it.
bool ObjectTable_AddRow();
std::int64_t ObjectTable_CurrentId();
// The last ID the table handed out: the table never reuses one, so the next row
// takes a larger ID than this. The board names a row's grips ID + k x 1000000, so a
// command that adds rows keeps every new ID at or below kObjectLargestRowId.
std::int64_t ObjectTable_LastIssuedId();
inline constexpr std::int64_t kObjectLargestRowId = 999999;
bool ObjectTable_Update();
bool ObjectTable_Delete();

// ---- Fields of the current row ------------------------------------------------------------
std::string ObjectTable_GetText(std::string_view column);
std::int64_t ObjectTable_GetInt(std::string_view column);
float ObjectTable_GetFloat(std::string_view column);
double ObjectTable_GetDouble(std::string_view column);
bool ObjectTable_GetBool(std::string_view column);
// One name for every type; the value is converted to the column's type.
bool ObjectTable_SetField(std::string_view column, std::string_view value);
bool ObjectTable_SetField(std::string_view column, const char* value);
bool ObjectTable_SetField(std::string_view column, const std::string& value);
bool ObjectTable_SetField(std::string_view column, double value);
bool ObjectTable_SetField(std::string_view column, float value);
bool ObjectTable_SetField(std::string_view column, int value);
bool ObjectTable_SetField(std::string_view column, std::int64_t value);
bool ObjectTable_SetField(std::string_view column, bool value);

// ---- Statements and the one transaction -------------------------------------------------
// A statement on 数据库连接 with every value bound; pending row writes are saved first.
bool ObjectTable_RunSql(std::string_view sql, const std::vector<DbValue>& parameters = {});
// Inserts a copy of the row with that ID (new ID; the listed columns equal, the
// others at the table's defaults). withSelected copies 选中 too.
bool ObjectTable_CopyRow(std::int64_t id, bool withSelected = false);
bool ObjectTable_BeginTransaction();
bool ObjectTable_CommitTransaction();    // none open: nothing, true
bool ObjectTable_RollbackTransaction();  // none open: nothing, true
bool ObjectTable_InTransaction();
