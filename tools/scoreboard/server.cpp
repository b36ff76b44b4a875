/*
 * Serves a small HTTP scoreboard from a single poll() loop. run() accepts connections, and
 * read_from() gathers a connection's bytes until a request is complete and passes it to handle(),
 * which checks the query and reads or writes rows through Board. The response goes to answer() at
 * once, or waits in the connection until a delay ends or another thread releases it; the loop then
 * sends it piece by piece. start() must succeed before run(). Only held_ and released_ are guarded
 * by hold_mutex_; the other members have no lock.
 */
#include "tools/scoreboard/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

namespace tavik::scoreboard {

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr size_t max_head_bytes = 8 * 1024;
constexpr size_t max_body_bytes = 4 * 1024;
constexpr size_t max_name_bytes = 64;
constexpr int max_listing_rows = 100;
// Counted from the moment of accepting, not from the last byte, so a client that trickles its
// request is dropped as well.
constexpr auto idle_limit = std::chrono::seconds(10);

bool valid_tag(const std::string& t) {
  if (t.size() != 12) return false;
  for (char c : t)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Control characters out; cut at max_name_bytes without splitting a UTF-8 sequence.
std::string clean_name(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    if (c >= 0x20 && c != 0x7f) out += static_cast<char>(c);
  if (out.size() > max_name_bytes) {
    // With 63 ASCII letters and then a two-byte ü, out[64] is a continuation byte, so the cut
    // moves back to 63 and the ü goes as a whole.
    size_t cut = max_name_bytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  return out;
}

// The whole string must be the number: from_chars stops at the first odd character, so "12x" fails
// on the end check, and a value too big for T fails on ec. A minus sign passes for signed types,
// so callers check the range themselves.
template <typename T>
bool whole_number(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

Response error_reply(int status, const std::string& why) { return {status, json{{"error", why}}.dump()}; }

const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
  }
}

}  // namespace

std::optional<Fault> fault_from_name(const std::string& n) {
  if (n == "none") return Fault::none;
  if (n == "refuse") return Fault::refuse;
  if (n == "stall") return Fault::stall;
  if (n == "slow") return Fault::slow;
  if (n == "garbage") return Fault::garbage;
  if (n == "error") return Fault::error;
  if (n == "reverse") return Fault::reverse;
  if (n == "huge") return Fault::huge;
  return std::nullopt;
}

std::string percent_decode(const std::string& s, bool& ok) {
  ok = true;
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      int v = 0;
      // Both digits must exist: in "a%2" the escape is at 1, and 1 + 2 reaches the size 3, so it
      // is broken.
      if (i + 2 >= s.size()) {
        ok = false;
        return out;
      }
      auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
      if (ec != std::errc() || p != s.data() + i + 3) {
        ok = false;
        return out;
      }
      out += static_cast<char>(v);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Splits before decoding, so an escaped separator stays in its value: "player=a%26b&score=5" gives
// player "a&b" and score "5". Empty keys, as in "a=1&&b=2", are dropped, and doubled keys are all
// kept. On false, out still holds the pairs before the broken one.
bool parse_query(const std::string& q, std::vector<std::pair<std::string, std::string>>& out) {
  size_t at = 0;
  while (at <= q.size() && !q.empty()) {
    size_t amp = q.find('&', at);
    std::string pair = q.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
    size_t eq = pair.find('=');
    bool ok1 = true, ok2 = true;
    std::string key = percent_decode(pair.substr(0, eq), ok1);
    std::string value = eq == std::string::npos ? "" : percent_decode(pair.substr(eq + 1), ok2);
    if (!ok1 || !ok2) return false;
    if (!key.empty()) out.emplace_back(key, value);
    if (amp == std::string::npos) break;
    at = amp + 1;
  }
  return true;
}

// The rows, in SQLite. Every value reaches SQL as a bound parameter.
class Board {
 public:
  // Statements are finalized before the close, because sqlite3_close refuses while one is left.
  // Finalizing a null statement does nothing, so this also works after open() failed halfway.
  ~Board() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(top_);
    if (db_) sqlite3_close(db_);
  }
  bool open(const std::string& path, std::string& error) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
      error = "cannot open database " + path + ": " + sqlite3_errmsg(db_);
      return false;
    }
    // The index has the order of the listing query, so a board's rows come out sorted without a
    // sort step. The player is not unique, so each submit adds a row.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, tag TEXT NOT NULL, player TEXT NOT NULL,"
        " score INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS scores_by_tag ON scores (tag, score DESC, id);";
    char* msg = nullptr;
    if (sqlite3_exec(db_, schema, nullptr, nullptr, &msg) != SQLITE_OK) {
      error = std::string("cannot set up database: ") + (msg ? msg : "?");
      sqlite3_free(msg);
      return false;
    }
    if (sqlite3_prepare_v2(db_, "INSERT INTO scores (tag, player, score) VALUES (?1, ?2, ?3)", -1, &insert_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db_, "SELECT player, score FROM scores WHERE tag = ?1 ORDER BY score DESC, id LIMIT ?2", -1,
                           &top_, nullptr) != SQLITE_OK) {
      error = std::string("cannot prepare statements: ") + sqlite3_errmsg(db_);
      return false;
    }
    return true;
  }
  bool add(const std::string& tag, const std::string& player, long long score) {
    // A stepped statement must be reset before new values can be bound; resetting first covers the
    // previous call however it ended.
    sqlite3_reset(insert_);
    sqlite3_bind_text(insert_, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 2, player.c_str(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert_, 3, score);
    return sqlite3_step(insert_) == SQLITE_DONE;
  }
  json top(const std::string& tag, int rows) {
    json out = json::array();
    sqlite3_reset(top_);
    sqlite3_bind_text(top_, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(top_, 2, rows);
    while (sqlite3_step(top_) == SQLITE_ROW) {
      const unsigned char* p = sqlite3_column_text(top_, 0);
      std::string name = p ? reinterpret_cast<const char*>(p) : "";
      out.push_back({{"player", name}, {"score", sqlite3_column_int64(top_, 1)}});
    }
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* top_ = nullptr;
};

// One client from accept to close, with a single request. answered means the request has been
// dealt with, even when its response still waits in pending for due or held_as, or will never
// come; it keeps later bytes from being parsed again. out holds the bytes not yet sent.
struct Server::Connection {
  int fd = -1;
  std::string in;
  std::string out;
  bool answered = false;
  bool hung_up = false;
  Clock::time_point opened = Clock::now();
  std::optional<Clock::time_point> due;  // a slow answer waits until then
  std::optional<size_t> held_as;         // a held answer waits until this place is released
  Response pending;
};

Server::Server() = default;

Server::~Server() {
  for (Connection* c : connections_) {
    ::close(c->fd);
    delete c;
  }
  if (listener_ >= 0) ::close(listener_);
  delete board_;
}

// Call it once, before run(): each call creates a new board and socket. What a failed start leaves
// open is closed by the destructor. The failing socket steps use the comma operator: they set
// error, then yield false.
bool Server::start(const ServerOptions& o, std::string& error) {
  options_ = o;
  board_ = new Board;
  if (!board_->open(o.db, error)) return false;
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return error = std::string("socket: ") + std::strerror(errno), false;
  int one = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(o.port));
  if (::inet_pton(AF_INET, o.address.c_str(), &addr.sin_addr) != 1)
    return error = "not an IPv4 address: " + o.address, false;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    return error = "cannot listen on " + o.address + ":" + std::to_string(o.port) + ": " + std::strerror(errno), false;
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // A service that refuses keeps its port bound but never listens: every connection is refused.
  if (o.fault != Fault::refuse && ::listen(listener_, 64) != 0)
    return error = std::string("listen: ") + std::strerror(errno), false;
  return true;
}

// Checks path, method, tag and then the parameters; the first failure decides the reply. With
// getscore present it lists, and player and score are ignored. Content faults and delays are
// applied later, so a direct caller gets the plain response.
Response Server::handle(const Request& r) {
  if (r.path != "/handle_score.php") return error_reply(404, "no such page");
  if (r.method != "POST") return error_reply(405, "only POST");
  std::map<std::string, std::string> q;
  for (auto& [k, v] : r.query) q.emplace(k, v);  // the first of a doubled key counts
  auto tag = q.find("tagid");
  if (tag == q.end() || !valid_tag(tag->second)) return error_reply(400, "tagid: 12 lower-case letters or digits");
  if (auto n = q.find("getscore"); n != q.end()) {
    int rows = 0;
    if (!whole_number(n->second, rows) || rows < 1) return error_reply(400, "getscore: a number of rows from 1");
    if (rows > max_listing_rows) rows = max_listing_rows;
    return {200, json{{"board", tag->second}, {"rows", board_->top(tag->second, rows)}}.dump()};
  }
  auto player = q.find("player");
  auto score = q.find("score");
  if (player == q.end() || score == q.end()) return error_reply(400, "needs getscore, or player and score");
  long long value = 0;
  if (!whole_number(score->second, value) || value < 0 || value > 2147483647)
    return error_reply(400, "score: a whole number from 0");
  std::string name = clean_name(player->second);
  if (!board_->add(tag->second, name, value)) return error_reply(500, "cannot store the score");
  return {200, json{{"board", tag->second}, {"submitted", {{"player", name}, {"score", value}}}}.dump()};
}

void Server::accept_new() {
  for (;;) {
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    auto* c = new Connection;
    c->fd = fd;
    connections_.push_back(c);
  }
}

// Turns a response into the bytes to send and applies the faults that alter content. handle() runs
// earlier, so a valid submit that Fault::error answers with 500 is stored all the same.
void Server::answer(Connection& c, const Response& r) {
  c.answered = true;
  std::string body = r.body;
  int status = r.status;
  if (options_.fault == Fault::error) {
    status = 500;
    body = json{{"error", "the service is failing on purpose"}}.dump();
  } else if (options_.fault == Fault::huge && status == 200) {
    // A well-formed listing of 1 MiB: one row whose name fills it.
    json rows = json::array({json{{"player", std::string(1 << 20, 'x')}, {"score", 1}}});
    body = json{{"board", "huge"}, {"rows", rows}}.dump();
  } else if (options_.fault == Fault::garbage) {
    status = 200;
    static const char junk[] = "{\"rows\":[{\"player\":\"x\",\"sc\x01\xff\xfe<html>";
    // The explicit length leaves out the terminator. Content-Length is computed from this body, so
    // only the JSON is broken, not the HTTP around it.
    body.assign(junk, sizeof junk - 1);
  }
  c.out = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
          "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\nConnection: close\r\n\r\n" + body;
}

// Looks at the gathered bytes from their start on each call, so a request may arrive in any number
// of pieces. Until it is complete, the method returns and waits for the next turn.
void Server::read_from(Connection& c) {
  char buf[4096];
  for (;;) {
    ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n > 0) {
      c.in.append(buf, static_cast<size_t>(n));
      if (c.in.size() > max_head_bytes + max_body_bytes) break;
      continue;
    }
    if (n == 0) {
      c.hung_up = true;
      return;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) c.hung_up = true;
    break;  // nothing more for now
  }
  if (c.answered) return;
  size_t head_end = c.in.find("\r\n\r\n");
  if (head_end == std::string::npos) {
    if (c.in.size() > max_head_bytes) answer(c, error_reply(431, "request head too large"));
    return;
  }
  std::string head = c.in.substr(0, head_end);
  size_t content_length = 0;
  for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
    size_t end = head.find("\r\n", at + 2);
    std::string line = head.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
    std::string lower;
    for (char ch : line) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.rfind("content-length:", 0) == 0) {
      std::string v = line.substr(15);
      v.erase(0, v.find_first_not_of(' '));
      if (!whole_number(v, content_length)) return answer(c, error_reply(400, "bad content length"));
    }
  }
  // Must come before the sum below, which a huge length could overflow.
  if (content_length > max_body_bytes) return answer(c, error_reply(413, "request body too large"));
  if (c.in.size() < head_end + 4 + content_length) return;  // the body is still coming

  // The body is waited for but not used: the parameters come from the query alone.
  Request r;
  std::string first = head.substr(0, head.find("\r\n"));
  size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
  if (sp1 == std::string::npos || sp2 == sp1) return answer(c, error_reply(400, "bad request line"));
  r.method = first.substr(0, sp1);
  std::string target = first.substr(sp1 + 1, sp2 - sp1 - 1);
  size_t qm = target.find('?');
  r.path = target.substr(0, qm);
  if (qm != std::string::npos && !parse_query(target.substr(qm + 1), r.query))
    return answer(c, error_reply(400, "bad escape in the query"));

  // This comes before handle(), so a stalled submit stores nothing, while a slow or held one is
  // stored as soon as it is read.
  if (options_.fault == Fault::stall) {
    c.answered = true;  // read, and never answered
    return;
  }
  Response resp = handle(r);
  // Holding comes before the delays, so a slow or reversing fault adds none here. Both lists grow
  // under one lock, so a place means the same request in each.
  if (options_.hold) {
    c.answered = true;
    c.pending = resp;
    std::lock_guard<std::mutex> lock(hold_mutex_);
    c.held_as = held_.size();
    held_.push_back(r);
    released_.push_back(false);
    return;
  }
  // A reversing service answers each of four requests in a row sooner than the one before, so
  // requests sent close together come back last first.
  int delay = options_.fault == Fault::slow ? options_.delay_ms : 0;
  // With 1500 ms the delays are 1500, 1125, 750 and 375, then 1500 again.
  if (options_.fault == Fault::reverse) delay = options_.delay_ms * (4 - answered_++ % 4) / 4;
  if (delay > 0) {
    c.answered = true;
    c.pending = resp;
    c.due = Clock::now() + std::chrono::milliseconds(delay);
    return;
  }
  answer(c, resp);
}

std::vector<Request> Server::held() const {
  std::lock_guard<std::mutex> lock(hold_mutex_);
  return held_;
}

void Server::release(size_t index) {
  std::lock_guard<std::mutex> lock(hold_mutex_);
  // A place not handed out yet is ignored and not remembered, so wait until held() shows the
  // request.
  if (index < released_.size()) released_[index] = true;
}

bool Server::was_released(size_t index) const {
  std::lock_guard<std::mutex> lock(hold_mutex_);
  return released_[index];
}

// Each turn polls, accepts, serves the connections and then closes the finished ones. The poll
// waits at most 50 ms, since stop, a release or a due time does not wake it.
void Server::run(const std::atomic<bool>& stop) {
  while (!stop.load()) {
    std::vector<pollfd> fds;
    fds.push_back({listener_, POLLIN, 0});
    for (Connection* c : connections_) {
      short events = POLLIN;
      // An idle socket is nearly always writable, so asking for POLLOUT without output would end
      // the poll at once.
      if (!c->out.empty()) events |= POLLOUT;
      fds.push_back({c->fd, events, 0});
    }
    ::poll(fds.data(), fds.size(), 50);
    if (fds[0].revents & POLLIN) accept_new();
    auto now = Clock::now();
    // fds[i + 1] belongs to connections_[i]; connections accepted just now were not polled.
    const size_t polled = fds.size() - 1;
    for (size_t i = 0; i < connections_.size(); ++i) {
      Connection& c = *connections_[i];
      short rev = i < polled ? fds[i + 1].revents : 0;
      if (rev & (POLLIN | POLLHUP | POLLERR)) read_from(c);
      if (c.due && now >= *c.due) {
        c.due.reset();
        answer(c, c.pending);
      }
      if (c.held_as && was_released(*c.held_as)) {
        c.held_as.reset();
        answer(c, c.pending);
      }
      if (!c.hung_up && !c.out.empty()) {
        // What the socket does not take stays in out for the next turn. MSG_NOSIGNAL turns a
        // closed peer into an error instead of a SIGPIPE, which would end the process.
        ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) c.out.erase(0, static_cast<size_t>(n));
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) c.hung_up = true;
        // Only the sending side closes, so the client can still read the whole answer; the
        // connection goes when the client closes or the limit passes.
        if (c.out.empty() && c.answered && !c.due) ::shutdown(c.fd, SHUT_WR);
      }
      // A held request waits for its release however long that takes.
      if (options_.fault != Fault::stall && !c.held_as && now - c.opened > idle_limit) c.hung_up = true;
    }
    // Removal waits until here, because erasing inside the loop above would shift connections_
    // against fds.
    for (size_t i = 0; i < connections_.size();) {
      if (connections_[i]->hung_up) {
        ::close(connections_[i]->fd);
        delete connections_[i];
        connections_.erase(connections_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
}

}  // namespace tavik::scoreboard
