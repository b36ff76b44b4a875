// The flow of rooms in a real window under a virtual X display, driven with the mouse: the menu's
// settings and back, the help screen and the dance into a run, a pause with the sound switch, the
// credits and their close button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/e2e/virtual_display.h"

namespace {

using namespace tavik::test;
using nlohmann::json;

// The game running in its window, watched through its trace; every fifth frame writes a state
// dump, which pushes the trace out, so the trace tells which frame the game has reached.
struct WindowGame {
  fs::path trace;
  std::string display;
  std::string window;  // the window's id for xdotool

  std::vector<json> events() const {
    std::vector<json> out;
    std::istringstream in(slurp(trace));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line.back() == '}') out.push_back(json::parse(line, nullptr, false));
    return out;
  }
  long frame() const {
    long f = 0;
    for (const json& e : events())
      if (e.is_object() && e["ev"] == "state") f = e["f"].get<long>();
    return f;
  }
  std::vector<std::string> rooms() const {
    std::vector<std::string> r;
    for (const json& e : events())
      if (e.is_object() && e["ev"] == "room") r.push_back(e["name"]);
    return r;
  }
  bool spawned(const std::string& kind) const {
    for (const json& e : events())
      if (e.is_object() && e["ev"] == "spawn" && e["kind"] == kind) return true;
    return false;
  }
  // Waits up to 30 s for `done`; false if it never comes.
  template <typename F>
  bool wait_for(F done) const {
    auto end = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(30ms);
    }
    return true;
  }
  bool wait_frames(long n) const {
    const long until = frame() + n;
    return wait_for([&] { return frame() >= until; });
  }
  // A click of the left button at a point of the game's 840 x 600 screen.
  void click(int x, int y) const {
    std::system(("DISPLAY=" + display + " xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                 std::to_string(y) + " mousedown 1 sleep 0.1 mouseup 1 > /dev/null 2>&1")
                    .c_str());
  }
};

TEST(WindowFlow, TheMouseLeadsThroughSettingsTheDanceAPauseAndTheCreditsBackToTheMenu) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  fs::path dir = fs::temp_directory_path() / ("tavik-window-flow-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  VirtualDisplay x(dir / "xvfb.txt");
  ASSERT_TRUE(x.running());

  constexpr int frames = 3000;
  std::string dumps;
  for (int f = 5; f <= frames; f += 5) dumps += (dumps.empty() ? "" : ",") + std::to_string(f);
  WindowGame g{dir / "trace.jsonl", x.name(), ""};
  pid_t game = start({TAVIK_BINARY, "--seed", "1", "--frames", std::to_string(frames), "--trace", g.trace.string(),
                      "--dump-at", dumps},
                     {"DISPLAY=" + x.name(), "SDL_AUDIODRIVER=dummy"}, dir / "out.txt");
  ASSERT_GT(game, 0);
  ASSERT_TRUE(g.wait_for([&] { return g.frame() >= 5; }));
  g.window = game_window(x.name(), game, dir);
  ASSERT_FALSE(g.window.empty());

  auto rooms_entered = [&](size_t n) { return g.wait_for([&] { return g.rooms().size() >= n; }); };
  // The menu's items slide in; its settings button opens the settings, whose back button enters
  // the menu afresh.
  ASSERT_TRUE(g.wait_frames(40));
  g.click(765, 475);
  EXPECT_TRUE(g.wait_for([&] { return g.spawned("settings2"); }));
  g.click(100, 470);
  ASSERT_TRUE(rooms_entered(3));
  // Play, the help screen's go button, the dance into the run.
  ASSERT_TRUE(g.wait_frames(40));
  g.click(600, 320);
  ASSERT_TRUE(rooms_entered(4));
  ASSERT_TRUE(g.wait_frames(10));
  g.click(650, 137);
  ASSERT_TRUE(rooms_entered(6));
  // Pause, mute, credits, close.
  ASSERT_TRUE(g.wait_frames(30));
  g.click(812, 30);
  EXPECT_TRUE(g.wait_for([&] { return g.spawned("settings"); }));
  g.click(523, 400);
  EXPECT_TRUE(g.wait_for([&] { return g.spawned("musicoff"); }));
  g.click(600, 528);
  EXPECT_TRUE(g.wait_for([&] { return g.spawned("close"); }));
  ASSERT_TRUE(g.wait_frames(5));
  g.click(683, 53);
  ASSERT_TRUE(rooms_entered(7));
  ASSERT_TRUE(g.wait_frames(10));
  ::kill(game, SIGTERM);
  finish(game, 10s);

  EXPECT_EQ(g.rooms(), (std::vector<std::string>{"startup", "menu", "menu", "rhelp", "gangnam", "room0", "menu"}));
  json last;
  for (const json& e : g.events())
    if (e.is_object() && e["ev"] == "state") last = e;
  EXPECT_EQ(last["state"]["soundoff"], 1) << "the mute outlasts the overlay and the room change";
  fs::remove_all(dir);
}

}  // namespace
