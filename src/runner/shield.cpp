// The shield `power`, drawn over a respawn form for as long as it is invulnerable.
#include "runner/register.h"

namespace tavik {

namespace {

void power_create(World&, Entity& self) { self.anim_speed = 0.8; }

// Sits on the first respawn form of the one character that has any; with none, or forms of
// several characters, it stays where it is.
void power_step(World& w, Entity& self) {
  if (w.kinds_present(Group::respawn_form) != 1) return;
  const Entity* form = w.first_of(Group::respawn_form);
  self.x = form->x;
  self.y = form->y;
}

}  // namespace

void define_shield_kind(Registry& r) {
  r.define(Kind::power,
           {.image = "power", .depth = depth::runner - 10, .on_create = power_create, .on_step = power_step});
}

}  // namespace tavik
