// The main background tiles, which lay each other in pairs, the snow of the snowy pair, and the
// scenery kinds with motion and animation of their own.
#include "model/items.h"
#include "model/world.h"
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

struct Tile {
  Kind partner;
  bool snows;
};
constexpr Tile tiles[] = {
    {K::bg2, false},  {K::bg1, false},   // jungle
    {K::bg4, false},  {K::bg3, false},   // autumn forest
    {K::bg6, true},   {K::bg5, true},    // snowy mountains
    {K::bg8, false},  {K::bg7, false},   // desert canyon
    {K::bg10, false}, {K::bg9, false},   // river and lake
    {K::bg12, false}, {K::bg11, false},  // night jungle
};
static_assert(std::size(tiles) == 12, "one row per tile, bg1 to bg12 in order");

struct TileFields {
  int v;  // 1 until the tile has laid its partner
};

const Tile& tile(World& w, const Entity& e) { return w.row<Tile>(e); }

void tile_create(World& w, Entity& e) {
  e.fields<TileFields>().v = 1;
  if (tile(w, e).snows) e.timer[0] = 1;
}

void tile_step(World& w, Entity& e) {
  // The fast rides and the booster make the background rush past.
  bool is_fast = fast_item_active(w.state);
  double lay_at = is_fast ? 20 : 0;
  TileFields& f = e.fields<TileFields>();
  if (e.x <= lay_at && f.v == 1) {
    w.spawn(tile(w, e).partner, 830, 0);
    f.v = 0;
  }
  e.x -= is_fast ? 16 : 6;
  if (e.x < off_left) w.destroy_entity(e);
}

void tile_timer(World& w, Entity& e, int) {
  // Re-armed first: one flake of each kind every 10 frames, on screen or off it.
  e.timer[0] = 10;
  w.spawn(K::snow, w.random_real(0, screen_width), 0);
  w.spawn(K::snow1, w.random_real(0, screen_width), 0);
}

struct Flake {
  double direction;
};
constexpr Flake straight_down{dir::down};
constexpr Flake down_left{225};

void flake_create(World& w, Entity& e) {
  w.set_motion(e, w.row<Flake>(e).direction, 2);
  e.anim_speed = 0.2;
}

// Flakes go once they leave the view at the bottom, so they never pile up out of sight.
void flake_step(World& w, Entity& e) {
  if (e.x < off_left || e.y > screen_height) w.destroy_entity(e);
}

}  // namespace

void define_background_kinds(Registry& r) {
  size_t i = 0;
  for (Kind k : KindSet(Group::background))
    r.define(k, {.image = kind_name(k),
                 .depth = depth::background,
                 .data = &tiles[i++],
                 .on_create = tile_create,
                 .on_step = tile_step,
                 .on_timer = tile_timer});
  for (auto [kind, flake] : {std::pair{K::snow, &straight_down}, std::pair{K::snow1, &down_left}})
    r.define(kind, {.image = kind_name(kind),
                    .depth = depth::scenery - 10,
                    .data = flake,
                    .on_create = flake_create,
                    .on_step = flake_step});
}

}  // namespace tavik
