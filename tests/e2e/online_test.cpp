// The game and our scoreboard service, each its own process, talking over the loopback: a run
// ends, the player submits a name, opens the board and reads the rows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/links.h"
#include "online/board_reader.h"
#include "platform/curl_http.h"
#include "tests/e2e/local_scoreboard.h"

namespace tavik::test {
namespace {

namespace fs = std::filesystem;

fs::path scratch() {
  fs::path d = fs::temp_directory_path() / ("tavik-online-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The first line of `text` holding every one of `parts`, or "".
std::string line_with(const std::string& text, std::initializer_list<std::string> parts) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    bool all = true;
    for (auto& p : parts) all = all && line.find(p) != std::string::npos;
    if (all) return line;
  }
  return "";
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
  return n;
}

// The idle runner dies and the revive offer opens at frame 285. Then: close the offer, submit
// under a typed name, and, long after (frames run far faster than the network), open the board.
// Screen x is room x + 200 in a run room.
const char* script =
    "300 down 560 150\n301 up\n"      // the offer's close area: the game-over screen
    "320 down 300 585\n321 up\n"      // the submit button
    "100320 down 430 560\n100321 up\n";  // the board button
constexpr int last_frame = 200320;

TEST(OnlineEndToEnd, ASubmittedDistanceComesBackOnTheBoard) {
  ScoreboardProcess board;
  ASSERT_FALSE(board.base().empty()) << "the scoreboard service did not start";
  fs::path in = scratch() / "input.txt", trace = scratch() / "trace.jsonl", shot = scratch() / "board.png";
  std::ofstream(in) << script;
  std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 --frames " + std::to_string(last_frame) +
                    " --scoreboard " + board.base() + " --answer 'Ann B' --input " + in.string() + " --trace " +
                    trace.string() + " --dump-at " + std::to_string(last_frame) + " --screenshot " +
                    std::to_string(last_frame) + ":" + shot.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string t = slurp(trace);

  ASSERT_NE(line_with(t, {"\"ev\":\"prompt\"", "\"answer\":\"Ann B\""}), "");
  const std::string submit = line_with(t, {"\"ev\":\"http\"", "player=Ann%20B&score="});
  ASSERT_NE(submit, "") << "no submit request";
  EXPECT_EQ(count_of(t, "getscore=10"), 2) << "two listing requests";
  EXPECT_EQ(count_of(t, "\"ev\":\"http_reply\",\"status\":200"), 3);
  EXPECT_NE(line_with(t, {"\"ev\":\"message\"", "Distance_updated!"}), "") << "confirmed once the service took it";

  // The distance sent is the one the run ended at, and the board shows the name.
  const std::string dump = line_with(t, {"\"ev\":\"state\""});
  size_t at = dump.find("\"mts\":");
  ASSERT_NE(at, std::string::npos);
  const int distance = std::atoi(dump.c_str() + at + 6);
  EXPECT_GT(distance, 0);
  EXPECT_NE(submit.find("&score=" + std::to_string(distance) + "\""), std::string::npos) << submit;
  EXPECT_NE(line_with(t, {"\"kind\":\"highscore_button\"", "\"text\":[\"Ann B\""}), "") << dump;

  // And the service itself lists that row.
  CurlHttp http;
  http.post(board_listing_url(board.base(), "hokbeqwai27d"));
  std::vector<HttpReply> got;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (got.empty() && std::chrono::steady_clock::now() < end) {
    got = http.take_replies();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(got.size(), 1u);
  BoardRows rows;
  reset_board_rows(rows);
  ASSERT_TRUE(board_reply_reader(got[0], rows)) << got[0].body;
  EXPECT_EQ(rows.player[0], "Ann B");
  EXPECT_EQ(rows.score[0], distance);
  EXPECT_GT(fs::file_size(shot), 1000u);
}

TEST(OnlineEndToEnd, AServiceThatIsDownOrStallsHoldsNoFrameAndShowsNoBox) {
  for (const char* fault : {"refuse", "stall"}) {
    SCOPED_TRACE(fault);
    ScoreboardProcess board({"--fault", fault});
    ASSERT_FALSE(board.base().empty());
    fs::path in = scratch() / "input.txt", trace = scratch() / "trace-fault.jsonl";
    std::ofstream(in) << script;
    auto t0 = std::chrono::steady_clock::now();
    std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 --frames 400 --scoreboard " +
                      board.base() + " --answer x --input " + in.string() + " --trace " + trace.string() +
                      " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The transfer's own timeout is 8 s; a run that waited on it would take at least that.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(6));
    const std::string t = slurp(trace);
    EXPECT_NE(line_with(t, {"\"ev\":\"http\"", "player=x"}), "");
    EXPECT_EQ(line_with(t, {"\"ev\":\"message\""}), "");
  }
}

}  // namespace
}  // namespace tavik::test
