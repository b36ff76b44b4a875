// The shop's two other pages: the character page with its prices, arrows and the two kinds of
// choice, and the duration page with its slots, marks and the top level.
#include <algorithm>
#include <cmath>

#include "tests/frontend/shop_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct CharacterPage : ShopWorld {
  // The run frozen under the character page, opened from the shop's first page.
  void open_page(int score, std::vector<Placement> placed = {}) {
    open_shop(score, std::move(placed));
    tap_in(character_page_areas[0]);
    ASSERT_TRUE(w().exists(K::chars));
    audio.calls.clear();
    spawns.spawns.clear();
  }
  Entity& page() { return *w().first_of(K::chars); }
  // A tap on character k's picture while its page shows.
  void tap_character(int k) { tap_in(character_offers[k - 1].area, page().x); }
};

TEST_F(CharacterPage, TheSecondAndThirdCharactersCostTheirPriceEveryTime) {
  struct Case {
    int character;
    int score;
  };
  for (const Case& c : {Case{2, 999}, Case{2, 1000}, Case{3, 1999}, Case{3, 2000}}) {
    const CharacterOffer& offer = character_offers[c.character - 1];
    const bool affordable = c.score >= offer.price;
    open_page(c.score, {{K::road1, 900, 515}, {K::sbg1, 0, 0}});
    w().state.secondtime = 4000;
    w().state.mts = 33;
    for (int turn = 1; turn < c.character; ++turn) tap_on(K::arrow4);
    tap_character(c.character);
    const std::string name = std::to_string(c.character) + " at " + std::to_string(c.score);
    EXPECT_EQ(w().state.score, affordable ? 0 : c.score) << name;
    EXPECT_EQ(spawns.count(offer.ch->respawn, 0, 150), affordable ? 1 : 0) << name;
    EXPECT_EQ(spawns.count(K::power, -character_page_width * (c.character - 1), 0), affordable ? 1 : 0) << name;
    EXPECT_EQ(w().exists(K::chars), !affordable) << name;
    EXPECT_EQ(w().count(K::arrow3) + w().count(K::arrow4) + w().count(K::arrow5), affordable ? 0 : 3) << name;
    EXPECT_EQ(frozen(K::road1), affordable ? 0 : 1) << name;  // the old run goes on
    EXPECT_EQ(awake(K::road1), affordable ? 1 : 0) << name;
    EXPECT_FALSE(w().exists(K::sbg1)) << name;
    EXPECT_EQ(w().state.secondtime, 4000) << name;
    EXPECT_EQ(w().state.mts, 33) << name;
    EXPECT_EQ(heard("play character_selected"), affordable ? 1 : 0) << name;
    EXPECT_EQ(heard("loop play_bg1"), affordable ? 1 : 0) << name;
    EXPECT_EQ(heard("stop upgrade_page"), affordable ? 1 : 0) << name;
  }
  // Chosen on a second visit, the character is paid for again.
  open_page(3000);
  tap_on(K::arrow4);
  tap_character(2);
  w().freeze_all();
  w().spawn(K::powerups, 0, 0);
  tap_in(character_page_areas[0]);
  tap_on(K::arrow4);
  tap_character(2);
  EXPECT_EQ(w().state.score, 1000);
}

// A choice of character 2 from the shop of a game-over screen goes on with the run and leaves the
// promo tiles and their labels on screen: the counters must show over them.
TEST_F(CharacterPage, AfterAChoiceFromTheGameOverShopTheCountersShowOverThePromoTiles) {
  open_room({{K::score1, -198, 72}, {K::distance, -128, 143}});
  w().state.score = 1500;
  w().freeze_all();
  w().spawn(K::oops, 0, 0);
  tap(420, 440);  // the game-over screen's shop area
  ASSERT_TRUE(w().exists(K::powerups));
  tap_in(character_page_areas[0]);
  tap_on(K::arrow4);
  tap_character(2);
  ASSERT_FALSE(w().exists(K::chars));
  frame();
  const std::vector<ImageId>& drawn = canvas.images;
  auto last_of = [&](std::initializer_list<Kind> kinds) {
    int at = -1;
    for (Kind k : kinds)
      for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] == images.find(kind_name(k))) at = std::max(at, static_cast<int>(i));
    return at;
  };
  const int tiles = last_of({K::dunskart, K::harrowvint, K::lumbrisk, K::banana20_label});
  ASSERT_GE(tiles, 0) << "the promo tiles stay";
  for (Kind counter : {K::score1, K::distance}) {
    const auto at = std::find(drawn.begin(), drawn.end(), images.find(kind_name(counter)));
    ASSERT_NE(at, drawn.end()) << kind_name(counter);
    EXPECT_GT(at - drawn.begin(), tiles) << kind_name(counter) << " drawn under a promo tile";
  }
}

TEST_F(CharacterPage, TheFirstCharacterIsFreeAndStartsANewRunOnAClearedLevel) {
  open_page(50, {{K::path2, 900, 300}, {K::creater1, 0, 0}, {K::sbg4, 0, 0}, {K::road7, 600, 575}});
  w().state.secondtime = 4000;
  w().state.mts = 33;
  tap_character(1);
  EXPECT_EQ(w().state.score, 50);
  EXPECT_EQ(w().state.secondtime, 0);
  EXPECT_EQ(w().state.mts, 33);  // the distance goes on
  EXPECT_EQ(spawns.count(K::monkey, 0, 50), 1);
  int road = 0;
  for (double x : {200.0, 400.0, 600.0, 800.0}) road += spawns.count(K::road, x, 575) + spawns.count(K::road1, x, 515);
  EXPECT_EQ(road, 8);
  for (Kind k : {K::path2, K::creater1, K::sbg4, K::chars, K::arrow3, K::arrow4, K::arrow5})
    EXPECT_FALSE(w().exists(k)) << kind_name(k);
  EXPECT_EQ(awake(K::road7), 1);
  EXPECT_EQ(heard("play character_selected"), 1);
  EXPECT_EQ(heard("loop play_bg1"), 1);
  EXPECT_EQ(heard("stop upgrade_page"), 1);
}

TEST_F(CharacterPage, ArrowsTurnWithinThePagesAndEveryOpeningStartsOnTheFirst) {
  open_page(0);
  tap_on(K::arrow3);
  EXPECT_EQ(page().x, 0);
  for (double x : {-840.0, -1680.0, -1680.0}) {
    tap_on(K::arrow4);
    EXPECT_EQ(page().x, x);
  }
  tap_on(K::arrow3);
  EXPECT_EQ(page().x, -840);
  // Back to the shop, and in again.
  tap_on(K::arrow5);
  EXPECT_FALSE(w().exists(K::chars));
  EXPECT_FALSE(w().exists(K::arrow3));
  EXPECT_FALSE(w().exists(K::arrow5));
  ASSERT_TRUE(w().exists(K::powerups));
  EXPECT_TRUE(w().exists(K::run));
  EXPECT_EQ(heard("loop upgrade_page"), 1);
  tap_in(character_page_areas[0]);
  EXPECT_EQ(page().x, 0);
}

TEST_F(CharacterPage, TheShieldSitsOnTheRespawnFormUntilItBecomesTheRunner) {
  std::vector<Placement> ground;
  for (double x = -200; x < 2400; x += 200) {
    ground.push_back({K::road, x, 575});
    ground.push_back({K::road1, x, 515});
  }
  open_page(1000, ground);
  tap_on(K::arrow4);
  press_on(K::chars);  // the second character's picture fills the middle of the page
  ASSERT_EQ(awake(K::heromonkey_respawn), 1);
  // Spawned at the page's x, the shield moved onto the form in the same frame, before the form fell.
  const Entity* form = w().first_of(K::heromonkey_respawn);
  const Entity* shield = w().first_of(K::power);
  ASSERT_TRUE(form && shield);
  EXPECT_EQ(shield->x, form->x);
  EXPECT_NEAR(shield->y, form->y, std::abs(form->vy));
  frame("up");
  frames(78);
  EXPECT_TRUE(w().exists(K::heromonkey_respawn));
  EXPECT_FALSE(w().exists(K::heromonkey));
  frame();
  EXPECT_FALSE(w().exists(K::heromonkey_respawn));
  EXPECT_EQ(awake(K::heromonkey), 1);
}

TEST_F(CharacterPage, TheTapThatOpensThePageChoosesNothingAndTurnsNothing) {
  // The shop's door overlaps the first character's picture and the next-page arrow.
  for (double x : {380.0, 470.0}) {
    open_shop(5000);
    tap(x, 320);
    ASSERT_TRUE(w().exists(K::chars)) << x;
    EXPECT_EQ(page().x, 0) << x;
    EXPECT_FALSE(w().exists(K::monkey)) << x;
    EXPECT_EQ(heard("play character_selected"), 0) << x;
  }
}

struct DurationPage : ShopWorld {
  void open_page(int score) {
    open_shop(score);
    tap_in(duration_page_areas[0]);
    ASSERT_TRUE(w().exists(K::boostertime));
    audio.calls.clear();
  }
  // The marks standing at a slot's mark point.
  std::vector<Kind> marks(const DurationSlot& slot) const {
    std::vector<Kind> out;
    for (auto& e : world->entities())
      if (e->alive && e->x == slot.mark.x && e->y == slot.mark.y)
        for (Kind m : level_marks)
          if (e->kind == m) out.push_back(m);
    return out;
  }
  int all_marks() const {
    int n = 0;
    for (Kind m : level_marks) n += w_const().count(m);
    return n;
  }
  const World& w_const() const { return *world; }
};

TEST_F(DurationPage, ASlotSellsForMoreBananasThanItsPriceOnly) {
  for (int score : {500, 501}) {
    open_page(score);
    tap_in(duration_slots[0].area);
    EXPECT_EQ(heard("play upgrade_buttons"), 1);
    EXPECT_EQ(w().state.fortime1, score == 501 ? 1 : 0);
    EXPECT_EQ(w().state.score, score == 501 ? 1 : score);
    EXPECT_EQ(marks(duration_slots[0]), score == 501 ? std::vector<Kind>{K::timeshow} : std::vector<Kind>{});
  }
}

TEST_F(DurationPage, EachSlotRisesToLevelFourWithOneMarkAfterEachPurchase) {
  for (const DurationSlot& slot : duration_slots) {
    open_page(100000);
    w().state.soundoff = 1;  // the click is heard all the same
    for (int level = 1; level <= 4; ++level) {
      tap_in(slot.area);
      EXPECT_EQ(w().state.*slot.level, level);
      EXPECT_EQ(w().state.score, 100000 - level * slot.price);
      EXPECT_EQ(marks(slot), std::vector<Kind>{level_marks[level - 1]}) << level;
      EXPECT_EQ(all_marks(), 1) << level;
    }
    // The top level sells nothing more: the click, and nothing else.
    tap_in(slot.area);
    EXPECT_EQ(w().state.*slot.level, 4);
    EXPECT_EQ(w().state.score, 100000 - 4 * slot.price);
    EXPECT_EQ(marks(slot), std::vector<Kind>{K::btime4});
    EXPECT_EQ(heard("play upgrade_buttons"), 5);
    int raised = 0;
    for (int GameState::*level : duration_levels) raised += w().state.*level;
    EXPECT_EQ(raised, 4) << "only the slot's own level";
  }
}

TEST_F(DurationPage, MarksShowOnlyWhatThisVisitBought) {
  open_page(10000);
  const DurationSlot& slot = duration_slots[8];
  tap_in(slot.area);
  tap_in(slot.area);
  ASSERT_EQ(w().state.fortime9, 2);
  tap(-40, 80);  // back
  EXPECT_FALSE(w().exists(K::boostertime));
  EXPECT_EQ(all_marks(), 0);
  ASSERT_TRUE(w().exists(K::powerups));
  EXPECT_EQ(w().first_of(K::powerups)->y, 0);
  tap_in(duration_page_areas[0]);
  EXPECT_EQ(all_marks(), 0);
  tap_in(slot.area);
  EXPECT_EQ(marks(slot), std::vector<Kind>{K::btime3});
  // The page prints the bananas in the counters' font.
  frame();
  EXPECT_EQ(printed(), std::vector<std::string>{"7000@438,118"});
  EXPECT_EQ(canvas.texts[0].font, Font::font1);
}

TEST_F(DurationPage, TheTapThatOpensThePageBuysNothing) {
  // The shop's door overlaps the sixth and seventh slots.
  for (double y : {260.0, 300.0}) {
    open_shop(100000);
    tap(260, y);
    ASSERT_TRUE(w().exists(K::boostertime)) << y;
    EXPECT_EQ(w().state.fortime6 + w().state.fortime7, 0) << y;
    EXPECT_EQ(w().state.score, 100000) << y;
    EXPECT_EQ(heard("play upgrade_buttons"), 0) << y;
  }
}

}  // namespace
}  // namespace tavik::test
