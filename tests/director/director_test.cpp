// The level director: its clocks, the first pass, the switch, the random pass with its
// jumps, the end steps' theme write and the clock reset, on a small made-up table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "director/chunks.h"
#include "director/director.h"
#include "director/schedule.h"
#include "model/registry.h"
#include "model/world.h"

namespace tavik {
namespace {

using level::end_of;
using level::start_of;

// A table with the real chunk starts: each chunk has its first step, its second step and its
// end step. A spawn of `stone3` at (copy * 100 + chunk, tick) names the step that fired.
struct SmallTable {
  // fs and rs hold the steps of the first and the random pass. fa and ra hold their actions laid
  // end to end, and a step finds its own by offset and count.
  std::vector<Step> fs, rs;
  std::vector<Action> fa, ra;
  Schedule schedule{};

  // The offset is the length of the action list before this step's actions go in, so the step must
  // be pushed before the insert. A random chunk lays 1 + 1 + 4 actions, so chunk 2's first step
  // there has offset 6.
  void step(bool first, int chunk, int time, std::vector<Action> acts) {
    auto& steps = first ? fs : rs;
    auto& actions = first ? fa : ra;
    steps.push_back(
        {time, static_cast<uint32_t>(actions.size()), static_cast<uint16_t>(acts.size()), static_cast<uint8_t>(chunk)});
    actions.insert(actions.end(), acts.begin(), acts.end());
  }
  // Chunk 10 gives x 110 in the first pass and 210 in the random pass, which fired() takes apart
  // again with / 100 and % 100.
  static Action mark(bool first, int chunk, int time) {
    return {Op::spawn, Kind::stone3, static_cast<int16_t>((first ? 100 : 200) + chunk),
            static_cast<int16_t>(level::tick_of(chunk, time))};
  }
  SmallTable() {
    for (bool first : {true, false}) {
      std::vector<size_t> blocks;
      for (int k = 1; k <= level::chunk_count; ++k) {
        blocks.push_back((first ? fs : rs).size());
        step(first, k, start_of(k), {mark(first, k, start_of(k))});
        step(first, k, start_of(k) + 50, {mark(first, k, start_of(k) + 50)});
        if (first && k == 1) {
          // Two steps of one time, the second laid again after a later step.
          step(first, k, 150, {mark(first, k, 150)});
          step(first, k, 200, {mark(first, k, 200)});
          step(first, k, 150, {{Op::spawn, Kind::stone2, 101, 3}});
        }
        // The order matters. The gate comes before the theme write, so its creation still sees the
        // old `bg`, and the mark comes before the jump, so fired() lists the end step ahead of
        // anything the jump plays.
        std::vector<Action> end = {{Op::spawn, Kind::bar1, 1500, 220},
                                   {Op::set_bg, Kind::Count, static_cast<int16_t>(level::theme_of(k)), 0},
                                   mark(first, k, end_of(k))};
        if (!first) end.push_back({Op::jump, Kind::Count, 0, 0});
        step(first, k, end_of(k), end);
      }
      if (!first) {
        // block[b] is the index of chunk b + 1's first step. With three steps to a random chunk
        // the starts are 0, 3, 6 and so on to 27, and block[10] = 30 closes the last block.
        for (size_t b = 0; b < blocks.size(); ++b) schedule.block[b] = blocks[b];
        schedule.block[10] = rs.size();
      }
    }
    // The pointers are taken once all steps and actions are in, because a later push_back could
    // move the vectors' storage.
    schedule.first = {fs.data(), fs.size(), fa.data()};
    schedule.random = {rs.data(), rs.size(), ra.data()};
  }
};

// A seed of the world's random stream whose first picks of a chunk are `picks`.
uint64_t seed_for(std::vector<int> picks) {
  // Seeds are tried in turn until the draws match. The draw here must give the same results as the
  // director's own draw, or the seed found would lead it to other chunks.
  for (uint64_t seed = 1; seed < 1000000; ++seed) {
    Random r(seed);
    bool ok = true;
    for (int p : picks) ok = ok && r.pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) == p;
    if (ok) return seed;
  }
  // An ASSERT macro needs a void function, so the failure is recorded and some seed is still
  // returned.
  ADD_FAILURE() << "no seed found";
  return 1;
}

int bg_at_gate = -1;  // `bg` as the entry gate's creation saw it

struct Director : ::testing::Test {
  // Members are destroyed in reverse order, so the world goes before the table that the creater
  // kind's data points into.
  SmallTable table;
  Registry reg;
  RoomTable rooms;
  std::unique_ptr<World> world;
  Entity* director = nullptr;
  // Index of the first entity fired() has not looked at yet. It must go back to 0 whenever a test
  // replaces the world, since it counts into that world's list.
  size_t seen = 0;

  Director() {
    register_director_kinds(reg);
    reg.edit(Kind::creater).data = &table.schedule;
    reg.edit(Kind::bar1).on_create = [](World& w, Entity&) { bg_at_gate = w.state.bg; };
    world = std::make_unique<World>(reg, rooms, Services{});
    world->start(Room::room0);
  }
  void create(int clock, std::vector<int> picks = {}) {
    world->state.secondtime = clock;
    // 77 is a filler other than zero, so a test can see that creation clears the distance. Clock,
    // distance and random stream are all set before the spawn, because the director starts from
    // what it finds.
    world->state.mts = 77;
    if (!picks.empty()) world->rng = Random(seed_for(picks));
    director = world->spawn(Kind::creater, 0, 0);
  }
  void frames(int n) {
    for (int j = 0; j < n; ++j) world->frame({});
  }
  // The steps fired since the last call, as "first 3:2" (copy, chunk, tick) or "gate".
  std::vector<std::string> fired() {
    std::vector<std::string> out;
    // Kinds other than stone3 and stone2, the bar1 gate among them, are passed over without an
    // entry.
    auto& all = world->entities();
    for (; seen < all.size(); ++seen) {
      const Entity& e = *all[seen];
      int x = static_cast<int>(e.x), y = static_cast<int>(e.y);
      if (e.kind == Kind::stone3)
        out.push_back(std::string(x / 100 == 1 ? "first " : "random ") + std::to_string(x % 100) + ":" +
                      std::to_string(y));
      else if (e.kind == Kind::stone2)
        out.push_back("second step " + std::to_string(x % 100) + ":" + std::to_string(y));
    }
    return out;
  }
  // Runs ticks until one fires something; returns what it fired.
  std::vector<std::string> next_firing(int max_ticks = 200) {
    for (int t = 0; t < max_ticks; ++t) {
      // Sixteen frames make one tick, so when called just after a tick, each round ends on the
      // next one. If nothing fires within max_ticks the result is empty and the caller's
      // comparison fails.
      frames(16);
      auto f = fired();
      if (!f.empty()) return f;
    }
    return {};
  }
  using V = std::vector<std::string>;
};

TEST_F(Director, FirstTickComesFiveFramesAfterCreationAndPlaysChunkOne) {
  create(0);
  EXPECT_EQ(world->state.mts, 0);
  frames(4);
  EXPECT_EQ(world->state.secondtime, 0);
  EXPECT_TRUE(fired().empty());
  frames(1);
  EXPECT_EQ(world->state.secondtime, 50);
  EXPECT_EQ(fired(), V{"first 1:1"});
  EXPECT_EQ(director->fields<DirectorFields>().v, 0);
}

TEST_F(Director, DistanceGrowsEightPerTickAndStandsStillWhileFrozen) {
  create(0);
  frames(5);
  int at_tick = world->state.mts;
  frames(16);
  EXPECT_EQ(world->state.mts, at_tick + 8);
  EXPECT_EQ(world->state.secondtime, 100);
  world->freeze_all();
  frames(100);
  EXPECT_EQ(world->state.mts, at_tick + 8);
  EXPECT_EQ(world->state.secondtime, 100);
  world->wake_all();
  frames(16);
  EXPECT_EQ(world->state.mts, at_tick + 16);
  EXPECT_EQ(world->state.secondtime, 150);
}

TEST_F(Director, AFreezeThreeFramesBeforeATickDelaysItByThreeAwakeFrames) {
  create(0);
  // 13 of the 16 frames to the next tick have gone by. The 40 frozen frames must not count, so the
  // tick comes on the third frame after waking.
  frames(5 + 13);  // the next tick is 3 frames away
  EXPECT_EQ(world->state.secondtime, 50);
  world->freeze_all();
  frames(40);
  world->wake_all();
  frames(2);
  EXPECT_EQ(world->state.secondtime, 50);
  frames(1);
  EXPECT_EQ(world->state.secondtime, 100);
  frames(16);
  EXPECT_EQ(world->state.secondtime, 150);  // no tick lost or doubled
}

TEST_F(Director, TwoStepsOfOneTimeFireInListOrder) {
  // The first tick moves the clock from 100 to 150. The step at 200 stands between the two steps
  // at 150, so the search may not stop at the first later time.
  create(100);
  frames(5);
  EXPECT_EQ(fired(), (V{"first 1:3", "second step 1:3"}));
}

TEST_F(Director, TheSwitchPlaysTheChosenChunksFirstStepOnTheSameTick) {
  for (int chosen : {1, 5, 10}) {
    SCOPED_TRACE(chosen);
    world = std::make_unique<World>(reg, rooms, Services{});
    world->start(Room::room0);
    seen = 0;
    // The first tick reaches last_time and plays chunk 10's end step; the second one runs past it
    // and makes the switch.
    create(level::last_time - 50, {chosen});
    frames(5);
    EXPECT_EQ(fired(), (V{"first 10:113"}));  // chunk 10's end step
    EXPECT_EQ(world->state.bg, 4);
    frames(16);
    EXPECT_EQ(director->fields<DirectorFields>().v, 1);
    EXPECT_EQ(director->fields<DirectorFields>().i, chosen);
    EXPECT_EQ(world->state.secondtime, start_of(chosen));
    EXPECT_EQ(fired(), (V{"random " + std::to_string(chosen) + ":1"}));
  }
}

TEST_F(Director, AJumpForwardPlaysTheNewChunksFirstStepOnTheSameTick) {
  // Starting at last_time makes the very first tick the switch, which uses up pick 3. Pick 7 is
  // left for the jump in chunk 3's end step.
  create(level::last_time, {3, 7});
  frames(5);
  EXPECT_EQ(fired(), V{"random 3:1"});
  EXPECT_EQ(next_firing(), V{"random 3:2"});
  EXPECT_EQ(next_firing(), (V{"random 3:139", "random 7:1"}));
  EXPECT_EQ(world->state.bg, 3);
  EXPECT_EQ(bg_at_gate, 0);  // the theme is written after the gate's creation
  EXPECT_EQ(director->fields<DirectorFields>().i, 7);
}

TEST_F(Director, AJumpToTheSameOrAnEarlierChunkPlaysItsSecondStepOnTheNextTick) {
  for (int to : {3, 7}) {
    SCOPED_TRACE(to);
    world = std::make_unique<World>(reg, rooms, Services{});
    world->start(Room::room0);
    seen = 0;
    create(level::last_time, {7, to});
    frames(5);
    EXPECT_EQ(fired(), V{"random 7:1"});
    EXPECT_EQ(next_firing(), V{"random 7:2"});
    EXPECT_EQ(next_firing(), V{"random 7:99"});
    // The jump has set the clock to the start of `to` without playing that step. The next tick
    // adds 50 first, so the second step is the one that fires.
    EXPECT_EQ(world->state.secondtime, start_of(to));
    EXPECT_EQ(world->state.bg, 1);
    frames(16);
    EXPECT_EQ(fired(), V{"random " + std::to_string(to) + ":2"});
    EXPECT_EQ(world->state.secondtime, start_of(to) + 50);
  }
}

TEST_F(Director, FirstPassEndStepsWriteTheThemeAfterTheGate) {
  // 9 differs from the theme the end step writes, so the gate's view and the final value can be
  // told apart.
  world->state.bg = 9;
  create(end_of(2) - 50);
  frames(5);
  EXPECT_EQ(fired(), V{"first 2:150"});
  EXPECT_EQ(bg_at_gate, 9);
  EXPECT_EQ(world->state.bg, 2);
  frames(16);
  EXPECT_EQ(fired(), V{"first 3:1"});
}

TEST_F(Director, ADirectorGoesOnFromTheClockItFinds) {
  create(26700);
  frames(5);
  // The clock moves on before steps are looked up, so the step at 26700 itself is not played.
  EXPECT_EQ(world->state.secondtime, 26750);
  EXPECT_EQ(fired(), V{"first 5:2"});
}

TEST_F(Director, AClockResetDuringTheRandomPassReturnsToTheFirstPass) {
  create(level::last_time, {5});
  frames(5);
  EXPECT_EQ(fired(), V{"random 5:1"});
  // The next tick brings the clock to 50, chunk 1's first step, and v drops back to 0.
  world->state.secondtime = 0;
  frames(16);
  EXPECT_EQ(director->fields<DirectorFields>().v, 0);
  EXPECT_EQ(fired(), V{"first 1:1"});
  frames(16);
  EXPECT_EQ(fired(), V{"first 1:2"});
}

TEST_F(Director, DrawingSetsTheHudTextStyleAndShowsNothing) {
  create(0);
  // Font and colour start from other values, so the two checks below can pass only if the frame
  // changed them.
  world->set_font(Font::font0);
  world->set_colour(0);
  frames(1);
  EXPECT_EQ(world->font(), Font::font1);
  EXPECT_EQ(world->colour(), white);
  EXPECT_STREQ(reg.kind(Kind::creater).image, "");
}

}  // namespace
}  // namespace tavik
