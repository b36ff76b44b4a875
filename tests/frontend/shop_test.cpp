// The shop: purchases at their prices, pages and arrows, the banana count, its music and clicks,
// and the ways in from the game-over screen.
#include "tests/frontend/shop_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Shop : ShopWorld {};

TEST_F(Shop, EveryItemSellsAtItsPriceOnItsPageAndNotForOneBananaLess) {
  for (const ShopItem& offer : shop_items) {
    const std::string name = offer.item->name;
    const double page_y = -shop_page_height * (offer.page - 1);
    for (int score : {offer.price, offer.price - 1}) {
      const bool affordable = score == offer.price;
      open_shop(score);
      show_page(offer.page);
      tap_in(offer.area, 0, page_y);
      EXPECT_EQ(w().state.score, affordable ? 0 : score) << name;
      EXPECT_EQ(w().state.*(offer.item->stock), affordable ? 1 : 0) << name;
      EXPECT_EQ(at(offer.item->button, offer.button.x, offer.button.y), affordable ? 1 : 0) << name;
      EXPECT_EQ(awake(offer.item->button), affordable ? 1 : 0) << name;
      EXPECT_EQ(at(K::score_badge, offer.badge.x, offer.badge.y), affordable ? 1 : 0) << name;
      EXPECT_EQ(heard("play upgrade_buttons"), 1) << name;
    }
  }
}

TEST_F(Shop, OnePointBuysWhatItsPageShowsAndTheArrowsStopAtTheEnds) {
  struct Case {
    int page;
    int GameState::*bought;  // null: nothing
  };
  for (const Case& c : {Case{1, &GameState::boost}, Case{2, &GameState::glider}, Case{3, nullptr}}) {
    open_shop(100000);
    for (int turn = 1; turn < c.page; ++turn) tap_on(K::arrow2);
    EXPECT_EQ(shop().y, -shop_page_height * (c.page - 1));
    tap(0, 300);
    int stocks = 0;
    for (const Item& it : items) stocks += w().state.*(it.stock);
    EXPECT_EQ(stocks, c.bought ? 1 : 0) << c.page;
    if (c.bought) {
      EXPECT_EQ(w().state.*(c.bought), 1) << c.page;
    }
  }
  // From the last page the next-page arrow does nothing; back on the first, neither does the other.
  open_shop(0);
  for (int turn = 0; turn < 3; ++turn) tap_on(K::arrow2);
  EXPECT_EQ(shop().y, -1200);
  tap_on(K::arrow1);
  EXPECT_EQ(shop().y, -600);
  for (int turn = 0; turn < 2; ++turn) tap_on(K::arrow1);
  EXPECT_EQ(shop().y, 0);
}

TEST_F(Shop, BoughtItemsStackOneButtonAndOneBadgePerPurchase) {
  open_shop(1000);
  for (int n = 0; n < 3; ++n) tap_in(shop_items[0].area);
  EXPECT_EQ(w().state.boost, 3);
  EXPECT_EQ(w().state.score, 700);
  EXPECT_EQ(at(K::boost_button, -36, 4), 3);
  EXPECT_EQ(at(K::score_badge, -32, 55), 3);
  // They are awake over the frozen run and stay when the shop has gone.
  tap_on(K::run);
  EXPECT_EQ(awake(K::boost_button), 3);
  EXPECT_EQ(awake(K::score_badge), 3);
}

TEST_F(Shop, TheBananaCountPrintsItsDigitsInTheirColumns) {
  struct Case {
    int score;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {7, {"7@460,470", "0@420,470"}},
      {100, {"0@460,470", "0@420,470", "1@374,470"}},
      {1005, {"5@460,470", "0@420,470", "0@374,470", "1@336,470"}},
      {99999, {"9@460,470", "9@420,470", "9@374,470", "9@336,470", "9@290,470"}},
      {100000, {}},
  };
  for (const Case& c : cases) {
    open_shop(c.score);
    frame();
    EXPECT_EQ(printed(), c.texts) << c.score;
    for (auto& t : canvas.texts) EXPECT_EQ(t.font, Font::font0);
    // The row stays where it is on the other pages.
    show_page(3);
    frame();
    EXPECT_EQ(printed(), c.texts) << c.score;
  }
}

TEST_F(Shop, OpeningFromTheGameOverScreenSilencesTheRunAndBuysNothing) {
  for (int muted : {0, 1}) {
    open_room({{K::road1, 200, 515}});
    w().state.score = 5000;
    w().state.soundoff = muted;
    w().freeze_all();
    w().spawn(K::oops, 0, 0);
    audio.calls.clear();
    tap(400, 440);  // the game-over screen's shop button
    ASSERT_EQ(awake(K::powerups), 1);
    EXPECT_FALSE(w().exists(K::oops));
    EXPECT_FALSE(w().exists(K::submitscore));
    EXPECT_FALSE(w().exists(K::highscore_button));
    EXPECT_TRUE(w().exists(K::dunskart));  // the promo tiles stay until the Run button
    EXPECT_EQ(at(K::arrow1, -96, 194) + at(K::arrow2, -96, 518) + at(K::run, 350, 522), 3);
    EXPECT_EQ(frozen(K::road1), 1);
    EXPECT_EQ(w().state.score, 5000);
    EXPECT_EQ(heard("stop play_bg1"), 1);
    EXPECT_EQ(heard("loop upgrade_page"), muted ? 0 : 1);
    EXPECT_EQ(heard("play upgrade_buttons"), 0);
    // The click of a purchase is heard with the sound off too.
    tap_in(shop_items[0].area);
    EXPECT_EQ(heard("play upgrade_buttons"), 1) << muted;
  }
}

struct Run : ShopWorld {
  // The start-road pieces laid, each where it belongs, in their order.
  int start_road() const {
    int n = 0;
    for (double x : {200.0, 400.0, 600.0, 800.0}) n += spawns.count(K::road, x, 575) + spawns.count(K::road1, x, 515);
    return n;
  }
};

TEST_F(Run, ANewRunStartsForTheMarkedCharacterWithoutANormalRunner) {
  struct Case {
    int GameState::*marker;  // null: no runner removed yet
    Kind present;            // a form of that character in the frozen run; no_kind: none
    bool new_runner;
  };
  const Case cases[] = {
      {nullptr, no_kind, false},
      {&GameState::d, no_kind, true},
      {&GameState::d1, no_kind, true},
      {&GameState::d2, no_kind, true},
      {&GameState::d1, K::heromonkey, false},
      {&GameState::d2, K::heromonkey1_respawn, true},  // only the normal runner counts
  };
  for (const Case& c : cases) {
    std::vector<Placement> placed = {{K::sbg3, 0, 0}, {K::dunskart, -140, 88}, {K::banana20_label, -140, 155}};
    if (c.present != no_kind) placed.push_back({c.present, 0, 300});
    open_shop(0, placed);
    if (c.marker) w().state.*c.marker = 1;
    w().state.secondtime = 9000;
    w().state.mts = 77;
    press_on(K::run);
    const std::string name = c.present == no_kind ? "none" : kind_name(c.present);
    for (const Character& ch : characters) {
      const bool marked = c.marker == ch.marker;
      const int expected = (marked && c.new_runner) + (c.present == ch.normal);
      EXPECT_EQ(awake(ch.normal), expected) << name << " " << kind_name(ch.normal);
      if (marked && c.new_runner) {
        EXPECT_EQ(spawns.count(ch.normal, 0, 50), 1) << name;
      }
    }
    EXPECT_EQ(start_road(), c.new_runner ? 8 : 0) << name;
    EXPECT_EQ(w().state.secondtime, 0);
    EXPECT_EQ(w().state.mts, 0);
    EXPECT_EQ(spawns.count(K::pause, 612, 25), 1);
    for (Kind k : {K::powerups, K::arrow1, K::arrow2, K::run, K::sbg3, K::dunskart, K::banana20_label})
      EXPECT_FALSE(w().exists(k)) << kind_name(k);
    EXPECT_EQ(heard("loop play_bg1"), 1);
    EXPECT_EQ(heard("stop upgrade_page"), 1);
  }
  // Muted, the run music does not start; the shop's music is stopped all the same.
  open_shop(0);
  w().state.soundoff = 1;
  tap_on(K::run);
  EXPECT_EQ(heard("loop play_bg1"), 0);
  EXPECT_EQ(heard("stop upgrade_page"), 1);
}

TEST_F(Run, TheFrozenLevelOutlastsAVisitToThePagesAndGoesAtTheRun) {
  // A run that died in a bonus stage: the old level's pieces, pickups, enemies and bonus gates,
  // the bonus spawner, and what the level clear leaves alone.
  std::vector<Placement> placed;
  for (Kind k : KindSet(Group::level_clear)) placed.push_back({k, 900, 300});
  const Kind kept[] = {K::creater1, K::bar5, K::bar6,  K::banana1, K::road7,     K::road,
                       K::road1,    K::rod2, K::tree1, K::invis,   K::edestroy1, K::kick};
  for (Kind k : kept) placed.push_back({k, 900, 300});
  open_shop(0, placed);
  const int level_pieces = w().count(Group::level_clear);
  EXPECT_EQ(level_pieces, 0);  // all frozen
  // To the duration page and back: the Run button's removal clears nothing frozen.
  tap_in(duration_page_areas[0]);
  ASSERT_TRUE(w().exists(K::boostertime));
  tap(-40, 80);  // back to the shop
  ASSERT_TRUE(w().exists(K::powerups));
  for (Kind k : KindSet(Group::level_clear)) EXPECT_GE(frozen(k), 1) << kind_name(k);
  tap_on(K::run);
  for (Kind k : KindSet(Group::level_clear)) EXPECT_FALSE(w().exists(k)) << kind_name(k);
  // Stomp zones, knock-out animations and kick puffs stay.
  for (Kind k : {K::invis, K::edestroy1, K::kick}) EXPECT_TRUE(w().exists(k)) << kind_name(k);
  // The bonus spawner goes too, so no bonus road streams into the new run.
  EXPECT_FALSE(w().exists(K::creater1));
  frames(40);
  EXPECT_FALSE(w().exists(K::creater1));
  EXPECT_FALSE(w().exists(K::road7a));
  for (Kind k : {K::bar5, K::bar6, K::banana1, K::road7, K::rod2, K::tree1}) EXPECT_GE(awake(k), 1) << kind_name(k);
}

}  // namespace
}  // namespace tavik::test
