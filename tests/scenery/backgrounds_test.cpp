// Background tiles laying each other, the snowy pair's flakes, scenery motion.
#include <gtest/gtest.h>

#include "model/registry.h"
#include "model/rooms.h"
#include "model/world.h"

namespace tavik {
namespace {

struct Backgrounds : ::testing::Test {
  Registry reg;
  RoomTable rooms;
  std::unique_ptr<World> world;
  Backgrounds() { register_all(reg); }
  World& make() {
    world = std::make_unique<World>(reg, rooms, Services{});
    world->start(Room::room0);
    return *world;
  }
};

TEST_F(Backgrounds, ATileLaysItsPartnerOnceAtTheEdgeSlowOrFast) {
  struct Case {
    double start_x;
    bool fast;
    int lays_in_frame;  // the step in which the partner appears
  };
  for (Case c : {Case{0, false, 1}, Case{12, false, 3}, Case{20, true, 1}, Case{52, true, 3}, Case{21, false, 5}}) {
    World& w = make();
    w.state.booster1 = c.fast ? 1 : 0;
    Entity* tile = w.spawn(Kind::bg1, c.start_x, 0);
    int laid = 0;
    for (int f = 1; f <= 12; ++f) {
      w.frame({});
      if (laid == 0 && w.exists(Kind::bg2)) laid = f;
    }
    EXPECT_EQ(laid, c.lays_in_frame) << "x " << c.start_x << " fast " << c.fast;
    EXPECT_EQ(w.count(Kind::bg2), 1);
    // Spawned in the step phase, the partner first moves in the next frame.
    EXPECT_EQ(w.first_of(Kind::bg2)->x, 830 - (12 - c.lays_in_frame) * (c.fast ? 16 : 6));
    EXPECT_EQ(tile->x, c.start_x - 12 * (c.fast ? 16 : 6));
  }
}

TEST_F(Backgrounds, TheSnowyPairDropsTwoFlakesEveryTenFramesAndFlakesLeaveAtTheBottom) {
  World& w = make();
  w.spawn(Kind::bg5, 5000, 0);  // far off the screen: it snows all the same
  for (int f = 1; f <= 21; ++f) w.frame({});
  // Frames 1, 11 and 21.
  EXPECT_EQ(w.count(Kind::snow), 3);
  EXPECT_EQ(w.count(Kind::snow1), 3);
  for (int f = 0; f < 600; ++f) w.frame({});
  for (auto& e : w.entities()) {
    if (e->alive && (e->kind == Kind::snow || e->kind == Kind::snow1)) {
      EXPECT_LE(e->y, 602);
    }
  }
  // A flake lives 300 frames falling straight, about 425 drifting: no more than that many drops.
  EXPECT_LE(w.count(Kind::snow), 31);
  EXPECT_LE(w.count(Kind::snow1), 44);
}

TEST_F(Backgrounds, SceneryScrollsAtItsOwnSpeedAndLeavesPastTheLeftEdge) {
  World& w = make();
  Entity* bird = w.spawn(Kind::bird1, 1400, 150);
  Entity* tree = w.spawn(Kind::tree1, 800, 320);
  Entity* kick = w.spawn(Kind::kick, 180, 490);
  for (int f = 0; f < 120; ++f) w.frame({});
  EXPECT_EQ(bird->x, -1000);  // still there at exactly -1000
  EXPECT_TRUE(bird->alive);
  EXPECT_EQ(tree->x, 800 - 1200);
  EXPECT_EQ(kick->x, 180);
  EXPECT_DOUBLE_EQ(bird->anim_speed, 0.3);
  w.frame({});
  w.frame({});
  EXPECT_FALSE(w.exists(Kind::bird1));
}

}  // namespace
}  // namespace tavik
