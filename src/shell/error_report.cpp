#include "shell/error_report.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/text.h"
#include "port/sys/sys.h"
#include "shell/shell_text.h"

extern char** environ;

char* ErrorReportContextId = nullptr;
char* ErrorReportVersion = nullptr;

namespace {

struct FaultRow {
  int number;
  int signal;  // 0 for the module's own checks
  const char* text;
};

// Fatal signals are reported with numbers of their own beside the module's checks.
const FaultRow kFaults[] = {
    {kFaultIndexBeyondEnd, 0, "数组下标超出上界"},
    {kFaultWrongDimensions, 0, "数组维数不符"},
    {kFaultNegativeIndex, 0, "数组下标为负数"},
    {kFaultInvalidArraySize, 0, "数组尺寸无效"},
    {20, SIGSEGV, "内存访问越界"},
    {21, SIGBUS, "内存总线错误"},
    {22, SIGFPE, "算术运算错误"},
    {23, SIGILL, "非法指令"},
    {24, SIGABRT, "程序异常中止"},
};

// The tool's path, prepared whenever a context is set, so that a signal handler
// never has to allocate.
char* ErrorReportToolPath = nullptr;
bool handlerInstalled = false;

const FaultRow* faultOfSignal(int signal) {
  for (const FaultRow& row : kFaults)
    if (row.signal == signal) return &row;
  return nullptr;
}

// Async-signal-safe: fork and execve with texts prepared beforehand.
[[noreturn]] void launchFromSignal(const FaultRow& fault) {
  char number[16];
  int n = fault.number, len = 0;
  char digits[16];
  do {
    digits[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0 && len < 15);
  for (int i = 0; i < len; ++i) number[i] = digits[len - 1 - i];
  number[len] = '\0';
  static char empty[] = "";
  char* argv[] = {ErrorReportToolPath ? ErrorReportToolPath : empty,
                  ErrorReportContextId ? ErrorReportContextId : empty,
                  ErrorReportVersion ? ErrorReportVersion : empty, number, const_cast<char*>(fault.text), nullptr};
  if (ErrorReportToolPath && fork() == 0) {
    execve(argv[0], argv, environ);
    _exit(127);
  }
  _exit(1);
}

void onFatalSignal(int signal) {
  const FaultRow* fault = faultOfSignal(signal);
  if (fault) launchFromSignal(*fault);
  _exit(1);
}

void installHandler() {
  if (handlerInstalled) return;
  handlerInstalled = true;
  // A stack of its own, so that a stack overflow can still be reported.
  static char alternateStack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const FaultRow& row : kFaults)
    if (row.signal) sigaction(row.signal, &action, nullptr);
}

}  // namespace

const char* ErrorReport_FaultText(int faultNumber) {
  for (const FaultRow& row : kFaults)
    if (row.number == faultNumber) return row.text;
  return "运行时错误";
}

int ErrorReport_SetContext(std::string_view contextId, std::string_view version) {
  Shell_StoreText(ErrorReportContextId, contextId);
  Shell_StoreText(ErrorReportVersion, version);
  Shell_StoreText(ErrorReportToolPath, Sys_RunPath("faultpost"));
  installHandler();
  return 1;
}

void ErrorReport_OnRuntimeError(int faultNumber, std::string_view faultText) {
  std::string text(faultText);
  ErrorReport_Launch(faultNumber, text);
}

void ErrorReport_Launch(int faultNumber, std::string_view faultText) {
  // Each field is one argument: the blanks inside the context id and the fault
  // text stay part of their field.
  Sys_StartProgram({Sys_RunPath("faultpost"), std::string(Shell_TextOf(ErrorReportContextId)),
                    std::string(Shell_TextOf(ErrorReportVersion)), Text_FromInt(faultNumber),
                    std::string(faultText)});
  Sys_EndProcess(1);
}

void ErrorReport_Release() {
  if (handlerInstalled) {
    for (const FaultRow& row : kFaults)
      if (row.signal) signal(row.signal, SIG_DFL);
    handlerInstalled = false;
  }
  Shell_FreeText(ErrorReportContextId);
  Shell_FreeText(ErrorReportVersion);
  Shell_FreeText(ErrorReportToolPath);
}
