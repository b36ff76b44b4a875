// The power-up effects: their timers by duration level, what they collect, whom they follow.
#include "model/items.h"
#include "tests/runner/ride_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Effects : RideWorld {};

TEST_F(Effects, EachEffectLastsWhatItsLevelGivesThenClearsItsFlags) {
  struct Case {
    Kind effect;
    int GameState::*level;
    int GameState::*active;  // null: it has none
    int GameState::*engaged;
    const char* loop;           // stopped by its removal; null: none
    std::array<int, 6> frames;  // at levels 0 to 5
  };
  const Case cases[] = {
      {K::booster1_effect,
       &GameState::fortime1,
       &GameState::booster1,
       &GameState::be,
       "booster_no_loop",
       {300, 300, 450, 600, 750, 750}},
      {K::zx1_effect, &GameState::fortime3, &GameState::zx1, &GameState::zxe, "zx2", {300, 300, 450, 600, 750, 750}},
      {K::magnet1_effect,
       &GameState::fortime2,
       &GameState::magnet1,
       &GameState::me,
       "magnet_sound",
       {300, 300, 450, 600, 750, 750}},
      // one step ahead of the magnet's table, and from level 4 up its level-3 time
      {K::effect1_companion, &GameState::fortime2, nullptr, &GameState::me, nullptr, {300, 450, 600, 750, 750, 750}},
  };
  for (const Case& c : cases)
    for (int level = 0; level <= 5; ++level) {
      const std::string what = std::string(kind_name(c.effect)) + " level " + std::to_string(level);
      make_logged();
      w().state.*(c.level) = level;
      const EntityId e = put(c.effect, 100, 300);
      frames(c.frames[static_cast<size_t>(level)] - 1);
      ASSERT_TRUE(alive(e)) << what;
      if (c.active) {
        EXPECT_EQ(w().state.*(c.active), 1) << what;
      }
      EXPECT_EQ(w().state.*(c.engaged), 1) << what;
      frame();
      EXPECT_FALSE(alive(e)) << what;
      if (c.active) {
        EXPECT_EQ(w().state.*(c.active), 0) << what;
      }
      EXPECT_EQ(w().state.*(c.engaged), 0) << what;
      if (c.loop) {
        EXPECT_TRUE(log.has(std::string("stop ") + c.loop)) << what;
      }
    }
}

TEST_F(Effects, WhatABananaGivesEachEffect) {
  struct Case {
    Kind effect;
    int first_frame;  // what the first frame of overlap adds
    bool stays;       // the banana stays and gives again in the next frame
  };
  const Case cases[] = {
      {K::booster1_effect, 1, false},
      {K::magnet1_effect, 1, false},
      {K::zx1_effect, 2, true},
      {K::effect1_companion, 1, true},
  };
  for (const Case& c : cases) {
    make_logged();
    w().spawn(c.effect, 100, 300);
    w().state.magnet1 = 0;  // the banana scrolls straight through
    w().spawn(K::banana, 120, 310);
    frame();
    EXPECT_EQ(w().state.score, c.first_frame) << kind_name(c.effect);
    EXPECT_EQ(w().exists(K::banana), c.stays) << kind_name(c.effect);
    frame();
    EXPECT_EQ(w().state.score, c.stays ? 2 * c.first_frame : c.first_frame) << kind_name(c.effect);
    EXPECT_FALSE(log.has("play banana_collect")) << kind_name(c.effect);
  }
}

TEST_F(Effects, TheMagnetPullsBananasUntilItsTimeIsUp) {
  make_logged();
  w().spawn(K::magnet1_effect, 0, 300);
  frames(298);
  const EntityId b = put(K::banana, 600, 300);
  frame();
  EXPECT_DOUBLE_EQ(get(b)->vx, -30);  // flying to the magnet
  frame();                            // the magnet's last frame: its timer ends before the bananas step
  EXPECT_EQ(w().state.magnet1, 0);
  EXPECT_DOUBLE_EQ(get(b)->vx, -14);
  EXPECT_DOUBLE_EQ(get(b)->vy, 0);
}

TEST_F(Effects, AnEffectSitsOnTheOneRunnerFormThereIs) {
  struct Case {
    const char* name;
    std::vector<Kind> forms;  // spawned in this order at (0, 300), (0, 200), ...
    Kind effect;
    int followed;  // index into forms, or -1: it stays where it was spawned
    double dx, dy;
  };
  const Case cases[] = {
      {"booster on a runner", {K::monkey}, K::booster1_effect, 0, -90, -10},
      {"double bananas on a respawn form", {K::heromonkey1_respawn}, K::zx1_effect, 0, 45, -25},
      {"a respawn form wins over a runner", {K::heromonkey, K::monkey_respawn}, K::magnet1_effect, 1, 0, 0},
      {"two respawn forms: the runner",
       {K::heromonkey, K::monkey_respawn, K::heromonkey_respawn},
       K::magnet1_effect,
       0,
       0,
       0},
      {"the companion above a runner", {K::heromonkey1}, K::effect1_companion, 0, 0, -50},
      {"the companion ignores a respawn form", {K::heromonkey, K::monkey_respawn}, K::effect1_companion, 0, 0, -50},
      {"the companion during a ride", {K::monkeycar1}, K::effect1_companion, -1, 0, 0},
  };
  for (const Case& c : cases) {
    make_logged();
    std::vector<EntityId> forms;
    double y = 300;
    for (Kind k : c.forms) {
      forms.push_back(put(k, 0, y));
      y -= 100;
    }
    for (EntityId id : forms) get(id)->gravity = 0;
    const EntityId e = put(c.effect, 333, 333);
    // Where the forms stand in the step phase: they do not move before the effect's step.
    std::vector<std::pair<double, double>> at_step;
    for (EntityId id : forms) at_step.push_back({get(id)->x, get(id)->y});
    frame();
    const Entity& fx = *get(e);
    if (c.followed < 0) {
      EXPECT_EQ(fx.x, 333) << c.name;
      EXPECT_EQ(fx.y, 333) << c.name;
    } else {
      EXPECT_EQ(fx.x, at_step[static_cast<size_t>(c.followed)].first + c.dx) << c.name;
      EXPECT_EQ(fx.y, at_step[static_cast<size_t>(c.followed)].second + c.dy) << c.name;
    }
  }
}

TEST_F(Effects, TheGroundStopsTheBoosterAndTheDoubleBananas) {
  for (Kind k : {K::booster1_effect, K::zx1_effect}) {
    make_logged();
    Entity& e = *w().spawn(k, 0, 480);
    e.set_motion(dir::down, 5);
    w().spawn(K::road1, -50, 515);
    frame();
    EXPECT_EQ(e.move_speed(), 0) << kind_name(k);
  }
}

}  // namespace
}  // namespace tavik::test
