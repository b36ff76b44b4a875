// Enemies, stomp zones, knock-outs and air hazards: a runner that comes down on an enemy knocks
// it out and lives, one that runs into its side dies; the zones and the ground rides knock out a
// whole kind; the animations fall and take every kick puff with them.
#include <cmath>

#include "model/characters.h"
#include "model/images.h"
#include "runner/register.h"
#include "tests/runner/run_world.h"
#include "world/enemies.h"
#include "world/scroll.h"

namespace tavik::test {
namespace {

using K = Kind;

constexpr double runner_width = runner_box.x2 - runner_box.x1;
constexpr double fastest_fall = 11;  // a falling runner's speed is cut to 10 before gravity adds 1

double overlap(double a1, double a2, double b1, double b2) { return std::min(a2, b2) - std::max(a1, b1); }

// The geometry of every enemy against its own stomp zone and kick probe, and the art drawn to it.
TEST(EnemyGeometry, EveryZoneAndProbeFindsTheRunnerBeforeTheEnemyDoes) {
  ImageBank images;
  std::string error;
  ASSERT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  // How far the feet stand above the ground (upper ground top at 515) and above a platform ledge
  // (15 px above the row's y, the enemy 80 above the row); below is negative. The frog hops over
  // the ground; the tree-men's roots meet both within 5 px.
  struct Stand {
    Kind kind;
    double off_ground, off_ledge;
  };
  const Stand stands[] = {{K::enemy1, 0, 0},  {K::enemy2, 0, 0}, {K::enemy3, 0, 0},     {K::enemy4, 0, 0},
                          {K::mjump1, 30, 0}, {K::mjump2, 0, 0}, {K::forestman, -5, 5}, {K::forestman1, -5, 5}};
  KindSet kinds;
  for (const EnemyRow& e : enemy_rows) kinds.add(e.kind);
  EXPECT_EQ(kinds, KindSet(Group::enemy)) << "one row for every enemy";
  for (const EnemyRow& e : enemy_rows) {
    const char* name = kind_name(e.kind);
    const Box z{e.zone_dx + stomp_zone_box.x1, e.zone_dy + stomp_zone_box.y1, e.zone_dx + stomp_zone_box.x2,
                e.zone_dy + stomp_zone_box.y2};
    const Box& b = e.box;
    EXPECT_GT(overlap(z.x1, z.x2, b.x1, b.x2), 0) << name << ": the zone overlaps the enemy";
    EXPECT_GT(overlap(z.y1, z.y2, b.y1, b.y2), 0) << name << ": the zone overlaps the enemy";
    EXPECT_LE(z.y1, b.y1 - fastest_fall) << name << ": a falling runner cannot pass the zone in one frame";
    EXPECT_LE(z.y2, b.y2) << name << ": a runner coming up from below meets the enemy, not the zone";
    // A runner that meets the enemy's front first meets it at most 14 px deep: it has not reached
    // the zone yet and dies; over the rest of the enemy it meets the zone first.
    EXPECT_EQ(z.x1 - b.x1, level_speed) << name;
    EXPECT_GE(z.x2, b.x2) << name << ": the zone covers the enemy's back";
    if (e.kick_probe) {
      EXPECT_GE(b.x1 - e.probe_x, level_speed) << name << ": the probe finds a runner a frame before the front does";
      EXPECT_LT(b.x1 - e.probe_x, runner_width) << name << ": a runner over the enemy's front meets the probe";
      EXPECT_LT(e.probe_top, e.probe_bottom) << name;
    }
    const ImageId id = images.find(name);
    ASSERT_NE(id, no_image) << name;
    const ImageInfo& info = images.info(id);
    const Box art = info.hit_box();
    EXPECT_TRUE(art.x1 == b.x1 && art.y1 == b.y1 && art.x2 == b.x2 && art.y2 == b.y2)
        << name << ": the manifest's box is the enemy's";
    const double feet = info.frame_h - info.origin_y;
    for (const Stand& s : stands)
      if (s.kind == e.kind) {
        EXPECT_EQ(515 - (e.ground_y + feet), s.off_ground) << name << " on the ground";
        EXPECT_EQ(65 - feet, s.off_ledge) << name << " on a ledge";
      }
  }
  const ImageId path = images.find("path1");
  ASSERT_NE(path, no_image);
  EXPECT_EQ(images.info(path).hit_box().y1, -15) << "the ledge's surface is where a runner lands";
}

struct Enemies : RunWorld {
  Enemies() {
    for (const EnemyRow& e : enemy_rows) reg.edit(e.kind).box = e.box;
    for (Kind k : KindSet(Group::knockout)) reg.edit(k).box = Box{0, 0, 62, 65};
    reg.edit(K::enemyhang).box = Box{14, 34, 56, 88};
    reg.edit(K::dragonfly).box = Box{8, 16, 84, 46};
    reg.edit(K::monkeybike_ride).box = Box{0, 0, 120, 80};
  }
  static const EnemyRow& row(Kind k) {
    for (const EnemyRow& e : enemy_rows)
      if (e.kind == k) return e;
    throw std::logic_error("not an enemy");
  }
  // Guards of the characters: only `armed` in play.
  void guards(const Character* armed, bool on = true) {
    for (const Character& ch : characters) w().state.*(ch.guard) = (&ch == armed) == on ? 1 : 0;
  }
  int knockouts() const { return world->count(Group::knockout); }
  int deaths() const { return world->count(Group::death); }
};

// A runner whose feet are inside the 10 px band over the enemy's head, at the start of a frame.
Entity& over_enemy(World& w, Kind runner, double enemy_top) {
  return *w.spawn(runner, 0, enemy_top - 5 - runner_box.y2);
}

TEST_F(Enemies, ARunnerComingDownOnAnEnemyKnocksItOutAndLives) {
  for (const EnemyRow& e : enemy_rows)
    for (const Character& ch : characters) {
      const std::string name = std::string(kind_name(ch.normal)) + " on " + kind_name(e.kind);
      make();
      // The first character kicks a ground enemy in front of it, in play or not; a runner over the
      // enemy's front meets the probe line.
      const bool kick = ch.normal == K::monkey && e.kick_probe;
      const double x = kick ? runner_box.x1 + 2 - e.probe_x : runner_box.x1 + 10 - e.box.x1;
      over_enemy(w(), ch.normal, 300 + e.box.y1);
      w().spawn(e.kind, x, 300);
      guards(kick ? nullptr : &ch);
      frame();
      EXPECT_FALSE(w().exists(e.kind)) << name;
      EXPECT_TRUE(w().exists(ch.normal)) << name;
      ASSERT_EQ(awake(e.knockout), 1) << name;
      EXPECT_EQ(w().first_of(e.knockout)->x, x) << name << ": the animation starts where the enemy stood";
      ASSERT_EQ(awake(K::kick), 1) << name;
      EXPECT_EQ(w().first_of(K::kick)->x, x) << name;
      EXPECT_EQ(w().first_of(K::kick)->y, 300) << name;
      EXPECT_EQ(heard("play monkey_kick"), 1) << name;
    }
}

TEST_F(Enemies, ARunnerRunningIntoAnEnemysSideDies) {
  for (const EnemyRow& e : enemy_rows)
    for (const Character& ch : characters) {
      const std::string name = std::string(kind_name(ch.normal)) + " into " + kind_name(e.kind);
      make();
      lay_pair(-100);
      lay_pair(124);
      w().spawn(ch.normal, 0, 449);
      guards(nullptr, false);  // every character in play: nothing saves the runner but its own move
      // Its front two frames and a little away from the runner's.
      w().spawn(e.kind, runner_box.x2 + 2 * level_speed + 3 - e.box.x1, e.ground_y);
      frames(4);
      EXPECT_FALSE(w().exists(ch.normal)) << name;
      EXPECT_EQ(deaths(), 1) << name;
      EXPECT_TRUE(w().exists(e.kind)) << name;
      EXPECT_EQ(knockouts(), 0) << name;
    }
}

TEST_F(Enemies, AGuardOutOfPlayLeavesItsCharactersStompAndZoneUnarmed) {
  for (const EnemyRow& e : enemy_rows)
    for (const Character& ch : characters) {
      const std::string name = std::string(kind_name(ch.normal)) + " on " + kind_name(e.kind);
      make();
      // Over the enemy's back, away from any kick probe, inside its stomp zone.
      Entity& r = over_enemy(w(), ch.normal, 300 + e.box.y1);
      r.vy = 3;  // coming down onto it in the next frame
      w().spawn(e.kind, runner_box.x1 - e.box.x1, 300);
      guards(&ch, false);  // the other two in play
      frames(2);
      EXPECT_FALSE(w().exists(ch.normal)) << name;
      EXPECT_TRUE(w().exists(e.kind)) << name;
      EXPECT_EQ(knockouts(), 0) << name;
    }
}

// A runner falling at full speed passes the 10 px band within one frame and meets the enemy and
// its stomp zone in the same contact phase: the zone comes first.
TEST_F(Enemies, ARunnerReachingTheEnemyAndItsZoneTogetherStompsItThroughTheZone) {
  for (const EnemyRow& e : enemy_rows)
    for (const Character& ch : characters) {
      const std::string name = std::string(kind_name(ch.normal)) + " on " + kind_name(e.kind);
      make();
      Entity& r = *w().spawn(ch.normal, 0, 300 + e.box.y1 - stomp_band - runner_box.y2);
      r.vy = 10;
      w().spawn(e.kind, runner_box.x1 - e.box.x1, 300);
      guards(nullptr, false);
      frame();
      EXPECT_TRUE(w().exists(ch.normal)) << name;
      EXPECT_FALSE(w().exists(e.kind)) << name;
      ASSERT_EQ(awake(K::kick), 1) << name;
      EXPECT_EQ(w().first_of(K::kick)->y, 300 + e.zone_dy) << name << ": left at the zone";
    }
}

TEST_F(Enemies, AStompZoneKnocksOutEveryAwakeEnemyOfTheKindItTouchesAndMovesOn) {
  make();
  guards(&characters[1]);
  w().spawn(K::enemy3, 200, 300);
  w().spawn(K::enemy3, 1400, 300);  // still off the screen
  w().spawn(K::enemy1, 1000, 300);
  // A zone of another enemy that drifted onto the boar, and a runner touching only that zone.
  const EntityId zone = w().spawn(K::invis, 190, 250)->id;
  w().spawn(K::heromonkey, 150, 220);
  frame();
  EXPECT_TRUE(w().exists(K::heromonkey));
  EXPECT_EQ(awake(K::enemy3), 0);
  EXPECT_EQ(awake(K::enemy1), 1) << "enemies of other kinds stay";
  ASSERT_EQ(awake(K::edestroy2), 1);
  EXPECT_EQ(w().first_of(K::edestroy2)->x, 176);
  EXPECT_EQ(w().first_of(K::edestroy2)->y, 250);
  ASSERT_EQ(awake(K::kick), 1);
  EXPECT_EQ(w().first_of(K::kick)->x, 176);
  EXPECT_EQ(heard("play monkey_kick"), 1);
  frame();
  Entity* moved = nullptr;
  w().for_each(K::invis, [&](Entity& e) { moved = e.id == zone ? &e : moved; });
  ASSERT_NE(moved, nullptr) << "the zone stays";
  EXPECT_EQ(moved->x, 162) << "and goes on with the level";
}

TEST_F(Enemies, AGroundRideKnocksOutEveryEnemyOfTheKindItTouchesOnce) {
  make();
  Entity& ride = *w().spawn(K::monkeybike_ride, 60, 430);
  w().spawn(K::enemy3, 100, 450);
  w().spawn(K::enemy3, 110, 450);  // two touch the ride in one frame
  w().spawn(K::enemy3, 1400, 450);
  w().spawn(K::enemy1, 900, 450);
  frame();
  EXPECT_EQ(awake(K::enemy3), 0) << "also those off the screen";
  EXPECT_EQ(awake(K::enemy1), 1);
  ASSERT_EQ(awake(K::edestroy2), 1);
  EXPECT_EQ(w().first_of(K::edestroy2)->x, 86) << "at the enemy that touched the ride";
  EXPECT_EQ(awake(K::kick), 0);
  EXPECT_EQ(heard("play monkey_kick"), 1);
  EXPECT_TRUE(ride.alive);
}

TEST_F(Enemies, KnockOutAnimationsFallThenVanishWithEveryKickPuff) {
  struct Case {
    Kind kind;
    int lifetime;
  };
  for (const Case& c : {Case{K::edestroy1, 35}, Case{K::edestroy2, 10}, Case{K::fdestroy, 35}}) {
    const char* name = kind_name(c.kind);
    make();
    w().spawn(K::kick, 300, 300);
    w().spawn(K::kick, 500, 100);
    Entity& ko = *w().spawn(c.kind, 0, 0);
    // In open air it gains 1 px a frame on 8.
    frames(3);
    EXPECT_EQ(ko.y, 9 + 10 + 11) << name;
    EXPECT_EQ(ko.x, 0) << name << ": it stays where it was left";
    frames(c.lifetime - 4);
    EXPECT_TRUE(ko.alive) << name;
    EXPECT_EQ(awake(K::kick), 2) << name;
    frame();
    EXPECT_FALSE(w().exists(c.kind)) << name;
    EXPECT_EQ(awake(K::kick), 0) << name;
  }
  // On solid ground it keeps its speed and falls on.
  make();
  w().spawn(K::road1, -100, 65);
  Entity& ko = *w().spawn(K::edestroy1, 0, 0);
  frames(3);
  EXPECT_EQ(ko.vy, 8);
  EXPECT_EQ(ko.y, 24);
}

TEST_F(Enemies, AirHazardsFlyLeftSoundOnceAndHarmNoRunner) {
  struct Case {
    Kind kind;
    const char* sound;
  };
  for (const Case& c : {Case{K::enemyhang, "play villain_monkey"}, Case{K::dragonfly, "play dragon_fly2"}}) {
    for (int muted : {0, 1}) {
      const std::string name = std::string(kind_name(c.kind)) + (muted ? " muted" : "");
      make();
      w().state.soundoff = muted;
      w().spawn(K::monkey, 0, 80);
      Entity& h = *w().spawn(c.kind, 0, 60);
      frame();
      EXPECT_EQ(heard(c.sound), muted ? 0 : 1) << name;
      EXPECT_EQ(h.x, -14) << name;
      EXPECT_TRUE(w().exists(K::monkey)) << name;
    }
  }
}

struct Chaser : RunWorld {};

TEST_F(Chaser, ThePropCrossesTheScreenAndGoesPastTheLeftEdge) {
  make();
  w().spawn(K::dragonstage, 800, 380);
  frames(80);
  EXPECT_EQ(w().first_of(K::dragonstage)->x, -320) << "where it stands when the chaser is laid";
  frames(49);
  EXPECT_TRUE(w().exists(K::dragonstage));
  frame();
  EXPECT_FALSE(w().exists(K::dragonstage));
}

TEST_F(Chaser, CreepsUpThenDriftsBackAlongItsPath) {
  make();
  Entity& ch = *w().spawn(K::dinosar1, -120, 420);
  const std::pair<int, double> path[] = {{1, -117}, {46, -90}, {49, -90}, {50, -93}, {300, -192}, {1000, -471}};
  int at = 0;
  for (auto [f, x] : path) {
    frames(f - at);
    at = f;
    EXPECT_EQ(ch.x, x) << "frame " << f;
  }
}

TEST_F(Chaser, KeepsLowDuringAPickupRideOrAfterAFireElseFollowsTheFirstCharacter) {
  int GameState::*const flags[] = {&GameState::glidertouch, &GameState::eagletouch, &GameState::biketouch,
                                   &GameState::cartouch,    &GameState::rhinotouch, &GameState::ropetouch,
                                   &GameState::boattouch,   &GameState::firetouch};
  for (int GameState::*flag : flags) {
    make();
    Entity& m = *w().spawn(K::monkey, 0, 300);
    Entity& ch = *w().spawn(K::dinosar1, -120, 420);
    w().state.*flag = 1;
    frame();
    EXPECT_EQ(ch.y, 480);
    w().state.*flag = 0;
    frame();
    EXPECT_EQ(ch.y, m.y - m.vy) << "the runner's height at the chaser's step";
  }
  // Without the first character's runner it keeps its height.
  make();
  w().spawn(K::heromonkey, 0, 300);
  Entity& ch = *w().spawn(K::dinosar1, -120, 420);
  frames(5);
  EXPECT_EQ(ch.y, 420);
}

TEST_F(Chaser, LoopsItsSoundUnlessMutedAtItsCreationAndGoesWithTheNormalRunner) {
  make();
  Entity& m = *w().spawn(K::monkey, 0, 300);
  w().state.soundoff = 1;
  Entity& silent = *w().spawn(K::dinosar1, -120, 420);
  w().state.soundoff = 0;
  frame();
  EXPECT_EQ(heard("loop gorilla_sound"), 0);
  Entity& loud = *w().spawn(K::dinosar1, -120, 420);
  EXPECT_EQ(heard("loop gorilla_sound"), 1);
  w().destroy_entity(m);
  EXPECT_FALSE(silent.alive);  // freed only at the end of a frame
  EXPECT_FALSE(loud.alive);
  EXPECT_EQ(heard("stop gorilla_sound"), 1);
}

}  // namespace
}  // namespace tavik::test
