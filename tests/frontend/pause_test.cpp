// The pause button and its overlay over the frozen run, the sound switch, the menu's settings
// overlay and the credits.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

// Keeps the kinds and places of the spawns a run makes.
class SpawnLog : public Trace {
 public:
  // Drops trace lines of other events, so lines gets one entry per spawn, in the order they were
  // made. The check is a plain text search and depends on the trace writing the event field with
  // no space after its colon.
  void write(int64_t, std::string_view body) override {
    if (body.find("\"ev\":\"spawn\"") != std::string_view::npos) lines.emplace_back(body);
  }
  // The closing quote in want keeps a count of "monkey" from including "monkey_respawn", and at
  // needs y to follow x directly in the trace. Since the log holds the place of the spawn itself,
  // the count still holds after the entity has moved away.
  int count(const std::string& kind, int x, int y) const {
    const std::string want = "\"kind\":\"" + kind + "\"";
    const std::string at = "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(want) != std::string::npos && l.find(at) != std::string::npos;
    }));
  }
  std::vector<std::string> lines;
};

struct Pause : RunWorld {
  SpawnLog spawns;
  // A run room with its pause button, the director, ground under the runner and a hidden backdrop
  // of the last bonus stage.
  void start_run(std::vector<Placement> more = {}) {
    std::vector<Placement> placed = {
        {K::pause, 612, 25}, {K::creater, 0, 0}, {K::road1, 0, 515}, {K::road1, 224, 515}, {K::sbg3, 0, 0}};
    placed.insert(placed.end(), more.begin(), more.end());
    make(placed);
    w().freeze_kind(K::sbg3);
    // The log is emptied and attached only once the room is built, so the room's own placements
    // stay out of it: a monkey placed at 0, 50 is not counted, one laid later is. Tests that call
    // this in a loop also start each pass from zero.
    spawns.lines.clear();
    w().trace = &spawns;
  }
  void tap_pause() { tap(612, 25); }
  void tap_resume() { tap(197, 400); }
  void tap_sound() { tap(323, 400); }
  void tap_shop() { tap(-30, 480); }
  void tap_credits() { tap(400, 528); }
  // Counts the marks instead of looking for one, so two marks stacked on the same place give 2 and
  // fail a check for 1. The coordinates must match exactly.
  int musicoff_at(double x, double y) {
    int n = 0;
    w().for_each(K::musicoff, [&](Entity& e) { n += e.x == x && e.y == y; });
    return n;
  }
};

TEST_F(Pause, APauseFreezesTheRunWithoutItsRunnerAndAResumeGoesOnWithANewOne) {
  start_run({{K::monkey, 0, 50}, {K::pause, 612, 25}});  // a second pause button on the first
  frames(20);
  const int distance = w().state.mts;
  tap_pause();
  EXPECT_EQ(awake(K::settings), 1) << "one overlay for a stack of pause buttons";
  EXPECT_FALSE(w().exists(K::monkey));
  // The resume picks the character to lay by this marker. Here the pause that took the monkey away
  // has left it set; tests without a normal runner in the room set it by hand.
  EXPECT_EQ(w().state.d, 1);
  EXPECT_EQ(frozen(K::pause), 2);
  EXPECT_EQ(frozen(K::creater), 1);
  EXPECT_EQ(awake(K::road1), 0);
  EXPECT_GE(heard("loop help_and_setting_page"), 1);
  for (const char* s : {"rhino1", "rhino2", "glider_no_loop", "zx2", "banana_collect", "boat_running", "car_sound",
                        "booster_no_loop", "dragon_after_hit", "dragon_fly", "dragon_fly2", "gorilla_sound",
                        "magnet_sound", "rope_no_loop", "bike_sound", "play_bg1"})
    EXPECT_GE(heard(std::string("stop ") + s), 1) << s;
  EXPECT_EQ(heard("stop eaglesounds"), 0) << "a bird ride's wing beat plays on";
  frames(30);
  EXPECT_EQ(w().state.mts, distance) << "the distance stands still";

  // Emptying the list limits the exact counts below to what the resume causes, since the pause has
  // already stopped and started sounds of its own.
  audio.calls.clear();
  tap_resume();
  EXPECT_FALSE(w().exists(K::settings));
  EXPECT_EQ(frozen(K::pause) + frozen(K::creater) + frozen(K::road1), 0);
  EXPECT_EQ(spawns.count("monkey", 0, 150), 1);
  EXPECT_FALSE(w().exists(K::sbg3)) << "the wake brought back the old backdrop, the resume removes it";
  EXPECT_EQ(heard("stop help_and_setting_page"), 1);
  EXPECT_EQ(heard("loop play_bg1"), 2) << "the resume area and the overlay's removal";
  frames(10);
  EXPECT_GT(w().state.mts, distance);
}

TEST_F(Pause, AfterTwoRunsOneTapOnThePauseStackOpensOneOverlayAndBackDoesNothingUnderIt) {
  // The shop's Run button stands at 350, 522. With this box the tap at 420, 550 falls 70 to the
  // right and 28 down, inside 150 by 66.
  reg.edit(K::run).box = Box{0, 0, 150, 66};  // as its art is drawn
  start_run({{K::monkey, 0, 50}, {K::backspace, 0, 0}});
  for (int run = 0; run < 2; ++run) {
    tap_pause();
    tap_shop();
    ASSERT_TRUE(w().exists(K::run));
    tap(420, 550);
    ASSERT_FALSE(w().exists(K::powerups));
  }
  // One button comes from start_run and one from each of the two passes, so 1 + 2 = 3. They share
  // the place 612, 25, so the next tap hits the whole stack and must still open a single overlay.
  EXPECT_EQ(awake(K::pause), 3) << "every Run adds one";
  tap_pause();
  EXPECT_EQ(awake(K::settings), 1);
  // The back key goes in through a hand-made input for one frame. The two frames after it give an
  // exit prompt that is laid late the chance to show up.
  PointerInput back;
  back.back = true;
  w().frame(back);
  frames(2);
  EXPECT_FALSE(w().exists(K::exit));
  tap_resume();
  EXPECT_EQ(awake(K::settings), 0);
  EXPECT_EQ(awake(K::monkey), 1);
}

TEST_F(Pause, APauseDuringADeathCancelsTheReviveOfferAndTheResumeGivesAFreeRunner) {
  start_run({{K::heromonkey, 0, 50}});
  frames(3);
  // The death is put together by hand. No marker is set here, yet the resume lays a heromonkey, so
  // the marker has to be set along the way by the removal or the pause.
  w().destroy_all(K::heromonkey);  // as a deadly contact does
  w().spawn(K::destroy1, 0, 440);
  // 45 bananas are enough for the revive price of 30 held in s. A paid revive would leave 15 and
  // double the price to 60, so finding 45 and 30 at the end shows that the runner cost nothing.
  w().state.score = 45;
  frames(10);
  tap_pause();
  EXPECT_FALSE(w().exists(K::destroy1));
  frames(60);
  EXPECT_FALSE(w().exists(K::nevergiveup));
  tap_resume();
  EXPECT_EQ(spawns.count("heromonkey", 0, 150), 1);
  EXPECT_EQ(w().state.score, 45);
  EXPECT_EQ(w().state.s, 30);
}

TEST_F(Pause, APauseEndsARespawnFormAndItsShield) {
  start_run({{K::monkey_respawn, 0, 150}, {K::power, 0, 150}});
  // The room holds a respawn form but no normal monkey, so the marker is set by hand. The resume
  // goes by it and lays the normal runner, not the form that was lost.
  w().state.d = 1;
  tap_pause();
  EXPECT_FALSE(w().exists(K::monkey_respawn));
  EXPECT_FALSE(w().exists(K::power));
  tap_resume();
  EXPECT_EQ(spawns.count("monkey", 0, 150), 1);
}

TEST_F(Pause, TheResumeLaysNoRunnerWhileTheMarkedCharacterRidesAnythingButTheBike) {
  struct Case {
    Kind standing;
    int runners;  // laid by the resume
  };
  const Case cases[] = {{K::glidermonkey_ride, 0}, {K::monkeycar_ride, 0},  {K::monkeybird_ride, 0},
                        {K::rhinoride_ride, 0},    {K::monkeyboat, 0},      {K::monkeypole1, 0},
                        {K::bigmonkey_ride, 0},    {K::monkeybike_ride, 1}, {K::revolve, 1},
                        {K::glidermonkey1, 1}};  // another character's ride does not count
  for (const Case& c : cases) {
    start_run({{c.standing, 100, 300}});
    // Without the marker the resume would lay no runner in any case, and the zeros in the table
    // would prove nothing. With it set, a zero can only come from the ride.
    w().state.d = 1;
    tap_pause();
    // The pause freezes a ride where it removes a normal runner. The resume must find the ride
    // still there, so a case is given up if it is gone before the resume is tapped.
    ASSERT_EQ(frozen(c.standing), 1) << kind_name(c.standing);
    tap_resume();
    EXPECT_EQ(spawns.count("monkey", 0, 150), c.runners) << kind_name(c.standing);
    EXPECT_FALSE(w().exists(K::settings));
  }
}

TEST_F(Pause, WithNoMarkedCharacterTheResumeLaysNoRunner) {
  start_run();
  tap_pause();
  tap_resume();
  EXPECT_EQ(spawns.count("monkey", 0, 150) + spawns.count("heromonkey", 0, 150) + spawns.count("heromonkey1", 0, 150),
            0);
}

TEST_F(Pause, TheSoundSwitchFlipsTheMuteStateAndShowsOneMarkWhileMuted) {
  struct Case {
    int ff;           // the tap count when the overlay opens
    int soundoff[4];  // after opening, then after each of three taps
  };
  // An odd ff means muted, and each tap changes sides. Opened at 0, the three taps give muted, on,
  // muted; opened at 1, they give on, muted, on. The first entry is the state before any tap.
  for (const Case& c : {Case{0, {0, 1, 0, 1}}, Case{1, {1, 0, 1, 0}}}) {
    start_run({{K::monkey, 0, 50}});
    w().state.ff = c.ff;
    w().state.soundoff = c.ff;
    tap_pause();
    for (int i = 0; i < 4; ++i) {
      if (i > 0) {
        audio.calls.clear();
        tap_sound();
      }
      const bool muted = c.soundoff[i] == 1;
      EXPECT_EQ(w().state.soundoff, c.soundoff[i]) << "ff " << c.ff << " tap " << i;
      EXPECT_EQ(awake(K::musicoff), muted ? 1 : 0) << "ff " << c.ff << " tap " << i;
      // Together with the count above, this says that there is one mark in all and that it stands
      // at this place.
      EXPECT_EQ(musicoff_at(324, 406), muted ? 1 : 0) << "ff " << c.ff << " tap " << i;
      if (i > 0) {
        // Comparing the two truth values checks both directions: a tap that mutes must call
        // stop_all, and a tap that switches sound on must not.
        EXPECT_EQ(heard("stop_all") > 0, muted) << "ff " << c.ff << " tap " << i;
        // Switching sound on starts nothing.
        for (const std::string& call : audio.calls)
          EXPECT_TRUE(call.rfind("stop", 0) == 0) << call << " after tap " << i;
      }
    }
    EXPECT_TRUE(w().exists(K::settings)) << "the switch does not close the overlay";
  }
}

TEST_F(Pause, AMutedResumeStartsNoMusicAndTheMuteOutlastsTheOverlay) {
  start_run({{K::monkey, 0, 50}});
  tap_pause();
  tap_sound();
  audio.calls.clear();
  tap_resume();
  EXPECT_EQ(heard("loop play_bg1"), 0);
  EXPECT_FALSE(w().exists(K::musicoff));
  EXPECT_EQ(w().state.soundoff, 1);
}

TEST_F(Pause, TheShopAreaOpensTheShopAndBuysNothingOfWhatLiesBeneath) {
  start_run({{K::monkey, 0, 50}});
  // The shop's first item costs 100, so a purchase made by the very tap that opens the shop would
  // be affordable and would show in the score.
  w().state.score = 5000;
  tap_pause();
  tap_sound();  // muted: the mark goes with the overlay
  tap_sound();
  tap_sound();
  ASSERT_EQ(awake(K::musicoff), 1);
  audio.calls.clear();
  tap_shop();
  EXPECT_FALSE(w().exists(K::settings));
  EXPECT_FALSE(w().exists(K::musicoff));
  ASSERT_EQ(awake(K::powerups), 1);
  EXPECT_EQ(w().first_of(K::powerups)->x, 0);
  EXPECT_EQ(w().first_of(K::powerups)->y, 0);
  EXPECT_EQ(w().state.score, 5000);
  EXPECT_EQ(w().state.zx, 0);
  EXPECT_EQ(heard("stop help_and_setting_page"), 1);
  EXPECT_EQ(frozen(K::creater), 1) << "the shop stands over the frozen run";
}

TEST_F(Pause, CreditsOverTheFrozenRunThenCloseGoesToTheMainMenu) {
  start_run({{K::monkey, 0, 50}});
  tap_pause();
  audio.calls.clear();
  tap_credits();
  EXPECT_FALSE(w().exists(K::settings));
  ASSERT_EQ(awake(K::credits), 1);
  EXPECT_EQ(w().first_of(K::credits)->x, 0);
  ASSERT_EQ(awake(K::close), 1);
  EXPECT_EQ(w().first_of(K::close)->x, 455);
  EXPECT_EQ(w().first_of(K::close)->y, 25);
  EXPECT_EQ(frozen(K::creater), 1);
  EXPECT_EQ(heard("loop play_bg1"), 1) << "the overlay's removal";
  EXPECT_EQ(heard("stop help_and_setting_page"), 1);
  tap(480, 50);
  EXPECT_EQ(w().current_room(), Room::menu);
}

// ---- The menu's settings overlay, in the game's own rooms ----

struct MenuSettings : Pause {
  ImageBank images;  // the menu buttons' hit boxes come from their images
  // A constructor cannot use the ASSERT macros, because they return from the function. A failed
  // load is therefore reported with its error text, and the test still runs.
  MenuSettings() {
    std::string error;
    EXPECT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  }
  // Replaces the world with one built on the game's own rooms, so make() plays no part here. The
  // target room has to be set before start(). Sounds and spawns of the start and the 20 frames
  // after it are left out, so counts cover only what the test does next.
  void launch(Room room = Room::menu) {
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    s.canvas = &canvas;
    canvas.view_left = 0;
    world = std::make_unique<World>(reg, game_rooms(), s, &images);
    world->startup_target = room;
    world->start();
    frames(20);  // a menu's settings button slides in
    audio.calls.clear();
    spawns.lines.clear();
    w().trace = &spawns;
  }
  void tap_settings() { tap(765, 475); }
};

TEST_F(MenuSettings, TheButtonClearsTheMenuAndOpensTheOverlayOverTheRunningMenu) {
  for (Room room : {Room::menu, Room::menu1, Room::menu2}) {
    launch(room);
    tap_settings();
    EXPECT_EQ(awake(K::settings1), 0);
    for (Kind k : {K::play, K::play1, K::play2, K::help, K::character, K::smallchar, K::tavikrun, K::star})
      EXPECT_FALSE(w().exists(k)) << kind_name(k) << " in " << room_name(room);
    ASSERT_EQ(awake(K::settings2), 1);
    EXPECT_EQ(w().first_of(K::settings2)->x, 200);
    EXPECT_EQ(spawns.count("facebook_button", 380, 380), 1);
    EXPECT_EQ(spawns.count("tweet", 512, 410), 1);
    EXPECT_EQ(heard("loop help_and_setting_page"), 1);
    EXPECT_EQ(heard("stop menu_bg1"), 0);
    // A tap where the play button stood leaves nothing behind the overlay to lead away.
    tap(600, 350);
    frames(3);
    EXPECT_EQ(w().current_room(), room);
  }
}

TEST_F(MenuSettings, BackEntersTheMainMenuAfreshAndKeepsTheGameState) {
  launch(Room::menu2);
  w().state.score = 321;
  tap_settings();
  tap(100, 470);
  EXPECT_EQ(w().current_room(), Room::menu);
  EXPECT_EQ(heard("stop help_and_setting_page"), 1);
  EXPECT_EQ(w().state.score, 321);
  EXPECT_FALSE(w().exists(K::settings2));
  EXPECT_TRUE(w().exists(K::settings1));
  EXPECT_TRUE(w().exists(K::play));
}

TEST_F(MenuSettings, WhileMutedTheMarkShowsOverTheTweetButton) {
  launch();
  // Both fields are needed: the overlay goes by ff when it opens, so soundoff alone would be
  // switched back to 0, as the second half of this test shows.
  w().state.soundoff = 1;
  w().state.ff = 1;
  tap_settings();
  // This overlay stands at x 200, so its parts lie 200 to the right of those in the pause overlay:
  // the mark moves from 324 to 524, and the credits area from 400 to 600.
  EXPECT_EQ(musicoff_at(524, 406), 1);
  EXPECT_EQ(w().state.soundoff, 1);
  // With the tap count even, the overlay switches sound back on in its first frame.
  tap(100, 470);
  // The game state outlasts the change of room, so soundoff is still 1 here and now disagrees with
  // ff. The 0 after opening shows that ff decides.
  w().state.ff = 0;
  frames(20);
  tap_settings();
  EXPECT_EQ(w().state.soundoff, 0);
  EXPECT_FALSE(w().exists(K::musicoff));
}

TEST_F(MenuSettings, CreditsStandWhereTheOverlayStoodAndCloseLeadsToTheMainMenu) {
  launch(Room::menu1);
  tap_settings();
  tap(600, 528);
  EXPECT_FALSE(w().exists(K::settings2));
  EXPECT_FALSE(w().exists(K::facebook_button));
  EXPECT_FALSE(w().exists(K::tweet));
  ASSERT_EQ(awake(K::credits), 1);
  EXPECT_EQ(w().first_of(K::credits)->x, 200);
  ASSERT_EQ(awake(K::close), 1);
  // The close button does not move with the overlay: it is at 455 here as it is over a paused run,
  // so the same tap at 480, 50 hits it in both.
  EXPECT_EQ(w().first_of(K::close)->x, 455);
  tap(480, 50);
  EXPECT_EQ(w().current_room(), Room::menu);
}

TEST_F(MenuSettings, CreditsFromAPauseCarryTheRunMusicUntilTheMainMenuSilencesIt) {
  launch(Room::room0);
  tap(612, 25);
  tap(400, 528);
  EXPECT_EQ(heard("loop play_bg1"), 1) << "the overlay's removal starts it again";
  // Opening the pause overlay has already stopped the run music once. Clearing the list makes the
  // single stop below the one that comes with entering the main menu.
  audio.calls.clear();
  tap(480, 50);
  EXPECT_EQ(w().current_room(), Room::menu);
  EXPECT_EQ(heard("stop play_bg1"), 1);
  EXPECT_EQ(heard("loop menu_bg1"), 1);
}

}  // namespace
}  // namespace tavik::test
