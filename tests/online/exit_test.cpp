// The Back button and the exit screen: where it opens, when Back does nothing, its six tap areas,
// and a resume that picks the game up where it stood.
#include "model/build_settings.h"
#include "tests/online/online_world.h"

namespace tavik::test {
namespace {

using K = Kind;

constexpr int schedule_tick = 0;  // the director's timer of the schedule tick

struct ExitScreen : OnlineWorld {
  void back() {
    PointerInput in;
    in.back = true;
    world->frame(in);
  }
  int opened() const { return static_cast<int>(trace.with("\"spawn\",\"kind\":\"exit\"").size()); }
};

TEST_F(ExitScreen, BackOpensOneScreenOverTheViewOfAnyRoom) {
  for (Room r : {Room::room0, Room::room10, Room::room11, Room::menu, Room::rhelp, Room::gangnam1}) {
    open({{K::backspace, 0, 0}}, r);
    trace.lines.clear();
    frame();
    back();
    Entity* screen = w().first_of(K::exit);
    ASSERT_TRUE(screen) << room_name(r);
    EXPECT_EQ(screen->x, w().view_left()) << room_name(r);
    EXPECT_EQ(screen->y, 0);
    EXPECT_EQ(awake(K::backspace), 0) << "the screen froze the watcher";
    back();
    EXPECT_EQ(opened(), 1) << room_name(r) << ": a second Back does nothing";
  }
}

// The menu's settings overlay freezes nothing: Back opens the screen over it.
TEST_F(ExitScreen, BackOpensTheScreenOverTheMenusSettings) {
  open({{K::backspace, 0, 0}, {K::settings2, 200, 0}}, Room::menu);
  frame();
  back();
  ASSERT_EQ(opened(), 1);
  EXPECT_EQ(w().first_of(K::exit)->x, 0);
  EXPECT_EQ(awake(K::settings2), 0) << "frozen under the screen";
}

TEST_F(ExitScreen, BackDoesNothingWhileTheWorldIsFrozen) {
  // A fall below the screen freezes the world and opens the revive offer; its close opens the
  // game-over screen over the same frozen world.
  open({{K::backspace, 0, 0}, {K::monkey, 0, 620}});
  frame();
  ASSERT_TRUE(w().exists(K::nevergiveup));
  back();
  EXPECT_EQ(opened(), 0);
  tap(360, 150);
  ASSERT_TRUE(w().exists(K::oops));
  back();
  EXPECT_EQ(opened(), 0);
}

TEST_F(ExitScreen, EachAreaDoesItsOneThingWithinStrictBounds) {
  struct Case {
    double x, y;      // from the screen's own x; y on the screen
    std::string url;  // the link opened, if any
    bool quits, resumes;
  };
  const Case cases[] = {
      {118, 147, "market://details?id=" + std::string(build::frondelle_package), false, false},
      {498, 173, "market://details?id=" + std::string(build::vellomir_package), false, false},
      {282, 318, "market://details?id=" + std::string(build::zandorix_package), false, false},
      {721, 318, "market://details?id=" + std::string(build::morklestan_package), false, false},
      {174, 557, "", true, false},
      {641, 558, "", false, true},
      // on the bounds, and between the areas: nothing
      {38, 147, "", false, false},
      {198, 147, "", false, false},
      {118, 46, "", false, false},
      {132, 557, "", false, false},
      {641, 582, "", false, false},
      {400, 500, "", false, false},
  };
  for (const Case& c : cases) {
    open({{K::backspace, 0, 0}, {K::creater, 0, 0}});
    urls.opened.clear();
    trace.lines.clear();
    frame();
    back();
    ASSERT_TRUE(w().exists(K::exit));
    tap(run_view_left + c.x, c.y);
    const std::string where = std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
    EXPECT_EQ(urls.opened, c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url}) << where;
    EXPECT_EQ(trace.with("\"open_url\"").size(), c.url.empty() ? 0u : 1u) << where;
    EXPECT_EQ(w().quit_requested(), c.quits) << where;
    EXPECT_EQ(w().exists(K::exit), !c.resumes) << where;
    EXPECT_EQ(w().exists(K::creater), c.resumes) << where << ": the game wakes only on resume";
  }
}

TEST_F(ExitScreen, ResumeWakesEverythingWithTheCountsItHeld) {
  open({{K::backspace, 0, 0}, {K::creater, 0, 0}, {K::sbg2, 300, 0}});
  frames(21);
  // A backdrop hidden at the end of a bonus stage stands frozen before the screen opens.
  w().freeze_kind(K::sbg2);
  const Entity* director = w().first_of(K::creater);
  ASSERT_TRUE(director);
  back();
  const auto timers = director->timer;
  const int mts = w().state.mts, clock = w().state.secondtime;
  frames(100);
  EXPECT_EQ(director->timer, timers);
  EXPECT_EQ(w().state.mts, mts);
  tap(run_view_left + 641, 558);
  ASSERT_FALSE(w().exists(K::exit));
  EXPECT_EQ(awake(K::sbg2), 1) << "the exit screen removes no backdrop";
  EXPECT_EQ(awake(K::backspace), 1);
  // The tap's release frame counted the first awake frame; the schedule ticks as it was due.
  const int due = timers[schedule_tick] - 1;
  frames(due - 1);
  EXPECT_EQ(w().state.secondtime, clock);
  frame();
  EXPECT_EQ(w().state.secondtime, clock + 50);
}

}  // namespace
}  // namespace tavik::test
