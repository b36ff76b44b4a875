// tavik_level_report: prints every count of the level table, actual against expected, per
// chunk and in total; optionally writes both copies as JSON Lines.
// Usage: tavik_level_report <data/level directory> [--failures] [--json out.jsonl]
#include <fstream>
#include <iostream>
#include <string>

#include "tools/level/level_checks.h"

using namespace tavik::level;

int main(int argc, char** argv) {
  std::string dir, json;
  bool all = true;
  for (int a = 1; a < argc; ++a) {
    std::string s = argv[a];
    if (s == "--json" && a + 1 < argc) json = argv[++a];
    else if (s == "--failures") all = false;
    else if (dir.empty()) dir = s;
    else {
      std::cerr << "usage: tavik_level_report <level directory> [--failures] [--json out.jsonl]\n";
      return 2;
    }
  }
  if (dir.empty()) dir = "data/level";
  LevelTable t;
  try {
    t = load_level(dir);
  } catch (const LevelError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  if (!json.empty()) {
    std::ofstream out(json, std::ios::binary);
    out << to_json_lines(t);
    if (!out) {
      std::cerr << json << ": cannot write\n";
      return 1;
    }
  }
  CheckReport r = check_level(t);
  std::cout << r.text(all);
  size_t fails = r.failures().size(), notes = 0;
  for (auto& i : r.items) notes += i.status == CheckStatus::soft;
  std::cout << r.items.size() << " checks, " << fails << " failed, " << notes << " notes\n";
  return fails ? 1 : 0;
}
