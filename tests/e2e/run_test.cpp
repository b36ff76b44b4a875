// Playing the first run room headless: taps keep the runner alive, jumps stomp the enemies, no
// input ends the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string play(const std::string& name, const std::string& input, int frames) {
  fs::path dir = fs::temp_directory_path() / ("tavik-run-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path in = dir / (name + ".txt"), trace = dir / (name + ".jsonl");
  std::ofstream(in) << input;
  std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 --frames " + std::to_string(frames) +
                    " --input " + in.string() + " --trace " + trace.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream t(trace);
  std::stringstream ss;
  ss << t.rdbuf();
  return ss.str();
}

// The frame of the first revive offer, or 0.
long revive_frame(const std::string& trace) {
  size_t at = trace.find("\"ev\":\"spawn\",\"kind\":\"nevergiveup\"");
  if (at == std::string::npos) return 0;
  size_t line = trace.rfind("{\"f\":", at);
  return std::strtol(trace.c_str() + line + 5, nullptr, 10);
}

TEST(RunRoom, WithoutInputTheRunEndsEarlyAndTheReviveOfferOpens) {
  std::string trace = play("idle", "", 600);
  long f = revive_frame(trace);
  EXPECT_GT(f, 0);
  EXPECT_LT(f, 500);
  EXPECT_NE(trace.find("\"ev\":\"freeze_all\""), std::string::npos);
  EXPECT_NE(trace.find("\"ev\":\"ad\",\"op\":\"fire\",\"args\":[\"level_failed\"]"), std::string::npos);
}

// Taps a little earlier than the stomps: the brown monkey kicks the enemies in front of it.
TEST(RunRoom, TimelyTapsKickEnemiesJumpThePitAndKeepTheRunnerAlive) {
  std::string taps = "246 down 300 300\n250 up\n358 down 300 300\n362 up\n429 down 300 300\n433 up\n";
  std::string trace = play("taps", taps, 560);
  EXPECT_EQ(revive_frame(trace), 0);
  EXPECT_NE(trace.find("\"name\":\"monkey_jump\""), std::string::npos);
  EXPECT_NE(trace.find("\"name\":\"banana_collect\""), std::string::npos);
}

// The frame of the first spawn of a kind, or 0.
long spawn_frame(const std::string& trace, const std::string& kind) {
  size_t at = trace.find("\"ev\":\"spawn\",\"kind\":\"" + kind + "\"");
  if (at == std::string::npos) return 0;
  size_t line = trace.rfind("{\"f\":", at);
  return std::strtol(trace.c_str() + line + 5, nullptr, 10);
}

TEST(RunRoom, JumpingOntoTheFirstEnemiesKnocksThemOutAndTheRunGoesOn) {
  // Jumps that come down on the boar (frame 250) and the beetle (frame 360) of chunk 1, then over
  // the first pit.
  std::string taps = "224 down 300 300\n225 up\n334 down 300 300\n335 up\n429 down 300 300\n433 up\n";
  std::string trace = play("stomps", taps, 560);
  EXPECT_EQ(revive_frame(trace), 0);
  EXPECT_EQ(spawn_frame(trace, "destroy"), 0) << "the runner never dies";
  const long boar = spawn_frame(trace, "edestroy2"), beetle = spawn_frame(trace, "edestroy1");
  EXPECT_GT(boar, 250);
  EXPECT_LT(boar, 260);
  EXPECT_GT(beetle, 360);
  EXPECT_LT(beetle, 370);
  EXPECT_NE(trace.find("\"name\":\"monkey_kick\""), std::string::npos);
}

TEST(RunRoom, LiftedAndPutDownAgainInOneFrameJumpsAsOneUnbrokenHold) {
  std::string retap = play("retap", "55 down 600 300\n57 up\n57 down 600 300\n150 up\n", 160);
  std::string hold = play("hold", "55 down 600 300\n150 up\n", 160);
  EXPECT_EQ(retap, hold);
  size_t jumps = 0;
  for (size_t at = 0; (at = hold.find("\"name\":\"monkey_jump\"", at)) != std::string::npos; ++at) ++jumps;
  EXPECT_GT(jumps, 1u) << "a held touch jumps again on landing";
}

}  // namespace
