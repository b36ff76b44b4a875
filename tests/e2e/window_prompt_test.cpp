// The game in a real window under a virtual X display: the name prompt of the submit button
// takes typed text.
#include <gtest/gtest.h>

#include "tests/e2e/virtual_display.h"

namespace {

using namespace tavik::test;

// The name prompt stands over the game: its dark green frame, its yellow panel, the white field
// and the green OK button, each at a point where no text is drawn.
bool shows_the_prompt(const WindowPicture& pic) {
  return pic.near(172, 192, 0x2E5C28) && pic.near(180, 200, 0xFACE3C) && pic.near(205, 315, 0xFFFFFF) &&
         pic.near(385, 385, 0x2E5C28);
}

TEST(WindowPrompt, TheNamePromptTakesTypedText) {
  if (!on_path("Xvfb") || !on_path("xdotool") || !on_path("xwd")) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
  fs::path dir = fs::temp_directory_path() / ("tavik-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  VirtualDisplay x(dir / "xvfb.txt");
  ASSERT_TRUE(x.running());
  const std::string name = x.name();

  // The idle runner dies at frame 285; the offer is closed and the submit button tapped at 320.
  fs::path in = dir / "input.txt", trace = dir / "trace.jsonl", out = dir / "out.txt";
  std::ofstream(in) << "300 down 560 150\n301 up\n320 down 300 585\n321 up\n";
  pid_t game = start({TAVIK_BINARY, "--room", "room0", "--seed", "1", "--frames", "340", "--scoreboard",
                      "http://127.0.0.1:9", "--input", in.string(), "--trace", trace.string(), "--dump-at", "319"},
                     {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy"}, out);
  ASSERT_GT(game, 0);
  // Keys typed before the prompt has opened would go to the game, so the typing waits until frame
  // 319 is done (its state is written) and then until the prompt is on the screen. The bounds
  // only matter when the game is broken.
  const auto end = std::chrono::steady_clock::now() + 120s;
  auto going = [&] { return still_running(game) && std::chrono::steady_clock::now() < end; };
  while (going() && slurp(trace).find("{\"f\":319,\"ev\":\"state\"") == std::string::npos)
    std::this_thread::sleep_for(50ms);
  const std::string window = game_window(name, game, dir);
  bool shown = false;
  while (!window.empty() && going() && !(shown = shows_the_prompt(grab_window(name, window, dir))))
    std::this_thread::sleep_for(50ms);
  if (!shown) finish(game, 0s);
  ASSERT_TRUE(shown) << "the name prompt never showed; the game said: " << slurp(out);
  const std::string xdo = "DISPLAY=" + name + " xdotool";
  std::system((xdo + " windowfocus --sync " + window + " > /dev/null 2>&1").c_str());
  std::system(
      (xdo + " key --delay 40 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace > /dev/null 2>&1").c_str());
  std::system((xdo + " type --delay 40 'Zed 7' > /dev/null 2>&1").c_str());
  std::system((xdo + " key Return > /dev/null 2>&1").c_str());
  const bool ended = finish(game, 60s);
  ASSERT_TRUE(ended) << slurp(out);
  const std::string t = slurp(trace);
  EXPECT_NE(
      t.find("\"ev\":\"prompt\",\"question\":\"what is your playername?\",\"default\":\"player\",\"answer\":\"Zed 7\""),
      std::string::npos)
      << t.substr(t.find("prompt") == std::string::npos ? 0 : t.find("prompt") - 20, 200);
  EXPECT_NE(t.find("player=Zed%207&score="), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
