// The INI settings file: any file reads, and a value set in it, saved and read back comes back
// cleaned, on one line of its own, whatever the file held before.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "online/high_score.h"

namespace {
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/tavik-fuzz-ini-" + std::to_string(getpid()) + ".ini";
  }();
  // The last byte's count of the data, up to a quarter, is the value set; the rest is the file.
  size_t value_size = size ? data[size - 1] % (size / 4 + 1) : 0;
  size_t file_size = size - value_size;
  std::string file(reinterpret_cast<const char*>(data), file_size);
  std::string value(reinterpret_cast<const char*>(data) + file_size, value_size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file;
  }
  tavik::IniFile ini;
  if (!ini.load(path)) std::abort();
  ini.set("Save", "highscore_name(1)", value);
  ini.set("Save", "highscore_value(1)", "12");
  if (!ini.save(path)) std::abort();
  tavik::IniFile back;
  if (!back.load(path)) std::abort();
  if (back.get("Save", "highscore_name(1)") != trimmed(tavik::IniFile::clean(value))) std::abort();
  if (back.get("Save", "highscore_value(1)") != "12") std::abort();
  std::remove(path.c_str());
  return 0;
}
