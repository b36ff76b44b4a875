// The soak driver: plays the whole game headless from many seeds with input that survives and
// explores, and reports how often every kind spawned, the frames run, the peak entity count and the
// resident memory over the run. A player of its own per seed: it jumps when a small look-ahead on
// the world sees a pit, an enemy, a fire line or an air hazard coming, holds the roll button now and
// then, taps random points inside every button and on every full-screen screen (weighted towards
// what keeps the run going), presses Back, pauses and resumes, revives, buys in the shop, presses
// the item buttons and answers the name prompt. When the bananas run low it tops them up, as
// `--set score=...` would, so revives and purchases stay within reach. Every run's trace is hashed;
// with --twice each seed runs a second time and the two hashes must agree.
//   tavik-soak [--seeds A-B] [--frames N] [--twice] [--checkpoint N] [--quiet]
// (defaults: seeds 1-100, 100,000 frames each, a checkpoint every 20,000). For a closer look at one
// seed: TAVIK_SOAK_SHOW=1 prints its room entries, freezes and game-over screens, TAVIK_SOAK_TAPS=1
// its taps on screens, TAVIK_SOAK_DUMP=F the state dump at the end of its frame F.
// Exit status 1 when a trace differs between two identical runs, or a run throws.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/assembly.h"
#include "app/game.h"
#include "director/chunks.h"
#include "director/director.h"
#include "model/items.h"
#include "model/world.h"
#include "platform/stand_ins.h"

using namespace tavik;

namespace {

long resident_kib() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Counts spawns by kind and hashes every event of the run, in order.
struct CountingTrace : Trace {
  std::array<long, kind_count> spawned{};
  bool show_ = std::getenv("TAVIK_SOAK_SHOW") != nullptr;
  uint64_t hash = 1469598103934665603ull;
  void write(int64_t frame, std::string_view body) override {
    mix(&frame, sizeof frame);
    mix(body.data(), body.size());
    if (show_ && (body.find("\"ev\":\"room\"") != std::string_view::npos ||
                  body.find("\"freeze_all") != std::string_view::npos ||
                  body.find("\"ev\":\"spawn\",\"kind\":\"oops") != std::string_view::npos))
      std::printf("    %lld%.*s\n", static_cast<long long>(frame), int(body.size()), body.data());
    constexpr std::string_view tag = ",\"ev\":\"spawn\",\"kind\":\"";
    if (body.substr(0, tag.size()) != tag) return;
    std::string_view rest = body.substr(tag.size());
    std::string_view name = rest.substr(0, rest.find('"'));
    if (auto k = kind_from_name(name)) ++spawned[static_cast<size_t>(*k)];
  }
  void mix(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
  }
};

// The scoreboard answered in-process a few frames after each request: listings with rows (now and
// then a broken one), submits taken or refused, now and then a failed transfer.
class SoakHttp : public Http {
 public:
  explicit SoakHttp(std::mt19937_64& rng) : rng_(rng) {}
  int post(const std::string& url) override {
    int request = next_++;
    int delay = static_cast<int>(rng_() % 20);
    HttpReply r{request, 200, {}};
    int roll = static_cast<int>(rng_() % 10);
    if (url.find("getscore") != std::string::npos) {
      r.body =
          R"({"board":"soak","rows":[{"player":"Ann B","score":4120},{"player":"Bo","score":300},{"player":"\u0007x","score":1}]})";
      if (roll == 0) r.body = "<html>down</html>";
    } else {
      r.body = R"({"board":"soak","submitted":{"player":"x","score":1}})";
    }
    if (roll == 1) r = {request, 500, R"({"error":"down"})"};
    if (roll == 2) r = {request, 0, {}};
    pending_.push_back({delay, std::move(r)});
    return request;
  }
  std::vector<HttpReply> take_replies() override {
    std::vector<HttpReply> out;
    for (auto& [wait, reply] : pending_)
      if (--wait < 0) out.push_back(reply);
    std::erase_if(pending_, [](auto& p) { return p.first < 0; });
    return out;
  }

 private:
  std::mt19937_64& rng_;
  int next_ = 1;
  std::deque<std::pair<int, HttpReply>> pending_;
};

// Names typed at the prompt, cancelled now and then.
class SoakDialogs : public Dialogs {
 public:
  explicit SoakDialogs(std::mt19937_64& rng) : rng_(rng) {}
  std::optional<std::string> prompt(const std::string&, const std::string&) override {
    static const char* names[] = {
        "Ann B", "", "a&score=9", "\xC3\xBCn\xC3\xAF", "100%", "x\ny[z]", "a very long name that goes on and on"};
    if (rng_() % 5 == 0) return std::nullopt;
    return names[rng_() % std::size(names)];
  }
  void message(const std::string&) override {}

 private:
  std::mt19937_64& rng_;
};

// What the player does this frame, in screen pixels.
struct Touch {
  bool down = false;
  double x = 0, y = 0;
};

struct Figures {
  long frames = 0;
  size_t peak_entities = 0;
  long peak_kib = 0;
  long top_ups = 0, launches = 0;
  int furthest = 0;      // the schedule clock's highest value: how deep into the level a run got
  long random_pass = 0;  // frames played in the level's random pass
  std::vector<std::pair<long, std::pair<size_t, long>>> checkpoints;  // frame, (entities, KiB)
};

// How a player plays: an explorer presses Back, pauses and taps around often; a diver plays on
// and revives whenever it can, so its runs go deep into the level and on into the random pass.
struct Style {
  const char* name;
  unsigned back, pause, stray_jump, roll, item, revive_skip;  // each one in so many frames or taps
};
constexpr Style explorer{"explorer", 5000, 3000, 120, 300, 90, 4};
constexpr Style diver{"diver", 2000000, 200000, 400, 400, 150, 1000};

class Player {
 public:
  Player(World& w, std::mt19937_64& rng, const Style& style, const std::array<long, kind_count>& spawned)
      : w_(w), rng_(rng), st_(style), spawned_(spawned) {}

  PointerInput next() {
    PointerInput in;
    in.x = touch_.x;
    in.y = touch_.y;
    if (chance(st_.back)) in.back = true;
    if (hold_left_ > 0) {
      --hold_left_;
      in.down = true;
      if (hold_left_ == 0) {
        in.down = false;
        in.released = true;
      }
      return in;
    }
    if (jump_held_ && !danger_ahead()) {
      jump_held_ = false;
      in.released = true;
      return in;
    }
    if (jump_held_) {
      in.down = true;
      return in;
    }
    // A runner in play: jump over what comes, roll now and then, use an item, pause.
    const bool in_play = in_run_room() && !w_.exists(KindSet(Group::overlay));
    if (in_play && !runner()) return in;  // a death animation plays out
    if (in_play) {
      if (danger_ahead() || chance(st_.stray_jump)) {
        jump_held_ = true;
        return press(200 + rng_() % 200, 200 + rng_() % 100, in, 0);
      }
      if (Entity* roll = w_.first_of(Kind::swipe_button); roll && chance(st_.roll))
        return tap_inside(*roll, in, 5 + rng_() % 40);
      if (chance(st_.item)) {
        // Buttons whose effect or rides have not been seen yet come up more often.
        std::vector<Entity*> buttons;
        for (auto& e : w_.entities())
          if (usable(*e) && in_group(e->kind, Group::item_button))
            for (int copy = unseen(e->kind) ? 20 : 1; copy > 0; --copy) buttons.push_back(e.get());
        if (!buttons.empty()) return tap_inside(*buttons[rng_() % buttons.size()], in, 1);
      }
      if (Entity* pause = w_.first_of(Kind::pause); pause && chance(st_.pause)) return tap_inside(*pause, in, 1);
      return in;
    }
    // A screen: a tap somewhere every few frames, inside a button or anywhere on an overlay.
    if (!chance(6)) return in;
    std::vector<Entity*> targets;
    for (auto& e : w_.entities())
      if (usable(*e) && pressable(e->kind)) targets.push_back(e.get());
    // The revive offer: mostly revive, so runs get deep into the level; the pause overlay: mostly
    // resume. Both in room pixels of the run room's view.
    if (w_.first_of(Kind::nevergiveup) && !chance(st_.revive_skip)) {
      if (w_.state.score >= w_.state.s) return press(100 - w_.view_left(), 300, in, 1);
      return press(365 - w_.view_left(), 154, in, 1);  // too few bananas: close the offer
    }
    if (w_.first_of(Kind::settings) && in_run_room()) {
      if (chance(2)) return press(260 - w_.view_left(), 340, in, 1);  // resume
      if (chance(2)) return press(-85 - w_.view_left(), 476, in, 1);  // the shop
    }
    if (targets.empty()) return press_anywhere(in, 1);
    // The play buttons more often than the rest, so the menus lead on into the runs.
    for (size_t i = 0, n = targets.size(); i < n; ++i)
      if (std::string_view(kind_name(targets[i]->kind)).substr(0, 4) == "play")
        for (int copy = 0; copy < 4; ++copy) targets.push_back(targets[i]);
    Entity& t = *targets[rng_() % targets.size()];
    if (std::getenv("TAVIK_SOAK_TAPS"))
      std::printf("    %lld tap %s at %.0f,%.0f of %zu\n", static_cast<long long>(w_.frame_number()), kind_name(t.kind),
                  t.x, t.y, targets.size());
    return tap_inside(t, in, chance(8) ? 1 + rng_() % 60 : 1);
  }

 private:
  static bool usable(const Entity& e) { return e.alive && !e.frozen; }
  bool in_run_room() const {
    Room r = w_.current_room();
    return r == Room::room0 || r == Room::room10 || r == Room::room11;
  }
  bool chance(unsigned one_in) { return rng_() % one_in == 0; }
  // Whether anything the item of this button starts has never spawned so far.
  bool unseen(Kind button) const {
    for (const Item& it : items)
      if (it.button == button) {
        if (it.effect != no_kind && spawned_[static_cast<size_t>(it.effect)] == 0) return true;
        for (Kind ride : it.rides)
          if (ride != no_kind && spawned_[static_cast<size_t>(ride)] == 0) return true;
      }
    return false;
  }
  bool pressable(Kind k) const {
    const KindDef& d = w_.def(k);
    return d.on_press || d.on_hold || d.on_release || d.on_press_anywhere;
  }

  // The touch goes down at a screen point; a hold of n frames lifts it in the n-th frame after.
  PointerInput& press(double sx, double sy, PointerInput& in, int hold) {
    touch_.x = std::clamp(sx, 0.0, double(screen_width));
    touch_.y = std::clamp(sy, 0.0, double(screen_height));
    in.x = touch_.x;
    in.y = touch_.y;
    in.pressed = in.down = true;
    hold_left_ = hold;
    return in;
  }
  PointerInput& press_anywhere(PointerInput& in, int hold) {
    return press(double(rng_() % screen_width), double(rng_() % screen_height), in, hold);
  }

  // A touch at a random point of the entity's hit box that lies on the screen.
  PointerInput& tap_inside(const Entity& e, PointerInput& in, int hold) {
    const Box& b = w_.box(e.kind);
    double x1 = std::max(e.x + b.x1 - w_.view_left(), 0.0),
           x2 = std::min(e.x + b.x2 - w_.view_left(), double(screen_width));
    double y1 = std::max(e.y + b.y1, 0.0), y2 = std::min(e.y + b.y2, double(screen_height));
    if (x2 <= x1 || y2 <= y1) return press_anywhere(in, hold);
    std::uniform_real_distribution<double> ux(x1, x2), uy(y1, y2);
    return press(ux(rng_), uy(rng_), in, hold);
  }

  Entity* runner() const {
    for (Group g : {Group::runner_form, Group::ride, Group::roll_form})
      if (Entity* e = w_.first_of(KindSet(g))) return e;
    return nullptr;
  }

  // A gap in the ground under the next stretch, or something deadly in front at the runner's height.
  bool danger_ahead() const {
    Entity* r = runner();
    if (!r) return false;
    const Box& rb = w_.box(r->kind);
    const double left = r->x + rb.x1, right = r->x + rb.x2 + look_ahead;
    const double top = r->y + rb.y1 - 40, bottom = r->y + rb.y2 + 40;
    std::vector<std::pair<double, double>> under;
    for (auto& e : w_.entities()) {
      if (!usable(*e)) continue;
      const Box& b = w_.box(e->kind);
      double ex1 = e->x + b.x1, ex2 = e->x + b.x2, ey1 = e->y + b.y1, ey2 = e->y + b.y2;
      if ((in_group(e->kind, Group::upper_ground) || in_group(e->kind, Group::platform)) && ex1 < right && ex2 > left &&
          ey1 >= r->y + rb.y2 - 30)
        under.push_back({ex1, ex2});
      bool harmful = in_group(e->kind, Group::deadly) || in_group(e->kind, Group::air_hazard);
      if (harmful && ex1 < right + 60 && ex2 > left && ey1 < bottom && ey2 > top) return true;
    }
    std::sort(under.begin(), under.end());
    double covered = left;
    for (auto [a, b] : under) {
      if (a > covered + 2) return true;  // a pit begins
      covered = std::max(covered, b);
    }
    return covered < right;
  }
  static constexpr double look_ahead = 220;

  World& w_;
  std::mt19937_64& rng_;
  const Style& st_;
  const std::array<long, kind_count>& spawned_;  // this run's spawns so far
  Touch touch_;
  int hold_left_ = 0;
  bool jump_held_ = false;
};

struct Run {
  uint64_t hash = 0;
  bool threw = false;
  std::string what;
};

Run play(const Registry& reg, const ImageBank& images, uint64_t seed, long frames, long checkpoint, Figures& fig,
         CountingTrace& trace, bool quiet) {
  std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + 1);
  RecordingAudio audio(false);
  StandInAds ads(false);
  RecordingUrls urls(false);
  SoakHttp http(rng);
  SoakDialogs dialogs(rng);
  static const std::vector<std::string> statuses[] = {
      {"AUTHORISED"}, {"IDLE", "IDLE", "AUTHORISED"}, {"DENIED"}, {"FAILED"}, {}};
  ScriptedSocial social(statuses[seed % 5], "IDLE", false);
  Services s;
  s.audio = &audio;
  s.ads = &ads;
  s.urls = &urls;
  s.http = &http;
  s.dialogs = &dialogs;
  s.social = &social;
  s.scoreboard_base = "http://127.0.0.1:9";
  Run run;
  const Room starts[] = {Room::menu, Room::room0, Room::room10, Room::room11, Room::menu1, Room::menu2};
  long done = 0;
  try {
    while (done < frames) {
      auto w = std::make_unique<World>(reg, game_rooms(), s, &images);
      w->rng.reseed(seed + 1000003ull * fig.launches);
      w->trace = &trace;
      w->startup_target = starts[(seed / 3 + fig.launches) % std::size(starts)];
      ++fig.launches;
      const bool diving = seed % 3 != 1;
      // A diver's first run starts at a chunk of its seed's choosing, or just before the random
      // pass, as `--set secondtime=...` would: the level's later chunks get played too.
      // Four in sixteen start at the first chunk, so some runs see every theme in turn; three in
      // sixteen just before the random pass.
      const int bucket = static_cast<int>(seed / 3 % 16);
      const int chunk = bucket < 4 ? 1 : std::min(bucket - 2, level::chunk_count + 1);
      const int clock = chunk > level::chunk_count ? level::last_time - 50 : level::start_of(chunk) - 50;
      w->start(Room::startup, [&] {
        if (diving && fig.launches == 1) w->state.secondtime = clock;
      });
      Player player(*w, rng, diving ? diver : explorer, trace.spawned);
      while (done < frames && !w->quit_requested()) {
        // Bananas for revives and the shop, as a player with a long career has them.
        if (w->state.s < 100000000 && w->state.score < 2 * w->state.s + 3000) {
          w->state.score += 2 * w->state.s + 20000;
          ++fig.top_ups;
        }
        w->deliver_replies();
        w->frame(player.next());
        ++done;
        if (const char* at = std::getenv("TAVIK_SOAK_DUMP"); at && std::atol(at) == done)
          std::printf("%s\n", state_dump(*w).c_str());
        fig.peak_entities = std::max(fig.peak_entities, w->live_count());
        fig.furthest = std::max(fig.furthest, w->state.secondtime);
        if (Entity* d = w->first_of(Kind::creater); d && d->fields<DirectorFields>().v == 1) ++fig.random_pass;
        if (done % checkpoint == 0) {
          long kib = resident_kib();
          fig.peak_kib = std::max(fig.peak_kib, kib);
          fig.checkpoints.push_back({done, {w->live_count(), kib}});
          if (!quiet) {
            std::printf("  seed %llu frame %ld: room %s, %zu entities, %ld KiB\n",
                        static_cast<unsigned long long>(seed), done, room_name(w->current_room()), w->live_count(),
                        kib);
            std::fflush(stdout);
          }
        }
      }
    }
  } catch (const std::exception& e) {
    run.threw = true;
    run.what = e.what();
  }
  fig.frames += done;
  run.hash = trace.hash;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t first = 1, last = 100;
  long frames = 100000, checkpoint = 20000;
  bool twice = false, quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seeds" && i + 1 < argc) {
      std::string v = argv[++i];
      size_t dash = v.find('-');
      first = std::strtoull(v.c_str(), nullptr, 10);
      last = dash == std::string::npos ? first : std::strtoull(v.c_str() + dash + 1, nullptr, 10);
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atol(argv[++i]);
    } else if (a == "--checkpoint" && i + 1 < argc) {
      checkpoint = std::max(1L, std::atol(argv[++i]));
    } else if (a == "--twice") {
      twice = true;
    } else if (a == "--quiet") {
      quiet = true;
    } else {
      std::fprintf(stderr, "usage: tavik-soak [--seeds A-B] [--frames N] [--twice] [--checkpoint N] [--quiet]\n");
      return 2;
    }
  }
  Registry reg;
  register_all(reg);
  // The hit boxes of most kinds come from the image manifests.
  ImageBank images;
  std::string error;
  if (!images.load_folder(std::string(TAVIK_ASSETS_DIR) + "/images", error)) {
    std::fprintf(stderr, "tavik-soak: %s\n", error.c_str());
    return 2;
  }
  std::array<long, kind_count> spawned{};
  Figures total;
  int failures = 0, seeds_in_random_pass = 0;
  for (uint64_t seed = first; seed <= last; ++seed) {
    Figures fig;
    CountingTrace trace;
    Run a = play(reg, images, seed, frames, checkpoint, fig, trace, quiet);
    for (int k = 0; k < kind_count; ++k) spawned[k] += trace.spawned[k];
    if (a.threw) {
      std::printf("seed %llu: threw: %s\n", static_cast<unsigned long long>(seed), a.what.c_str());
      ++failures;
    }
    if (twice) {
      Figures again_fig;
      CountingTrace again;
      Run b = play(reg, images, seed, frames, checkpoint, again_fig, again, true);
      if (b.hash != a.hash) {
        std::printf("seed %llu: the second run's trace differs\n", static_cast<unsigned long long>(seed));
        ++failures;
      }
    }
    std::printf(
        "seed %llu: %ld frames, %ld launches, %ld top-ups, clock up to %d, %ld frames in the random pass, peak %zu "
        "entities, peak %ld KiB, trace %016llx\n",
        static_cast<unsigned long long>(seed), fig.frames, fig.launches, fig.top_ups, fig.furthest, fig.random_pass,
        fig.peak_entities, fig.peak_kib, static_cast<unsigned long long>(a.hash));
    std::fflush(stdout);
    total.frames += fig.frames;
    total.random_pass += fig.random_pass;
    seeds_in_random_pass += fig.random_pass > 0;
    total.peak_entities = std::max(total.peak_entities, fig.peak_entities);
    total.peak_kib = std::max(total.peak_kib, fig.peak_kib);
  }
  int reached = 0;
  std::string never;
  for (int k = 0; k < kind_count; ++k) {
    if (spawned[k]) ++reached;
    else never += std::string(" ") + kind_name(static_cast<Kind>(k));
  }
  std::printf("spawns by kind:");
  for (int k = 0; k < kind_count; ++k) std::printf(" %s=%ld", kind_name(static_cast<Kind>(k)), spawned[k]);
  std::printf("\n");
  std::printf(
      "total: %ld frames over seeds %llu-%llu, %ld in the random pass (%d seeds), %d of %d kinds spawned, peak %zu "
      "entities, peak %ld KiB, %d failures\n",
      total.frames, static_cast<unsigned long long>(first), static_cast<unsigned long long>(last), total.random_pass,
      seeds_in_random_pass, reached, kind_count, total.peak_entities, total.peak_kib, failures);
  std::printf("never spawned:%s\n", never.c_str());
  return failures ? 1 : 0;
}
