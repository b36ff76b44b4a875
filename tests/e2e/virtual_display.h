#pragma once
// Running the game in a real window under a virtual X display, for tests that drive it with the
// keyboard and the mouse.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tavik::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Starts a program with extra environment and its output in `out`; returns its pid or -1.
inline pid_t start(std::vector<std::string> args, const std::vector<std::string>& env, const fs::path& out) {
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
inline bool finish(pid_t pid, std::chrono::seconds limit) {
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

// An Xvfb server on a free display number, ended with the object.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& log) {
    for (int n = 120 + ::getpid() % 200; n < 400 && !number_; ++n)
      if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        number_ = n;
    if (!number_) return;
    pid_ = start({"Xvfb", name(), "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, log);
    auto ready = std::chrono::steady_clock::now() + 20s;
    while (pid_ > 0 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number_)) &&
           std::chrono::steady_clock::now() < ready)
      std::this_thread::sleep_for(20ms);
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool running() const { return pid_ > 0; }
  std::string name() const { return ":" + std::to_string(number_); }

 private:
  int number_ = 0;
  pid_t pid_ = -1;
};

}  // namespace tavik::test
