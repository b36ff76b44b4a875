#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace tavik {

DesktopUrlOpener::~DesktopUrlOpener() {
  // Openers hand the URL to the browser and end; what is left is collected without waiting.
  reap();
}

void DesktopUrlOpener::reap() {
  children_.erase(
      std::remove_if(children_.begin(), children_.end(), [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
      children_.end());
}

void DesktopUrlOpener::open(const std::string& url) {
  started_ = false;
  reap();
  if (!url_may_open(url)) return;
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0) {
    children_.push_back(pid);
    started_ = true;
  }
}

}  // namespace tavik
