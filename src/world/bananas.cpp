// Bananas, big bananas and what a taken one leaves behind. A banana scrolls with the level or
// flies to the magnet; the collector's own contact counts it, and the banana goes.
#include "model/registry.h"
#include "model/world.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

constexpr double magnet_pull = 30;

// Flies to the magnet while the magnet effect is on, else moves left with the level.
void banana_step(World& w, Entity& self) {
  const Entity* magnet = w.state.magnet1 == 1 ? w.first_of(K::magnet1_effect) : nullptr;
  // With the flag on but no magnet awake there is nothing to fly to: the banana scrolls on.
  if (magnet) w.move_toward(self, magnet->x, magnet->y, magnet_pull);
  else w.set_motion(self, 180, level_speed);
  if (self.x < off_left) w.destroy_entity(self);
}

void bigbananaanim_create(World&, Entity& self) { self.anim_speed = 0.2; }

void collect_effect_create(World& w, Entity& self) { w.set_motion(self, 180, 20); }
void removal_test(World& w, Entity& self) {
  if (self.x < off_left) w.destroy_entity(self);
}

void banana_taken(World& w, Entity& self, Entity&) {
  w.destroy_entity(self);
  w.spawn(K::collect_effect, self.x, self.y);
}
void bigbanana_taken(World& w, Entity& self, Entity&) {
  w.destroy_entity(self);
  w.spawn(K::bigbananaanim, self.x, self.y);
}

// Every kind on whose touch a banana is taken.
constexpr Kind banana_collectors[] = {
    K::monkey,          K::heromonkey,      K::heromonkey1,     K::monkey_respawn,    K::heromonkey_respawn,
    K::heromonkey1_respawn, K::glidermonkey_ride, K::glidermonkey1, K::glidermonkey2, K::monkeybird_ride,
    K::monkeybird1,     K::monkeybird2,     K::monkeybike_ride, K::monkeybike1,       K::monkeybike2,
    K::bigmonkey_ride,  K::bigmonkey2,      K::bigmonkey3,      K::monkeycar_ride,    K::monkeycar1,
    K::monkeycar2,      K::rhinoride_ride,  K::rhinoride1,      K::rhinoride2,        K::monkeypole1,
    K::monkeypole2,     K::monkeypole3,     K::revolve,         K::hrevolve1,         K::hrevolve2,
    K::booster1_effect, K::magnet1_effect,
};
constexpr Kind runner_forms[] = {K::monkey,         K::heromonkey,         K::heromonkey1,
                                 K::monkey_respawn, K::heromonkey_respawn, K::heromonkey1_respawn};

void banana_kind(Registry& r, Kind k, Box box) {
  KindDef& d = r.kind(k);
  d.image = kind_name(k);
  d.depth = depth::world;
  d.box = box;
  d.on_step = banana_step;
}

}  // namespace

void register_banana_kinds(Registry& r) {
  banana_kind(r, K::banana, Box{4, 4, 32, 32});
  banana_kind(r, K::bigbanana, Box{6, 6, 64, 64});
  banana_kind(r, K::bigbananaanim, Box{6, 6, 64, 64});
  r.kind(K::bigbananaanim).on_create = bigbananaanim_create;

  KindDef& fx = r.kind(K::collect_effect);
  fx.image = "collect_effect";
  fx.depth = depth::effect;
  fx.on_create = collect_effect_create;
  fx.on_step = removal_test;

  for (Kind c : banana_collectors) r.on_contact(K::banana, c, banana_taken);
  for (Kind c : runner_forms) r.on_contact(K::bigbanana, c, bigbanana_taken);
}

}  // namespace tavik
