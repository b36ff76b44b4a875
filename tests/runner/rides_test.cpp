// The rides: the timed families' timers, ends and flags; what a runner form does on a pickup; the
// rope and the boat.
#include "model/items.h"
#include "tests/runner/ride_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Rides : RideWorld {
  // Finds the item whose three rides include the given kind and returns a reference into the items
  // table. A kind that no item lists throws, so a wrong row in a test's table ends that test
  // instead of reading the wrong flags.
  const Item& item_of(Kind ride) {
    for (const Item& it : items)
      for (Kind r : it.rides)
        if (r == ride) return it;
    throw std::logic_error("no item");
  }
};

// What each family does, as the front end's item buttons start it: the ride, its extra, its sound.
struct Family {
  // Used to look up the item, which then supplies the kinds for the other two characters.
  Kind ride1;  // character 1's kind
  // Life in frames at levels 0 to 4, counted from the spawn: with 150 the ride is alive after 149
  // frames and gone after the next.
  std::array<int, 5> frames;
  // Where the ride begins. The shield is expected at this same point when the ride ends.
  double start_x, start_y;
  // K::Count means the family has no extra, and then the extra's point is ignored.
  Kind extra;
  double extra_x, extra_y;
  // An air ride hands the character back at y 150, a ground ride at its own start_y.
  bool air;
  // By character index: whether a K::power is spawned at the ride's end.
  std::array<bool, 3> shield;
  std::array<double, 3> anim;
  std::vector<Sound> stopped;
};

// Each level adds 100 frames. The car runs 20 frames shorter than the first four families and the
// rhino 30 shorter, at every level.
const Family families[] = {
    {K::glidermonkey_ride,
     {150, 250, 350, 450, 550},
     200,
     100,
     K::booster1_effect,
     100,
     110,
     true,
     {true, false, false},
     {0.8, 1, 1},
     {Sound::glider_no_loop}},
    {K::monkeybird_ride,
     {150, 250, 350, 450, 550},
     200,
     150,
     K::kick,
     180,
     490,
     true,
     {false, false, false},
     {0.8, 1, 1},
     {Sound::eaglesounds}},
    {K::monkeybike_ride,
     {150, 250, 350, 450, 550},
     200,
     440,
     K::effect1_companion,
     80,
     480,
     false,
     {true, true, true},
     {1, 1, 1},
     {Sound::bike_sound}},
    {K::bigmonkey_ride,
     {150, 250, 350, 450, 550},
     100,
     420,
     K::Count,
     0,
     0,
     false,
     {true, true, true},
     {1, 1, 1},
     {Sound::dragon_fly}},
    {K::monkeycar_ride,
     {130, 230, 330, 430, 530},
     200,
     440,
     K::effect1_companion,
     60,
     455,
     false,
     {true, true, true},
     {2, 2, 2},
     {Sound::car_sound}},
    {K::rhinoride_ride,
     {120, 220, 320, 420, 520},
     200,
     430,
     K::kick,
     180,
     490,
     false,
     {true, true, true},
     {0.5, 0.5, 0.5},
     {Sound::rhino1, Sound::rhino2}},
};

// Runs each family for three characters at six levels, every time from a fresh log. The ride is
// checked one frame before its end and again right after it, which pins the length to the exact
// frame.
TEST_F(Rides, EveryFamilyRunsItsLevelsTimeAndHandsTheCharacterBack) {
  for (const Family& f : families) {
    const Item& it = item_of(f.ride1);
    for (int c = 0; c < 3; ++c) {
      const Kind ride = it.rides[static_cast<size_t>(c)];
      const Character& ch = characters[static_cast<size_t>(c)];
      // Level 5 is out of the table: it times like level 4, so no ride is endless.
      for (int level = 0; level <= 5; ++level) {
        const std::string what = std::string(kind_name(ride)) + " level " + std::to_string(level);
        // The level is written before the ride is spawned, so the ride has it from its first
        // moment.
        make_logged();
        w().state.*(it.duration) = level;
        const EntityId r = put(ride, f.start_x, f.start_y);
        if (f.extra != K::Count) w().spawn(f.extra, f.extra_x, f.extra_y);
        if (f.extra == K::kick) w().spawn(K::kick, 180, 340);  // every puff goes with the ride
        EXPECT_EQ(get(r)->anim_speed, f.anim[static_cast<size_t>(c)]) << what;
        // The table has five entries, so level 5 is clamped to index 4; a glider at level 5 is due
        // after 550 frames.
        const int frames_due = f.frames[static_cast<size_t>(std::min(level, 4))];
        frames(frames_due - 1);
        ASSERT_TRUE(alive(r)) << what;
        EXPECT_EQ(w().state.*(it.active), 1) << what;
        EXPECT_EQ(w().state.*(it.engaged), 1) << what;
        // Only the last frame's events are left in the log, so the spawns and stops found below
        // belong to the ride's end.
        log.lines.clear();
        frame();
        EXPECT_FALSE(alive(r)) << what;
        EXPECT_EQ(w().state.*(it.active), 0) << what;
        EXPECT_EQ(w().state.*(it.engaged), 0) << what;
        // The respawn form, then the shield where the family gives one.
        const int back = log.find(at(ch.respawn, 0, f.air ? 150 : f.start_y));
        EXPECT_GE(back, 0) << what << ": " << log.all();
        // The search starts at the respawn line, so the shield must come after it. If the respawn
        // is missing, back is -1, which turns into a huge start index; the search then finds
        // nothing and the comparison is false.
        EXPECT_EQ(log.find(at(K::power, f.start_x, f.start_y), back) > back, f.shield[static_cast<size_t>(c)])
            << what << ": " << log.all();
        for (Sound s : f.stopped) EXPECT_TRUE(log.has(std::string("stop ") + sound_name(s))) << what;
        // For the kick this covers both puffs spawned above.
        if (f.extra != K::Count) {
          EXPECT_EQ(awake(f.extra), 0) << what;
        }
        // This matters for the glider, whose extra is the booster effect: at level 0 the ride
        // lasts 150 frames, less than the booster's shortest time of 300, so the flag has to be
        // cleared with the ride.
        EXPECT_EQ(w().state.booster1, 0) << what;
      }
    }
  }
}

// The ride removes a runner of its own character and leaves another character's respawn form
// alone. The companion is checked before and after, which shows that it goes with the runner and
// not earlier.
TEST_F(Rides, ARunnerLaidDuringARideGoesAtItsNextStepWithTheCompanion) {
  make_logged();
  const EntityId bike = put(K::monkeybike_ride, 200, 440);
  w().spawn(K::effect1_companion, 80, 480);
  frame();
  const EntityId runner = put(K::monkey, 0, 150);
  const EntityId other = put(K::heromonkey_respawn, 0, 150);  // another character's form stays
  EXPECT_TRUE(w().exists(K::effect1_companion));
  frame();
  EXPECT_FALSE(alive(runner));
  EXPECT_TRUE(alive(other));
  EXPECT_TRUE(alive(bike));
  EXPECT_EQ(w().state.d, 1);  // the removed runner marks its character
  EXPECT_FALSE(w().exists(K::effect1_companion));
}

// The rides start 10 frames apart and last 150 frames each, so the first ends at frame 150 and the
// second at frame 160. Between them the flags read 0 with a ride still running: a cleared flag
// does not prove that no ride is left.
TEST_F(Rides, TwoRidesOfAFamilyShareItsFlags) {
  make_logged();
  const EntityId first = put(K::glidermonkey_ride, 200, 100);
  frames(10);
  const EntityId second = put(K::glidermonkey1, 200, 100);
  frames(140);
  // The first one's end clears both flags while the second rides on.
  EXPECT_FALSE(alive(first));
  EXPECT_TRUE(alive(second));
  EXPECT_EQ(w().state.glidermonkey, 0);
  EXPECT_EQ(w().state.ge, 0);
  frames(10);
  EXPECT_FALSE(alive(second));
  // The second ride is character 2's, so that character's respawn form comes back.
  EXPECT_TRUE(log.has(at(K::heromonkey_respawn, 0, 150)));
}

TEST_F(Rides, TheBikesOfCharactersTwoAndThreeRideUpOutOfTheGround) {
  for (Kind k : {K::monkeybike_ride, K::monkeybike1, K::monkeybike2}) {
    make_logged();
    // A plain reference will do because the bike is still there after the ten frames; tests whose
    // entity may be removed hold its id.
    Entity& bike = *w().spawn(k, 200, 440);
    w().spawn(K::road, 150, 500);  // the bike's wheels sink into it
    frames(10);
    if (k == K::monkeybike_ride) {
      // Character 1's bike keeps its height on the same overlapping road.
      EXPECT_EQ(bike.y, 440);
    } else {
      // Lifted 2 px a frame faster in every frame of overlap, and with no gravity it rises on.
      EXPECT_DOUBLE_EQ(bike.vy, -8) << kind_name(k);
      EXPECT_LT(bike.y, 400) << kind_name(k);
    }
  }
}

// One frame is far short of the car's shortest time of 130, so the timer can't be what removes it.
// Leaving this way brings in no runner form, unlike a normal end.
TEST_F(Rides, ARideLeftBehindByTheLevelGoesWithoutASuccessor) {
  for (Kind k : {K::monkeycar2, K::monkeyboat1}) {
    make_logged();
    w().spawn(k, -1001, 440);
    frame();
    EXPECT_FALSE(w().exists(k));
    EXPECT_EQ(w().count(Group::runner_form), 0) << log.all();
  }
}

// A runner form on a ride pickup: it goes first (ending its effects and companions), then the ride
// and its extra come at their points, the ride-in-progress flag is set and the ride's sound loops.
TEST_F(Rides, ARidePickupTurnsTheRunnerFormIntoItsCharactersRide) {
  // The flag here is the pickup's touch flag, separate from the active and engaged flags that the
  // timing test reads through the item.
  struct Case {
    Kind pickup, form, ride;
    double x, y;
    Kind extra;
    double ex, ey;
    int GameState::*flag;
    Sound sound;
  };
  // The points depend on the form as well as the pickup. On K::bikes a running form starts the
  // ride at y 250 and a respawn form at 270, and the companion comes at 300 for K::monkey but at
  // 305 for K::heromonkey1.
  const Case cases[] = {
      {K::gliders, K::monkey, K::glidermonkey_ride, 200, 100, K::booster1_effect, 100, 110, &GameState::glidertouch,
       Sound::glider_no_loop},
      {K::birds, K::heromonkey, K::monkeybird1, 200, 150, K::Count, 0, 0, &GameState::eagletouch, Sound::eaglesounds},
      {K::bikes, K::monkey, K::monkeybike_ride, 200, 250, K::effect1_companion, 70, 300, &GameState::biketouch,
       Sound::bike_sound},
      {K::bikes, K::heromonkey1, K::monkeybike2, 200, 250, K::effect1_companion, 70, 305, &GameState::biketouch,
       Sound::bike_sound},
      {K::bikes, K::monkey_respawn, K::monkeybike_ride, 200, 270, K::effect1_companion, 70, 310, &GameState::biketouch,
       Sound::bike_sound},
      {K::bike1, K::heromonkey_respawn, K::monkeybike1, 200, 440, K::effect1_companion, 80, 480, &GameState::biketouch,
       Sound::bike_sound},
      {K::cars, K::monkey, K::monkeycar_ride, 200, 440, K::effect1_companion, 60, 455, &GameState::cartouch,
       Sound::car_sound},
      {K::car1, K::heromonkey, K::monkeycar1, 200, 260, K::effect1_companion, 60, 260, &GameState::cartouch,
       Sound::car_sound},
      {K::rhinos, K::monkey, K::rhinoride_ride, 200, 440, K::kick, 180, 490, &GameState::rhinotouch, Sound::rhino1},
      {K::rhino1_pickup, K::heromonkey1_respawn, K::rhinoride2, 200, 250, K::kick, 180, 340, &GameState::rhinotouch,
       Sound::rhino2},
      {K::monkeypole, K::heromonkey, K::monkeypole2, 150, 80, K::Count, 0, 0, &GameState::ropetouch,
       Sound::rope_no_loop},
      {K::boat, K::monkey, K::monkeyboat, 200, 530, K::Count, 0, 0, &GameState::boattouch, Sound::boat_running},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(kind_name(c.form)) + " on " + kind_name(c.pickup);
    make_logged();
    const EntityId form = put(c.form, 0, 300);
    w().spawn(K::zx1_effect, 0, 250);  // running when the ride starts
    w().spawn(c.pickup, 10, 300);
    frame();
    EXPECT_FALSE(alive(form)) << what;
    EXPECT_FALSE(w().exists(c.pickup)) << what;
    EXPECT_FALSE(w().exists(K::zx1_effect)) << what;
    // Each search begins where the last one ended, so the log must show the removal, the ride, the
    // extra and the sound in that order. A missing removal gives -1, the ride is then not found
    // either, and the assertion stops the test.
    const int gone = log.find(std::string("destroy ") + kind_name(c.form));
    const int ride = log.find(at(c.ride, c.x, c.y), gone);
    ASSERT_GT(ride, gone) << what << ": " << log.all();
    // Without an extra, the sound only has to follow the ride itself.
    int last = ride;
    if (c.extra != K::Count) {
      last = log.find(at(c.extra, c.ex, c.ey), ride);
      EXPECT_GT(last, ride) << what << ": " << log.all();
    }
    EXPECT_GT(log.find(std::string("loop ") + sound_name(c.sound), last), last) << what << ": " << log.all();
    EXPECT_EQ(w().state.*(c.flag), 1) << what;
    EXPECT_EQ(w().count(Group::ride), 1) << what;
  }
}

// Unlike a ride pickup, this one leaves the form in place. Whether the pickup goes depends on
// both: the booster and zx pickups stay when a respawn form touches them, while the magnet goes in
// each case listed.
TEST_F(Rides, APowerPickupStartsItsEffectBesideTheRunnerFormThatStays) {
  struct Case {
    Kind pickup, form, effect;
    double dy;
    Sound sound;
    bool taken;  // the pickup goes
  };
  const Case cases[] = {
      {K::booster_pickup, K::monkey, K::booster1_effect, 0, Sound::booster_no_loop, true},
      {K::booster_pickup, K::monkey_respawn, K::booster1_effect, 0, Sound::booster_no_loop, false},
      {K::zx_pickup, K::heromonkey, K::zx1_effect, -50, Sound::zx2, true},
      {K::zx_pickup, K::heromonkey1_respawn, K::zx1_effect, -50, Sound::zx2, false},
      {K::magnets, K::monkey, K::magnet1_effect, 0, Sound::magnet_sound, true},
      {K::magnets, K::monkey_respawn, K::magnet1_effect, 0, Sound::magnet_sound, true},
      {K::magnets, K::heromonkey_respawn, K::magnet1_effect, -50, Sound::magnet_sound, true},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(kind_name(c.form)) + " on " + kind_name(c.pickup);
    make_logged();
    Entity& form = *w().spawn(c.form, 0, 300);  // it stays
    w().spawn(c.pickup, 10, 300);
    frame();
    // The form's place is read after the frame, and the effect is expected there or, with dy at
    // -50, 50 px above it.
    const int spawned = log.find(at(c.effect, form.x, form.y + c.dy));
    EXPECT_GE(spawned, 0) << what << ": " << log.all();
    EXPECT_GT(log.find(std::string("loop ") + sound_name(c.sound), spawned), spawned) << what;
    EXPECT_EQ(w().exists(c.pickup), !c.taken) << what;
    // A pickup that stays starts a further effect in every frame of overlap.
    frame();
    // A taken pickup leaves the one effect from the first frame; one that stays has started a
    // second beside it.
    EXPECT_EQ(w().count(c.effect), c.taken ? 1 : 2) << what;
  }
}

TEST_F(Rides, ThePickupsGoOnlyOnARunnerFormsTouchOrPastTheLeftEdge) {
  // Looping over the group brings a newly added pickup kind under this test without a table row.
  for (Kind p : KindSet(Group::pickup)) {
    make_logged();
    const EntityId pickup = put(p, 10, 300);
    w().state.swipe = 1;
    w().spawn(K::revolve, 0, 300);  // a roll form passes through
    frame();
    ASSERT_TRUE(alive(pickup)) << kind_name(p);
    EXPECT_EQ(w().count(Group::ride), 0) << kind_name(p);
    // At x -1000 it stays; below it goes.
    get(pickup)->x = -1000;
    // This frame finds the pickup at exactly -1000 and keeps it, but the scroll moves it further
    // left, so the next frame finds it past the limit.
    frame();
    EXPECT_TRUE(alive(pickup)) << kind_name(p);
    frame();
    EXPECT_FALSE(alive(pickup)) << kind_name(p);
  }
}

// One frame moves the tile from 400 to 384 under the fast kinds and to 394 under the others.
TEST_F(Rides, TheGliderBikeCarRhinoAndBoosterMakeTheBackgroundRushPast) {
  const std::pair<Kind, double> cases[] = {
      {K::glidermonkey1, 16},   {K::monkeybike_ride, 16}, {K::monkeycar2, 16}, {K::rhinoride_ride, 16},
      {K::booster1_effect, 16}, {K::monkeybird_ride, 6},  {K::bigmonkey3, 6},  {K::zx1_effect, 6},
      {K::magnet1_effect, 6},   {K::monkeypole1, 6},
  };
  for (auto [kind, speed] : cases) {
    make_logged();
    w().spawn(kind, 200, 300);
    const EntityId tile = put(K::bg1, 400, 0);
    frame();
    EXPECT_EQ(get(tile)->x, 400 - speed) << kind_name(kind);
  }
}

// Two respawn forms of the same character still count as one, and the shield takes the first one's
// height, 300. Forms of two characters, or none, leave it at 100.
TEST_F(Rides, TheShieldSitsOnTheRespawnFormsOfOneCharacter) {
  struct Case {
    std::vector<Kind> forms;  // at (0, 300), (0, 200), ...
    bool moves;               // onto the first form
  };
  const Case cases[] = {
      {{K::heromonkey_respawn}, true},
      {{K::monkey_respawn, K::monkey_respawn}, true},
      {{K::monkey_respawn, K::heromonkey1_respawn}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    make_logged();
    double y = 300;
    for (Kind k : c.forms) {
      // Without gravity the forms keep their spawn heights, so the expected 300 is exact.
      w().spawn(k, 0, y)->gravity = 0;
      y -= 100;
    }
    const EntityId shield = put(K::power, 200, 100);
    frame();
    EXPECT_EQ(get(shield)->y, c.moves ? 300 : 100) << c.forms.size();
  }
}

// ---- the rope and the boat

TEST_F(Rides, APressAnywhereDropsTheRunnerFromTheRope) {
  // Letting go gives the character's normal form, not the respawn form, at x 0 and the rope's
  // height of 80.
  for (int c = 0; c < 3; ++c) {
    const Character& ch = characters[static_cast<size_t>(c)];
    make_logged();
    const EntityId rope = put(ch.rope, 150, 80);
    frames(5);
    EXPECT_TRUE(alive(rope));
    frame("down", 600, 500);  // on the roll button, say
    EXPECT_FALSE(alive(rope));
    EXPECT_TRUE(log.has(at(ch.normal, 0, 80))) << log.all();
    EXPECT_TRUE(log.has("stop rope_no_loop"));
  }
}

// Both runs reach the same frame of first contact and differ only in the press. With it the runner
// drops to (0, 80) and no hit is heard; without it K::destroy2 appears at the rope's own place.
TEST_F(Rides, AnAirHazardKnocksTheCharacterOffTheRopeUnlessThePlayerLetGoFirst) {
  for (Kind hazard : {K::enemyhang, K::dragonfly}) {
    for (bool press : {false, true}) {
      const std::string what = std::string(kind_name(hazard)) + (press ? " with a press" : "");
      make_logged();
      const EntityId rope = put(K::monkeypole3, 150, 80);
      Entity& h = *w().spawn(hazard, 800, 100);
      // The frame before its first overlap.
      int n = 0;
      while (!w().overlaps_at(h, h.x + h.vx, h.y + h.vy, K::monkeypole3) && n++ < 100) frame();
      // A hazard that never reaches the rope runs the loop to its bound and fails here, before the
      // checks could mislead.
      ASSERT_LT(n, 100) << what;
      log.lines.clear();
      // The press is handled in the input phase, before the contacts.
      frame(press ? "down" : "none", 300, 300);
      EXPECT_FALSE(alive(rope)) << what;
      EXPECT_EQ(log.has(at(K::heromonkey1, 0, 80)), press) << what << ": " << log.all();
      EXPECT_EQ(log.has(at(K::destroy2, 150, 80)), !press) << what << ": " << log.all();
      EXPECT_EQ(log.has("play dragon_after_hit"), !press) << what;
    }
  }
}

TEST_F(Rides, TheRopeCollectsBananasAndARunnerLaidMeanwhileGoes) {
  make_logged();
  w().spawn(K::monkeypole1, 150, 80);
  w().spawn(K::banana, 170, 120);
  frame();
  EXPECT_EQ(w().state.score, 1);
  // K::monkey is the character this rope belongs to.
  const EntityId runner = put(K::monkey, 0, 150);
  frame();
  EXPECT_FALSE(alive(runner));
}

TEST_F(Rides, TheBoatSetsTheRunnerDownAtTheRodAndLetsBananasPass) {
  // The rod's height makes no difference: the boat ends and sets the runner down at (120, 420)
  // either way.
  for (double rod_y : {480.0, 530.0}) {
    make_logged();
    const EntityId boat = put(K::monkeyboat2, 200, 530);
    w().spawn(K::banana, 300, 520);
    w().spawn(K::rod, 1000, rod_y);
    frames(5);
    // The banana has passed through the boat and goes on.
    EXPECT_EQ(w().count(K::banana), 1);
    EXPECT_EQ(w().state.score, 0);
    // The bound keeps a boat that misses the rod from hanging the test; the missing spawn line
    // then fails it.
    int n = 0;
    while (alive(boat) && n++ < 100) frame();
    EXPECT_TRUE(log.has(at(K::heromonkey1, 120, 420))) << log.all();
    EXPECT_TRUE(log.has("stop boat_running"));
  }
}

}  // namespace
}  // namespace tavik::test
