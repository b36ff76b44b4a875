// The roll: the button, the roll forms sinking and collecting, the way back and the deaths.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

constexpr double button_x = 560, button_y = 520;  // inside the roll button placed at (530, 484)

// Each test lays its own room through start and then drives it with scripted touches. The runner
// stands at x 0 and the ground pairs reach from -200 to 2200, so there is ground under it while
// the level scrolls.
struct Roll : RunWorld {
  // The order matters: make builds a fresh World and clears the recorded sounds, so ground and
  // runner have to be spawned after it, and every heard count begins at zero again for each case.
  void start(Kind form, double y) {
    make({{K::swipe_button, 530, 484}});
    for (double x = -200; x <= 2200; x += 200) lay_pair(x);
    w().spawn(form, 0, y);
  }
};

TEST_F(Roll, ARollStartsAtThePressSinksCollectsAndEndsAtTheGroundLevelOnRelease) {
  struct Case {
    Kind from;
    bool shield;
    Kind roll;
    double roll_y, trail_x;
    double sink, rest_y;
    Kind back;
  };
  // In the first two rows the roll begins at the runner's own height, 300. In the third it begins
  // at 460 although the runner was at 300, and since that is already its rest height it has
  // nothing left to sink.
  const Case cases[] = {
      {K::monkey, false, K::revolve, 300, 0, 4, 444, K::monkey},
      {K::heromonkey, false, K::hrevolve1, 300, -30, 5, 445, K::heromonkey},
      {K::heromonkey1_respawn, true, K::hrevolve2, 460, -30, 5, 460, K::heromonkey1},
  };
  for (const Case& c : cases) {
    const char* name = kind_name(c.from);
    start(c.from, 300);
    if (c.shield) w().spawn(K::power, 0, 0);
    frame("down", button_x, button_y);
    EXPECT_EQ(w().state.swipe, 1) << name;
    EXPECT_FALSE(w().exists(c.from)) << name;
    ASSERT_EQ(awake(c.roll), 1) << name;
    Entity& roll = *w().first_of(c.roll);
    EXPECT_EQ(roll.x, 0) << name;
    EXPECT_EQ(roll.y, c.roll_y) << name;
    ASSERT_EQ(awake(K::roleeffect), 1) << name;
    EXPECT_EQ(w().first_of(K::roleeffect)->x, c.trail_x) << name;
    EXPECT_FALSE(w().exists(K::power)) << name;
    EXPECT_EQ(heard("loop booster_no_loop"), 1) << name;
    // Every later touch in this case is off the button too: frames(40, "held") leaves the position
    // at its default of 0, 0.
    frame("held", 700, 100);  // sliding off the button keeps the roll
    // The cap by rest_y only bites in the third row: 300 + 4 gives 304 and 300 + 5 gives 305, but
    // 460 + 5 is cut back to 460.
    EXPECT_EQ(roll.y, std::min(c.roll_y + c.sink, c.rest_y)) << name;
    EXPECT_EQ(w().first_of(K::roleeffect)->x, -30) << name;
    EXPECT_EQ(w().first_of(K::roleeffect)->y, roll.y) << name;
    // Forty frames are enough to reach the rest height: 304 to 444 takes 35 steps of 4, and 305 to
    // 445 takes 28 steps of 5.
    frames(40, "held");
    ASSERT_TRUE(w().exists(c.roll)) << name;
    EXPECT_EQ(roll.y, c.rest_y) << name;
    // A banana rolled into counts once and leaves its collect effect.
    const int score = w().state.score;
    w().spawn(K::banana, 40, roll.y + 10);
    frame("held");
    EXPECT_EQ(w().state.score, score + 1) << name;
    EXPECT_FALSE(w().exists(K::banana)) << name;
    EXPECT_TRUE(w().exists(K::collect_effect)) << name;
    // Counted just before the release, so that the check below measures only the stop that the
    // release itself causes.
    const int stops = heard("stop booster_no_loop");
    frame("up", 700, 100);
    EXPECT_EQ(w().state.swipe, 0) << name;
    EXPECT_FALSE(w().exists(c.roll)) << name;
    EXPECT_FALSE(w().exists(K::roleeffect)) << name;
    ASSERT_EQ(awake(c.back), 1) << name;
    EXPECT_EQ(w().first_of(c.back)->x, 0) << name;
    // Laid at y 450, then lifted out of the ground by the landing contacts of that frame.
    EXPECT_NEAR(w().first_of(c.back)->y, 449.5, 0.5) << name;
    EXPECT_EQ(heard("stop booster_no_loop"), stops + 1) << name;
  }
}

TEST_F(Roll, ATouchOutsideTheButtonStartsNoRollButItsReleaseLetsGo) {
  start(K::monkey, 449);
  w().state.swipe = 1;  // left over from a roll
  frame("down", 100, 100);
  frame("up", 100, 100);
  EXPECT_EQ(w().state.swipe, 0);
  frames(3);
  EXPECT_TRUE(w().exists(K::monkey));
  EXPECT_FALSE(w().exists(K::revolve));
}

TEST_F(Roll, ARollFormDiesSilentlyOnFireAndOnlyCharacters2And3DieOnWalkers) {
  struct Case {
    Kind from, roll, hazard, death;
    bool dies;
  };
  const Case cases[] = {
      {K::monkey, K::revolve, K::fireline1, K::destroy, true},
      {K::heromonkey, K::hrevolve1, K::enemy1, K::destroy1, true},
      {K::monkey, K::revolve, K::forestman, K::destroy, false},
      {K::heromonkey1, K::hrevolve2, K::forestman1, K::destroy2, true},
  };
  for (const Case& c : cases) {
    const char* name = kind_name(c.roll);
    start(c.from, 449);
    frame("down", button_x, button_y);
    ASSERT_TRUE(w().exists(c.roll)) << name;
    const int kicks = heard("play monkey_kick");
    // The fire line's box starts at its y and reaches 130 px down, so 380 puts it across y 380 to
    // 510, where the roll form is. Walkers are laid at 440 instead.
    w().spawn(c.hazard, 0, c.hazard == K::fireline1 ? 380 : 440);
    frame("held");
    EXPECT_EQ(w().exists(c.roll), !c.dies) << name << " on " << kind_name(c.hazard);
    EXPECT_EQ(awake(c.death), c.dies ? 1 : 0) << name;
    // This holds for the fire row as well. On foot the same fire line sets firetouch and plays one
    // monkey_kick; a roll form's death does neither.
    EXPECT_EQ(w().state.firetouch, 0) << name;
    EXPECT_EQ(heard("play monkey_kick"), kicks) << name;
    if (c.dies) {
      EXPECT_FALSE(w().exists(K::roleeffect)) << name;
    }
  }
}

TEST_F(Roll, ARollStartInTheFallFrameOpensNoOfferAndTheRemovedRunnerOnlyPlaysItsJump) {
  start(K::monkey, 449);
  frame("down", button_x, button_y);
  EXPECT_TRUE(w().exists(K::revolve));
  EXPECT_EQ(heard("play monkey_jump"), 1);  // the touch is held: the removed runner's ground jump
  frame("up");

  // A runner already below the screen that turns into its roll form in the same step.
  start(K::monkey, 605);
  frame("down", button_x, button_y);
  EXPECT_TRUE(w().exists(K::revolve));
  EXPECT_FALSE(w().exists(K::nevergiveup));
  // An opened offer would have frozen the ground, so this catches a freeze even if the offer
  // itself were gone.
  EXPECT_EQ(frozen(K::road1), 0);
}

TEST_F(Roll, AReleaseWhileTheButtonIsFrozenStillEndsTheRoll) {
  start(K::monkey, 449);
  frame("down", button_x, button_y);
  ASSERT_TRUE(w().exists(K::revolve));
  w().freeze_all();
  frame("held");
  // The released flag is set in this one frame only. If it were missed while the world is frozen,
  // no later frame would tell the roll to end.
  frame("up");
  frames(3);
  w().wake_all();
  frame();
  EXPECT_EQ(w().state.swipe, 0);
  EXPECT_FALSE(w().exists(K::revolve));
  ASSERT_TRUE(w().exists(K::monkey));
  EXPECT_NEAR(w().first_of(K::monkey)->y, 449.5, 0.5);
}

TEST_F(Roll, ATouchLiftedUnderTheReviveOfferLetsGoAndThePaidRespawnFormKeepsItsShield) {
  start(K::monkey, 449);
  w().state.d = 1;
  w().state.score = 100;
  frame("down", button_x, button_y);
  ASSERT_TRUE(w().exists(K::revolve));
  w().spawn(K::enemy1, 0, 440);
  // The loop stops at the frame in which the offer appears; the bound of 60 turns a missing offer
  // into a failed assertion instead of an endless loop.
  for (int i = 0; i < 60 && !w().exists(K::nevergiveup); ++i) frame("held");
  ASSERT_TRUE(w().exists(K::nevergiveup));
  ASSERT_EQ(frozen(K::swipe_button), 1);
  frame("up");
  EXPECT_EQ(w().state.swipe, 0) << "lifted while the button stands frozen";
  frames(4);
  // The reviving tap is still held when the world wakes.
  frame("down", 100, 300);
  frames(5, "held");
  EXPECT_EQ(awake(K::monkey_respawn), 1);
  // Starting a roll from a respawn form takes its shield away, so a shield still awake also shows
  // that the held tap began no roll.
  EXPECT_EQ(awake(K::power), 1);
  EXPECT_FALSE(w().exists(K::revolve));
  EXPECT_EQ(w().state.swipe, 0);
}

}  // namespace
}  // namespace tavik::test
