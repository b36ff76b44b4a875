// The game in a real window under a virtual X display: the name prompt of the submit button
// takes typed text.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Starts a program with extra environment and its output in `out`; returns its pid or -1.
pid_t start(std::vector<std::string> args, const std::vector<std::string>& env, const fs::path& out) {
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) envs.push_back(*e);
  envs.insert(envs.end(), env.begin(), env.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for `pid` to end within `limit`; ends it otherwise. True when it ended with status 0.
bool finish(pid_t pid, std::chrono::seconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(20ms);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return false;
}

TEST(WindowPrompt, TheNamePromptTakesTypedText) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  fs::path dir = fs::temp_directory_path() / ("tavik-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  // A free display number.
  int display = 0;
  for (int n = 120 + ::getpid() % 200; n < 400 && !display; ++n)
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      display = n;
  ASSERT_NE(display, 0);
  const std::string name = ":" + std::to_string(display);
  pid_t x = start({"Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, dir / "xvfb.txt");
  ASSERT_GT(x, 0);
  auto ready = std::chrono::steady_clock::now() + 20s;
  while (!fs::exists("/tmp/.X11-unix/X" + std::to_string(display)) && std::chrono::steady_clock::now() < ready)
    std::this_thread::sleep_for(20ms);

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
  ::kill(x, SIGTERM);
  ::waitpid(x, nullptr, 0);
  ASSERT_TRUE(ended);
  const std::string t = slurp(trace);
  EXPECT_NE(t.find("\"ev\":\"prompt\",\"question\":\"what is your playername?\",\"default\":\"player\",\"answer\":\"Zed 7\""),
            std::string::npos)
      << t.substr(t.find("prompt") == std::string::npos ? 0 : t.find("prompt") - 20, 200);
  EXPECT_NE(t.find("player=Zed%207&score="), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
