// Operating-system services of the module: the run folder, dynamic libraries by
// name, starting programs, temporary files and atomic file replacement.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "port/sys/ini.h"

// ---- Run folder -----------------------------------------------------------------
// The folder of libvorlan.so, or the folder VORLAN_RUN_DIR names. No trailing "/".
std::string Sys_RunFolder();
// A path inside the run folder ("模板/4.egd" -> "<run>/模板/4.egd").
std::string Sys_RunPath(std::string_view relative);
// True when path (after resolving "." and "..") lies inside folder.
bool Sys_PathInside(std::string_view path, std::string_view folder);
// A stored path with "\" between folders as a file-system path. A Windows drive
// path ("C:\...") keeps its form and so names a file that does not exist here.
std::string Sys_StoredPathToFile(std::string_view stored);
std::string Sys_FileToStoredPath(std::string_view path);

// ---- Dynamic libraries --------------------------------------------------------------
struct SysLibrary {
  void* handle = nullptr;
  std::string error;
  explicit operator bool() const { return handle != nullptr; }
};
// Loads a library by path (RTLD_NOW | RTLD_LOCAL).
SysLibrary Sys_LoadLibrary(std::string_view path);
// The address of an export, nullptr when missing.
void* Sys_LibrarySymbol(const SysLibrary& library, std::string_view name);
void Sys_FreeLibrary(SysLibrary& library);

// ---- Processes ------------------------------------------------------------------------
// Starts program with the argument vector (argv[0] is the program) without a shell
// and without waiting. Returns the process id, or -1 when it did not start.
long Sys_StartProgram(const std::vector<std::string>& argv);
// Runs the program and waits; the exit status, or -1.
int Sys_RunProgram(const std::vector<std::string>& argv);
// The same with standard output and error appended to outputFile, input empty.
long Sys_StartProgram(const std::vector<std::string>& argv, const std::string& outputFile);
int Sys_RunProgram(const std::vector<std::string>& argv, const std::string& outputFile);
// True while a process this process started runs (an ended one is reaped).
bool Sys_ProgramRunning(long pid);
// Asks a process this process started to end (SIGTERM) and waits up to waitMs, then
// ends it (SIGKILL). True when it ended within the wait.
bool Sys_StopProgram(long pid, int waitMs);
// Ends the process at once with the code given (no handlers, no destructors).
[[noreturn]] void Sys_EndProcess(int code);

// ---- Files ------------------------------------------------------------------------------
bool Sys_FileExists(std::string_view path);
bool Sys_ReadFile(std::string_view path, std::string& contents);
// Reads the file in parts of partSize bytes (the last one may be shorter), handing
// each to part. False when the file cannot be read or part returns false.
bool Sys_ReadFileParts(std::string_view path, std::size_t partSize,
                       const std::function<bool(std::string_view)>& part);
// Writes a temporary file beside path and renames it over path. False (and the old
// file untouched) when anything fails. Not durable: the file is not forced to the
// disk first (a file that lives only while the program works, or a copy).
bool Sys_WriteFileAtomic(std::string_view path, std::string_view contents, bool durable = true);
// The same in parts: a temporary file beside path, named path + kSysTempMark + six
// letters or digits, filled part by part and renamed over path at the end. Any
// failure removes the temporary file and leaves path untouched; so does a writer
// that goes away unfinished.
inline constexpr const char* kSysTempMark = ".vorlan-tmp-";
struct SysFileReplace {
  // False for a file that need not reach the disk before it is used (a working
  // copy of what another file holds): Sync then only closes it.
  bool durable = true;
  int fd = -1;
  std::string temp;    // empty when nothing is being written
  std::string target;
  SysFileReplace() = default;
  SysFileReplace(const SysFileReplace&) = delete;
  SysFileReplace& operator=(const SysFileReplace&) = delete;
  ~SysFileReplace();
};
bool Sys_BeginReplace(SysFileReplace& file, std::string_view path);
bool Sys_WritePart(SysFileReplace& file, std::string_view bytes);
// Makes the written parts durable (fsync, unless not durable) and closes the temporary file; the target
// is not touched yet. Finish calls it when it has not been called.
bool Sys_SyncReplace(SysFileReplace& file);
// Renames the temporary file over the target.
bool Sys_FinishReplace(SysFileReplace& file);
void Sys_AbandonReplace(SysFileReplace& file);
// Removes the temporary files that writes of path left behind (a process ended in
// the middle of one): only files named path + kSysTempMark + six letters or
// digits, in the folder of path. How many were removed.
int Sys_RemoveLeftovers(std::string_view path);
// A new private temporary folder (mkdtemp), created once per process, removed at exit.
std::string Sys_TempFolder();
// A new empty file in the private temporary folder; its path.
std::string Sys_TempFile(std::string_view suffix = "");
bool Sys_RemoveFile(std::string_view path);
bool Sys_MakeFolders(std::string_view path);

// ---- Test back end: a process killed on purpose ----------------------------------------
// From now on the n-th file step through this layer (a part written, a file renamed
// into place or removed; counted from 1) ends the process with SIGKILL, as a kill
// from outside would; a part is half written first. 0 switches this off.
void Sys_TestKillAtStep(int n);
