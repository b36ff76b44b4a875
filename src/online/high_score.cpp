/*
 * Keeps a single high-score entry in an INI file. Loading turns the lines into an ordered list of
 * sections, changes are made in memory, and saving writes that list out whole. The score function
 * runs load, set, save and then a second load, so what it hands back is what the file holds.
 * Comment lines and lines without an equals sign are not kept in memory, so a save drops them.
 */
#include "online/high_score.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tavik {

namespace {

// The carriage return is in the set because files are opened in binary mode, where a line ending
// in CR LF still carries its CR after getline.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

std::string IniFile::clean(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n' && c != '[' && c != ']') out += c;
  return out;
}

bool IniFile::load(const std::string& path) {
  sections_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe) std::fclose(probe);
    return probe == nullptr;  // missing: empty; there but unreadable: an error
  }
  std::string line;
  while (std::getline(in, line)) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[' && t.back() == ']') {
      sections_.push_back({trim(t.substr(1, t.size() - 2)), {}});
      continue;
    }
    // The split is at the first equals sign, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    // Keys ahead of any header go into an unnamed first section, which save writes back without a
    // header line.
    if (sections_.empty()) sections_.push_back({"", {}});
    sections_.back().second.emplace_back(trim(t.substr(0, eq)), trim(t.substr(eq + 1)));
  }
  return true;
}

bool IniFile::save(const std::string& path) const {
  std::ostringstream out;
  for (auto& [name, keys] : sections_) {
    if (!name.empty()) out << '[' << name << "]\n";
    for (auto& [k, v] : keys) out << k << '=' << v << '\n';
  }
  std::string temp = path + ".tmp";
  {
    // This block closes the stream before the rename; until then the old file stays whole under
    // its own name.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << out.str();
    f.flush();
    if (!f) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> IniFile::get(const std::string& section, const std::string& key) const {
  for (auto& [name, keys] : sections_)
    if (name == section)
      for (auto& [k, v] : keys)
        if (k == key) return v;
  return std::nullopt;
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
  // Names are cleaned before the search, so setting the same key again finds the stored entry
  // instead of adding another.
  std::string s = clean(section), k = clean(key), v = clean(value);
  for (auto& [name, keys] : sections_)
    if (name == s) {
      for (auto& [kk, vv] : keys)
        if (kk == k) {
          vv = v;
          return;
        }
      keys.emplace_back(k, v);
      return;
    }
  sections_.push_back({s, {{k, v}}});
}

bool highscore(HighScoreList& list, const std::string& ini_path) {
  IniFile ini;
  if (!ini.load(ini_path)) return false;
  if (!list.empty()) {
    ini.set("Save", "highscore_value(1)", std::to_string(list.front().value));
    ini.set("Save", "highscore_name(1)", list.front().name);
    if (!ini.save(ini_path)) return false;
  }
  // Reading the file again shows the entry as stored: a name " Ann " comes back as "Ann", because
  // load trims it.
  IniFile back;
  if (!back.load(ini_path)) return false;
  int value = 0;
  if (auto v = back.get("Save", "highscore_value(1)")) {
    int parsed = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), parsed);
    // The whole text must be a number: "120" gives 120, while "120x" or an empty value leaves 0.
    if (ec == std::errc() && p == v->data() + v->size()) value = parsed;
  }
  std::string name = back.get("Save", "highscore_name(1)").value_or("n/a");
  list.clear();
  list.push_back({name, value});
  return true;
}

}  // namespace tavik
