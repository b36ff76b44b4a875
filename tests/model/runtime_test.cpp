// The entity runtime's frame rules, driven through small made-up kinds.
#include <gtest/gtest.h>

#include "tests/model/fixture.h"

namespace tavik::test {
namespace {

using K = Kind;

// ---------------------------------------------------------------- spawning inside a frame

struct SpawnTiming : Fixture {
  // Logs x as it stands during the step phase, before the frame's motion is applied, so the logged
  // x lags the x seen after the frame by one move.
  static void note_step(World& w, Entity& e) {
    log().add("step " + std::to_string(w.frame_number()) + " x" + std::to_string(int(e.x)));
  }
  static void spawner_timer(World& w, Entity&, int) {
    Entity* b = w.spawn(K::banana, 100, 0);
    b->vx = -14;
  }
  static void spawner_step(World& w, Entity& e) {
    // The entity's int field starts at 0 and serves as a once-only flag. Without it a new
    // bigbanana would be spawned in each frame and the counts in the test would drift.
    if (e.fields<int>() == 0) {
      e.fields<int>() = 1;
      Entity* b = w.spawn(K::bigbanana, 100, 0);
      b->vx = -14;
    }
  }
};

// Both spawned kinds share note_step and start at x 100 with vx -14. Only their spawn phase
// differs, so "step 1 x100" logged exactly once means that one of the two stepped in its creation
// frame and the other did not.
TEST_F(SpawnTiming, TimerPhaseSpawnStepsAndMovesInItsCreationFrameStepPhaseSpawnWaits) {
  reg.edit(K::creater).on_timer = spawner_timer;
  reg.edit(K::creater1).on_step = spawner_step;
  reg.edit(K::banana).on_step = note_step;
  reg.edit(K::bigbanana).on_step = note_step;
  World& w = make();
  Entity* director = w.spawn(K::creater, 0, 0);
  // A count of 1 runs out in the very next frame, which puts the banana's spawn in the timer phase
  // of frame 1.
  director->timer[0] = 1;
  w.spawn(K::creater1, 0, 0);
  frames(1);
  // The banana from the timer phase stepped at x 100 and moved in frame 1.
  EXPECT_TRUE(log().has("step 1 x100"));
  // 100 - 14 = 86: one motion phase has been applied since the spawn.
  EXPECT_EQ(w.first_of(K::banana)->x, 86);
  // The big banana from the step phase did not step in frame 1, but moved in its motion phase.
  EXPECT_EQ(log().count("step 1 x100"), 1);
  EXPECT_EQ(w.first_of(K::bigbanana)->x, 86);
  frames(1);
  // Frame 2 logs 86, not 72, because stepping comes before motion.
  EXPECT_TRUE(log().has("step 2 x86"));
}

// ---------------------------------------------------------------- timers

struct Timers : Fixture {
  static void fire(World& w, Entity&, int k) {
    log().add("timer" + std::to_string(k) + " at " + std::to_string(w.frame_number()));
  }
};

// The count only goes down in frames the entity is awake for. With k 5, a freeze after frame 2 and
// a wake after frame 5, the awake frames are 1, 2, 6, 7 and 8, so the timer fires in frame 8.
TEST_F(Timers, TimerFiresAfterKAwakeFramesAndAFreezeDelaysIt) {
  reg.edit(K::creater).on_timer = fire;
  struct Case {
    int k;
    int freeze_at;  // frame after which the world freezes (0: none)
    int frozen_for;
    int fires_at;
  };
  for (Case c : {Case{5, 0, 0, 5}, Case{1, 0, 0, 1}, Case{16, 0, 0, 16}, Case{5, 2, 3, 8}, Case{5, 4, 10, 15}}) {
    // The log is shared by the cases, so it is emptied before each one; otherwise the size check
    // below would count earlier firings.
    log().lines.clear();
    World& w = make();
    Entity* e = w.spawn(K::creater, 0, 0);
    e->timer[2] = c.k;
    for (int f = 1; f <= 40; ++f) {
      w.frame({});
      // Freezing and waking happen between frames: frame freeze_at still counts down, and the
      // first frame after the wake counts again.
      if (f == c.freeze_at) w.freeze_all();
      if (c.freeze_at && f == c.freeze_at + c.frozen_for) w.wake_all();
    }
    // Exactly one line after 40 frames also shows that a fired timer does not start itself again.
    ASSERT_EQ(log().lines.size(), 1u) << "k " << c.k;
    EXPECT_EQ(log().lines[0], "timer2 at " + std::to_string(c.fires_at)) << "k " << c.k << " freeze " << c.freeze_at;
  }
}

// A timer counts only when set above zero. Zero must not fire at once, and -3 must not be taken as
// already due.
TEST_F(Timers, UnsetAndNonPositiveTimersNeverFire) {
  reg.edit(K::creater).on_timer = fire;
  World& w = make();
  Entity* e = w.spawn(K::creater, 0, 0);
  e->timer[0] = 0;
  e->timer[1] = -3;
  frames(20);
  EXPECT_TRUE(log().lines.empty());
}

// ---------------------------------------------------------------- removal

struct Removal : Fixture {
  static void self_remove(World& w, Entity& e) {
    e.x = 42;
    // The second call is deliberate: removing an entity that is already removed must do nothing,
    // or on_destroy would be logged twice.
    w.destroy_entity(e);
    w.destroy_entity(e);
    // Reads the entity after its removal. The reference has to stay usable until the handler
    // returns, while alive and exists already report it gone.
    log().add("after removal x " + std::to_string(int(e.x)) + " alive " + std::to_string(e.alive) + " found " +
              std::to_string(w.exists(e.kind)));
  }
  static void destroyed(World&, Entity& e) { log().add("destroyed " + std::string(kind_name(e.kind))); }
  static void remove_bananas(World& w, Entity&) { w.destroy_all(K::banana); }
  static void banana_step(World&, Entity&) { log().add("banana step"); }
  static void banana_touch(World&, Entity&, Entity&) { log().add("banana contact"); }
  static void runner_touch(World&, Entity&, Entity&) { log().add("runner contact"); }
};

TEST_F(Removal, SelfRemovalKeepsTheHandlerRunningAndRunsOnDestroyOnce) {
  reg.edit(K::monkey).on_step = self_remove;
  reg.edit(K::monkey).on_destroy = destroyed;
  World& w = make();
  w.spawn(K::monkey, 0, 0);
  // The second frame gives a removed monkey the chance to step again, which would log a second
  // "destroyed monkey".
  frames(2);
  EXPECT_EQ(log().count("destroyed monkey"), 1);
  EXPECT_TRUE(log().has("after removal x 42 alive 0 found 0"));
  EXPECT_EQ(w.live_count(), 0u);
}

// The banana is removed in the step phase before its own turn, so it must miss that step and the
// contact phase that follows. It lies exactly on the monkey, so both contact handlers would run if
// it were still there.
TEST_F(Removal, AnEntityRemovedByAnotherGetsNoFurtherHandlerOrContactAndNoQuerySeesIt) {
  reg.edit(K::creater).on_step = remove_bananas;  // created first, so it steps first
  reg.edit(K::banana).on_step = banana_step;
  reg.on_contact(K::banana, K::monkey, banana_touch);
  reg.on_contact(K::monkey, K::banana, runner_touch);
  World& w = make();
  w.spawn(K::creater, 0, 0);
  Entity* m = w.spawn(K::monkey, 0, 0);
  w.spawn(K::banana, 0, 0);
  frames(1);
  EXPECT_FALSE(log().has("banana step"));
  EXPECT_FALSE(log().has("banana contact"));
  EXPECT_FALSE(log().has("runner contact"));
  EXPECT_FALSE(w.exists(K::banana));
  EXPECT_EQ(w.count(K::banana), 0);
  // Removal has to hold for queries by kind as well as by place: each of these asks about a spot
  // the banana covered.
  EXPECT_FALSE(w.overlaps_at(*m, 0, 0, K::banana));
  EXPECT_FALSE(w.probe_rect(0, 0, 10, 10, K::banana));
  EXPECT_EQ(w.entity_at(5, 5, K::banana), nullptr);
}

// ---------------------------------------------------------------- contacts

struct Contacts : Fixture {
  static void collect(World& w, Entity&, Entity&) { w.state.score += 1; }
  // The handler's first entity is the one whose kind was registered first, so self is the banana.
  static void banana_taken(World& w, Entity& self, Entity&) { w.destroy_entity(self); }
};

// The banana at 5,5 overlaps both the monkey at 0,0 and the zx1_effect at 8,8. A score of 2 would
// mean that its removal did not stop the second pair; a score of 0 would mean that it was removed
// before any collector had counted it.
TEST_F(Contacts, OneBananaTouchingTwoCollectorsInOneFrameCountsOnce) {
  reg.on_contact(K::monkey, K::banana, collect);
  reg.on_contact(K::zx1_effect, K::banana, collect);
  reg.on_contact(K::banana, K::monkey, banana_taken);
  reg.on_contact(K::banana, K::zx1_effect, banana_taken);
  // Either creation order: the banana older or younger than the collectors.
  for (bool banana_first : {false, true}) {
    World& w = make();
    w.state.score = 0;
    if (banana_first) w.spawn(K::banana, 5, 5);
    w.spawn(K::monkey, 0, 0);
    w.spawn(K::zx1_effect, 8, 8);
    if (!banana_first) w.spawn(K::banana, 5, 5);
    frames(1);
    EXPECT_EQ(w.state.score, 1) << "banana first " << banana_first;
    EXPECT_FALSE(w.exists(K::banana));
  }
}

// Boxes are 10 px wide here, so the banana at x 10 shares just an edge with the monkey, while the
// one at 9,9 overlaps it by 1 px. Three frames give 3 points, one per frame from the second
// banana; if edges counted, the score would be 6.
TEST_F(Contacts, EdgesThatOnlyTouchDoNotOverlapAndContactsRepeatEveryFrame) {
  reg.on_contact(K::monkey, K::banana, collect);
  World& w = make();
  w.spawn(K::monkey, 0, 0);
  w.spawn(K::banana, 10, 0);  // touches the right edge only
  Entity* b = w.spawn(K::banana, 9, 9);
  frames(3);
  EXPECT_EQ(w.state.score, 3);
  w.destroy_entity(*b);
  // The banana on the edge is still there, so an unchanged score confirms that it never made
  // contact.
  frames(1);
  EXPECT_EQ(w.state.score, 3);
}

// ---------------------------------------------------------------- freeze and wake

struct Freezing : Fixture {
  static void step(World&, Entity& e) { log().add(std::string("step ") + kind_name(e.kind)); }
  static void press(World&, Entity& e) { log().add(std::string("press ") + kind_name(e.kind)); }
  static void touch(World&, Entity&, Entity&) { log().add("contact"); }
  static void freeze_others(World& w, Entity&, int) {
    // The order matters: the banana is spawned after the freeze and so stays awake. Spawned before
    // it, the banana would be frozen with the rest.
    w.freeze_all();
    w.spawn(K::banana, 0, 0);
  }
};

// One tap frame exercises stepping, pressing, contact and drawing together, with the banana placed
// so that each would leave a trace if it were awake. The same banana is then woken to show that
// the setup does produce those traces.
TEST_F(Freezing, FrozenEntitiesAreInvisibleToQueriesContactsInputAndDrawing) {
  reg.edit(K::banana).on_step = step;
  reg.edit(K::banana).on_press = press;
  reg.edit(K::banana).image = "img";
  reg.on_contact(K::monkey, K::banana, touch);
  std::string error;
  // The banana needs a known image, or the empty canvas below would prove nothing about the
  // freeze.
  ASSERT_TRUE(images.parse("img f.svg 10 10 1 0 0 0 0 10 10\n", "test", error)) << error;
  World& w = make();
  Entity* m = w.spawn(K::monkey, 0, 0);
  w.spawn(K::banana, 0, 0);
  w.freeze_kind(K::banana);
  PointerInput tap;
  tap.pressed = tap.down = true;
  tap.x = tap.y = 5;
  w.frame(tap);
  EXPECT_TRUE(log().lines.empty());
  EXPECT_TRUE(canvas.images.empty());
  EXPECT_FALSE(w.exists(K::banana));
  EXPECT_EQ(w.first_of(K::banana), nullptr);
  EXPECT_FALSE(w.overlaps_at(*m, 0, 0, K::banana));
  EXPECT_FALSE(w.probe_rect(0, 0, 5, 5, K::banana));
  EXPECT_EQ(w.entity_at(5, 5, K::banana), nullptr);
  // Counted by hand, since for_each has to skip frozen entities just as the single lookups do.
  int seen = 0;
  w.for_each(K::banana, [&](Entity&) { ++seen; });
  EXPECT_EQ(seen, 0);
  w.destroy_all(K::banana);
  w.wake_all();  // wake_all undoes freeze_kind; destroy_all did not reach the frozen banana
  EXPECT_TRUE(w.exists(K::banana));
  w.frame({});
  EXPECT_TRUE(log().has("step banana"));
  EXPECT_TRUE(log().has("contact"));
  // Only the banana was given an image, so the one drawing is its own.
  EXPECT_EQ(canvas.images.size(), 1u);
}

// The monkey is older than the creater and would step first, but the timer phase runs before any
// step, so the freeze reaches it in time. The creater, whose handler called freeze_all, still
// steps in that frame, and so does the new banana. In the Timers test, freeze_all is called
// between frames and does stop the creater.
TEST_F(Freezing, FreezeAllSparesTheCallerAndLaterSpawns) {
  reg.edit(K::creater).on_timer = freeze_others;
  reg.edit(K::creater).on_step = step;
  reg.edit(K::monkey).on_step = step;
  reg.edit(K::banana).on_step = step;
  World& w = make();
  w.spawn(K::monkey, 0, 0);
  Entity* d = w.spawn(K::creater, 0, 0);
  d->timer[0] = 1;
  frames(1);
  EXPECT_TRUE(log().has("step creater"));
  EXPECT_TRUE(log().has("step banana"));
  EXPECT_FALSE(log().has("step monkey"));
  EXPECT_FALSE(w.exists(K::monkey));
  w.wake_all();
  EXPECT_TRUE(w.exists(K::monkey));
}

// ---------------------------------------------------------------- input

struct Input : Fixture {
  static void press(World& w, Entity& e) {
    log().add(std::string("press ") + kind_name(e.kind));
    // Play is created first and so handles the press first; its changes come while the same press
    // is still being handed out.
    if (e.kind == K::play) {
      w.spawn(K::help, 0, 0);  // under the touch, but spawned by this press
      w.wake_kind(K::star);    // woken by this press
      w.freeze_kind(K::twitter);
    }
  }
  static void anywhere(World&, Entity& e) { log().add(std::string("anywhere ") + kind_name(e.kind)); }
  static void hold(World& w, Entity& e) {
    log().add(std::string("hold ") + kind_name(e.kind) + " " + std::to_string(w.frame_number()));
  }
  static void release(World& w, Entity& e) {
    log().add(std::string("release ") + kind_name(e.kind) + " " + std::to_string(w.frame_number()));
  }
  // Runs in the step phase, after input has been handled, and so logs whether the touch is held as
  // game code would see it.
  static void held(World& w, Entity&) {
    log().add("held " + std::to_string(w.frame_number()) + " " + std::to_string(w.touch_held()));
  }
};

// To hear the press, an entity must be awake when it begins and still awake at its own turn. Star
// fails the first condition, twitter the second, and help did not exist when the press began.
// Settings1 shows that the press goes on to others after play has handled it.
TEST_F(Input, APressReachesEveryAwakeEntityUnderItButNoneSpawnedWokenOrFrozenByIt) {
  for (Kind k : {K::play, K::settings1, K::help, K::star, K::twitter}) reg.edit(k).on_press = press;
  reg.edit(K::close).on_press = press;
  reg.edit(K::close).box = Box{100, 100, 110, 110};  // not under the touch
  reg.edit(K::backspace).on_press_anywhere = anywhere;
  World& w = make();
  w.spawn(K::play, 0, 0);
  w.spawn(K::settings1, 0, 0);
  w.spawn(K::star, 0, 0);
  // Frozen before the tap, so that play's handler is what wakes it in the middle of the press.
  w.freeze_kind(K::star);
  w.spawn(K::twitter, 0, 0);
  w.spawn(K::close, 0, 0);
  // Far from the touch at 5,5: on_press_anywhere does not look at the position.
  w.spawn(K::backspace, 500, 500);
  PointerInput tap;
  tap.pressed = tap.down = true;
  tap.x = tap.y = 5;
  w.frame(tap);
  // The whole log is compared, so a stray press on help, star, twitter or close fails the test.
  EXPECT_EQ(log().lines, (std::vector<std::string>{"press play", "press settings1", "anywhere backspace"}));
}

// A tap that starts and ends within one frame still counts as held for that frame: the release is
// kept back until frame 2. Frame 2 has no hold line, as the release ends the touch before holds
// are given out.
TEST_F(Input, HoldsIncludeThePressFrameAndAReleaseInThePressFrameArrivesNext) {
  reg.edit(K::play).on_hold = hold;
  reg.edit(K::play).on_release = release;
  reg.edit(K::monkey).on_step = held;
  World& w = make();
  w.spawn(K::play, 0, 0);
  w.spawn(K::monkey, 50, 50);
  PointerInput tap;
  tap.pressed = tap.released = true;
  tap.x = tap.y = 5;
  w.frame(tap);
  w.frame({});
  EXPECT_EQ(log().lines, (std::vector<std::string>{"hold play 1", "held 1 1", "release play 2", "held 2 0"}));
}

// When one frame carries both a press and a release, down tells which came last. With down true
// the old touch ended and a new one began, so the release is heard at once; with down false it was
// a tap, so the release waits for the next frame.
TEST_F(Input, AReleaseAndAPressInOneFrameFollowTheOrderTheyCameIn) {
  reg.edit(K::settings1).on_press = press;
  reg.edit(K::settings1).on_hold = hold;
  reg.edit(K::settings1).on_release_anywhere = release;
  reg.edit(K::monkey).on_step = held;
  World& w = make();
  w.spawn(K::settings1, 0, 0);
  w.spawn(K::monkey, 50, 50);
  auto touch = [&](bool pressed, bool released, bool down) {
    PointerInput in;
    in.pressed = pressed;
    in.released = released;
    in.down = down;
    in.x = in.y = 5;
    w.frame(in);
  };
  touch(true, false, true);
  touch(true, true, true);  // lifted and put down again: still held
  touch(false, false, true);
  touch(false, true, false);
  touch(true, true, false);  // put down and lifted: a tap, released in the next frame
  // Frame 6 carries the release kept back from frame 5 along with a new press. Both are heard in
  // it, and the touch still counts as held.
  touch(true, false, true);  // ... which also puts the touch down again
  touch(false, false, true);
  // Within a frame the order is press, hold, release, then steps, even when the release belongs to
  // the earlier touch. Frame 4 has a release and no hold, so its step sees 0.
  EXPECT_EQ(log().lines, (std::vector<std::string>{"press settings1",
                                                   "hold settings1 1",
                                                   "held 1 1",  //
                                                   "press settings1",
                                                   "hold settings1 2",
                                                   "release settings1 2",
                                                   "held 2 1",  //
                                                   "hold settings1 3",
                                                   "held 3 1",  //
                                                   "release settings1 4",
                                                   "held 4 0",  //
                                                   "press settings1",
                                                   "hold settings1 5",
                                                   "held 5 1",  //
                                                   "press settings1",
                                                   "hold settings1 6",
                                                   "release settings1 6",
                                                   "held 6 1",  //
                                                   "hold settings1 7",
                                                   "held 7 1"}));
}

// Hearing a release while frozen takes both on_release_anywhere and release_while_frozen. Star
// lacks the flag and help lacks the anywhere handler, so only settings1 is logged.
TEST_F(Input, OnlyAKindThatHearsEveryReleaseHearsItWhileFrozen) {
  reg.edit(K::settings1).on_release_anywhere = release;
  reg.edit(K::settings1).release_while_frozen = true;
  reg.edit(K::star).on_release_anywhere = release;
  reg.edit(K::help).on_release = release;
  reg.edit(K::help).release_while_frozen = true;  // only the anywhere handler is heard while frozen
  World& w = make();
  w.spawn(K::settings1, 0, 0);
  w.spawn(K::star, 0, 0);
  w.spawn(K::help, 0, 0);
  // The freeze comes before the press, so settings1 hears the release of a touch whose start it
  // was frozen for.
  w.freeze_all();
  PointerInput in;
  in.pressed = in.down = true;
  in.x = in.y = 5;
  w.frame(in);
  in = {};
  in.released = true;
  in.x = in.y = 5;
  w.frame(in);
  EXPECT_EQ(log().lines, (std::vector<std::string>{"release settings1 2"}));
}

// ---------------------------------------------------------------- rooms

struct Rooms : Fixture {
  static void leave(World& w, Entity& e) {
    // Only a request: the lines below still run in room0 with e intact, which the log line
    // records.
    w.go_to_room(Room::menu);
    w.state.score = 7;
    w.loop_sound(Sound::play_bg1);
    w.set_font(Font::font1);
    log().add("after request in " + std::string(room_name(w.current_room())) + " x" + std::to_string(int(e.x)));
  }
  static void destroyed(World&, Entity&) { log().add("destroyed"); }
  static void later_step(World&, Entity&) { log().add("later step"); }
  static void menu_step(World& w, Entity&) { log().add("menu step " + std::to_string(w.frame_number())); }
};

// The banana is placed after the monkey and would step after it, so a missing "later step" shows
// that the old room's remaining turns are dropped. Leaving a room also discards its entities
// without running on_destroy.
TEST_F(Rooms, GoToRoomTakesEffectWhenTheHandlerEndsAndKeepsStateSoundsAndTextStyle) {
  reg.edit(K::monkey).on_step = leave;
  reg.edit(K::monkey).on_destroy = destroyed;
  reg.edit(K::banana).on_step = later_step;
  reg.edit(K::banana).on_destroy = destroyed;
  reg.edit(K::play).on_step = menu_step;
  rooms[static_cast<size_t>(Room::room0)].placed = {{K::monkey, 3, 0}, {K::banana, 0, 0}};
  rooms[static_cast<size_t>(Room::menu)].placed = {{K::play, 0, 0}};
  World& w = make(Room::room0);
  w.frame({});
  EXPECT_EQ(w.current_room(), Room::menu);
  // Play already exists after this frame but has not stepped: the new room's entities wait for the
  // next one.
  EXPECT_EQ(log().lines, (std::vector<std::string>{"after request in room0 x3"}));
  EXPECT_EQ(w.state.score, 7);
  EXPECT_EQ(w.font(), Font::font1);
  EXPECT_FALSE(w.exists(K::monkey));
  EXPECT_TRUE(w.exists(K::play));
  w.frame({});
  // The frame number carries on across the change of room and does not restart at 1.
  EXPECT_TRUE(log().has("menu step 2"));
  EXPECT_FALSE(log().has("destroyed"));
}

// Everything checked happens inside make, with no frame run. "game start" comes between the two
// creations: it belongs to the startup room's menu_boot, and the one created in the menu gets
// none.
TEST_F(Rooms, TheFirstRoomRunsGameStartOnceAfterItsCreations) {
  static auto create = [](World&, Entity&) { log().add("create"); };
  static auto start = [](World&, Entity&) { log().add("game start"); };
  // The unary plus turns the captureless lambda into a plain function pointer.
  reg.edit(K::menu_boot).on_create = +create;
  reg.edit(K::menu_boot).on_game_start = +start;
  rooms[static_cast<size_t>(Room::startup)].placed = {{K::menu_boot, 0, 0}};
  rooms[static_cast<size_t>(Room::startup)].on_room_create = [](World& w) { w.go_to_room(Room::menu); };
  rooms[static_cast<size_t>(Room::menu)].placed = {{K::menu_boot, 0, 0}};
  World& w = make(Room::startup);
  EXPECT_EQ(w.current_room(), Room::menu);
  EXPECT_EQ(log().lines, (std::vector<std::string>{"create", "game start", "create"}));
}

// ---------------------------------------------------------------- motion and queries

TEST(Motion, SpeedAndDirectionAreOneVelocityExactAtRightAngles) {
  // Angles run counter-clockwise while y grows downwards, so 90 is up, with a negative vy. The
  // comparisons are exact: plain sine and cosine would leave a tiny remainder instead of 0 at
  // right angles.
  Entity e;
  e.set_motion(180, 14);
  EXPECT_EQ(e.vx, -14);
  EXPECT_EQ(e.vy, 0);
  e.set_motion(90, 2);
  EXPECT_EQ(e.vx, 0);
  EXPECT_EQ(e.vy, -2);
  EXPECT_EQ(e.move_direction(), 90);
  e.vx = 0;
  e.vy = 5;
  // Direction and speed follow vx and vy as they were just written, not the last set_motion call.
  EXPECT_EQ(e.move_direction(), 270);
  EXPECT_EQ(e.move_speed(), 5);
}

// Gravity is added before the move: vy goes -3, -2, -1 and y goes 0, -2, -3. Moving first would
// leave y at -5.
TEST_F(Fixture, GravityThenVelocityThenAnimation) {
  World& w = make();
  Entity* e = w.spawn(K::monkey, 0, 0);
  e->gravity = 1;
  e->vy = -3;
  e->vx = 2;
  frames(2);
  EXPECT_EQ(e->vy, -1);
  EXPECT_EQ(e->y, -2 + -1);
  EXPECT_EQ(e->x, 4);
}

// The monkey's box reaches down to y 10 and the road starts at y 8, a 2 px overlap. Moving up by 2
// makes the edges meet, which counts as free.
TEST_F(Fixture, PushOutAndFreeSpaceTestsSeeOnlyAwakeSolids) {
  reg.edit(K::road1).solid = true;
  World& w = make();
  Entity* m = w.spawn(K::monkey, 0, 0);
  Entity* ground = w.spawn(K::road1, 0, 8);
  EXPECT_FALSE(w.is_free(*m, 0, 0));
  EXPECT_TRUE(w.is_free(*m, 0, -2));
  // The last argument caps the distance: 0.5 is used up before the monkey is free.
  w.push_out(*m, 90, 0.5);
  EXPECT_DOUBLE_EQ(m->y, -0.5);
  // From -0.5 the steps lead to -1.5, still overlapping, and then -2.5, which is free. Whole steps
  // overshoot the exact fit at -2 by half a pixel.
  w.push_out(*m, 90, 10);  // steps of at most 1 px until free
  EXPECT_DOUBLE_EQ(m->y, -2.5);
  w.freeze_kind(K::road1);
  EXPECT_TRUE(w.is_free(*m, 0, 5));
  (void)ground;
}

// A probe without width has no area, yet must hit. The box's left and top edges belong to it and
// its right edge does not, so x 0 hits and x 10 misses.
TEST_F(Fixture, AZeroWidthProbeHitsABoxItCrosses) {
  World& w = make();
  w.spawn(K::monkey, 0, 0);
  EXPECT_TRUE(w.probe_rect(5, -20, 5, 0, K::monkey));
  EXPECT_TRUE(w.probe_rect(0, 3, 0, 4, K::monkey));
  EXPECT_FALSE(w.probe_rect(10, 0, 10, 9, K::monkey));
  // Ends at y -1, just short of the top edge at 0 that the first probe reaches.
  EXPECT_FALSE(w.probe_rect(5, -20, 5, -1, K::monkey));
}

TEST(RandomStream, SameSeedSameChoicesAndChoicesStayInRange) {
  Random a(7), b(7);
  int seen[10] = {};
  for (int i = 0; i < 2000; ++i) {
    int v = a.pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_EQ(v, b.pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 10);
    ++seen[v - 1];
    double r = a.real(2, 3);
    // The result is not needed, but b must draw as often as a, or the two streams would part and
    // the next pick would differ.
    b.real(2, 3);
    ASSERT_GE(r, 2);
    ASSERT_LT(r, 3);
  }
  // 2000 picks over ten values average 200 each; 120 is a loose floor against a value that is
  // rarely chosen.
  for (int n : seen) EXPECT_GT(n, 120);
}

}  // namespace
}  // namespace tavik::test
