// The item buttons: what a use starts and where, the guard over the other items, the button's own
// item still running, uses that could start nothing, stacks, the last unit, and a retry.
#include "tests/frontend/shop_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct ItemButtons : ShopWorld {
  // A run with the first character's runner on the ground, marked as the last one played, and
  // `stock` units of the item with one button and one badge, as a purchase leaves them.
  void start(const ItemUse& use, int stock = 1, std::vector<Placement> forms = {{K::monkey, 0, 450}}) {
    std::vector<Placement> placed = {{K::road, 0, 575}, {K::road1, 0, 515}};
    placed.insert(placed.end(), forms.begin(), forms.end());
    open_room(placed);
    w().state.d = 1;
    w().state.*(use.item->stock) = stock;
    lay_button(use);
    audio.calls.clear();
    spawns.spawns.clear();
  }
  void lay_button(const ItemUse& use) {
    const ShopItem& offer = shop_items[&use - item_uses.data()];
    w().spawn(use.item->button, offer.button.x, offer.button.y);
    w().spawn(K::score_badge, offer.badge.x, offer.badge.y);
  }
  void press(const ItemUse& use) {
    press_on(use.item->button);
    frame("up");
  }
  std::string loop_of(const ItemUse& use) const { return std::string("loop ") + sound_name(use.item->sound); }
  int stock(const ItemUse& use) const { return world->state.*(use.item->stock); }
};

TEST_F(ItemButtons, AUseStartsTheItemWhereItBelongsAndSpendsOneUnit) {
  for (const ItemUse& use : item_uses) {
    const Item& it = *use.item;
    start(use, 2);
    const Entity& button = *w().first_of(it.button);
    const double bx = button.x, by = button.y;
    press(use);
    EXPECT_EQ(stock(use), 1) << it.name;
    EXPECT_EQ(heard(loop_of(use)), 1) << it.name;
    if (it.effect != no_kind) {
      EXPECT_EQ(spawns.count(it.effect, bx + use.at.x, by + use.at.y), 1) << it.name;
      EXPECT_TRUE(w().exists(K::monkey)) << it.name << ": the runner stays";
    } else {
      EXPECT_EQ(spawns.count(it.rides[0], use.at.x, use.at.y), 1) << it.name;
      EXPECT_FALSE(w().exists(K::monkey)) << it.name << ": the runner became the ride";
      if (use.extra != no_kind) {
        EXPECT_EQ(spawns.count(use.extra, use.extra_at.x, use.extra_at.y), 1) << it.name;
      }
    }
    EXPECT_EQ(static_cast<int>(spawns.spawns.size()), 1 + (use.extra != no_kind)) << it.name << ": nothing else";
    EXPECT_TRUE(w().exists(it.button)) << it.name << ": a unit is left";
    // The stock printed beside the button, in the counters' style.
    frame();
    bool shown = false;
    for (auto& t : canvas.texts)
      shown |= t.text == "1" && t.x == use.count.x && t.y == use.count.y && t.font == Font::font1 && t.colour == white;
    EXPECT_TRUE(shown) << it.name;
  }
}

TEST_F(ItemButtons, AButtonRefusesWhileAnotherItemRunsAndOnlySoundsWhileItsOwnDoes) {
  for (size_t i = 0; i < item_uses.size(); ++i) {
    const ItemUse& use = item_uses[i];
    const Item& other = items[(i + 1) % items.size()];
    start(use);
    w().state.*(other.active) = 1;
    press(use);
    EXPECT_EQ(stock(use), 1) << use.item->name;
    EXPECT_EQ(heard(loop_of(use)), 0) << use.item->name;
    EXPECT_TRUE(spawns.spawns.empty()) << use.item->name;
    EXPECT_TRUE(w().exists(use.item->button)) << use.item->name;

    // Its own item still there: the guard holds, the sound loops again, nothing is spent.
    start(use);
    w().state.*(use.item->active) = 1;
    w().state.*(use.item->engaged) = 1;
    press(use);
    EXPECT_EQ(stock(use), 1) << use.item->name;
    EXPECT_EQ(heard(loop_of(use)), 1) << use.item->name;
    EXPECT_TRUE(spawns.spawns.empty()) << use.item->name;
  }
}

TEST_F(ItemButtons, AUseThatCouldStartNothingKeepsItsUnitAndStaysSilent) {
  for (const ItemUse& use : item_uses) {
    const bool effect = use.item->effect != no_kind;
    // An effect has no marked character to follow; a ride finds no character on the screen.
    start(use, 1, effect ? std::vector<Placement>{{K::monkey, 0, 450}} : std::vector<Placement>{});
    if (effect) w().state.d = 0;
    press(use);
    EXPECT_EQ(stock(use), 1) << use.item->name;
    EXPECT_EQ(heard(loop_of(use)), 0) << use.item->name;
    EXPECT_TRUE(spawns.spawns.empty()) << use.item->name;
    EXPECT_TRUE(w().exists(use.item->button)) << use.item->name;
  }
  // Two markers at 1 mark no one.
  start(item_uses[0]);
  w().state.d1 = 1;
  press(item_uses[0]);
  EXPECT_EQ(stock(item_uses[0]), 1);
}

TEST_F(ItemButtons, EveryCharacterPresentGetsItsRideForOneUnit) {
  struct Case {
    size_t use;
    Kind extra;
    int extras_left;  // a form's removal takes the effects and companions laid for the one before
  };
  for (const Case& c : {Case{4, K::booster1_effect, 1}, Case{3, K::effect1_companion, 1}, Case{6, K::kick, 2}}) {
    const ItemUse& use = item_uses[c.use];
    start(use, 3, {{K::monkey, 0, 450}, {K::heromonkey1_respawn, 0, 450}});
    press(use);
    EXPECT_EQ(stock(use), 2) << use.item->name;
    EXPECT_EQ(awake(use.item->rides[0]), 1) << use.item->name;
    EXPECT_EQ(awake(use.item->rides[1]), 0) << use.item->name;
    EXPECT_EQ(awake(use.item->rides[2]), 1) << use.item->name;
    EXPECT_FALSE(w().exists(Group::runner_form)) << use.item->name;
    EXPECT_EQ(awake(c.extra), c.extras_left) << use.item->name;
  }
}

TEST_F(ItemButtons, APressOnAStackStartsTheItemOnceForOneUnit) {
  for (const ItemUse& use : item_uses) {
    const Item& it = *use.item;
    start(use, 3);
    lay_button(use);
    press(use);
    EXPECT_EQ(stock(use), 2) << it.name;
    EXPECT_EQ(awake(it.button), 2) << it.name;
    EXPECT_EQ(w().count(it.effect != no_kind ? KindSet(it.effect) : KindSet(Group::ride)), 1) << it.name;
    // The second button finds the item running and only sounds again; the glider's finds the
    // booster it started running, and refuses.
    EXPECT_EQ(heard(loop_of(use)), it.button == K::glider_button ? 1 : 2) << it.name;
  }
}

TEST_F(ItemButtons, TheLastUnitTakesItsStackAndEveryBadge) {
  const ItemUse& magnet = item_uses[2];
  start(magnet, 2);
  lay_button(magnet);        // a stack of two magnet buttons
  lay_button(item_uses[0]);  // and a booster button with a unit of its own
  w().state.boost = 1;
  w().state.magnet4 = 1;
  press(magnet);
  EXPECT_EQ(stock(magnet), 0);
  EXPECT_EQ(spawns.count(K::magnet1_effect, 80, 2), 1);
  EXPECT_FALSE(w().exists(K::magnet_button));
  EXPECT_FALSE(w().exists(K::score_badge));
  EXPECT_EQ(awake(K::boost_button), 1);
}

TEST_F(ItemButtons, ARetryKeepsTheStockAndTheNextPurchaseShowsItWhole) {
  open_shop(1000, {{K::road1, 0, 515}});
  w().state.d = 1;
  tap_in(shop_items[0].area);
  tap_in(shop_items[0].area);
  w().spawn(K::oops, 0, 0);
  tap(400, 360);  // the game-over screen's retry
  EXPECT_EQ(w().state.boost, 2);
  EXPECT_FALSE(w().exists(K::boost_button));
  w().freeze_all();
  w().spawn(K::powerups, 0, 0);
  tap_in(shop_items[0].area);
  EXPECT_EQ(awake(K::boost_button), 1);
  frame();
  bool shown = false;
  for (auto& t : canvas.texts) shown |= t.text == "3" && t.x == -22 && t.y == 55;
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tavik::test
