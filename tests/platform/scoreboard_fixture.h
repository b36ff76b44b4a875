#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "model/services.h"
#include "tools/scoreboard/server.h"

namespace tavik::testing {

// Our scoreboard service on a free loopback port, served from a thread for one test. A held
// service listens (a client connects and sends) but reads and answers nothing until serve().
class LocalScoreboard {
 public:
  explicit LocalScoreboard(scoreboard::Fault fault = scoreboard::Fault::none, int delay_ms = 1500, bool held = false)
      : LocalScoreboard(options(fault, delay_ms), held) {}
  explicit LocalScoreboard(const scoreboard::ServerOptions& o, bool held = false) {
    std::string error;
    ok_ = server_.start(o, error);
    error_ = error;
    if (!held) serve();
  }
  void serve() {
    if (ok_ && !thread_.joinable()) thread_ = std::thread([this] { server_.run(stop_); });
  }
  ~LocalScoreboard() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
  // For a holding service: what it holds, and letting one request go.
  scoreboard::Server& server() { return server_; }

 private:
  static scoreboard::ServerOptions options(scoreboard::Fault fault, int delay_ms) {
    scoreboard::ServerOptions o;
    o.fault = fault;
    o.delay_ms = delay_ms;
    return o;
  }
  scoreboard::Server server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  bool ok_ = false;
  std::string error_;
};

// Polls an HTTP client until `count` replies have come or the deadline passes (a bound only:
// no result depends on how long the transfers take).
template <typename Client>
std::vector<HttpReply> wait_for_replies(Client& http, size_t count,
                                        std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
  std::vector<HttpReply> got;
  auto end = std::chrono::steady_clock::now() + deadline;
  while (got.size() < count && std::chrono::steady_clock::now() < end) {
    for (HttpReply& r : http.take_replies()) got.push_back(std::move(r));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return got;
}

}  // namespace tavik::testing
