#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The scoreboard service of ours: speaks the game's scoreboard requests over HTTP and keeps the
// rows in SQLite. One thread, any number of connections. Fault modes let tests see how the game
// copes with a service that is down, stalls, is slow, talks nonsense or fails.
namespace tavik::scoreboard {

enum class Fault { none, refuse, stall, slow, garbage, error, reverse, huge };
std::optional<Fault> fault_from_name(const std::string& name);

struct ServerOptions {
  std::string address = "127.0.0.1";  // where it listens
  int port = 0;                       // 0: a free port, chosen by the system
  std::string db = ":memory:";        // SQLite file; ":memory:" keeps nothing
  Fault fault = Fault::none;
  int delay_ms = 1500;  // how long a slow service takes to answer; a reversing one, its first request
  // Every request is read and kept unanswered until release() names it, so a test decides the
  // order in which the answers go out.
  bool hold = false;
};

// One request as the service sees it.
struct Request {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
};

struct Response {
  int status = 200;
  std::string body;
};

// Splits "a=b&c=d" into decoded pairs; false on a broken escape.
bool parse_query(const std::string& query, std::vector<std::pair<std::string, std::string>>& out);
std::string percent_decode(const std::string& s, bool& ok);

class Board;

class Server {
 public:
  Server();
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Opens the database and the socket; false with `error`.
  bool start(const ServerOptions& options, std::string& error);
  int port() const { return port_; }
  // Serves until `stop` becomes true (looked at several times a second).
  void run(const std::atomic<bool>& stop);
  // Answers one request (no socket involved); used by the loop and by tests.
  Response handle(const Request& r);
  // A holding service: the requests read and kept so far, in the order they were read. Safe to
  // call from another thread while run() serves.
  std::vector<Request> held() const;
  // Lets the held request at that place go: the loop answers it on its next turn. Safe to call
  // from another thread while run() serves.
  void release(size_t index);

 private:
  struct Connection;
  void accept_new();
  void read_from(Connection& c);
  void answer(Connection& c, const Response& r);
  bool was_released(size_t index) const;

  ServerOptions options_;
  int listener_ = -1;
  int port_ = 0;
  Board* board_ = nullptr;
  int answered_ = 0;               // requests answered so far, for the reversing service
  mutable std::mutex hold_mutex_;  // guards the two below, shared with the thread that releases
  std::vector<Request> held_;
  std::vector<bool> released_;
  std::vector<Connection*> connections_;
};

}  // namespace tavik::scoreboard
