// A level check: every pickup that the level table lays can be taken. For each pickup step, a run
// is started a few ticks before it (at first late enough that the start road has gone by when the
// pickup arrives), and a search over tap timings (one tap or hold, then two) looks for a timing
// whose runner takes the pickup before it leaves the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/assembly.h"
#include "director/schedule.h"
#include "model/images.h"
#include "model/world.h"

namespace tavik {
namespace {

// Notes the id of the pickup that the watched step lays.
struct PickupWatch : Trace {
  World* w = nullptr;
  Kind kind = Kind::Count;
  int time = 0;
  EntityId id = 0;
  bool gone = false;
  double gone_x = 0;  // where it was when it went
  void write(int64_t, std::string_view body) override {
    if (!id && body.find("\"ev\":\"spawn\"") != std::string_view::npos) {
      const Entity& e = *w->entities().back();
      if (e.kind == kind && w->state.secondtime == time) id = e.id;
    }
    if (id && !gone && body.find("\"ev\":\"destroy\"") != std::string_view::npos &&
        body.ends_with("\"id\":" + std::to_string(id))) {
      gone = true;
      for (auto& e : w->entities())
        if (e->id == id) gone_x = e->x;
    }
  }
};

const ImageBank& art() {
  static const ImageBank bank = [] {
    ImageBank b;
    std::string error;
    if (!b.load_folder(std::string(TAVIK_SOURCE_DIR) + "/assets/images", error)) std::abort();
    return b;
  }();
  return bank;
}

struct Tap {
  int press = -1, frames = 0;  // the frame the touch goes down, and for how many frames it is held
};

constexpr double screen_x = 300, screen_y = 300;  // in the open, away from the buttons

// Plays the run from `ticks` ticks before the step; true when a runner form took the pickup.
bool takes(const Registry& reg, const Step& step, Kind pickup, int ticks, Tap a, Tap b) {
  World w(reg, game_rooms(), Services{}, &art());
  w.startup_target = Room::room0;
  w.start();
  w.state.secondtime = step.time - 50 * ticks;
  PickupWatch watch;
  watch.w = &w;
  watch.kind = pickup;
  watch.time = step.time;
  w.trace = &watch;
  for (int f = 1; f < 16 * ticks + 200; ++f) {
    PointerInput in;
    in.x = screen_x;
    in.y = screen_y;
    for (const Tap& t : {a, b}) {
      if (f == t.press) in.pressed = in.down = true;
      else if (f > t.press && f < t.press + t.frames) in.down = true;
      else if (t.press > 0 && f == t.press + t.frames) in.released = true;
    }
    w.frame(in);
    if (!watch.id) continue;
    // Gone while still on the screen: a runner form's touch took it.
    if (watch.gone) return watch.gone_x >= run_view_left;
    if (w.count(Group::runner_form) + w.count(Group::roll_form) == 0) return false;
  }
  return false;
}

// The first timing found, as text, or empty.
std::string search(const Registry& reg, const Step& step, Kind pickup) {
  const int holds[] = {1, 4, 8, 14, 30, 60};
  // Started earlier, the run crosses the level's own ground; started later, the start road
  // carries the runner to the pickup.
  for (int ticks : {4, 5, 6, 7, 8, 3, 2, 1}) {
    // The pickup reaches the runner about 55 frames after its tick.
    const int arrives = 5 + 16 * (ticks - 1) + 55;
    for (int p = arrives - 40; p <= arrives + 20; ++p)
      for (int h : holds)
        if (takes(reg, step, pickup, ticks, {p, h}, {}))
          return std::to_string(ticks) + " ticks, tap " + std::to_string(p);
  }
  // An obstacle on the way may need a jump of its own first.
  for (int ticks = 4; ticks <= 6; ++ticks) {
    const int arrives = 5 + 16 * (ticks - 1) + 55;
    for (int p1 = arrives - 60; p1 <= arrives; p1 += 2)
      for (int h1 : {1, 8, 20})
        for (int p2 = p1 + h1 + 4; p2 <= arrives + 20; p2 += 2)
          for (int h2 : {1, 8, 20})
            if (takes(reg, step, pickup, ticks, {p1, h1}, {p2, h2}))
              return std::to_string(ticks) + " ticks, taps " + std::to_string(p1) + ", " + std::to_string(p2);
  }
  return "";
}

TEST(LevelCheck, ATimelyJumpTakesEveryPickupTheTableLays) {
  Registry reg;
  register_all(reg);
  const StepList& list = level_schedule().first;
  int pickups = 0;
  for (size_t s = 0; s < list.size; ++s) {
    const Step& step = list.steps[s];
    for (uint16_t a = 0; a < step.count; ++a) {
      const Action& act = list.actions[step.first + a];
      if (act.op != Op::spawn || !in_group(act.kind, Group::pickup)) continue;
      ++pickups;
      EXPECT_NE(search(reg, step, act.kind), "")
          << "chunk " << int(step.chunk) << " clock " << step.time << ": " << kind_name(act.kind) << " at (" << act.x
          << ", " << act.y << ") is out of reach";
    }
  }
  EXPECT_GT(pickups, 30);
}

}  // namespace
}  // namespace tavik
