// The fuzz harnesses: each reader of outside input has one program that libFuzzer
// drives with any bytes. A harness also names its seeds, made by the system's own
// writers, and checks what must hold besides the absence of a crash (a refused input
// changes nothing, what was read is written back and reads back equal).
//
// The same harness source is built twice: with libFuzzer under the address and
// undefined-behaviour sanitizers (-DVORLAN_FUZZ=ON, scripts/fuzz), and in the normal
// build with replay_main.cpp, which runs the seeds and the kept inputs of
// tests/fuzz/corpus/<harness> as a regular test.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The harness's seeds, made by the writers of the system.
std::vector<std::string> Fuzz_Seeds();

// A property of the reader that does not hold: printed, then the process aborts so
// that libFuzzer (or the replay test) reports the input.
[[noreturn]] inline void Fuzz_Fail(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) Fuzz_Fail(#condition); \
  } while (0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
