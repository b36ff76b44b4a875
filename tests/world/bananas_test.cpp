// Bananas and big bananas: who takes them and what they leave, their scroll and the magnet.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Bananas : RunWorld {};

TEST_F(Bananas, ACollectorTakesABananaOnceAndItLeavesItsEffect) {
  struct Case {
    Kind collector, item;
    int score;   // what the taking adds
    bool taken;  // the item removes itself
    Kind left;   // what it leaves
  };
  const Case cases[] = {
      {K::monkey, K::banana, 1, true, K::collect_effect},
      {K::heromonkey1_respawn, K::banana, 1, true, K::collect_effect},
      {K::monkey, K::bigbanana, 10, true, K::bigbananaanim},
      {K::heromonkey_respawn, K::bigbanana, 10, true, K::bigbananaanim},
      {K::hrevolve1, K::banana, 1, true, K::collect_effect},
      {K::hrevolve1, K::bigbanana, 0, false, K::Count},  // big bananas are for runner forms only
  };
  for (const Case& c : cases) {
    make();
    w().state.score = 5;
    // A roll form lasts while the roll button is held.
    if (c.collector == K::hrevolve1) w().state.swipe = 1;
    Entity& who = *w().spawn(c.collector, 0, 420);
    who.gravity = 0;
    w().spawn(c.item, 30, 440);
    frame();
    const std::string what = std::string(kind_name(c.collector)) + " / " + kind_name(c.item);
    EXPECT_EQ(w().state.score, 5 + c.score) << what;
    EXPECT_EQ(w().exists(c.item), !c.taken) << what;
    if (c.taken) {
      EXPECT_EQ(awake(c.left), 1) << what;
    }
    EXPECT_EQ(heard("play banana_collect"), c.score > 0 ? 1 : 0) << what;
    frame();
    EXPECT_EQ(w().state.score, 5 + c.score) << what << ": counted once";
  }
}

TEST_F(Bananas, WhatATakenBananaLeavesMovesOnByItself) {
  make();
  w().spawn(K::monkey, 0, 420);
  w().spawn(K::banana, 30, 440);
  w().spawn(K::bigbanana, 20, 400);
  frame();
  Entity* fx = w().first_of(K::collect_effect);
  Entity* anim = w().first_of(K::bigbananaanim);
  ASSERT_TRUE(fx && anim);
  const double fx0 = fx->x, anim0 = anim->x;
  frame();
  EXPECT_EQ(fx->x, fx0 - 20);
  EXPECT_EQ(anim->x, anim0 - 14);
  EXPECT_DOUBLE_EQ(anim->anim_speed, 0.2);
}

TEST_F(Bananas, ABananaScrollsLeftAndGoesInThe130thFrameFromX800) {
  make();
  w().spawn(K::banana, 800, 440);
  frames(129);
  ASSERT_TRUE(w().exists(K::banana));
  EXPECT_EQ(w().first_of(K::banana)->x, 800 - 129 * 14);
  frame();
  EXPECT_FALSE(w().exists(K::banana));
}

TEST_F(Bananas, TheMagnetPullsWhileItsEffectIsAwake) {
  struct Case {
    const char* what;
    int magnet1;
    bool effect;
    double vx, vy;
  };
  // A banana at (400, 300); the magnet effect at (100, 300 + 400) when there is one.
  const Case cases[] = {
      {"flag on, effect awake", 1, true, -18, 24},
      {"flag off, effect awake", 0, true, -14, 0},
      {"flag on, no effect", 1, false, -14, 0},
  };
  for (const Case& c : cases) {
    make();
    if (c.effect) w().spawn(K::magnet1_effect, 100, 700);
    w().state.magnet1 = c.magnet1;
    for (Kind k : {K::banana, K::bigbanana, K::bigbananaanim}) {
      Entity& b = *w().spawn(k, 400, 300);
      frame();
      EXPECT_NEAR(b.vx, c.vx, 1e-9) << c.what << " " << kind_name(k);
      EXPECT_NEAR(b.vy, c.vy, 1e-9) << c.what << " " << kind_name(k);
      w().destroy_entity(b);
    }
  }
}

}  // namespace
}  // namespace tavik::test
