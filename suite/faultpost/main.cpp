// The suite's error-report tool as a stand-in: it appends one line per report to
// faultpost.log in the run folder, the arguments (context id, version, fault number,
// fault text) separated by tabs.
#include <fstream>
#include <string>

#include "port/sys/sys.h"

int main(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? "\t" : "") + std::string(argv[i]);
  std::ofstream log(Sys_RunPath("faultpost.log"), std::ios::app | std::ios::binary);
  log << line << "\n";
  return log ? 0 : 1;
}
