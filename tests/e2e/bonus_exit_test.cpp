// Headless runs of the whole game: the end of the first chunk leads through a bonus stage onto the
// snowy theme, and Back opens the exit screen, whose areas open a store link, resume and quit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Played {
  int status;
  std::vector<std::string> lines;
  // The frame of the first line holding `what`, or -1.
  long first(const std::string& what) const {
    for (auto& l : lines)
      if (l.find(what) != std::string::npos) return std::strtol(l.c_str() + 5, nullptr, 10);
    return -1;
  }
  int count(const std::string& what, long from = 0, long to = 1 << 30) const {
    int n = 0;
    for (auto& l : lines) {
      long f = std::strtol(l.c_str() + 5, nullptr, 10);
      n += f >= from && f <= to && l.find(what) != std::string::npos;
    }
    return n;
  }
  const std::string& last() const { return lines.back(); }
};

Played play(const std::string& name, const std::string& args, const std::string& input) {
  fs::path dir = fs::temp_directory_path() / ("tavik-bonus-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path in = dir / (name + ".txt"), trace = dir / (name + ".jsonl");
  std::ofstream(in) << input;
  std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 " + args + " --input " + in.string() +
                    " --trace " + trace.string() + " 2>/dev/null";
  Played r;
  r.status = std::system(cmd.c_str());
  std::ifstream t(trace);
  for (std::string l; std::getline(t, l);) r.lines.push_back(l);
  return r;
}

TEST(BonusStage, TheEndOfTheFirstChunkLeadsThroughAStageOntoTheSnowyTheme) {
  // The clock set near the chunk's end step; jumps on the bonus road reach the banana grids.
  std::string jumps;
  for (int f = 195; f <= 375; f += 30) jumps += std::to_string(f) + " down 400 300\n" + std::to_string(f + 8) + " up\n";
  Played r = play("stage", "--set secondtime=5550 --frames 420 --dump-at 420", jumps);
  ASSERT_EQ(r.status, 0);
  const long start = r.first("\"freeze_all\",\"by\":\"bar1\"");
  const long end = r.first("\"wake_all\",\"by\":\"bar6\"");
  ASSERT_GT(start, 0);
  ASSERT_GT(end, start + 200);
  EXPECT_EQ(r.first("nevergiveup"), -1) << "the runner lives through the stage";
  EXPECT_GE(r.count("\"kind\":\"banana1\",\"id\"", start, end), 90) << "three grids";
  EXPECT_GE(r.count("\"name\":\"banana_collect\"", start, end), 5) << "bonus bananas taken";
  EXPECT_EQ(r.count("\"spawn\",\"kind\":\"bg5\"", end, end), 1);
  const std::string& dump = r.last();
  ASSERT_NE(dump.find("\"ev\":\"state\""), std::string::npos);
  EXPECT_NE(dump.find("\"v1\":1,"), std::string::npos);
  EXPECT_NE(dump.find("\"kind\":\"bg6\""), std::string::npos);
  EXPECT_EQ(dump.find("\"kind\":\"bg1\""), std::string::npos);
  EXPECT_EQ(dump.find("\"kind\":\"bg2\""), std::string::npos);
  EXPECT_EQ(dump.find("\"kind\":\"creater1\""), std::string::npos);
}

TEST(ExitScreenRun, BackStopsTheRunAStoreAreaOpensItsLinkResumeGoesOnAndQuitEndsTheApp) {
  const std::string input =
      "30 back\n"
      "35 down 118 147\n36 up\n"  // the first app's tile
      "40 down 641 558\n41 up\n"  // resume
      "60 back\n"
      "70 down 174 557\n71 up\n";  // quit
  Played r = play("exit", "--frames 300", input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.count("\"spawn\",\"kind\":\"exit\""), 2);
  EXPECT_EQ(r.count("\"freeze_all\",\"by\":\"exit\""), 2);
  EXPECT_EQ(r.count("\"wake_all\",\"by\":\"exit\""), 1);
  EXPECT_EQ(r.count("\"open_url\",\"url\":\"market://details?id="), 1);
  EXPECT_EQ(r.first("\"open_url\""), 35);
  // Frozen from the first Back to the resume: the director's distance clock stands.
  EXPECT_EQ(r.count("\"ev\":\"spawn\"", 31, 40), 0);
  EXPECT_LE(std::strtol(r.last().c_str() + 5, nullptr, 10), 71) << "the app ended at the quit";
}

}  // namespace
