// From a death to a new run through the shop, headless: the game-over screen opens the shop, a
// booster is bought, Run starts a new run on laid ground, and the booster button puts the booster
// on the new runner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> play(const std::string& name, const std::string& input, int frames,
                              const std::string& more = "") {
  fs::path dir = fs::temp_directory_path() / ("tavik-shop-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path in = dir / (name + ".txt"), trace = dir / (name + ".jsonl");
  std::ofstream(in) << input;
  std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 --frames " + std::to_string(frames) +
                    " --input " + in.string() + " --trace " + trace.string() + " " + more + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream t(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(t, line);) lines.push_back(line);
  return lines;
}

long frame_of(const std::string& line) { return std::strtol(line.c_str() + 5, nullptr, 10); }

// The lines of one frame that hold a text.
std::vector<std::string> in_frame(const std::vector<std::string>& trace, long f, const std::string& part) {
  std::vector<std::string> out;
  for (auto& l : trace)
    if (frame_of(l) == f && l.find(part) != std::string::npos) out.push_back(l);
  return out;
}

// The first frame with a line that holds the text, or 0.
long first(const std::vector<std::string>& trace, const std::string& part, long from = 0) {
  for (auto& l : trace)
    if (frame_of(l) >= from && l.find(part) != std::string::npos) return frame_of(l);
  return 0;
}

std::string at(long f, const std::string& event) { return std::to_string(f) + " " + event + "\n"; }

void play_through_the_shop(const std::string& clock) {
  // Untouched, the runner dies and the revive offer opens.
  const long offer = first(play("idle", "", 600, clock), "\"kind\":\"nevergiveup\"");
  ASSERT_GT(offer, 0);
  const long close = offer + 10, shop = close + 10, buy = shop + 10, run = buy + 10, use = run + 40;
  std::string input = at(close, "down 560 150") + at(close + 1, "up") +  // the offer's close button
                      at(shop, "down 620 440") + at(shop + 1, "up") +    // the game-over screen's shop
                      at(buy, "down 209 269") + at(buy + 1, "up") +      // the booster's card
                      at(run, "down 625 555") + at(run + 1, "up") +      // Run
                      at(use, "down 189 29") + at(use + 1, "up");        // the booster button
  const long end = use + 10;
  auto trace = play("shop", input, end,
                    clock + "--set score=500 --dump-at " + std::to_string(run - 1) + "," + std::to_string(end));

  EXPECT_EQ(in_frame(trace, shop, "\"spawn\",\"kind\":\"powerups\"").size(), 1u);
  // The purchase: the button and its badge in the top row, and the click.
  EXPECT_EQ(in_frame(trace, buy, "\"spawn\",\"kind\":\"boost_button\",\"id\"").size(), 1u);
  EXPECT_EQ(in_frame(trace, buy, "\"kind\":\"score_badge\"").size(), 1u);
  EXPECT_EQ(in_frame(trace, buy, "\"name\":\"upgrade_buttons\"").size(), 1u);
  const auto bought = in_frame(trace, run - 1, "\"ev\":\"state\"");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_NE(bought[0].find("\"score\":400,"), std::string::npos);
  EXPECT_NE(bought[0].find("\"boost\":1,"), std::string::npos);

  // The new run: the world wakes, the old level goes, a runner falls onto the start road, and the
  // schedule lays its first ground at once.
  EXPECT_EQ(in_frame(trace, run, "\"wake_all\",\"by\":\"run\"").size(), 1u);
  EXPECT_EQ(in_frame(trace, run, "\"spawn\",\"kind\":\"monkey\"").size(), 1u);
  EXPECT_EQ(in_frame(trace, run, "\"spawn\",\"kind\":\"road1\"").size(), 4u);
  EXPECT_EQ(in_frame(trace, run, "\"spawn\",\"kind\":\"pause\"").size(), 1u);
  const long marker = first(trace, "\"spawn\",\"kind\":\"start_marker\"", run);
  EXPECT_GT(marker, run);
  EXPECT_LT(marker, run + 20);
  EXPECT_EQ(first(trace, "\"destroy\",\"kind\":\"monkey\"", run), 0) << "the new runner lives on";
  EXPECT_EQ(first(trace, "\"kind\":\"nevergiveup\"", run), 0);

  // The booster: its loop, its effect, and the button gone with its last unit.
  EXPECT_EQ(in_frame(trace, use, "\"op\":\"loop\",\"name\":\"booster_no_loop\"").size(), 1u);
  EXPECT_EQ(in_frame(trace, use, "\"spawn\",\"kind\":\"booster1_effect\"").size(), 1u);
  EXPECT_EQ(in_frame(trace, use, "\"destroy\",\"kind\":\"boost_button\"").size(), 1u);
  const std::string& dump = trace.back();
  ASSERT_NE(dump.find("\"ev\":\"state\""), std::string::npos);
  EXPECT_NE(dump.find("\"boost\":0,"), std::string::npos);
  EXPECT_NE(dump.find("\"booster1\":1,"), std::string::npos);
  EXPECT_NE(dump.find("\"kind\":\"booster1_effect\""), std::string::npos);
}

// A run that died in the level's first pass, and one that died after it, in the random pass: the
// new run starts on laid ground either way.
TEST(ShopRun, FromTheGameOverScreenABoosterBoughtGoesOnTheNewRunsRunner) {
  for (const std::string clock : {"", "--set secondtime=61200 "}) {
    SCOPED_TRACE(clock);
    play_through_the_shop(clock);
  }
}

}  // namespace
