// The shield `power`, drawn over a respawn form for as long as it is invulnerable.
#include "model/registry.h"
#include "model/world.h"
#include "runner/characters.h"

namespace tavik {

namespace {

void power_create(World&, Entity& self) { self.anim_speed = 0.8; }

// Sits on the one respawn form there is; with none or several it stays where it is.
void power_step(World& w, Entity& self) {
  const Entity* form = nullptr;
  int n = 0;
  for (const Character& ch : characters) {
    n += w.count(ch.respawn);
    if (const Entity* e = w.first_of(ch.respawn)) form = e;
  }
  if (n != 1) return;
  self.x = form->x;
  self.y = form->y;
}

}  // namespace

void register_shield_kind(Registry& r) {
  KindDef& d = r.kind(Kind::power);
  d.image = "power";
  d.depth = depth::runner - 10;
  d.on_create = power_create;
  d.on_step = power_step;
}

}  // namespace tavik
