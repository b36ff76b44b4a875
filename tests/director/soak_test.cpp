// The whole level played without a runner: the first pass and then fifty chunks of the random
// pass lay only registered kinds, right of the view but the chaser, write the theme at every end
// step, and the number of entities stays what the level lays.
#include <gtest/gtest.h>

#include <string>

#include "app/assembly.h"
#include "director/chunks.h"
#include "director/director.h"
#include "model/registry.h"
#include "model/world.h"

namespace tavik {
namespace {

struct DirectorWatch : Trace {
  World* w = nullptr;
  int end_steps_first = 0, end_steps_random = 0, bad_theme = 0, inside_view = 0, unregistered = 0;
  std::string first_problem;

  void write(int64_t, std::string_view body) override {
    if (body.find("\"ev\":\"spawn\"") == std::string_view::npos) return;
    Entity* by = w->caller();
    if (!by || by->kind != Kind::creater) return;  // a piece's companions, not the level's own spawns
    const Entity& e = *w->entities().back();
    if (!w->registry().defined(e.kind)) note(unregistered, "unregistered " + std::string(kind_name(e.kind)));
    if (e.kind != Kind::dinosar1 && e.x < 650)
      note(inside_view, std::string(kind_name(e.kind)) + " at x " + std::to_string(e.x));
    if (e.kind == Kind::road7a) {
      // The end step: the gate is laid and the theme written by now.
      int chunk = 0;
      for (int k = 1; k <= level::chunk_count; ++k)
        if (level::end_of(k) == w->state.secondtime) chunk = k;
      if (chunk == 0 || w->state.bg != level::theme_of(chunk))
        note(bad_theme, "bg " + std::to_string(w->state.bg) + " at clock " + std::to_string(w->state.secondtime));
      (by->fields<DirectorFields>().v == 0 ? end_steps_first : end_steps_random)++;
    }
  }
  void note(int& counter, const std::string& what) {
    if (counter++ == 0 && first_problem.empty()) first_problem = what;
  }
};

TEST(LevelSoak, TheFirstPassAndFiftyRandomChunksLayOnlyWhatTheyShould) {
  Registry reg;
  register_all(reg);
  RoomTable rooms = game_rooms();
  auto& placed = rooms[static_cast<size_t>(Room::room0)].placed;
  std::erase_if(placed, [](const Placement& p) { return p.kind == Kind::monkey; });
  World w(reg, rooms, Services{});
  w.rng.reseed(7);
  DirectorWatch watch;
  watch.w = &w;
  w.start(Room::room0);
  w.trace = &watch;
  size_t peak = 0;
  long frames = 0;
  while (watch.end_steps_random < 50 && frames < 400000) {
    w.frame({});
    ++frames;
    peak = std::max(peak, w.live_count());
  }
  EXPECT_EQ(watch.end_steps_first, 10);
  EXPECT_EQ(watch.end_steps_random, 50);
  EXPECT_EQ(watch.unregistered, 0) << watch.first_problem;
  EXPECT_EQ(watch.inside_view, 0) << watch.first_problem;
  EXPECT_EQ(watch.bad_theme, 0) << watch.first_problem;
  // What the level lays lives until it scrolls past x -1000: a few screens' worth at most.
  EXPECT_LT(peak, 700u);
}

}  // namespace
}  // namespace tavik
