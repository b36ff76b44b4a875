// Ground and platforms: their scroll, their side pieces, their removal, and what they make of
// the run: a runner stays on laid ground, falls into a pit unless it jumps, passes under a fire
// line unless it jumps into it.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Ground : RunWorld {};

TEST_F(Ground, PiecesLayTheirSidePiecesAtFixedOffsets) {
  struct Side {
    Kind kind;
    double x, y;
  };
  struct Case {
    Kind kind;
    double x, y;
    std::vector<Side> sides;
  };
  const Case cases[] = {
      {K::road, 200, 575, {{K::rod2, 0, 555}, {K::bar4, -200, 535}}},
      {K::road, 800, 575, {{K::rod2, 600, 555}, {K::bar4, 400, 535}}},
      {K::road2, 800, 575, {{K::rod2, 600, 555}}},
      {K::road7, 250, 555, {}},
      {K::road1, 800, 515, {}},
      {K::path1, 800, 380, {{K::rod1, 655, 382}, {K::bar, 820, 398}}},
      {K::low_path, 900, 500, {{K::rod1, 770, 510}}},
  };
  for (const Case& c : cases) {
    make();
    w().spawn(c.kind, c.x, c.y);
    size_t sides = 0;
    for (Kind k : {K::rod1, K::rod2, K::bar, K::bar4}) sides += static_cast<size_t>(w().count(k));
    EXPECT_EQ(sides, c.sides.size()) << kind_name(c.kind);
    for (const Side& s : c.sides) {
      Entity* e = w().first_of(s.kind);
      ASSERT_NE(e, nullptr) << kind_name(c.kind) << " lays " << kind_name(s.kind);
      EXPECT_EQ(e->x, s.x) << kind_name(c.kind) << " lays " << kind_name(s.kind);
      EXPECT_EQ(e->y, s.y) << kind_name(c.kind) << " lays " << kind_name(s.kind);
    }
  }
}

TEST_F(Ground, EveryPieceScrollsWithTheLevelAndGoesOnlyOncePastXMinus1000) {
  const Kind kinds[] = {K::road,   K::road1, K::road2, K::road2a,   K::road3, K::road3a, K::road6a, K::road7,
                        K::road7a, K::path1, K::path4, K::low_path, K::rod1,  K::rod2,   K::bar,    K::bar4};
  for (Kind k : kinds) {
    make();
    Entity& e = *w().spawn(k, -1000 + 14, 400);  // 14 px short of the limit
    frame();
    EXPECT_EQ(e.x, -1000) << kind_name(k);
    frame();  // exactly at -1000 it stays
    ASSERT_TRUE(w().exists(k)) << kind_name(k);
    EXPECT_EQ(e.x, -1014) << kind_name(k);
    frame();
    EXPECT_FALSE(w().exists(k)) << kind_name(k);
  }
}

// The level as the director lays it: a ground pair at x 800 on every 16-frame tick, the first
// at frame 5, over the start road; `pit` names the tick that lays nothing.
struct LaidLevel : RunWorld {
  int pit_tick = 0;
  int tick = 0;
  Entity* before_pit = nullptr;  // the upper piece laid on the tick before the pit
  void start(int pit) {
    pit_tick = pit;
    tick = 0;
    std::vector<Placement> placed = {{K::monkey, 0, 50}};
    for (double x : {200.0, 400.0, 600.0, 800.0}) {
      placed.push_back({K::road, x, 575});
      placed.push_back({K::road1, x, 515});
    }
    make(placed);
  }
  // One frame; a pair is laid before it on the frames of a tick.
  void run_frame(int f, const char* touch = "none") {
    if (f >= 5 && (f - 5) % 16 == 0 && ++tick != pit_tick) {
      world->spawn(K::road, 800, 575);
      Entity* upper = world->spawn(K::road1, 800, 515);
      if (tick == pit_tick - 1) before_pit = upper;
    }
    frame(touch);
  }
  bool dead() const { return world->exists(K::nevergiveup) || world->exists(K::destroy); }
};

TEST_F(LaidLevel, ARunnerWithoutInputRunsOnLaidGroundAndFallsIntoTheFirstPit) {
  start(0);
  for (int f = 1; f <= 600; ++f) {
    run_frame(f);
    ASSERT_FALSE(dead()) << "frame " << f;
  }
  // It stands on the ground all the while, not sunk into it.
  EXPECT_NEAR(w().first_of(K::monkey)->y, 449, 6);

  start(12);
  int died = 0;
  for (int f = 1; f <= 600 && !died; ++f) {
    run_frame(f);
    if (dead()) died = f;
  }
  // The gap of one missing tick reaches the runner about 64 frames after that tick.
  ASSERT_GT(died, 0);
  EXPECT_GT(died, 5 + 11 * 16);
  EXPECT_LT(died, 5 + 11 * 16 + 100);
  EXPECT_TRUE(w().exists(K::nevergiveup));
  EXPECT_FALSE(w().exists(K::destroy));
}

TEST_F(LaidLevel, AJumpAtThePitsEdgeCarriesTheRunnerOver) {
  // Held for 8 frames from when the last piece before the pit has its right end 40 px ahead.
  start(12);
  int held_from = 0;
  for (int f = 1; f <= 500; ++f) {
    const char* touch = "none";
    // The runner's body ends at x 54.
    if (!held_from && before_pit && before_pit->x + 240 <= 54 + 40) held_from = f;
    if (held_from && f < held_from + 8) touch = f == held_from ? "down" : "held";
    if (held_from && f == held_from + 8) touch = "up";
    run_frame(f, touch);
    ASSERT_FALSE(dead()) << "frame " << f << ", held from " << held_from;
  }
  EXPECT_GT(held_from, 0);
}

TEST_F(Ground, ARunnerPassesUnderAFireLineButDiesJumpingIntoIt) {
  for (bool jumps : {false, true}) {
    make();
    for (double x = -200; x <= 2200; x += 200) lay_pair(x);
    w().spawn(K::monkey, 0, 449);
    w().spawn(K::fireline, 100, 370);
    for (int f = 1; f <= 30; ++f) frame(jumps && f == 4 ? "down" : (jumps && f < 12 ? "held" : "none"));
    EXPECT_EQ(w().exists(K::destroy), jumps) << (jumps ? "jumping" : "running");
    EXPECT_EQ(w().exists(K::monkey), !jumps);
  }
}

}  // namespace
}  // namespace tavik::test
