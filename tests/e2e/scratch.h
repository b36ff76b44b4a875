#pragma once
// Files the end-to-end tests write and read back: a scratch folder of this test process, and a
// whole file as a string.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavik::test {

// A folder under the system's temporary folder, one per tag and test process, made when asked.
inline std::filesystem::path scratch_dir(const std::string& tag) {
  std::filesystem::path d =
      std::filesystem::temp_directory_path() / ("tavik-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace tavik::test
