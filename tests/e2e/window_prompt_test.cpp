// The game in a real window under a virtual X display: the name prompt of the submit button
// takes typed text.
#include <gtest/gtest.h>

#include "tests/e2e/virtual_display.h"

namespace {

using namespace tavik::test;

TEST(WindowPrompt, TheNamePromptTakesTypedText) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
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
  // Frame 319 is done when its state is written; the prompt opens in the next frame.
  auto end = std::chrono::steady_clock::now() + 60s;
  while (slurp(trace).find("{\"f\":319,\"ev\":\"state\"") == std::string::npos && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(700ms);
  const std::string xdo = "DISPLAY=" + name + " xdotool";
  std::system((xdo + " search --name 'Tavik Run' windowfocus --sync > /dev/null 2>&1").c_str());
  std::system((xdo + " key --delay 40 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace > /dev/null 2>&1").c_str());
  std::system((xdo + " type --delay 40 'Zed 7' > /dev/null 2>&1").c_str());
  std::system((xdo + " key Return > /dev/null 2>&1").c_str());
  const bool ended = finish(game, 60s);
  ASSERT_TRUE(ended);
  const std::string t = slurp(trace);
  EXPECT_NE(t.find("\"ev\":\"prompt\",\"question\":\"what is your playername?\",\"default\":\"player\",\"answer\":\"Zed 7\""),
            std::string::npos)
      << t.substr(t.find("prompt") == std::string::npos ? 0 : t.find("prompt") - 20, 200);
  EXPECT_NE(t.find("player=Zed%207&score="), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
