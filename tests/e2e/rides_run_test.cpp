// Playing the level's first booster pickup and first glider pickup headless: the effect and the
// ride start on the runner's touch, run their time, and the glider hands the runner back as its
// respawn form under the shield.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> play(const std::string& name, const std::string& args, const std::string& input) {
  fs::path dir = fs::temp_directory_path() / ("tavik-rides-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path in = dir / (name + ".txt"), trace = dir / (name + ".jsonl");
  std::ofstream(in) << input;
  std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 " + args + " --input " + in.string() +
                    " --trace " + trace.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<std::string> lines;
  std::ifstream t(trace);
  for (std::string line; std::getline(t, line);)
    if (line.find("\"ev\":\"state\"") == std::string::npos) lines.push_back(line);
  return lines;
}

// The frame of the first trace line holding every part, or -1.
long frame_of(const std::vector<std::string>& lines, std::initializer_list<std::string> parts) {
  for (const std::string& l : lines) {
    bool all = true;
    for (const std::string& p : parts) all = all && l.find(p) != std::string::npos;
    if (all) return std::strtol(l.c_str() + 5, nullptr, 10);
  }
  return -1;
}

TEST(RidesRun, TheFirstBoosterPickupGivesItsEffectForItsTime) {
  // Four ticks before chunk 1's booster pickup; the touch held from frame 68 jumps the runner to
  // it and on over the pits.
  const auto t = play("booster", "--set secondtime=2400 --frames 520", "68 down 300 300\n500 up\n");
  const long start = frame_of(t, {"\"spawn\",\"kind\":\"booster1_effect\""});
  ASSERT_GT(start, 0);
  EXPECT_EQ(frame_of(t, {"\"destroy\",\"kind\":\"booster_pickup\""}), start);
  EXPECT_EQ(frame_of(t, {"\"loop\",\"name\":\"booster_no_loop\""}), start);
  EXPECT_EQ(frame_of(t, {"\"destroy\",\"kind\":\"booster1_effect\""}), start + 300);
  EXPECT_EQ(frame_of(t, {"\"nevergiveup\""}), -1);
}

TEST(RidesRun, TheFirstGliderPickupFliesTheRunnerAndBringsItBackShielded) {
  // Four ticks before chunk 3's first glider, over its gap; one tap at the edge of the ground.
  const auto t = play("glider", "--set secondtime=15850 --frames 300", "78 down 300 300\n79 up\n");
  const long start = frame_of(t, {"\"spawn\",\"kind\":\"glidermonkey_ride\",", "\"x\":200,\"y\":100"});
  ASSERT_GT(start, 0);
  EXPECT_EQ(frame_of(t, {"\"destroy\",\"kind\":\"monkey\""}), start);
  EXPECT_EQ(frame_of(t, {"\"spawn\",\"kind\":\"booster1_effect\",", "\"x\":100,\"y\":110"}), start);
  EXPECT_EQ(frame_of(t, {"\"loop\",\"name\":\"glider_no_loop\""}), start);
  const long end = start + 150;
  EXPECT_EQ(frame_of(t, {"\"destroy\",\"kind\":\"glidermonkey_ride\""}), end);
  EXPECT_EQ(frame_of(t, {"\"stop\",\"name\":\"glider_no_loop\""}), end);
  EXPECT_EQ(frame_of(t, {"\"spawn\",\"kind\":\"monkey_respawn\",", "\"x\":0,\"y\":150"}), end);
  EXPECT_EQ(frame_of(t, {"\"spawn\",\"kind\":\"power\""}), end);
}

}  // namespace
