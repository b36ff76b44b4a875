// The main background tiles, which lay each other in pairs, the snow of the snowy pair, and the
// scenery kinds with motion and animation of their own.
#include "model/registry.h"
#include "model/world.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

struct Tile {
  Kind partner;
  bool snows;
};
constexpr Tile tiles[] = {
    {K::bg2, false}, {K::bg1, false},  // jungle
    {K::bg4, false}, {K::bg3, false},  // autumn forest
    {K::bg6, true},  {K::bg5, true},   // snowy mountains
    {K::bg8, false}, {K::bg7, false},  // desert canyon
    {K::bg10, false}, {K::bg9, false},  // river and lake
    {K::bg12, false}, {K::bg11, false},  // night jungle
};
constexpr Kind tile_kinds[] = {K::bg1, K::bg2,  K::bg3, K::bg4,  K::bg5,  K::bg6,
                               K::bg7, K::bg8, K::bg9, K::bg10, K::bg11, K::bg12};

constexpr int not_laid = 0;  // the tile's `v`: 1 until it has laid its partner

const Tile& tile(World& w, const Entity& e) { return Registry::data<Tile>(w.def(e.kind)); }

void tile_create(World& w, Entity& e) {
  e.var[not_laid] = 1;
  if (tile(w, e).snows) e.timer[0] = 1;
}

// The fast rides and the booster make the background rush past.
bool fast(const GameState& g) {
  return g.monkeybike == 1 || g.glidermonkey == 1 || g.booster1 == 1 || g.rhinoride == 1 || g.monkeycar == 1;
}

void tile_step(World& w, Entity& e) {
  bool is_fast = fast(w.state);
  double lay_at = is_fast ? 20 : 0;
  if (e.x <= lay_at && e.var[not_laid] == 1) {
    w.spawn(tile(w, e).partner, 830, 0);
    e.var[not_laid] = 0;
  }
  e.x -= is_fast ? 16 : 6;
  if (e.x < off_left) w.destroy_entity(e);
}

void tile_timer(World& w, Entity& e, int) {
  // Re-armed first: one flake of each kind every 10 frames, on screen or off it.
  e.timer[0] = 10;
  w.spawn(K::snow, w.random_real(0, 840), 0);
  w.spawn(K::snow1, w.random_real(0, 840), 0);
}

struct Flake {
  double direction;
};
constexpr Flake straight_down{270};
constexpr Flake down_left{225};

void flake_create(World& w, Entity& e) {
  w.set_motion(e, Registry::data<Flake>(w.def(e.kind)).direction, 2);
  e.anim_speed = 0.2;
}

// Flakes go once they leave the view at the bottom, so they never pile up out of sight.
void flake_step(World& w, Entity& e) {
  if (e.x < off_left || e.y > 600) w.destroy_entity(e);
}

}  // namespace

void register_background_kinds(Registry& r) {
  for (size_t i = 0; i < std::size(tile_kinds); ++i) {
    KindDef& d = r.kind(tile_kinds[i]);
    d.image = kind_name(tile_kinds[i]);
    d.depth = depth::background;
    d.data = &tiles[i];
    d.on_create = tile_create;
    d.on_step = tile_step;
    d.on_timer = tile_timer;
    d.on_destroy = nullptr;
  }
  for (auto [kind, flake] : {std::pair{K::snow, &straight_down}, std::pair{K::snow1, &down_left}}) {
    KindDef& d = r.kind(kind);
    d.image = kind_name(kind);
    d.depth = depth::scenery - 10;
    d.data = flake;
    d.on_create = flake_create;
    d.on_step = flake_step;
  }
}

}  // namespace tavik
