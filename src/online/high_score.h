#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The high-score script and the INI settings file it keeps its entry in. No handler calls it:
// nothing is stored between launches unless a caller runs it.
namespace tavik {

// A settings file of sections of key=value lines, read and written whole.
class IniFile {
 public:
  // Reads `path`; a missing file reads as empty. False only when an existing file cannot be read.
  bool load(const std::string& path);
  // Writes to a temporary file beside `path` and renames it over `path`.
  bool save(const std::string& path) const;
  std::optional<std::string> get(const std::string& section, const std::string& key) const;
  // Carriage returns, line feeds and brackets are removed from the value (and the key), so a
  // value can neither end its line nor open a section.
  void set(const std::string& section, const std::string& key, const std::string& value);

  static std::string clean(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
};

struct HighScoreEntry {
  std::string name;
  int value = 0;
};
using HighScoreList = std::vector<HighScoreEntry>;

// Writes the list's first entry to section "Save" of the file ("highscore_value(1)",
// "highscore_name(1)"), reads both back (0 and "n/a" when missing) and leaves the list holding
// that one entry. An empty list writes nothing, so the file's entry comes back. False when the
// file cannot be read or written (the list is then left as it was).
bool highscore(HighScoreList& list, const std::string& ini_path = "score.ini");

}  // namespace tavik
