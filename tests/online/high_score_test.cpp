// The high-score script and its INI file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "online/high_score.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// The process id in the directory name keeps parallel runs apart. An old file of that name is
// deleted, so a test starts with a path at which nothing exists yet.
fs::path scratch_file(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("tavik-ini-" + std::to_string(::getpid()));
  fs::create_directories(d);
  fs::remove(d / name);
  return d / name;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Only the list's first entry is saved, and the list comes back holding just that one. The old
// value is replaced in its place and the missing name is added to the section.
TEST(HighScore, WritesTheFirstEntryReadsItBackAndKeepsTheRestOfTheFile) {
  fs::path ini = scratch_file("score.ini");
  // The unnamed stream closes at the end of the statement, so the text is on disk before highscore
  // reads it.
  std::ofstream(ini) << "[Other]\nkeep=1\n[Save]\nhighscore_value(1)=3\n";
  HighScoreList list = {{"Ann", 120}, {"Bo", 80}};
  ASSERT_TRUE(highscore(list, ini.string()));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Ann");
  EXPECT_EQ(list[0].value, 120);
  EXPECT_EQ(slurp(ini), "[Other]\nkeep=1\n[Save]\nhighscore_value(1)=120\nhighscore_name(1)=Ann\n");
  EXPECT_FALSE(fs::exists(ini.string() + ".tmp"));
}

// Line breaks and square brackets are dropped from the name, while the equals sign stays.
TEST(HighScore, ANameCannotEndItsLineOrOpenASection) {
  fs::path ini = scratch_file("score.ini");
  HighScoreList list = {{"evil\r\n[Save]\nhighscore_value(1)=999", 5}};
  ASSERT_TRUE(highscore(list, ini.string()));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].value, 5);
  EXPECT_EQ(list[0].name, "evilSavehighscore_value(1)=999");
  const std::string text = slurp(ini);
  // Three lines: the section header, the value and the name.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

TEST(HighScore, AnEmptyListBringsBackTheFilesEntryOrTheDefaults) {
  fs::path ini = scratch_file("score.ini");
  HighScoreList list;
  ASSERT_TRUE(highscore(list, ini.string()));  // no file yet
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "n/a");
  EXPECT_EQ(list[0].value, 0);
  EXPECT_FALSE(fs::exists(ini));

  std::ofstream(ini) << "[Save]\nhighscore_name(1)=Cy\nhighscore_value(1)=not a number\n";
  // The first call left the defaults in the list; unless emptied, it would be saved over the file
  // instead of read from it.
  list.clear();
  ASSERT_TRUE(highscore(list, ini.string()));
  EXPECT_EQ(list[0].name, "Cy");
  // A value that is not a number falls back to 0 without losing the name.
  EXPECT_EQ(list[0].value, 0);
}

}  // namespace
}  // namespace tavik
