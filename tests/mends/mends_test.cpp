// Faults the game mends where the original behaviour would hang, crash, lose bananas or show the
// wrong screen: one test each, all in one place, so anyone can see that each mend holds. Where a
// mend is tested at length beside its feature, its row here drives the same situation briefly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/assembly.h"
#include "model/items.h"
#include "model/links.h"
#include "online/high_score.h"
#include "online/save_game.h"
#include "platform/curl_http.h"
#include "tests/frontend/shop_world.h"
#include "tests/online/online_world.h"
#include "tests/platform/scoreboard_fixture.h"

namespace tavik::test {
namespace {

using K = Kind;

constexpr double roll_x = 560, roll_y = 520;  // inside the roll button placed at (530, 484)

struct Mends : ShopWorld {
  HandHttp http;
  RecordingUrls urls;
  KeptTrace trace;
  std::unique_ptr<ScriptedDialogs> dialogs = std::make_unique<ScriptedDialogs>(std::vector<std::string>{});
  ScriptedSocial social{{}};

  Mends() {
    for (Kind k : KindSet(Group::ride)) reg.edit(k).box = Box{0, 0, 90, 80};
  }
  void answers(std::vector<std::string> a) { dialogs = std::make_unique<ScriptedDialogs>(std::move(a)); }
  // A run room holding `placed`, with every outside service recorded and the trace kept.
  World& open(std::vector<Placement> placed = {}) {
    rooms[static_cast<size_t>(Room::room0)].placed = std::move(placed);
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    s.canvas = &canvas;
    s.http = &http;
    s.urls = &urls;
    s.dialogs = dialogs.get();
    s.social = &social;
    s.scoreboard_base = "http://127.0.0.1:9";
    canvas.view_left = run_view_left;
    world = std::make_unique<World>(reg, rooms, s, &images);
    world->trace = &trace;
    world->start(Room::room0);
    world->state.s = 30;
    return *world;
  }
  // The same, with ground under the runner's x from -400 to 1000.
  World& run_room(std::vector<Placement> placed = {}) {
    open(std::move(placed));
    for (double x = -400; x <= 1000; x += 220) lay_pair(x);
    return w();
  }
  // The game's own rooms from launch, as the player meets them.
  World& launch(Room target) {
    rooms = game_rooms();
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    world = std::make_unique<World>(reg, rooms, s, &images);
    world->trace = &trace;
    world->startup_target = target;
    world->start();
    return *world;
  }
  void go(Room r) {
    w().go_to_room(r);
    frame();
  }
  void frame_with_replies(const char* touch = "none", double x = 0, double y = 0) {
    world->deliver_replies();
    frame(touch, x, y);
  }
  int all(Kind k) const { return awake(k) + frozen(k); }
};

TEST_F(Mends, ARollStartInTheFallFrameOpensNoSecondFreezeNorAReviveOfferOverTheRoll) {
  run_room({{K::swipe_button, 530, 484}});
  w().destroy_all(KindSet(Group::ground));
  w().spawn(K::monkey, 0, 605);  // already below the screen when the roll starts
  frame("down", roll_x, roll_y);
  EXPECT_TRUE(w().exists(K::revolve));
  EXPECT_FALSE(w().exists(K::nevergiveup));
  EXPECT_EQ(trace.with("\"ev\":\"freeze_all\"").size(), 0u);
}

TEST_F(Mends, AReleaseDuringAFreezeLeavesNoRollHeldAfterwards) {
  run_room({{K::swipe_button, 530, 484}});
  w().spawn(K::monkey, 0, 449);
  frame("down", roll_x, roll_y);
  ASSERT_EQ(w().state.swipe, 1);
  w().freeze_all();
  frame("up");
  EXPECT_EQ(w().state.swipe, 0);
  w().wake_all();
  frames(2);
  EXPECT_FALSE(w().exists(K::revolve));
  EXPECT_TRUE(w().exists(K::monkey));
}

TEST_F(Mends, ARunnerLaidDuringARopeOrBoatRideLeavesNoSecondRunnerOfItsCharacter) {
  for (auto [ride, y] : {std::pair{K::monkeypole1, 80.0}, std::pair{K::monkeyboat, 530.0}}) {
    run_room();
    w().spawn(ride, 150, y);
    frame();
    w().spawn(K::monkey, 0, 449);  // as the Run button or a resume lays one
    frame();
    EXPECT_EQ(w().count(K::monkey), 0) << kind_name(ride);
    EXPECT_TRUE(w().exists(ride)) << kind_name(ride);
  }
}

TEST_F(Mends, DurationLevelsStopAtFourAndNoRideIsEndless) {
  // The duration page sells no fifth level: the click plays, and nothing else happens.
  open_shop(100000);
  tap_in(duration_page_areas[0]);
  ASSERT_TRUE(w().exists(K::boostertime));
  const DurationSlot& slot = duration_slots[0];
  w().state.*slot.level = 4;
  audio.calls.clear();
  tap_in(slot.area);
  EXPECT_EQ(w().state.*slot.level, 4);
  EXPECT_EQ(w().state.score, 100000);
  EXPECT_EQ(heard("play upgrade_buttons"), 1);
  for (Kind mark : level_marks) EXPECT_FALSE(w().exists(mark)) << kind_name(mark);
  // A level set above 4 times the ride like level 4.
  auto lifetime = [&](int level) {
    run_room();
    w().state.fortime5 = level;
    w().spawn(K::glidermonkey_ride, 0, 300);
    int frames_lived = 0;
    while (w().exists(K::glidermonkey_ride) && frames_lived < 5000) {
      frame();
      ++frames_lived;
    }
    return frames_lived;
  };
  const int at_four = lifetime(4);
  EXPECT_GT(at_four, lifetime(3));
  EXPECT_LT(at_four, 5000);
  EXPECT_EQ(lifetime(9), at_four);
  EXPECT_EQ(lifetime(1000000), at_four);
}

TEST_F(Mends, ARollLetGoInThePauseTapsFrameComesBackAsOneRunner) {
  // The touch leaves the roll button and comes down on the pause button within one frame, so the
  // pause finds the roll form; back in play, the roll hands over while a runner is laid for it.
  struct Way {
    const char* name;
    std::vector<std::pair<double, double>> taps;
  };
  const Way ways[] = {{"resume", {{197, 400}}}, {"shop and Run", {{-30, 480}, {420, 550}}}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    run_room({{K::swipe_button, 530, 484}, {K::pause, 612, 25}});
    w().spawn(K::monkey, 0, 449);
    frames(3);
    frame("down", roll_x, roll_y);
    ASSERT_TRUE(w().exists(K::revolve));
    PointerInput lifted_and_down;
    lifted_and_down.released = lifted_and_down.pressed = lifted_and_down.down = true;
    lifted_and_down.x = 620 - w().view_left();
    lifted_and_down.y = 35;
    w().frame(lifted_and_down);
    frame("up", 620, 35);
    ASSERT_TRUE(w().exists(K::settings));
    for (auto [x, y] : way.taps) tap(x, y);
    ASSERT_FALSE(w().exists(K::settings));
    ASSERT_FALSE(w().exists(K::powerups));
    frames(5);
    EXPECT_EQ(w().count(K::monkey), 1);
    EXPECT_FALSE(w().exists(K::revolve));
  }
}

TEST_F(Mends, EnteringARunRoomForgetsTheRidesAndEffectsOfTheRoomLeft) {
  launch(Room::menu);
  for (const Item& it : items) w().state.*(it.active) = w().state.*(it.engaged) = 1;
  w().state.speed = 1;
  go(Room::room10);
  ASSERT_EQ(w().current_room(), Room::room10);
  for (const Item& it : items) {
    EXPECT_EQ(w().state.*(it.active), 0) << it.name;
    EXPECT_EQ(w().state.*(it.engaged), 0) << it.name;
  }
  EXPECT_EQ(w().state.speed, 0);
}

TEST_F(Mends, ABananaUnderAMagnetFlagWithNoMagnetAwakeScrollsOn) {
  run_room();
  w().state.magnet1 = 1;
  Entity* banana = w().spawn(K::banana, 700, 300);
  frame();
  EXPECT_DOUBLE_EQ(banana->x, 700 - 14);
  EXPECT_DOUBLE_EQ(banana->y, 300);
  // A magnet that is frozen is not there either.
  w().spawn(K::magnet1_effect, 0, 0);
  w().freeze_kind(K::magnet1_effect);
  frame();
  EXPECT_DOUBLE_EQ(banana->x, 700 - 28);
}

TEST_F(Mends, AnItemButtonThatCanStartNothingKeepsItsUnitAndLoopsNoSound) {
  for (size_t i = 0; i < item_uses.size(); ++i) {
    const ItemUse& use = item_uses[i];
    const bool effect = use.item->effect != no_kind;
    // An effect with no marked character to follow; a ride with no character on the screen.
    open_room(effect ? std::vector<Placement>{{K::monkey, 0, 450}} : std::vector<Placement>{});
    w().state.*(use.item->stock) = 1;
    w().spawn(use.item->button, shop_items[i].button.x, shop_items[i].button.y);
    audio.calls.clear();
    spawns.spawns.clear();
    tap_on(use.item->button);
    EXPECT_EQ(w().state.*(use.item->stock), 1) << use.item->name;
    EXPECT_EQ(heard(std::string("loop ") + sound_name(use.item->sound)), 0) << use.item->name;
    EXPECT_TRUE(spawns.spawns.empty()) << use.item->name;
  }
  // The same press with a runner on the screen spends its unit: the presses above were heard.
  open_room({{K::road, 0, 575}, {K::road1, 0, 515}, {K::monkey, 0, 450}});
  w().state.d = 1;
  w().state.*(item_uses[3].item->stock) = 1;
  w().spawn(item_uses[3].item->button, shop_items[3].button.x, shop_items[3].button.y);
  tap_on(item_uses[3].item->button);
  EXPECT_EQ(w().state.*(item_uses[3].item->stock), 0);
}

TEST_F(Mends, AnEntryGateTouchedFrameAfterFrameRunsOneSpawner) {
  run_room({{K::bg1, 0, 0}});
  w().spawn(K::monkey, 0, 449);
  frames(3);
  w().spawn(K::bar1, 48, 220);
  w().state.bg = 1;
  int most = 0, touched = 0;
  for (int i = 0; i < 30; ++i) {
    frame();
    most = std::max(most, all(K::creater1));
    touched += all(K::creater1) > 0;
  }
  ASSERT_GT(touched, 0) << "the runner never reached the gate";
  EXPECT_EQ(most, 1);
}

TEST_F(Mends, AnExitGateNobodyTouchesStillWakesTheLevelAndEndsTheStage) {
  run_room({{K::bg1, 0, 0}});
  w().spawn(K::creater1, 0, 0);
  w().state.speed = 1;
  w().freeze_kind(K::road1);  // the level, stopped by the stage
  w().spawn(K::bar6, 850, 300);
  frames(140);
  EXPECT_FALSE(w().exists(K::bar6));
  EXPECT_EQ(frozen(K::road1), 0);
  EXPECT_EQ(all(K::creater1), 0);
  EXPECT_EQ(w().state.speed, 0);
  EXPECT_EQ(w().state.v1, 1) << "the theme still moves on";
}

TEST_F(Mends, ARunAfterADeathInABonusStageStreamsNoBonusRoadIntoTheNewRun) {
  open_shop(0, {{K::creater1, 0, 0}, {K::bar6, 900, 300}});
  ASSERT_EQ(frozen(K::creater1), 1);
  tap_on(K::run);
  EXPECT_FALSE(w().exists(K::creater1));
  frames(40);
  EXPECT_FALSE(w().exists(K::road7a));
  EXPECT_FALSE(w().exists(K::banana1));
}

TEST_F(Mends, SnowFlakesLeaveOnceBelowTheView) {
  run_room();
  for (Kind flake : {K::snow, K::snow1}) {
    w().spawn(flake, 100, 590);
    frames(40);
    EXPECT_FALSE(w().exists(flake)) << kind_name(flake);
  }
}

TEST_F(Mends, EnteringARunRoomStartsTheThemeCycleAtThePlacedTile) {
  launch(Room::menu);
  w().state.v1 = 3;
  go(Room::room0);
  ASSERT_EQ(w().current_room(), Room::room0);
  EXPECT_EQ(w().state.v1, 0);
}

TEST_F(Mends, TheSoundSwitchKeepsItsStateAcrossARoomChange) {
  launch(Room::menu);
  struct Case {
    int soundoff, ff_before;
  };
  for (Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    w().state.soundoff = c.soundoff;
    w().state.ff = c.ff_before;
    go(w().current_room() == Room::menu ? Room::menu1 : Room::menu);
    EXPECT_EQ(w().state.ff, c.soundoff) << "soundoff " << c.soundoff << ", ff before " << c.ff_before;
  }
}

TEST_F(Mends, ATapOnTheTweetButtonDoesNotAlsoStartTheWallPost) {
  open();
  w().spawn(K::oops, 0, 0);
  tap(450, 530);
  EXPECT_EQ(urls.opened.size(), 1u);
  EXPECT_FALSE(w().exists(K::facebook_share));
}

TEST_F(Mends, EnteringAMenuStopsTheRunMusicSoTwoMusicsNeverPlay) {
  launch(Room::room0);
  ASSERT_EQ(heard("loop play_bg1"), 1);
  audio.calls.clear();
  go(Room::menu2);
  auto stop = std::find(audio.calls.begin(), audio.calls.end(), "stop play_bg1");
  auto menu_music = std::find(audio.calls.begin(), audio.calls.end(), "loop menu_bg1");
  EXPECT_NE(stop, audio.calls.end());
  EXPECT_NE(menu_music, audio.calls.end());
}

TEST_F(Mends, TheSubmitBoxWaitsForASuccessfulReplyAndACancelledPromptSendsNothing) {
  struct Case {
    std::vector<std::string> answers;
    int status;  // of the submit's reply; 0: the transfer failed
    size_t boxes;
  };
  for (const Case& c : {Case{{"Ann"}, 200, 1}, Case{{"Ann"}, 500, 0}, Case{{"Ann"}, 0, 0}, Case{{}, 0, 0}}) {
    SCOPED_TRACE(c.answers.empty() ? "cancelled" : "status " + std::to_string(c.status));
    answers(c.answers);
    http.urls.clear();
    trace.lines.clear();
    open();
    Entity* button = w().spawn(K::submitscore, 46, 570);
    frame("down", button->x + 5, button->y + 5);
    EXPECT_EQ(http.urls.size(), c.answers.size());
    frame_with_replies("up");
    EXPECT_TRUE(trace.with("\"ev\":\"message\"").empty()) << "no box before the reply";
    if (!http.urls.empty()) http.answer(1, c.status, c.status ? R"({"submitted":{}})" : "");
    frame_with_replies();
    EXPECT_EQ(trace.with("\"ev\":\"message\"").size(), c.boxes);
  }
}

TEST_F(Mends, OutsideInputCannotChangeARequestAndOnlyWebAndStoreLinksOpen) {
  // Every byte but the unreserved ones is encoded, so a name cannot add a query key.
  EXPECT_EQ(url_percent_encoder("a&score=9 #/?%+\n~._-Zz09"), "a%26score%3D9%20%23%2F%3F%25%2B%0A~._-Zz09");
  EXPECT_EQ(board_submit_url("http://h", "t", "x&tagid=evil", 5),
            "http://h/handle_score.php?tagid=t&player=x%26tagid%3Devil&score=5");
  for (const char* url : {"http://a", "HTTPS://a", "market://details?id=x"}) EXPECT_TRUE(url_may_open(url)) << url;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "sh -c x", "", "intent://x"})
    EXPECT_FALSE(url_may_open(url)) << url;
  // A refused link leaves the game nothing to open.
  open();
  w().open_url("file:///etc/passwd");
  EXPECT_TRUE(urls.opened.empty());

  // A service that never answers: the transfers end as failed replies within the total timeout,
  // and a request over the cap in flight fails at once.
  testing::LocalScoreboard stalled(scoreboard::Fault::stall);
  ASSERT_TRUE(stalled.ok()) << stalled.error();
  CurlHttp::Limits limits;
  limits.connect_timeout_ms = 500;
  limits.total_timeout_ms = 800;
  limits.max_in_flight = 2;
  CurlHttp client(limits);
  for (int i = 0; i < 3; ++i) client.post(board_listing_url(stalled.base(), "t"));
  // The first hand-over leads with the request over the cap (the other two join it only when
  // the machine was stalled past their timeout).
  auto replies = client.take_replies();
  ASSERT_FALSE(replies.empty());
  EXPECT_EQ(replies[0].request, 3);
  for (HttpReply& r : testing::wait_for_replies(client, 3 - replies.size())) replies.push_back(std::move(r));
  ASSERT_EQ(replies.size(), 3u);
  for (const HttpReply& r : replies) EXPECT_EQ(r.status, 0);
}

TEST_F(Mends, TheScoreFileKeepsOneLinePerValueAndAnEmptyListIsNoFault) {
  const std::string path = ::testing::TempDir() + "mends_score.ini";
  std::filesystem::remove(path);
  HighScoreList list = {{"Ann]\r\n[Save\nhighscore_value(1)=999", 42}};
  ASSERT_TRUE(highscore(list, path));
  IniFile ini;
  ASSERT_TRUE(ini.load(path));
  EXPECT_EQ(ini.get("Save", "highscore_value(1)"), "42");
  EXPECT_EQ(ini.get("Save", "highscore_name(1)"), "AnnSavehighscore_value(1)=999");
  HighScoreList empty;
  ASSERT_TRUE(highscore(empty, path));
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].value, 42);
  std::filesystem::remove(path);
}

// The platform's file dialogs answered with one name, the files themselves real.
class OneName : public SaveFiles {
 public:
  std::string name;
  std::string save_dialog(const std::string&, const std::string&) override { return name; }
  std::string open_dialog(const std::string&, const std::string&) override { return name; }
  bool file_exists(const std::string& path) override { return std::filesystem::exists(path); }
};

TEST_F(Mends, SavedGamesKeepTheirNameAndALoadedSnapshotWithAFaultChangesNothing) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / "mends-saves";
  fs::remove_all(dir);
  fs::create_directories(dir);
  run_room({{K::banana, 500, 300}});
  w().state.score = 77;
  OneName files;
  // Names shorter than the extension, and one that already ends with it.
  for (const char* name : {"a", "ab.sav", "v"}) {
    files.name = (dir / name).string();
    EXPECT_TRUE(saveload(w(), files, 0, ".sav")) << name;
  }
  std::vector<std::string> written;
  for (auto& e : fs::directory_iterator(dir)) written.push_back(e.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"a.sav", "ab.sav", "v.sav"})) << "one extension, no temporary file left";
  // A snapshot cut short or of a later version is refused whole.
  const std::string good = game_snapshot(w());
  for (const std::string& bad :
       {good.substr(0, good.size() - 40), std::string("{\"game\":\"tavik-run game\",\"version\":2}")}) {
    std::string error;
    EXPECT_FALSE(restore_game_snapshot(w(), bad, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(game_snapshot(w()), good);
  }
  fs::remove_all(dir);
}

TEST_F(Mends, ThePropThePickupsAndAnEntryGateLeftBehindLeaveThePast) {
  run_room();
  const Kind scrolling[] = {K::dragonstage, K::monkeypole, K::zx_pickup, K::booster_pickup};
  for (Kind k : scrolling) w().spawn(k, 0, 300);
  Entity* waiting = w().spawn(K::bar1, 0, 220);
  waiting->timer[0] = 500;  // touched: its stage waits for the exit gate
  w().spawn(K::bar1, 0, 220);
  frames(100);
  for (Kind k : scrolling) EXPECT_FALSE(w().exists(k)) << kind_name(k);
  EXPECT_EQ(w().count(K::bar1), 1) << "only the gate whose stage is waiting stays";
  frames(500);
  EXPECT_TRUE(w().exists(K::bar6)) << "the waiting stage still gets its exit gate";
}

}  // namespace
}  // namespace tavik::test
