// Kind groups, kind sets, the kinds table's definitions, typed data rows and fields, and the
// world's queries by group.
#include <gtest/gtest.h>

#include "tests/model/fixture.h"

namespace tavik::test {
namespace {

using K = Kind;

TEST(KindGroups, EachGroupHoldsTheGameCountOfKindsAndTheWiderGroupsAreTheirParts) {
  struct Case {
    Group group;
    int kinds;
  };
  // Sizes are written out by hand, so adding a kind to a group, or taking one away, fails here
  // until its row is changed too.
  const Case cases[] = {
      {Group::runner_form, 6},  {Group::normal_runner, 3},
      {Group::respawn_form, 3}, {Group::roll_form, 3},
      {Group::death, 3},        {Group::ride, 24},
      {Group::timed_ride, 18},  {Group::air_ride, 6},
      {Group::ground_ride, 12}, {Group::rope_ride, 3},
      {Group::boat_ride, 3},    {Group::effect, 4},
      {Group::collector, 32},   {Group::steady_collector, 2},
      {Group::upper_ground, 7}, {Group::lower_ground, 7},
      {Group::platform, 7},     {Group::banana, 3},
      {Group::ride_pickup, 10}, {Group::power_pickup, 3},
      {Group::backdrop, 6},     {Group::background, 12},
      {Group::enemy, 8},        {Group::walker, 2},
      {Group::deadly, 10},      {Group::fire_line, 2},
      {Group::air_hazard, 2},   {Group::knockout, 3},
      {Group::level_clear, 50}, {Group::item_button, 9},
      {Group::overlay, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(KindSet(c.group).size(), c.kinds) << group_name(c.group);
  // This also reaches groups that have no row above, such as pickup, ground and bonus. The name is
  // asserted first because the next line prints it.
  for (int g = 0; g < group_count; ++g) {
    ASSERT_NE(group_name(static_cast<Group>(g)), nullptr) << "group " << g << " has no name";
    EXPECT_FALSE(KindSet(static_cast<Group>(g)).empty()) << group_name(static_cast<Group>(g));
  }
  auto set = [](Group g) { return KindSet(g); };
  EXPECT_EQ(set(Group::runner_form), set(Group::normal_runner) | Group::respawn_form);
  // With the sizes above, equality also shows that the parts share no kind: 18 timed, 3 rope and 3
  // boat rides make exactly 24.
  EXPECT_EQ(set(Group::ride), set(Group::timed_ride) | Group::rope_ride | Group::boat_ride);
  EXPECT_EQ(set(Group::timed_ride), set(Group::air_ride) | Group::ground_ride);
  EXPECT_EQ(set(Group::deadly), set(Group::enemy) | Group::fire_line);
  EXPECT_EQ(set(Group::pickup), set(Group::ride_pickup) | Group::power_pickup);
  EXPECT_EQ(set(Group::ground), set(Group::upper_ground) | Group::lower_ground);
  // The banana goes on the runner forms, the timed and rope rides, the roll forms and two effects.
  const KindSet takers = set(Group::runner_form) | Group::timed_ride | Group::rope_ride | Group::roll_form |
                         KindSet{K::booster1_effect, K::magnet1_effect};
  // The sizes agree: 6 runner forms, 18 timed rides, 3 rope rides, 3 roll forms and 2 effects make
  // 32. Boat rides are not among them.
  EXPECT_EQ(set(Group::collector), takers);
  EXPECT_TRUE((set(Group::collector) & Group::steady_collector).empty());
  EXPECT_TRUE((set(Group::level_clear) & Group::bonus) == KindSet({K::bar1, K::bar2, K::bar3}));
}

TEST(KindGroups, KindSetsCombineAndIterateInKindOrder) {
  KindSet roll_deaths = KindSet(Group::deadly) - Group::walker;
  // 10 deadly kinds less 2 walkers leave 8, which holds only if both walkers are deadly.
  EXPECT_EQ(roll_deaths.size(), 8);
  EXPECT_FALSE(roll_deaths.contains(K::forestman));
  EXPECT_TRUE(roll_deaths.contains(K::fireline1));
  std::vector<Kind> order;
  // The kinds are listed out of order on purpose; iteration has to sort them.
  for (Kind k : KindSet{K::sbg3, K::monkey, K::exit}) order.push_back(k);
  EXPECT_EQ(order, (std::vector<Kind>{K::monkey, K::sbg3, K::exit}));
  EXPECT_TRUE(KindSet().empty());
  EXPECT_TRUE(in_group(K::road7a, Group::upper_ground) && in_group(K::road7a, Group::bonus));
}

// The registry tests only compare the addresses of these two handlers and never call them, so two
// distinct functions are all they need.
void mark(World&, Entity& self, Entity&) { log().add(std::string("touch ") + kind_name(self.kind)); }
void other_mark(World&, Entity&, Entity&) { log().add("other"); }

TEST(KindsTable, AKindIsDefinedOnceAndGroupContactsExpandToEveryPair) {
  Registry r;
  r.define(K::banana, {.image = "banana", .depth = depth::effect});
  EXPECT_TRUE(r.defined(K::banana));
  EXPECT_FALSE(r.defined(K::bigbanana));
  EXPECT_STREQ(r.kind(K::banana).image, "banana");
  // Even an empty second definition is refused, so a kind cannot be overwritten by accident.
  EXPECT_THROW(r.define(K::banana, {}), std::logic_error);

  r.on_contact(Group::runner_form, Group::upper_ground, mark);
  r.on_contact(K::monkey, K::road1, other_mark);  // a later handler for one pair replaces the group's
  for (Kind a : KindSet(Group::runner_form))
    for (Kind b : KindSet(Group::upper_ground)) {
      EXPECT_EQ(r.contact(a, b), (a == K::monkey && b == K::road1) ? other_mark : mark) << kind_name(a);
      // A contact has a direction: registering runner against ground gives ground against runner
      // no handler.
      EXPECT_EQ(r.contact(b, a), nullptr);
    }
  // 6 runner forms times 7 upper grounds give 42 pairs. The later handler for monkey and road1
  // took over an existing pair and added none.
  EXPECT_EQ(r.contact_pairs().size(), 6u * 7u);
}

struct Row {
  int worth;
};
// Laid out exactly like Row, so only the type itself can make the read below fail.
struct OtherRow {
  int worth;
};
// At namespace scope, so the address stored in a KindData or a registry stays valid for the whole
// run.
constexpr Row row{7};

TEST(KindsTable, ADataRowIsReadAsItsOwnTypeOnly) {
  KindData data(&row);
  EXPECT_EQ(data.get<Row>()->worth, 7);
  EXPECT_THROW(data.get<OtherRow>(), std::logic_error);
  // Empty data gives null for a type instead of throwing; World::row, tested below, throws for a
  // kind without a row.
  EXPECT_EQ(KindData().get<OtherRow>(), nullptr);
}

struct Tally {
  int taken;
  double last_x;
};

struct GroupQueries : Fixture {};

TEST_F(GroupQueries, QueriesByGroupSeeEveryAwakeKindOfTheGroupAndRowsAndFieldsAreTyped) {
  reg.edit(K::banana).data = &row;
  World& w = make();
  // Spawned first in spite of its name, so this is the one first_of has to return.
  Entity* late = w.spawn(K::heromonkey, 0, 0);
  Entity* early = w.spawn(K::monkey_respawn, 0, 0);
  Entity* frozen = w.spawn(K::monkey, 0, 0);
  // From here the group has three living entities, but the queries see only the two that are
  // awake.
  frozen->frozen = true;
  EXPECT_EQ(w.first_of(Group::runner_form), late);  // the oldest, whatever its kind
  EXPECT_EQ(w.count(Group::runner_form), 2);
  EXPECT_EQ(w.kinds_present(Group::runner_form), 2);
  w.spawn(K::monkey_respawn, 0, 0);
  // The new entity shares its kind with early, so the number of kinds stays 2 although one more
  // runner is awake.
  EXPECT_EQ(w.kinds_present(Group::runner_form), 2);
  EXPECT_TRUE(w.exists(Group::respawn_form));
  EXPECT_FALSE(w.exists(Group::roll_form));

  Entity* banana = w.spawn(K::banana, 0, 0);
  EXPECT_EQ(w.row<Row>(*banana).worth, 7);
  EXPECT_THROW(w.row<OtherRow>(*banana), std::logic_error);
  EXPECT_THROW(w.row<Row>(*early), std::logic_error);  // a kind without a row
  EXPECT_EQ(banana->fields<Tally>().taken, 0);
  banana->fields<Tally>() = {3, 1.5};
  EXPECT_EQ(banana->fields<Tally>().last_x, 1.5);
  // Writing the banana's fields left these at zero: each entity has its own storage.
  EXPECT_EQ(early->fields<Tally>().taken, 0);

  // Kind by kind in kinds.def order; frozen entities stay.
  w.destroy_all(Group::runner_form);
  EXPECT_EQ(w.count(Group::runner_form), 0);
  EXPECT_TRUE(frozen->alive);
  // Reading late here relies on destroy_all marking an entity dead without freeing it at once.
  EXPECT_FALSE(late->alive);
  EXPECT_EQ(w.first_of(Group::runner_form), nullptr);
}

}  // namespace
}  // namespace tavik::test
