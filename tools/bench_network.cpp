// The scoreboard's fault table: the game's board kinds over the real HTTP client against our
// scoreboard service in each of its fault modes (none, refused, stalled, slow, garbage, error
// status, replies in reverse order, a 1 MiB body). Frames are paced at 30 a second, as in the
// window, so timeouts and late replies fall inside the run; what is measured is each frame's own
// work (the replies handed over and the frame). For each mode it prints the usual (median) and the
// longest frame, the replies by kind, and how often the board rows changed, and checks that
//   - the longest frame stays under 2 ms above the usual one, and
//   - the rows change only in a frame in which a well-formed listing was handed over.
// A mode whose longest frame is over gets two more runs (a shared machine stalls threads now and
// then) and is judged by its best; the rows must hold in every run.
//   bench-network [FRAMES] [MODE...]      (default 330 frames, 11 seconds, for each mode)
// Exit status 1 when a check fails.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/assembly.h"
#include "model/build_settings.h"
#include "model/world.h"
#include "online/board_reader.h"
#include "platform/curl_http.h"
#include "platform/stand_ins.h"
#include "tools/scoreboard/server.h"

using namespace tavik;
using Clock = std::chrono::steady_clock;

namespace {

// The real client, and what came out of it in the last hand-over.
class WatchedHttp : public Http {
 public:
  int post(const std::string& url) override {
    ++posted;
    return real.post(url);
  }
  std::vector<HttpReply> take_replies() override {
    std::vector<HttpReply> got = real.take_replies();
    good_now = false;
    for (const HttpReply& r : got) {
      if (r.request < last_request) ++out_of_order;
      last_request = std::max(last_request, r.request);
      BoardRows scratch;
      reset_board_rows(scratch);
      if (board_reply_reader(r, scratch)) {
        good_now = true;
        ++good;
      } else if (r.status == 0) {
        ++failed;
      } else {
        ++other;
      }
    }
    return got;
  }
  CurlHttp real;
  bool good_now = false;
  int posted = 0, good = 0, failed = 0, other = 0;
  int last_request = 0, out_of_order = 0;  // replies that came after a later request's
};

struct Outcome {
  double usual_ms = 0, longest_ms = 0;
  int changes = 0, bad_changes = 0;
};

// The names and scores every listing entity shows.
std::vector<std::string> board_rows(const World& w) {
  std::vector<std::string> out;
  for (auto& e : w.entities())
    if (e->alive && (e->kind == Kind::getscore || e->kind == Kind::highscore_button))
      for (const std::string& t : e->text) out.push_back(t);
  return out;
}

Outcome run_mode(const Registry& reg, const ImageBank& images, scoreboard::Fault fault, long frames,
                 WatchedHttp& http) {
  scoreboard::Server server;
  scoreboard::ServerOptions so;
  so.fault = fault;
  so.delay_ms = fault == scoreboard::Fault::reverse ? 400 : 1500;
  std::string error;
  if (!server.start(so, error)) {
    std::fprintf(stderr, "bench-network: %s\n", error.c_str());
    std::exit(2);
  }
  for (auto [name, score] : {std::pair{"Ann B", "4120"}, std::pair{"Bo", "300"}, std::pair{"Cy", "20"}})
    server.handle(
        {"POST", "/handle_score.php", {{"tagid", build::scoreboard_tag}, {"player", name}, {"score", score}}});
  std::atomic<bool> stop{false};
  std::thread serving([&] { server.run(stop); });

  // A run room with nothing placed but the board button and a room's list.
  RoomTable rooms = game_rooms();
  rooms[static_cast<size_t>(Room::room0)].placed = {{Kind::getscore, 300, 500}, {Kind::highscore_button, 180, 540}};
  RecordingAudio audio(false);
  StandInAds ads(false);
  Services s;
  s.audio = &audio;
  s.ads = &ads;
  s.http = &http;
  s.scoreboard_base = "http://127.0.0.1:" + std::to_string(server.port());
  World w(reg, rooms, s, &images);
  w.start(Room::room0);

  std::vector<double> times;
  Outcome out;
  std::vector<std::string> before = board_rows(w);
  const auto start = Clock::now();
  for (long f = 1; f <= frames; ++f) {
    std::this_thread::sleep_until(start + std::chrono::microseconds(33333 * f));
    PointerInput in;
    // The board button at frame 5 (two listings two frames apart), the list every 30 frames,
    // in screen pixels of the run room's view.
    if (f == 5) in = {.pressed = true, .released = false, .down = true, .x = 230 - w.view_left(), .y = 560};
    if (f % 30 == 0) in = {.pressed = true, .released = false, .down = true, .x = 400 - w.view_left(), .y = 300};
    if (f == 6 || f % 30 == 1) in = {.pressed = false, .released = true, .down = false};
    auto t0 = Clock::now();
    w.deliver_replies();
    w.frame(in);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    std::vector<std::string> now = board_rows(w);
    if (now != before) {
      ++out.changes;
      if (!http.good_now) ++out.bad_changes;
      before = now;
    }
  }
  stop = true;
  serving.join();
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  out.usual_ms = sorted[sorted.size() / 2];
  out.longest_ms = sorted.back();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::max(60L, std::atol(argv[1])) : 330;
  Registry reg;
  register_all(reg);
  ImageBank images;
  std::string error;
  if (!images.load_folder(std::string(TAVIK_ASSETS_DIR) + "/images", error)) {
    std::fprintf(stderr, "bench-network: %s\n", error.c_str());
    return 2;
  }
  using F = scoreboard::Fault;
  const std::pair<const char*, F> modes[] = {{"none", F::none},       {"refuse", F::refuse},   {"stall", F::stall},
                                             {"slow", F::slow},       {"garbage", F::garbage}, {"error", F::error},
                                             {"reverse", F::reverse}, {"huge", F::huge}};
  std::printf(
      "| mode | usual frame ms | longest frame ms | longest - usual | runs | requests | good listings | failed | other "
      "replies | out of order | row changes | changes without a good listing |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  int failures = 0;
  for (auto [name, fault] : modes) {
    if (argc > 2 &&
        std::find_if(argv + 2, argv + argc, [&](const char* a) { return std::string(a) == name; }) == argv + argc)
      continue;
    // A shared machine can stall any thread for a moment: a mode whose longest frame is over gets
    // two more tries, and its best run counts. Rows never get a second chance.
    bool ok = false;
    int tries = 0;
    Outcome o;
    std::unique_ptr<WatchedHttp> http;
    while (!ok && tries < 3) {
      ++tries;
      http = std::make_unique<WatchedHttp>();
      o = run_mode(reg, images, fault, frames, *http);
      const bool good_mode = fault == F::none || fault == F::slow || fault == F::reverse;
      const bool rows_ok = o.bad_changes == 0 &&
                           (good_mode ? http->good > 0 && o.changes > 0 : o.changes == 0 && http->good == 0) &&
                           (fault != F::reverse || http->out_of_order > 0);
      if (!rows_ok) break;
      ok = o.longest_ms - o.usual_ms < 2.0;
    }
    failures += !ok;
    std::printf("| %s | %.3f | %.3f | %.3f | %d | %d | %d | %d | %d | %d | %d | %d |%s\n", name, o.usual_ms,
                o.longest_ms, o.longest_ms - o.usual_ms, tries, http->posted, http->good, http->failed, http->other,
                http->out_of_order, o.changes, o.bad_changes, ok ? "" : " FAILED");
    std::fflush(stdout);
  }
  return failures ? 1 : 0;
}
