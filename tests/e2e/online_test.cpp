// The game and our scoreboard service, each its own process or the game in this one, talking over
// the loopback: a run ends, the player submits a name, opens the board and reads the rows. No
// result depends on how fast the network is: where a reply is awaited, the test waits for it
// between two frames, so it reaches the game in the frame right after its request.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/assembly.h"
#include "app/options.h"
#include "model/links.h"
#include "model/registry.h"
#include "model/world.h"
#include "online/board_reader.h"
#include "platform/curl_http.h"
#include "platform/stand_ins.h"
#include "tests/e2e/local_scoreboard.h"
#include "tests/e2e/scratch.h"

namespace tavik::test {
namespace {

namespace fs = std::filesystem;

fs::path scratch() { return tavik::test::scratch_dir("online"); }

using tavik::test::slurp;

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

// The frame of a trace line, or -1 for none.
int64_t frame_of(const std::string& line) { return line.empty() ? -1 : std::atoll(line.c_str() + 5); }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
  return n;
}

// The idle runner dies and the revive offer opens at frame 285. Then: close the offer, submit
// under a typed name, and open the board. Screen x is room x + 200 in a run room.
const char* script =
    "300 down 560 150\n301 up\n"   // the offer's close area: the game-over screen
    "320 down 300 585\n321 up\n"   // the submit button
    "340 down 430 560\n341 up\n";  // the board button

// The real HTTP client; with `settle`, every reply of the requests posted so far is awaited
// before the next frame takes them, so it arrives one frame after its request whatever the
// network's speed. The wait is a bound for a broken service only.
class SettledHttp : public Http {
 public:
  explicit SettledHttp(bool settle, CurlHttp::Limits limits = {}) : inner_(limits), settle_(settle) {}
  int post(const std::string& url) override { return inner_.post(url); }
  std::vector<HttpReply> take_replies() override {
    std::vector<HttpReply> got = inner_.take_replies();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (settle_ && inner_.in_flight() > 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      for (HttpReply& r : inner_.take_replies()) got.push_back(std::move(r));
    }
    return got;
  }
  int in_flight() const { return inner_.in_flight(); }

 private:
  CurlHttp inner_;
  bool settle_;
};

class KeptTrace : public Trace {
 public:
  void write(int64_t frame, std::string_view body) override {
    text += "{\"f\":" + std::to_string(frame) + std::string(body) + "}\n";
  }
  std::string text;
};

// The whole game in this process, its HTTP going to the service at `base`.
struct OnlineGame {
  Registry reg;
  ImageBank images;
  RecordingAudio audio;
  StandInAds ads;
  ScriptedDialogs dialogs;
  SettledHttp http;
  KeptTrace trace;
  std::unique_ptr<World> world;
  InputScript input;
  ScriptedPointer pointer;

  OnlineGame(const std::string& base, std::vector<std::string> answers, CurlHttp::Limits limits, bool settle)
      : dialogs(std::move(answers)), http(settle, limits) {
    register_all(reg);
    std::string error;
    EXPECT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
    EXPECT_TRUE(parse_input_script(script, input, error)) << error;
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    s.http = &http;
    s.dialogs = &dialogs;
    s.scoreboard_base = base;
    world = std::make_unique<World>(reg, game_rooms(), s, &images);
    world->trace = &trace;
    world->startup_target = Room::room0;
    world->start(Room::startup);
  }
  // Plays up to frame `last` as the game's loop does.
  void play_to(int64_t last) {
    while (world->frame_number() < last) {
      auto it = input.find(world->frame_number() + 1);
      PointerInput in = pointer.frame(it == input.end() ? nullptr : &it->second);
      world->deliver_replies();
      world->frame(in);
    }
  }
};

TEST(OnlineEndToEnd, ASubmittedDistanceComesBackOnTheBoard) {
  ScoreboardProcess board;
  ASSERT_FALSE(board.base().empty()) << "the scoreboard service did not start";
  OnlineGame game(board.base(), {"Ann B"}, {}, true);
  game.play_to(360);
  const std::string& t = game.trace.text;

  ASSERT_NE(line_with(t, {"\"ev\":\"prompt\"", "\"answer\":\"Ann B\""}), "");
  const std::string submit = line_with(t, {"\"ev\":\"http\"", "player=Ann%20B&score="});
  ASSERT_NE(submit, "") << "no submit request";
  EXPECT_EQ(count_of(t, "getscore=10"), 2) << "two listing requests";
  EXPECT_EQ(count_of(t, "\"ev\":\"http_reply\",\"status\":200"), 3);
  // Confirmed once the service took it: replies are handed over between frames, here right
  // after the frame of the request, and trace under that frame's number.
  const int64_t sent = frame_of(submit);
  EXPECT_EQ(frame_of(line_with(t, {"\"ev\":\"http_reply\""})), sent);
  EXPECT_EQ(frame_of(line_with(t, {"\"ev\":\"message\"", "Distance_updated!"})), sent);
  EXPECT_EQ(game.dialogs.messages, std::vector<std::string>{"Distance_updated!"});

  // The distance sent is the one the run ended at, and the board shows the name.
  const int distance = game.world->state.mts;
  EXPECT_GT(distance, 0);
  EXPECT_NE(submit.find("&score=" + std::to_string(distance) + "\""), std::string::npos) << submit;
  const Entity* rows = game.world->first_of(Kind::highscore_button);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->text[0], "Ann B");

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
  BoardRows listed;
  reset_board_rows(listed);
  ASSERT_TRUE(board_reply_reader(got[0], listed)) << got[0].body;
  EXPECT_EQ(listed.player[0], "Ann B");
  EXPECT_EQ(listed.score[0], distance);
}

TEST(OnlineEndToEnd, AServiceThatIsDownOrStallsHoldsNoFrameAndShowsNoBox) {
  // Refused: the failed reply comes in the next frame. Stalled, with a transfer timeout far
  // beyond the test: frames go on with the request still in flight. A frame that waited on the
  // network would have brought a reply.
  struct Case {
    const char* fault;
    bool settle;
    int replies;
  };
  for (const Case& c : {Case{"refuse", true, 1}, Case{"stall", false, 0}}) {
    SCOPED_TRACE(c.fault);
    ScoreboardProcess board({"--fault", c.fault});
    ASSERT_FALSE(board.base().empty());
    CurlHttp::Limits limits;
    limits.connect_timeout_ms = limits.total_timeout_ms = 3'600'000;
    OnlineGame game(board.base(), {"x"}, limits, c.settle);
    game.play_to(330);
    const std::string& t = game.trace.text;
    EXPECT_NE(line_with(t, {"\"ev\":\"http\"", "player=x"}), "");
    EXPECT_EQ(count_of(t, "\"ev\":\"http_reply\",\"status\":0"), c.replies);
    EXPECT_EQ(count_of(t, "\"ev\":\"http_reply\""), c.replies);
    EXPECT_EQ(game.http.in_flight(), 1 - c.replies);
    EXPECT_EQ(line_with(t, {"\"ev\":\"message\""}), "");
  }
}

// The game binary with the service's address from the command line: the prompt takes the
// answer, the submit goes to that service, and a run that ends while the service stalls ends
// normally.
TEST(OnlineEndToEnd, TheBinarySubmitsToTheServiceNamedOnTheCommandLine) {
  ScoreboardProcess board({"--fault", "stall"});
  ASSERT_FALSE(board.base().empty());
  fs::path in = scratch() / "input.txt", trace = scratch() / "trace-binary.jsonl";
  std::ofstream(in) << script;
  std::string cmd = std::string(TAVIK_BINARY) + " --headless --room room0 --frames 330 --scoreboard " + board.base() +
                    " --answer 'Ann B' --input " + in.string() + " --trace " + trace.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string t = slurp(trace);
  EXPECT_NE(line_with(t, {"\"ev\":\"prompt\"", "\"answer\":\"Ann B\""}), "");
  EXPECT_NE(line_with(t, {"\"ev\":\"http\"", board.base() + "/handle_score.php?", "player=Ann%20B&score="}), "");
  EXPECT_EQ(line_with(t, {"\"ev\":\"message\""}), "");
}

}  // namespace
}  // namespace tavik::test
