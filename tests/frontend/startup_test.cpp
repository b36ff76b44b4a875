// Start-up: the state's start values, the banner, the first rooms and the mute watcher.
#include <gtest/gtest.h>

#include "app/assembly.h"
#include "model/items.h"
#include "model/registry.h"
#include "model/world.h"
#include "platform/stand_ins.h"

namespace tavik {
namespace {

// Each test gets its own registry with the game's real kinds and builds its world through
// launch(). The world is handed pointers to ads and audio, so it is declared last and is destroyed
// before them.
struct Game : ::testing::Test {
  Registry reg;
  StandInAds ads;
  RecordingAudio audio;
  std::unique_ptr<World> world;
  Game() { register_all(reg); }
  World& launch(Room target = Room::menu) {
    Services s;
    s.ads = &ads;
    s.audio = &audio;
    world = std::make_unique<World>(reg, game_rooms(), s);
    // This has to be set before start(), which is called without a room here and leaves the world
    // in the target room.
    world->startup_target = target;
    world->start();
    return *world;
  }
};

TEST_F(Game, AfterLaunchEveryValueHasItsStartValueAndTheMenuIsShown) {
  World& w = launch();
  EXPECT_EQ(w.current_room(), Room::menu);
  EXPECT_EQ(w.state.s, 30);
  for (std::string_view name : GameState::names()) {
    if (name == "s") continue;
    EXPECT_EQ(*w.state.find(name), 0) << name;
  }
  // An ASSERT, because the lines below index into the list and call back() on it.
  ASSERT_GE(ads.calls.size(), 1u);
  EXPECT_EQ(ads.calls[0].op, "enable_banner");
  EXPECT_EQ(ads.calls[0].args, (std::vector<std::string>{"0", "0", "0"}));
  int banners = 0;
  // The whole list is counted, since the check of calls[0] alone would not notice a second banner
  // call later on.
  for (auto& c : ads.calls) banners += c.op == "enable_banner";
  EXPECT_EQ(banners, 1);
  // Entering the main menu preloads the interstitial.
  EXPECT_EQ(ads.calls.back().op, "preload");
  EXPECT_EQ(ads.calls.back().args, (std::vector<std::string>{"level_failed"}));
}

TEST_F(Game, TheStateInitialiserSetsEveryStartValueButThoseOthersOwn) {
  World& w = launch();
  // 5 is neither 0 nor 30, so a value the initialiser writes can be told from one it leaves alone.
  for (std::string_view name : GameState::names()) *w.state.find(name) = 5;
  // No frame runs before the checks, so the spawn by itself has to do the reset.
  w.spawn(Kind::onlyscore, 0, 0);
  // The distance, the roll, the ride-in-progress flags, the bonus flag, the tap count, the login
  // and the promo tiles get their values elsewhere.
  const std::vector<std::string_view> kept = {"mts",      "swipe",      "glidertouch", "eagletouch",    "biketouch",
                                              "cartouch", "rhinotouch", "ropetouch",   "boattouch",     "firetouch",
                                              "speed",    "ff",         "Auth",        "AskedForLogin", "dunsk",
                                              "harrowv",  "lumbr"};
  for (std::string_view name : GameState::names()) {
    bool keeps = std::find(kept.begin(), kept.end(), name) != kept.end();
    EXPECT_EQ(*w.state.find(name), keeps ? 5 : name == "s" ? 30 : 0) << name;
  }
}

TEST_F(Game, AGameStartRunsOnceAndRoomChangesKeepTheState) {
  World& w = launch();
  // score is not among the kept values of the test above, so 500 would fall back to 0 if the
  // initialiser ran again. dunsk is kept, and would survive even that.
  w.state.score = 500;
  w.state.dunsk = 1;
  w.go_to_room(Room::menu1);
  w.frame({});
  w.go_to_room(Room::menu);
  w.frame({});
  EXPECT_EQ(w.state.score, 500);
  EXPECT_EQ(w.state.dunsk, 1);
  int banners = 0;
  for (auto& c : ads.calls) banners += c.op == "enable_banner";
  EXPECT_EQ(banners, 1);
}

TEST_F(Game, MuteWatcherKeepsTheSwitchAcrossRoomsAndSilencesWhileMuted) {
  World& w = launch();
  w.state.soundoff = 1;
  w.state.ff = 1;
  w.go_to_room(Room::menu2);
  w.frame({});  // the room change happens at the end of this frame's first handler
  EXPECT_EQ(w.state.ff, 1);
  // The log is emptied so that the stop_all found below comes from this frame in menu2 and not
  // from the room change.
  audio.calls.clear();
  w.frame({});
  EXPECT_NE(std::find(audio.calls.begin(), audio.calls.end(), "stop_all"), audio.calls.end());
}

TEST_F(Game, MenuMusicStartsInMenusAndTheRunMusicStopsThere) {
  launch();
  auto has = [&](const std::string& s) {
    return std::find(audio.calls.begin(), audio.calls.end(), s) != audio.calls.end();
  };
  EXPECT_TRUE(has("loop menu_bg1"));
  EXPECT_TRUE(has("stop play_bg1"));
}

TEST_F(Game, EnteringARunRoomClearsTheFlagsOfRidesAndEffectsLeftBehind) {
  World& w = launch();
  // The stock is set to 1 along with both flags, so the checks can tell clearing the rides from
  // clearing everything an item has.
  for (const Item& it : items) w.state.*(it.active) = w.state.*(it.engaged) = w.state.*(it.stock) = 1;
  w.state.speed = 1;
  w.state.v1 = 3;
  w.go_to_room(Room::room0);
  w.frame({});
  EXPECT_EQ(w.current_room(), Room::room0);
  for (const Item& it : items) {
    EXPECT_EQ(w.state.*(it.active), 0) << it.name;
    EXPECT_EQ(w.state.*(it.engaged), 0) << it.name;
    EXPECT_EQ(w.state.*(it.stock), 1) << it.name << ": stocks are kept";
  }
  EXPECT_EQ(w.state.speed, 0);
  EXPECT_EQ(w.state.v1, 0);
}

}  // namespace
}  // namespace tavik
