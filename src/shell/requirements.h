// The requirement check: the data files and libraries the module needs in the run
// folder, the versions of the suite's libraries, and the dialog "需求检测".
#pragma once
#include <string>
#include <string_view>
#include <vector>

// ---- Problems (module globals) -----------------------------------------------------------
struct RequirementProblem {
  std::string fileName;         // relative to the run folder
  std::string requiredVersion;  // empty when the line named none
  std::string problem;          // one of the problem texts below
};
extern std::vector<RequirementProblem> RequirementProblems;  // emptied at every check
extern int RequirementResult;  // the dialog's answer: 1 继续运行; 0 before any answer

// ---- Problem texts ---------------------------------------------------------------------------
inline constexpr const char* kProblemMissing = "文件不存在";
inline constexpr const char* kProblemNotLibrary = "加载文件失败,文件格式非法";
inline constexpr const char* kProblemNoBanner = "取版本信息接口不存在，属非法文件";

// ---- Check -----------------------------------------------------------------------------------
// Requirement list: lines "file[,version[,relation]]" separated by "\r\n"; relation
// "至少", "最多" or "必须". 1 when every line is met, else the dialog's answer.
int Host_CheckRequirements(std::string_view requirementList);
// The empty text when the library's version (right of "：" on line 3 of its banner)
// fits the relation, else the problem text.
std::string Host_CheckFileVersion(std::string_view libraryPath, std::string_view requiredVersion,
                                  std::string_view relation);

// ---- Dialog "需求检测" -----------------------------------------------------------------------
// Answers of the dialog as the port/ui dialog call returns them.
inline constexpr int kDialogContinue = 1;  // 按钮_继续运行
inline constexpr int kDialogStop = 0;      // 按钮_终止进入
inline constexpr int kDialogClosed = -1;   // closed through its frame
// Shows the dialog modally over RequirementProblems and acts on its answer: 继续运行
// sets RequirementResult to 1; 终止进入 sets it to 0 and ends the process.
void Host_RunRequirementDialog();
// The rows of the dialog's list, one per problem: file name, required version, problem.
std::vector<std::vector<std::string>> Host_ShowRequirementProblems();
void Host_ContinueAfterCheck();
[[noreturn]] void Host_StopAfterCheck();
// The Qt dialog (controls 标签1, 超级列表框1, 按钮_继续运行, 按钮_终止进入); one of the
// answers above.
int Host_ExecRequirementDialog();
