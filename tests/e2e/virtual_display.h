#pragma once
// Running the game in a real window under a virtual X display, for tests that drive it with the
// keyboard and the mouse.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/scratch.h"

extern char** environ;

namespace tavik::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// Starts a program with extra environment and its output and messages in `out`, and `fd3` (when
// given) as its descriptor 3; returns its pid or -1.
inline pid_t start(std::vector<std::string> args, const std::vector<std::string>& env, const fs::path& out,
                   int fd3 = -1) {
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
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, fd3, 3);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Whether the started program `pid` is still running (an ended one is left for finish()).
inline bool still_running(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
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

// The id of the game's window on `display`, once it is shown; empty when the game `pid` ends
// first or there is none within the bound (which only matters when the game is broken).
inline std::string game_window(const std::string& display, pid_t pid, const fs::path& scratch) {
  fs::path id = scratch / "window-id.txt";
  std::string window;
  for (auto end = std::chrono::steady_clock::now() + 60s;
       window.empty() && still_running(pid) && std::chrono::steady_clock::now() < end;) {
    std::system(
        ("DISPLAY=" + display + " xdotool search --onlyvisible --name 'Tavik Run' > " + id.string() + " 2>/dev/null")
            .c_str());
    std::istringstream(slurp(id)) >> window;
    if (window.empty()) std::this_thread::sleep_for(50ms);
  }
  return window;
}

// A window's picture as the X server shows it, read with xwd.
struct WindowPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row

  // Whether the pixel at x, y is within `tolerance` of `colour` in each channel.
  bool near(int x, int y, uint32_t colour, int tolerance = 8) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const uint32_t p = rgb[static_cast<size_t>(y) * width + x];
    for (int shift : {0, 8, 16})
      if (std::abs(int((p >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > tolerance) return false;
    return true;
  }
};

// Reads the window's picture; empty (width 0) when it cannot be read. Only the 32-bit pixels of a
// true-colour screen are understood, which is what Xvfb gives at depth 24.
inline WindowPicture grab_window(const std::string& display, const std::string& window, const fs::path& scratch) {
  fs::path file = scratch / "window.xwd";
  WindowPicture pic;
  if (std::system(
          ("xwd -silent -display " + display + " -id " + window + " -out " + file.string() + " 2>/dev/null").c_str()) !=
      0)
    return pic;
  const std::string d = slurp(file);
  // The file's head: 25 numbers of 32 bits, most significant byte first.
  auto head = [&](size_t i) -> uint32_t {
    const auto* b = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  };
  if (d.size() < 100) return pic;
  const uint32_t head_size = head(0), width = head(4), height = head(5), byte_order = head(7), bits = head(11),
                 line = head(12), red = head(14), green = head(15), blue = head(16), colours = head(19);
  const size_t start = size_t(head_size) + 12 * size_t(colours);
  if (bits != 32 || width == 0 || line < 4 * width || d.size() < start + size_t(line) * height) return pic;
  auto channel = [](uint32_t p, uint32_t mask) {
    if (!mask) return 0u;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    return (p & mask) >> shift;
  };
  pic.width = int(width);
  pic.height = int(height);
  pic.rgb.resize(size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const auto* b = reinterpret_cast<const unsigned char*>(d.data()) + start + size_t(y) * line + 4 * x;
      const uint32_t p = byte_order ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                                    : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
      pic.rgb[size_t(y) * width + x] = channel(p, red) << 16 | channel(p, green) << 8 | channel(p, blue);
    }
  return pic;
}

// An Xvfb server on a display number it picks itself (so two tests, or two people's tests, never
// share one), ended with the object. It names the number once it accepts connections, and does
// not reset when its last client leaves, so a game connecting then is never turned away.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& log) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = start({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, {}, log,
                 ready[1]);
    ::close(ready[1]);
    // The number comes as a line; the bound only matters when Xvfb is broken.
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && ::poll(&p, 1, 20000) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (c == '\n' && !number.empty()) number_ = number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool running() const { return pid_ > 0 && !number_.empty(); }
  std::string name() const { return ":" + number_; }

 private:
  std::string number_;
  pid_t pid_ = -1;
};

}  // namespace tavik::test
