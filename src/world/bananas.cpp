// Bananas, big bananas and what a taken one leaves behind. A banana scrolls with the level or
// flies to the magnet; the collector's own contact counts it, and the banana goes.
#include "model/world.h"
#include "world/register.h"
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
  else w.set_motion(self, dir::left, level_speed);
  if (self.x < off_left) w.destroy_entity(self);
}

void bigbananaanim_create(World&, Entity& self) { self.anim_speed = 0.2; }

void collect_effect_create(World& w, Entity& self) { w.set_motion(self, dir::left, 20); }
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

}  // namespace

void define_banana_kinds(Registry& r) {
  r.define(K::banana, {.image = "banana", .box = Box{4, 4, 32, 32}, .on_step = banana_step});
  r.define(K::bigbanana, {.image = "bigbanana", .box = Box{6, 6, 64, 64}, .on_step = banana_step});
  r.define(
      K::bigbananaanim,
      {.image = "bigbananaanim", .box = Box{6, 6, 64, 64}, .on_create = bigbananaanim_create, .on_step = banana_step});
  r.define(
      K::collect_effect,
      {.image = "collect_effect", .depth = depth::effect, .on_create = collect_effect_create, .on_step = removal_test});

  r.on_contact(K::banana, Group::collector, banana_taken);
  // Only the runner forms take a big banana.
  r.on_contact(K::bigbanana, Group::runner_form, bigbanana_taken);
}

}  // namespace tavik
