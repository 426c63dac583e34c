#include "shell/requirements.h"

#include "common/text.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/exports.h"

std::vector<RequirementProblem> RequirementProblems;
int RequirementResult = 0;

namespace {

// A relation, the test that the found version breaks it, and its problem text.
struct RelationRow {
  const char* relation;
  bool (*violated)(double found, double required);
  const char* problem;  // followed by the found version text
};

const RelationRow kRelations[] = {
    {"至少", [](double found, double required) { return Num_Less(found, required); }, "文件版本过低，目前版本为："},
    {"最多", [](double found, double required) { return Num_Greater(found, required); }, "文件版本过高，目前版本为："},
    {"必须", [](double found, double required) { return !Num_Equal(found, required); }, "文件不符合版本，目前版本为："},
};

// The version right of the first "：" on line 3 of a banner; false when the
// banner has fewer than four lines (its version is then not compared).
bool versionOfBanner(std::string_view banner, std::string& version) {
  std::vector<std::string> lines = Text_Split(banner, "\r\n");
  if (lines.size() < 4) return false;
  const std::string& line = lines[2];
  std::size_t colon = line.find("：");
  version = colon == std::string::npos ? std::string() : line.substr(colon + std::string_view("：").size());
  return true;
}

std::string problemOfVersion(const std::string& found, std::string_view required, std::string_view relation) {
  for (const RelationRow& row : kRelations)
    if (relation == row.relation)
      return row.violated(Text_ToDouble(found), Text_ToDouble(required)) ? row.problem + found : std::string();
  return {};  // any other relation accepts every version
}

void checkLine(const std::string& line) {
  std::vector<std::string> fields = Text_Split(line, ",");
  if (fields.empty()) return;
  const std::string& file = fields[0];
  const std::string& required = Text_Field(fields, 1);
  std::string path = Sys_RunPath(file);
  if (!Sys_FileExists(path)) {
    RequirementProblems.push_back({file, required, kProblemMissing});
    return;
  }
  if (fields.size() < 3) return;
  std::string problem = Host_CheckFileVersion(path, required, fields[2]);
  if (!problem.empty()) RequirementProblems.push_back({file, required, problem});
}

}  // namespace

std::string Host_CheckFileVersion(std::string_view libraryPath, std::string_view requiredVersion,
                                  std::string_view relation) {
  SysLibrary library = Sys_LoadLibrary(libraryPath);
  if (!library) return kProblemNotLibrary;
  auto banner = reinterpret_cast<VorlanTextExport>(Sys_LibrarySymbol(library, "系统接口_取版本信息"));
  if (!banner) {
    Sys_FreeLibrary(library);
    return kProblemNoBanner;
  }
  const char* text = banner();
  std::string copy = text ? text : "";
  Sys_FreeLibrary(library);
  std::string found;
  if (!versionOfBanner(copy, found)) return {};
  return problemOfVersion(found, requiredVersion, relation);
}

int Host_CheckRequirements(std::string_view requirementList) {
  RequirementProblems.clear();
  for (const std::string& line : Text_Split(requirementList, "\r\n")) checkLine(line);
  if (RequirementProblems.empty()) return 1;
  Host_RunRequirementDialog();
  return RequirementResult;
}

std::vector<std::vector<std::string>> Host_ShowRequirementProblems() {
  std::vector<std::vector<std::string>> rows;
  for (const RequirementProblem& p : RequirementProblems) rows.push_back({p.fileName, p.requiredVersion, p.problem});
  return rows;
}

void Host_ContinueAfterCheck() { RequirementResult = 1; }

void Host_StopAfterCheck() {
  RequirementResult = 0;
  Sys_EndProcess(0);
}

void Host_RunRequirementDialog() {
  // The description lists the rows as the dialog shows them: cells by tab, rows by line.
  std::string description;
  for (const auto& row : Host_ShowRequirementProblems()) description += Text_Join(row, "\t") + "\n";
  switch (Ui_RunDialog("需求检测", description, Host_ExecRequirementDialog)) {
    case kDialogContinue: Host_ContinueAfterCheck(); break;
    case kDialogStop: Host_StopAfterCheck();
    default: break;  // closed through its frame: the result stays as it was
  }
}
