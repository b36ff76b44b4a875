// The game's kinds table as the app puts it together, and the item and character tables.
#include <gtest/gtest.h>

#include "app/assembly.h"
#include "model/characters.h"
#include "model/items.h"

namespace tavik {
namespace {

using K = Kind;

// Kinds whose behaviour is not built yet. A kind leaves this list in the change that defines it.
const KindSet not_built_yet{};

TEST(Assembly, EveryKindIsDefinedExactlyOnceOrListedAsNotBuiltYet) {
  Registry r;
  ASSERT_NO_THROW(register_all(r));  // a second definition of a kind throws
  for (int i = 0; i < kind_count; ++i) {
    const Kind k = static_cast<Kind>(i);
    if (not_built_yet.contains(k)) {
      EXPECT_FALSE(r.defined(k)) << kind_name(k) << " is built: take it off the list";
    } else {
      EXPECT_TRUE(r.defined(k)) << kind_name(k) << " is defined nowhere";
    }
  }
}

TEST(Assembly, TheItemAndCharacterTablesNameKindsOfTheRightGroups) {
  KindSet buttons, rides, effects;
  for (const Item& it : items) {
    EXPECT_TRUE(in_group(it.button, Group::item_button)) << it.name;
    buttons.add(it.button);
    for (Kind p : it.pickups) {
      if (p != no_kind) {
        EXPECT_TRUE(in_group(p, Group::pickup)) << it.name;
      }
    }
    EXPECT_NE(it.effect == no_kind, it.rides[0] == no_kind) << it.name << ": an effect or a ride family";
    if (it.effect != no_kind) effects.add(it.effect);
    for (size_t c = 0; c < characters.size(); ++c)
      if (it.rides[c] != no_kind) {
        EXPECT_TRUE(in_group(it.rides[c], Group::timed_ride)) << it.name;
        rides.add(it.rides[c]);
      }
  }
  EXPECT_EQ(buttons, KindSet(Group::item_button));
  EXPECT_EQ(rides, KindSet(Group::timed_ride));
  EXPECT_EQ(effects, KindSet({K::booster1_effect, K::zx1_effect, K::magnet1_effect}));
  // Each game-state value belongs to one item.
  std::vector<int GameState::*> values;
  for (const Item& it : items) values.insert(values.end(), {it.stock, it.active, it.engaged});
  for (size_t a = 0; a < values.size(); ++a)
    for (size_t b = a + 1; b < values.size(); ++b) EXPECT_NE(values[a], values[b]) << a << " " << b;

  KindSet normal, respawn, roll, death, rope, boat;
  for (const Character& ch : characters) {
    normal.add(ch.normal);
    respawn.add(ch.respawn);
    roll.add(ch.roll);
    death.add(ch.death);
    rope.add(ch.rope);
    boat.add(ch.boat);
    EXPECT_EQ(game_rooms()[static_cast<size_t>(ch.run_room)].placed[1].kind, ch.normal);
  }
  EXPECT_EQ(normal, KindSet(Group::normal_runner));
  EXPECT_EQ(respawn, KindSet(Group::respawn_form));
  EXPECT_EQ(roll, KindSet(Group::roll_form));
  EXPECT_EQ(death, KindSet(Group::death));
  EXPECT_EQ(rope, KindSet(Group::rope_ride));
  EXPECT_EQ(boat, KindSet(Group::boat_ride));
}

}  // namespace
}  // namespace tavik
