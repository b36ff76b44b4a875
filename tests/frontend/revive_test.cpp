// After a death: the revive offer, its price and gauge, the game-over screen and its ways out;
// and the run screen's counters.
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Revive : RunWorld {
  // A run room with ground and a backdrop, frozen under a freshly opened revive offer.
  void open_offer(int score, int price, int GameState::*marker = &GameState::d) {
    make({{K::road1, 200, 515}, {K::sbg2, 0, 0}});
    world->state.score = score;
    world->state.s = price;
    world->state.*marker = 1;
    // The freeze has to come before the spawn. It takes in what stands in the world at that
    // moment, so an offer laid earlier would be frozen too and would not answer taps.
    world->freeze_all();
    world->spawn(K::nevergiveup, 0, 0);
  }
  void tap_revive() { tap(100, 300); }
  void tap_close() { tap(360, 150); }
};

TEST_F(Revive, OpeningTheOfferFiresTheAdSilencesTheRunAndShowsTheGaugeFor40Frames) {
  open_offer(0, 30);
  EXPECT_EQ(fired("level_failed"), 1);
  EXPECT_EQ(heard("stop play_bg1"), 1);
  EXPECT_EQ(heard("play try_agin_no_loop"), 1);
  ASSERT_EQ(awake(K::meter), 1);
  EXPECT_EQ(w().first_of(K::meter)->x, -20);
  EXPECT_EQ(w().first_of(K::meter)->y, 250);
  // The two steps pin the exact length: after 39 frames the gauge must still be there, and the
  // 40th must remove it. One longer wait would also pass for a gauge that went too early.
  frames(39);
  EXPECT_TRUE(w().exists(K::meter));
  frame();
  EXPECT_FALSE(w().exists(K::meter));
  frames(100);
  EXPECT_TRUE(w().exists(K::nevergiveup));  // the offer itself stays open

  // The first offer has already played the sound once and the list is not cleared, so a count
  // still at 1 means that the muted opening added nothing.
  world->state.soundoff = 1;
  world->spawn(K::nevergiveup, 0, 0);
  EXPECT_EQ(heard("play try_agin_no_loop"), 1);
}

TEST_F(Revive, APaidReviveWakesTheWorldAndDoublesThePrice) {
  for (int price : {30, 60, 120}) {
    // The score equals the price, the smallest amount that pays, so 0 is left. The price then
    // doubles: 30 to 60, 60 to 120, 120 to 240. The d1 marker makes the revived runner a
    // heromonkey_respawn, with its shield at the same x.
    open_offer(price, price, &GameState::d1);
    tap_revive();
    EXPECT_FALSE(w().exists(K::nevergiveup)) << price;
    EXPECT_EQ(w().state.score, 0) << price;
    EXPECT_EQ(w().state.s, price * 2) << price;
    EXPECT_EQ(frozen(K::road1), 0) << price;
    EXPECT_FALSE(w().exists(K::sbg2)) << price << ": the awake backdrop goes";
    EXPECT_FALSE(w().exists(K::meter)) << price;
    ASSERT_EQ(awake(K::heromonkey_respawn), 1) << price;
    EXPECT_EQ(w().first_of(K::heromonkey_respawn)->x, 0);
    EXPECT_EQ(awake(K::power), 1) << price;
    EXPECT_EQ(w().first_of(K::power)->x, w().first_of(K::heromonkey_respawn)->x) << price;
    EXPECT_EQ(heard("loop play_bg1"), 1) << price;
    EXPECT_EQ(heard("stop try_agin_no_loop"), 1) << price;
  }
}

TEST_F(Revive, WithTooFewBananasTheRevivingTapOnlyRemovesTheGauge) {
  // One banana short of the price. The refused tap must leave score, price and the frozen world as
  // they were.
  open_offer(29, 30);
  tap_revive();
  EXPECT_TRUE(w().exists(K::nevergiveup));
  EXPECT_FALSE(w().exists(K::meter));
  EXPECT_EQ(w().state.score, 29);
  EXPECT_EQ(w().state.s, 30);
  EXPECT_EQ(frozen(K::road1), 1);
  EXPECT_EQ(frozen(K::sbg2), 1);
  EXPECT_FALSE(w().exists(K::monkey_respawn));
  // A tap on neither area does nothing.
  tap(600, 50);
  EXPECT_TRUE(w().exists(K::nevergiveup));
}

TEST_F(Revive, CloseOpensTheGameOverScreenOverTheFrozenWorld) {
  open_offer(12, 30);
  w().state.mts = 345;
  tap_close();
  EXPECT_FALSE(w().exists(K::nevergiveup));
  EXPECT_FALSE(w().exists(K::meter));
  ASSERT_EQ(awake(K::oops), 1);
  EXPECT_EQ(frozen(K::road1), 1);
  EXPECT_EQ(heard("loop play_bg1"), 1);
  struct Placed {
    Kind kind;
    int count;
    double x, y;  // of the first
  };
  const Placed placed[] = {{K::submitscore, 1, 46, 570}, {K::highscore_button, 1, 180, 540},
                           {K::dunskart, 1, -140, 88},   {K::harrowvint, 1, -140, 254},
                           {K::lumbrisk, 1, -140, 430},  {K::banana20_label, 3, -140, 155}};
  // The count covers the awake entities of a kind, while the place is checked for the first one
  // only; of the three labels, the other two are not checked for position.
  for (const Placed& p : placed) {
    ASSERT_EQ(awake(p.kind), p.count) << kind_name(p.kind);
    EXPECT_EQ(w().first_of(p.kind)->x, p.x) << kind_name(p.kind);
    EXPECT_EQ(w().first_of(p.kind)->y, p.y) << kind_name(p.kind);
  }
  // It prints the bananas, the distance and the first promo tile's state in font0.
  frame();
  // Joining text and place into one string lets a single comparison check the wording, the
  // positions, the order and the number of prints. An extra print fails it as well.
  std::vector<std::string> printed;
  for (auto& t : canvas.texts) {
    EXPECT_EQ(t.font, Font::font0);
    printed.push_back(t.text + "@" + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
  }
  EXPECT_EQ(printed, (std::vector<std::string>{"12@60,220", "345@340,252", "0@400,102"}));
}

TEST_F(Revive, HomeGoesToTheMarkedCharactersMenuAndRetryRestartsTheRunRoom) {
  struct Case {
    int GameState::*marker;
    Room home;
  };
  for (const Case& c :
       {Case{&GameState::d, Room::menu}, Case{&GameState::d1, Room::menu1}, Case{&GameState::d2, Room::menu2}}) {
    open_offer(10, 60, c.marker);
    tap_close();
    tap(300, 440);
    EXPECT_EQ(w().current_room(), c.home);
    EXPECT_EQ(w().state.score, 10);
    EXPECT_EQ(w().state.s, 60);
  }

  open_offer(10, 60);
  tap_close();
  // Closing the offer has already started the run music, so the count is taken here and the retry
  // must add exactly one to it.
  const int loops = heard("loop play_bg1");
  tap(400, 360);
  EXPECT_EQ(w().current_room(), Room::room0);
  EXPECT_FALSE(w().exists(K::oops));
  ASSERT_EQ(awake(K::road1), 1);  // the room's own pieces, laid anew and awake
  EXPECT_EQ(frozen(K::road1), 0);
  EXPECT_EQ(w().state.score, 10);
  EXPECT_EQ(w().state.s, 60);
  EXPECT_EQ(w().state.d, 1);
  EXPECT_EQ(heard("loop play_bg1"), loops + 1);
}

TEST_F(Revive, TheOfferAndTheCountersPrintWhereTheyShould) {
  make({{K::score1, -196, 78}, {K::distance, -146, 140}});
  w().state.score = 1234;
  w().state.mts = 56;
  // This room has no director, so the test sets the style itself. The counters must print in the
  // font they find.
  w().set_font(Font::font1);  // the director's style during a run
  frame();
  ASSERT_EQ(canvas.texts.size(), 2u);
  EXPECT_EQ(canvas.texts[0].text, "1234");
  EXPECT_EQ(canvas.texts[0].x, -196 + 45);
  EXPECT_EQ(canvas.texts[0].y, 78 + 38);
  EXPECT_EQ(canvas.texts[1].text, "56");
  EXPECT_EQ(canvas.texts[1].x, -146 - 25);
  EXPECT_EQ(canvas.texts[1].y, 140 + 23);
  for (auto& t : canvas.texts) EXPECT_EQ(t.font, Font::font1);

  w().state.s = 120;
  w().freeze_all();
  w().spawn(K::nevergiveup, 0, 0);
  frame();
  // The canvas holds the prints of the latest frame only, so these two are the offer's score and
  // price. They come out in font0 although font1 was set before, so the offer does not take over
  // the counters' style.
  ASSERT_EQ(canvas.texts.size(), 2u);  // the frozen counters print nothing
  EXPECT_EQ(canvas.texts[0].text, "1234");
  EXPECT_EQ(canvas.texts[0].x, 114);
  EXPECT_EQ(canvas.texts[0].y, 194);
  EXPECT_EQ(canvas.texts[1].text, "120");
  EXPECT_EQ(canvas.texts[1].x, 154);
  EXPECT_EQ(canvas.texts[1].y, 380);
  for (auto& t : canvas.texts) EXPECT_EQ(t.font, Font::font0);
}

}  // namespace
}  // namespace tavik::test
