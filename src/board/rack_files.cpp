// The numbering of the rack files in 绘图列表号: one walk over the record set finds
// the files and the first row of each, bound updates write the numbers that differ.
#include <unordered_map>

#include "board/frame_outlines.h"
#include "board/scene.h"
#include "document/object_table.h"

namespace {

// A non-empty 三维文件名 met in the walk: its first row, whether a row with a rack
// name names it, and the number its rows hold when they all hold the same.
struct FileSeen {
  BoardRackFile file;
  std::int64_t number = 0;
  bool sameNumber = true;
  bool rack = false;
};

BoardRackFile firstRowOf(std::string name) {
  BoardRackFile file;
  file.name = std::move(name);
  file.L = ObjectTable_GetFloat("物体长度");
  file.W = ObjectTable_GetFloat("物体宽度");
  file.U = ObjectTable_GetFloat("公用");
  file.colour = static_cast<int>(ObjectTable_GetInt("物体颜色"));
  file.label = ObjectTable_GetText("绘图名称三维");
  file.kind = ObjectTable_GetText("物体名称");
  return file;
}

// Every row of the table, whatever the record set shows.
std::size_t tableRowCount() {
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(数据库连接, "select count(*) from 物体库", {}, rows) || rows.empty() || rows[0].empty()) return 0;
  const auto* n = std::get_if<std::int64_t>(&rows[0][0]);
  return n ? static_cast<std::size_t>(*n) : 0;
}

}  // namespace

std::vector<BoardRackFile> Board_NumberRackFiles() {
  std::vector<FileSeen> seen;
  std::unordered_map<std::string, std::size_t> byName;
  std::vector<std::size_t> rackFiles;  // indexes into seen, in order of j
  std::size_t walked = 0;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next(), ++walked) {
    std::string name = ObjectTable_GetText("三维文件名");
    if (name.empty()) continue;
    const std::int64_t number = ObjectTable_GetInt("绘图列表号");
    auto [found, added] = byName.try_emplace(name, seen.size());
    if (added) seen.push_back({firstRowOf(std::move(name)), number});
    FileSeen& file = seen[found->second];
    if (file.number != number) file.sameNumber = false;
    if (!file.rack && !ObjectTable_GetText("货架名称").empty()) {
      file.rack = true;
      rackFiles.push_back(found->second);
    }
  }
  // Rows the record set does not show (a filter) may hold any number: then every
  // file is written.
  const bool sawEveryRow = !rackFiles.empty() && walked == tableRowCount();
  // Only rows whose number differs are written, so the connection reads each
  // changed row into the table in memory once, and no other.
  std::vector<BoardRackFile> files;
  for (std::size_t j = 1; j <= rackFiles.size(); ++j) {
    FileSeen& file = seen[rackFiles[j - 1]];
    const int N = Board_RackFileList(static_cast<int>(j));
    file.file.list = N;
    if (!sawEveryRow || !file.sameNumber || file.number != N)
      ObjectTable_RunSql("update 物体库 set 绘图列表号=? where 三维文件名=? and 绘图列表号 is not ?",
                         {std::int64_t{N}, file.file.name, std::int64_t{N}});
    files.push_back(std::move(file.file));
  }
  return files;
}
