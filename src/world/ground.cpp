// Ground pairs, the bonus road, raised platforms and their side pieces. Every piece moves left
// with the level from its creation and goes once it is past the left edge; some lay side pieces
// beside themselves as they are created.
#include "model/world.h"
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

struct SidePiece {
  Kind kind;
  double dx, dy;  // from the position the piece was laid at
};

struct GroundRow {
  int count;  // side pieces laid, in this order
  SidePiece sides[2];
};

constexpr GroundRow bare{0, {}};
constexpr GroundRow road_row{2, {{K::rod2, -200, -20}, {K::bar4, -400, -40}}};
constexpr GroundRow road2_row{1, {{K::rod2, -200, -20}}};
constexpr GroundRow path1_row{2, {{K::rod1, -145, 2}, {K::bar, 20, 18}}};
constexpr GroundRow low_path_row{1, {{K::rod1, -130, 10}}};

void ground_create(World& w, Entity& self) {
  w.set_motion(self, dir::left, level_speed);
  const double x = self.x, y = self.y;
  const GroundRow& row = w.row<GroundRow>(self);
  for (int i = 0; i < row.count; ++i) w.spawn(row.sides[i].kind, x + row.sides[i].dx, y + row.sides[i].dy);
}

void ground_step(World& w, Entity& self) {
  if (self.x < off_left) w.destroy_entity(self);
}

// Gameplay boxes: the ground pieces are whole 240 x 60 slabs (a piece covers more than the
// 224 px between pieces laid on consecutive ticks); a platform holds a runner in a 24 px band
// from its ledge, whose surface is drawn 15 px above the row's y: an enemy laid 80 px above the
// row stands on it, and a runner lands where it is drawn.
constexpr Box slab{0, 0, 240, 60};
constexpr Box platform{0, -15, 104, 9};
constexpr Box low_platform{0, 0, 110, 22};
// The bonus road's upper piece is drawn and holds a runner 196 px left of where it is laid: when
// the entry gate freezes the ground under the runner, the first piece that the spawner lays at
// x 250 is under the runner in the very next frame, so the runner lands on the bonus road. The
// road is laid 20 px above the level's ground and drawn and met level with it, so the runner goes
// on at the height it ran at.
constexpr Box bonus_slab{-196, 20, 240, 80};

void define_piece(Registry& r, Kind k, const GroundRow& row, std::optional<Box> box, bool solid = false) {
  r.define(k, {.image = kind_name(k),
               .box = box,
               .solid = solid,
               .depth = depth::ground,
               .data = &row,
               .on_create = ground_create,
               .on_step = ground_step});
}

}  // namespace

void define_ground_kinds(Registry& r) {
  // The upper pieces are what the runners stand on.
  for (Kind k : KindSet(Group::upper_ground) - K::road7a) define_piece(r, k, bare, slab, true);
  define_piece(r, K::road7a, bare, bonus_slab, true);
  define_piece(r, K::road, road_row, slab);
  define_piece(r, K::road2, road2_row, slab);
  for (Kind k : KindSet(Group::lower_ground) - KindSet{K::road, K::road2}) define_piece(r, k, bare, slab);
  define_piece(r, K::path1, path1_row, platform);
  for (Kind k : KindSet(Group::platform) - KindSet{K::path1, K::low_path}) define_piece(r, k, bare, platform);
  define_piece(r, K::low_path, low_path_row, low_platform);
  // Side pieces keep their place beside the piece that laid them; they touch nothing.
  for (Kind k : KindSet(Group::side_piece)) define_piece(r, k, bare, std::nullopt);
}

}  // namespace tavik
