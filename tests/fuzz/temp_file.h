// A file of this fuzz process in the temporary folder, for the readers that take a path.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

inline std::string Fuzz_TempFile(std::string_view name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vorlan-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return (folder / std::string(name)).string();
}

inline void Fuzz_WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Fuzz_ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
