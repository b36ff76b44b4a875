// Pickups, the chaser set piece and the bonus stage's entry gate go past x -1000 like the rest of
// the level, so a long run keeps a flat entity count; the entry gate waits while its timer runs.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct LevelPieces : RunWorld {};

TEST_F(LevelPieces, PickupsThePropAndTheEntryGateGoOncePastXMinus1000) {
  struct Case {
    Kind kind;
    int timer0;      // the entry gate's timer 0
    int last_frame;  // the frame whose step removes it
  };
  const Case cases[] = {
      {K::monkeypole, 0, 1},  {K::booster_pickup, 0, 1}, {K::zx_pickup, 0, 1},
      {K::dragonstage, 0, 1}, {K::bar1, 0, 1},  // never touched: nothing waits for it
      {K::bar1, 30, 30},                        // a stage under way: it stays until its timer has run out
  };
  for (const Case& c : cases) {
    make();
    // Spawned just short of the limit: its first step keeps it, its motion takes it past.
    Entity& e = *w().spawn(c.kind, -996, 220);
    frame();
    ASSERT_TRUE(w().exists(c.kind)) << kind_name(c.kind);
    ASSERT_LT(e.x, -1000) << kind_name(c.kind);
    e.timer[0] = c.timer0;
    int f = 0;
    while (w().exists(c.kind) && f < 200) {
      frame();
      ++f;
    }
    EXPECT_EQ(f, c.last_frame) << kind_name(c.kind) << " with timer " << c.timer0;
  }
  // The chaser creeps and drifts by its timers; once it has drifted past the limit it goes too.
  make();
  w().spawn(K::dinosar1, -1020, 420);
  frame();
  EXPECT_FALSE(w().exists(K::dinosar1));
  make();
  w().spawn(K::dinosar1, -990, 420);
  for (int f = 0; f < 60; ++f) frame();
  EXPECT_TRUE(w().exists(K::dinosar1));
}

}  // namespace
}  // namespace tavik::test
