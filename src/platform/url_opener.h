#pragma once
#include <string>
#include <vector>

#include "model/services.h"

namespace tavik {

// Opens web pages and store links with the desktop's opener (xdg-open), started without a shell
// and with the URL as its one argument; the game does not wait for it. URLs of any other scheme
// are refused.
class DesktopUrlOpener : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopUrlOpener() override;
  void open(const std::string& url) override;
  // Whether the last open started the opener.
  bool started() const { return started_; }

 private:
  void reap();
  std::string program_;
  std::vector<int> children_;
  bool started_ = false;
};

}  // namespace tavik
