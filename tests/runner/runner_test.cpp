// The runner on foot: gravity, hold-to-jump, platform boosts, the fall and the deaths, the
// respawn form and the change of characters.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Runner : RunWorld {
  // Ground pairs every 200 px from x -200 on, enough for about 150 frames at x 0.
  void lay_ground() {
    for (double x = -200; x <= 2200; x += 200) lay_pair(x);
  }
  Entity& runner(Kind k, double x, double y) { return *w().spawn(k, x, y); }
};

TEST_F(Runner, GravityFollowsTheFreeSpaceBelowAndLevelAhead) {
  struct Case {
    Kind kind;
    double y;
    bool block;  // an upper ground piece at (bx, by)
    double bx, by;
    double gravity;
  };
  // A runner at y 449 stands on a piece at y 515, at 455 it has sunk into it on landing; at
  // y 300 it is in the air.
  const Case cases[] = {
      {K::monkey, 449, true, -100, 515, 1},      // standing on flat ground: nothing level ahead
      {K::monkey, 455, true, -100, 515, 0},      // sunk in, the ground goes on ahead
      {K::monkey, 455, true, -200, 515, 1},      // sunk in at the end of the ground
      {K::monkey, 300, true, 70, 300, 12},       // in the air, a solid level with it ahead
      {K::monkey, 300, false, 0, 0, 1},          // open air
      {K::monkey, 300, true, 105, 300, 1},       // the solid lies beyond 50 px ahead
      {K::heromonkey, 300, true, 105, 300, 12},  // ... but within 80 px
      {K::heromonkey, 455, true, -200, 515, 1},
      {K::heromonkey, 455, true, -100, 515, 0},
      {K::heromonkey1, 300, true, 105, 300, 1},
      {K::heromonkey_respawn, 300, true, 105, 300, 1},  // the respawn forms look 50 px ahead
      {K::monkey_respawn, 300, true, 70, 300, 12},
  };
  for (const Case& c : cases) {
    make();
    Entity& r = runner(c.kind, 0, c.y);
    if (c.block) w().spawn(K::road1, c.bx, c.by);
    frame();
    EXPECT_EQ(r.gravity, c.gravity) << kind_name(c.kind) << " at y " << c.y << " block x " << c.bx;
  }
}

TEST_F(Runner, AHeldTouchJumpsAStandingRunnerOnceAndAgainOnLanding) {
  make();
  lay_ground();
  Entity* r = &runner(K::monkey, 0, 449);
  std::vector<int> jump_frames;
  for (int f = 1; f <= 90; ++f) {
    int before = heard("play monkey_jump");
    frame(f == 1 ? "down" : "held");
    r = w().first_of(K::monkey);
    ASSERT_NE(r, nullptr) << "frame " << f;
    if (heard("play monkey_jump") > before) {
      EXPECT_EQ(heard("play monkey_jump") - before, 1) << "frame " << f;
      // From rest: -19, and this frame's gravity on top.
      EXPECT_DOUBLE_EQ(r->vy - r->gravity, -19) << "frame " << f;
      jump_frames.push_back(f);
    }
    EXPECT_GE(r->y, 50);
  }
  ASSERT_GE(jump_frames.size(), 2u);
  EXPECT_EQ(jump_frames[0], 1);
  // The next jump comes only after the runner is back on the ground.
  EXPECT_GT(jump_frames[1], 30);
  // Lifted, the touch stops jumping.
  frame("up");
  int before = heard("play monkey_jump");
  frames(60);
  EXPECT_EQ(heard("play monkey_jump"), before);
  r = w().first_of(K::monkey);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->y, 449, 12);  // back on the ground, not through it
}

TEST_F(Runner, PlatformBoostsAddUpWithTheGroundJumpAndSoundOncePerRule) {
  struct Case {
    const char* what;
    bool standing;
    std::vector<Kind> platforms;
    double change;
    int sounds;
  };
  const Case cases[] = {
      {"ground and path1", true, {K::path1}, -39, 2},
      {"ground, path1 and path3", true, {K::path1, K::path3}, -59, 3},
      {"ground and low_path", true, {K::low_path}, -33, 2},
      {"path6 in the air", false, {K::path6}, -20, 1},
      {"low_path in the air", false, {K::low_path}, -14, 1},
      {"nothing in the air", false, {}, 0, 0},
  };
  for (const Case& c : cases) {
    make();
    const double y = c.standing ? 449 : 300;
    if (c.standing) lay_ground();
    Entity& r = runner(K::monkey, 0, y);
    // Each platform lies across the runner's body.
    for (Kind p : c.platforms) w().spawn(p, -30, y + 20);
    frame("down");
    EXPECT_DOUBLE_EQ(r.y - y - r.gravity, c.change) << c.what;
    EXPECT_EQ(heard("play monkey_jump"), c.sounds) << c.what;
  }
}

TEST_F(Runner, APlatformHoldsTheRunnerSoItsBoostsDoNotPileUp) {
  make();
  Entity& r = runner(K::monkey, 0, 300);
  w().spawn(K::path1, -30, 320);
  // Resting in the platform: it rises at 0.2 px per frame against gravity 1.
  frame();
  EXPECT_DOUBLE_EQ(r.vy, -0.2);
  const double y0 = r.y;
  frame("down");
  EXPECT_DOUBLE_EQ(r.y - y0, -20.2 + 1);
  EXPECT_DOUBLE_EQ(r.vy, -0.2);  // still in the platform: held again, not flung further
  const double y1 = r.y;
  frame("held");
  EXPECT_DOUBLE_EQ(r.y - y1, -20.2 + 1);
}

TEST_F(Runner, JumpsAreSilentWhileTheSoundIsOff) {
  make();
  lay_ground();
  runner(K::monkey, 0, 449);
  w().state.soundoff = 1;
  frame("down");
  EXPECT_EQ(heard("play monkey_jump"), 0);
  EXPECT_LT(w().first_of(K::monkey)->vy, -10);
}

TEST_F(Runner, FallingBelowTheScreenFreezesTheWorldAndOpensTheReviveOffer) {
  struct Case {
    Kind kind;
    int d, d1, d2;  // markers afterwards; before, character 2 was the last played
  };
  const Case cases[] = {{K::monkey, 1, 0, 0},
                        {K::heromonkey1, 0, 0, 1},
                        {K::monkey_respawn, 0, 1, 0}};  // a respawn form writes no marker
  for (const Case& c : cases) {
    make();
    w().state.d1 = 1;
    w().spawn(K::road1, 400, 515);
    Entity& r = runner(c.kind, 0, 595);
    w().spawn(K::booster1_effect, 0, 0);
    w().state.booster1 = 1;
    r.vy = 10;
    frames(2);
    const char* name = kind_name(c.kind);
    EXPECT_FALSE(w().exists(c.kind)) << name;
    EXPECT_EQ(awake(K::nevergiveup), 1) << name;
    EXPECT_EQ(fired("level_failed"), 1) << name;
    for (Kind death : {K::destroy, K::destroy1, K::destroy2}) EXPECT_FALSE(w().exists(death)) << name;
    EXPECT_EQ(heard("play monkey_kick"), 0) << name;
    EXPECT_EQ(frozen(K::road1), 1) << name;
    // The effect survives frozen, its flag cleared by the runner's removal.
    EXPECT_EQ(frozen(K::booster1_effect), 1) << name;
    EXPECT_EQ(w().state.booster1, 0) << name;
    EXPECT_EQ(std::vector<int>({w().state.d, w().state.d1, w().state.d2}), std::vector<int>({c.d, c.d1, c.d2})) << name;
    frames(5);
    EXPECT_EQ(awake(K::nevergiveup), 1) << name << ": one offer only";
  }
}

TEST_F(Runner, AFireLineKillsIntoTheDeathAnimationWhichOpensOneReviveOffer) {
  struct Case {
    Kind kind, death;
    int GameState::*guard;
    bool stops_music;
  };
  const Case cases[] = {{K::monkey, K::destroy, &GameState::c, true},
                        {K::heromonkey, K::destroy1, &GameState::c1, false},
                        {K::heromonkey1, K::destroy2, &GameState::c2, false}};
  for (const Case& c : cases) {
    const char* name = kind_name(c.kind);
    make();
    lay_ground();
    runner(c.kind, 0, 449);
    w().state.*(c.guard) = 0;
    w().spawn(K::kick, 180, 490);
    // Two deadly kinds across the runner in one frame: the tower foot and a low fire line.
    w().spawn(K::fireline1, 0, 380);
    w().spawn(K::fireline, -100, 440);
    frame();
    EXPECT_FALSE(w().exists(c.kind)) << name;
    ASSERT_EQ(awake(c.death), 1) << name;
    EXPECT_EQ(w().first_of(c.death)->x, 0) << name;
    EXPECT_EQ(heard("play monkey_kick"), 1) << name;
    EXPECT_EQ(w().state.firetouch, 1) << name;
    EXPECT_EQ(w().state.*(c.guard), 1) << name;
    EXPECT_EQ(heard("stop play_bg1"), c.stops_music ? 1 : 0) << name;
    const double y0 = w().first_of(c.death)->y;
    // The world runs on for 35 frames while the animation falls through the ground.
    frames(34);
    ASSERT_EQ(awake(c.death), 1) << name;
    EXPECT_GT(w().first_of(c.death)->y, y0 + 300) << name;
    EXPECT_EQ(awake(K::kick), 1) << name;
    EXPECT_FALSE(w().exists(K::nevergiveup)) << name;
    EXPECT_EQ(frozen(K::road1), 0) << name;
    frame();
    EXPECT_FALSE(w().exists(c.death)) << name;
    EXPECT_EQ(awake(K::nevergiveup), 1) << name;
    EXPECT_EQ(awake(K::kick) + frozen(K::kick), 0) << name << ": the kick puff is gone, not frozen";
    EXPECT_GT(frozen(K::road1), 0) << name;
    EXPECT_EQ(awake(K::road1), 0) << name;
    frames(40);
    EXPECT_EQ(awake(K::nevergiveup), 1) << name;
    EXPECT_EQ(fired("level_failed"), 1) << name;
  }
}

TEST_F(Runner, AnEnemyKillsTheNormalRunnerWithoutMarkingTheFire) {
  make();
  lay_ground();
  runner(K::heromonkey, 0, 449);
  // It runs into the enemy's front in this frame's motion, too late for the enemy's stomp test.
  w().spawn(K::enemy2, 70, 450);
  frame();
  EXPECT_EQ(awake(K::destroy1), 1);
  EXPECT_EQ(w().state.firetouch, 0);
  EXPECT_EQ(w().state.d1, 1);
}

TEST_F(Runner, ARespawnFormPassesFireUnharmedAndBecomesTheRunnerAfter80Frames) {
  make();
  lay_ground();
  w().spawn(K::effect1_companion, 70, 300);
  w().spawn(K::booster1_effect, 0, 0);
  w().state.booster1 = 1;
  w().state.glidertouch = 1;
  runner(K::heromonkey_respawn, 0, 449);
  w().spawn(K::power, 0, 0);
  // The respawn form's creation ends the effects but keeps the companion.
  EXPECT_FALSE(w().exists(K::booster1_effect));
  EXPECT_EQ(w().state.booster1, 0);
  EXPECT_TRUE(w().exists(K::effect1_companion));
  EXPECT_EQ(w().state.glidertouch, 0);
  EXPECT_EQ(w().state.c1, 1);
  w().spawn(K::fireline1, 0, 380);
  frame();
  Entity* form = w().first_of(K::heromonkey_respawn);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(w().exists(K::power));
  EXPECT_EQ(w().first_of(K::power)->x, form->x);
  EXPECT_EQ(w().first_of(K::power)->y, form->y);
  frames(78);
  ASSERT_TRUE(w().exists(K::heromonkey_respawn)) << "79 frames";
  EXPECT_FALSE(w().exists(K::destroy1));
  const double y = w().first_of(K::heromonkey_respawn)->y;
  frame();
  EXPECT_FALSE(w().exists(K::heromonkey_respawn));
  ASSERT_EQ(awake(K::heromonkey), 1);
  EXPECT_EQ(w().first_of(K::heromonkey)->x, 0);
  EXPECT_NEAR(w().first_of(K::heromonkey)->y, y, 1);
  EXPECT_FALSE(w().exists(K::power));
  // The end of a respawn form writes no marker.
  EXPECT_EQ(w().state.d + w().state.d1 + w().state.d2, 0);
}

TEST_F(Runner, ANewRunnerRemovesTheOtherCharactersAndTheShield) {
  make();
  runner(K::heromonkey, 0, 300);
  runner(K::heromonkey1_respawn, 0, 300);
  runner(K::monkey_respawn, 0, 300);
  w().spawn(K::power, 0, 0);
  w().spawn(K::dinosar1, -120, 420);
  runner(K::monkey, 0, 50);
  EXPECT_FALSE(w().exists(K::heromonkey));
  EXPECT_FALSE(w().exists(K::heromonkey1_respawn));
  EXPECT_FALSE(w().exists(K::power));
  EXPECT_TRUE(w().exists(K::monkey_respawn));  // its own character's form stays
  // The removed runner recorded itself and took the chaser and its sound with it.
  EXPECT_EQ(w().state.d1, 1);
  EXPECT_FALSE(w().exists(K::dinosar1));
  EXPECT_EQ(heard("stop gorilla_sound"), 1);
  EXPECT_EQ(w().state.c, 1);
}

TEST_F(Runner, ItShowsTheRunImageOnTheGroundAndTheAirImageWhenItJumps) {
  ImageBank images;
  std::string error;
  ASSERT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  Services s;
  s.audio = &audio;
  world = std::make_unique<World>(reg, rooms, s, &images);
  world->start(Room::room0);
  lay_ground();
  Entity& r = runner(K::heromonkey1, 0, 440);
  EXPECT_EQ(r.sprite, w().image("heromonkey1"));
  frames(10);
  EXPECT_EQ(r.sprite, w().image("hero2"));
  frame("down");
  frame("held");
  EXPECT_EQ(r.sprite, w().image("monkeyair3"));
}

}  // namespace
}  // namespace tavik::test
