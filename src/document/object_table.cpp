// The shared record set of the main window over 物体库.
#include "document/object_table.h"

#include <algorithm>

#include "common/text.h"

// The record set and the SQL statements below share this connection, so a transaction begun on it
// spans the writes of both.
DbConnection 数据库连接;
DbRecordSet 记录集;

// ID is left out so that the insert gives the copy a new one, and 选中 so that the copy starts
// unselected. A column added to the table reaches copies only when it is named here.
const char* const kObjectCopyColumns =
    "绘图名称二维,绘图名称三维,物体名称,物体编号,物体长度,物体宽度,物体高度,物体颜色,物体颜色R,物体颜色G,物体颜色B,"
    "物体坐标X,物体坐标Y,物体坐标Z,X角度,Y角度,Z角度,线型,线型拉伸,线宽,锁定,隐藏,群组,组编号,框线,面域,"
    "货架名称,三维文件名,公用,数量,图号,立库否,图层,配置,货物,绘图名称";
// Apart from 选中 this repeats the list above, so a change to one belongs in the other.
const char* const kObjectCopyColumnsWithSelected =
    "绘图名称二维,绘图名称三维,物体名称,物体编号,物体长度,物体宽度,物体高度,物体颜色,物体颜色R,物体颜色G,物体颜色B,"
    "物体坐标X,物体坐标Y,物体坐标Z,X角度,Y角度,Z角度,选中,线型,线型拉伸,线宽,锁定,隐藏,群组,组编号,框线,面域,"
    "货架名称,三维文件名,公用,数量,图号,立库否,图层,配置,货物,绘图名称";

bool ObjectTable_Open() { return Db_OpenTable(记录集, 数据库连接, kObjectTableName); }
void ObjectTable_Close() { Db_CloseTable(记录集); }
bool ObjectTable_IsOpen() { return Db_IsTableOpen(记录集); }
void ObjectTable_First() { Db_MoveFirst(记录集); }
void ObjectTable_Next() { Db_MoveNext(记录集); }
bool ObjectTable_AtEnd() { return Db_AtEnd(记录集); }
std::size_t ObjectTable_RowCount() { return Db_RowCount(记录集); }
bool ObjectTable_Find(std::string_view criterion) { return Db_Find(记录集, criterion); }
bool ObjectTable_Filter(std::string_view criterion) { return Db_Filter(记录集, criterion); }
std::string ObjectTable_IdCriterion(std::int64_t id) { return "ID='" + Text_FromInt(id) + "'"; }
bool ObjectTable_FindId(std::int64_t id) { return Db_Find(记录集, ObjectTable_IdCriterion(id)); }

bool ObjectTable_AddRow() { return Db_AddRow(记录集); }
std::int64_t ObjectTable_CurrentId() { return Db_GetInt(记录集, "ID"); }

namespace {
// Returns the first cell of the first row, or 0 when the query fails, yields no row or yields
// something other than an integer. max(ID) over an empty table is one row holding NULL, which also
// ends as 0.
std::int64_t firstNumber(const char* sql) {
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(数据库连接, sql, {}, rows) || rows.empty() || rows[0].empty()) return 0;
  const auto* value = std::get_if<std::int64_t>(&rows[0][0]);
  return value ? *value : 0;
}
}  // namespace

// SQLite's sequence entry remembers IDs whose rows are gone: with 15 issued and 13 to 15 deleted,
// max(ID) gives 12 but seq gives 15, so the result is 15.
std::int64_t ObjectTable_LastIssuedId() {
  return std::max(firstNumber("select max(ID) from 物体库"),
                  firstNumber("select seq from sqlite_sequence where name='物体库'"));
}
bool ObjectTable_Update() { return Db_Update(记录集); }
bool ObjectTable_Delete() { return Db_Delete(记录集); }

std::string ObjectTable_GetText(std::string_view column) { return Db_GetText(记录集, column); }
std::int64_t ObjectTable_GetInt(std::string_view column) { return Db_GetInt(记录集, column); }
float ObjectTable_GetFloat(std::string_view column) { return Db_GetFloat(记录集, column); }
double ObjectTable_GetDouble(std::string_view column) { return Db_GetDouble(记录集, column); }
bool ObjectTable_GetBool(std::string_view column) { return Db_GetBool(记录集, column); }

bool ObjectTable_SetField(std::string_view column, std::string_view value) { return Db_SetText(记录集, column, value); }
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and wins over building a string_view.
bool ObjectTable_SetField(std::string_view column, const char* value) { return Db_SetText(记录集, column, value); }
bool ObjectTable_SetField(std::string_view column, const std::string& value) { return Db_SetText(记录集, column, value); }
bool ObjectTable_SetField(std::string_view column, double value) { return Db_SetDouble(记录集, column, value); }
bool ObjectTable_SetField(std::string_view column, float value) { return Db_SetFloat(记录集, column, value); }
// An exact match for int; otherwise a literal such as 111 would be ambiguous between the double,
// float, 64-bit and bool overloads.
bool ObjectTable_SetField(std::string_view column, int value) { return Db_SetInt(记录集, column, value); }
bool ObjectTable_SetField(std::string_view column, std::int64_t value) { return Db_SetInt(记录集, column, value); }
bool ObjectTable_SetField(std::string_view column, bool value) { return Db_SetBool(记录集, column, value); }

bool ObjectTable_RunSql(std::string_view sql, const std::vector<DbValue>& parameters) {
  return Db_Execute(数据库连接, sql, parameters);
}

// The same list goes into both halves of the statement, so each value lands in its own column. An
// ID without a row selects nothing and inserts nothing.
bool ObjectTable_CopyRow(std::int64_t id, bool withSelected) {
  const std::string columns = withSelected ? kObjectCopyColumnsWithSelected : kObjectCopyColumns;
  return Db_Execute(数据库连接,
                    "insert into 物体库 (" + columns + ")  select " + columns + " from 物体库 where `ID`=?", {id});
}

// SQLite does not nest BEGIN on one connection; ObjectTable_InTransaction tells whether a
// transaction is already open.
bool ObjectTable_BeginTransaction() { return Db_BeginTransaction(数据库连接); }
bool ObjectTable_CommitTransaction() { return Db_CommitTransaction(数据库连接); }
bool ObjectTable_RollbackTransaction() { return Db_RollbackTransaction(数据库连接); }
bool ObjectTable_InTransaction() { return Db_InTransaction(数据库连接); }
