// Background tiles laying each other, the snowy pair's flakes, scenery motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/assembly.h"
#include "model/images.h"
#include "model/items.h"
#include "model/registry.h"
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

TEST_F(Backgrounds, TheFastRidesAndTheBoosterMakeTheTilesRushPast) {
  // The bike, glider, car and rhino rides and the booster; not the bird or big monkey, nor the
  // double-banana effect or the magnet.
  const std::vector<int GameState::*> fast = {&GameState::monkeybike, &GameState::glidermonkey, &GameState::monkeycar,
                                              &GameState::rhinoride, &GameState::booster1};
  for (const Item& it : items) {
    World& w = make();
    w.state.*(it.active) = 1;
    Entity* tile = w.spawn(Kind::bg1, 400, 0);
    w.frame({});
    bool rushes = std::find(fast.begin(), fast.end(), it.active) != fast.end();
    EXPECT_EQ(tile->x, 400 - (rushes ? 16 : 6)) << it.name;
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

// Keeps the screen spans of every background tile drawn in a frame.
class TileSpans : public Canvas {
 public:
  explicit TileSpans(const ImageBank& images) : images_(images) {}
  void begin_frame(double) override { spans.clear(); }
  void draw_image(ImageId id, int, double sx, double) override {
    const ImageInfo& info = images_.info(id);
    if (info.name.starts_with("bg")) spans.push_back({sx, sx + info.frame_w});
  }
  void draw_text(Font, int, double, double, std::string_view) override {}
  void end_frame(int64_t) override {}
  // The first screen column (0 to 839) that no tile covers, or -1.
  int first_gap() const {
    std::vector<std::pair<double, double>> s = spans;
    std::sort(s.begin(), s.end());
    double covered = 0;
    for (auto [a, b] : s) {
      if (a > covered) break;
      covered = std::max(covered, b);
    }
    return covered >= 840 ? -1 : static_cast<int>(covered);
  }
  std::vector<std::pair<double, double>> spans;

 private:
  const ImageBank& images_;
};

// A chain of tiles, slow, fast and switching between the two as rides come and go, covers the
// whole screen in every frame, up to the right edge.
TEST_F(Backgrounds, TheTileChainLeavesNoGapInAnyFrame) {
  ImageBank images;
  std::string error;
  ASSERT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  struct Case {
    const char* speed;
    int switch_every;  // frames between speed changes; 0: never
    bool fast;
  };
  for (Case c : {Case{"slow", 0, false}, Case{"fast", 0, true}, Case{"switching", 97, false}}) {
    TileSpans canvas(images);
    Services s;
    s.canvas = &canvas;
    RoomTable run_room;  // the run view and nothing placed
    run_room[static_cast<size_t>(Room::room0)].view_left = -200;
    world = std::make_unique<World>(reg, run_room, s, &images);
    World& w = *world;
    w.start(Room::room0);
    w.state.booster1 = c.fast ? 1 : 0;
    w.spawn(Kind::bg1, 0, 0);
    int gaps = 0;
    for (int f = 1; f <= 5000; ++f) {
      if (c.switch_every && f % c.switch_every == 0) w.state.booster1 = 1 - w.state.booster1;
      w.frame({});
      int gap = canvas.first_gap();
      if (gap >= 0 && ++gaps <= 3) ADD_FAILURE() << c.speed << ": frame " << f << " shows no tile from x " << gap;
    }
    EXPECT_EQ(gaps, 0) << c.speed;
    EXPECT_LE(w.count(Kind::bg1) + w.count(Kind::bg2), 3) << c.speed << ": tiles pile up";
  }
}

}  // namespace
}  // namespace tavik
