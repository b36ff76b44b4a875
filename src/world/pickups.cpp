// The pickups that the level lays: they scroll in with the level and go on the first touch of a
// runner form (the runner's own contact starts what they give). The double-banana and booster
// pickups go only on a normal runner's touch: a respawn form passing one leaves it in place.
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

constexpr ScrollRow pickup_row{level_speed, true};
constexpr ScrollRow slow_pickup_row{12, true};  // the double-banana pickup drifts slower than the level

void taken(World& w, Entity& self, Entity&) { w.destroy_entity(self); }

// The rope swings at a tenth of a sub-image a frame.
void rope_pickup_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  self.anim_frame -= 0.9;
}

}  // namespace

void define_pickup_kinds(Registry& r) {
  for (Kind k : KindSet(Group::pickup)) {
    r.define(k, {.image = kind_name(k),
                 .data = k == K::zx_pickup ? &slow_pickup_row : &pickup_row,
                 .on_create = scroll_create,
                 .on_step = scroll_step,
                 .on_draw = k == K::monkeypole ? rope_pickup_draw : nullptr});
  }
  r.on_contact(KindSet(Group::pickup) - KindSet{K::zx_pickup, K::booster_pickup}, Group::runner_form, taken);
  r.on_contact(KindSet{K::zx_pickup, K::booster_pickup}, Group::normal_runner, taken);
}

}  // namespace tavik
