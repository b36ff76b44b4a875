/*
 * Runs the runner subsystem's definers in one call and holds the scoring and death steps that
 * several forms share.
 */
#include "runner/register.h"

namespace tavik {

void take_banana(World& w, int amount) {
  w.state.score += amount;
  play_if_on(w, Sound::banana_collect);
}

void die(World& w, Entity& self, const Character& ch) {
  w.destroy_entity(self);
  // Reads self after its removal, so destroy_entity must leave the position intact.
  w.spawn(ch.death, self.x, self.y);
}

void register_runner_kinds(Registry& r) {
  define_runner_forms(r);
  define_roll_kinds(r);
  define_death_kinds(r);
  define_shield_kind(r);
  define_timed_rides(r);
  define_rope_and_boat_rides(r);
  define_effect_kinds(r);
  define_pickup_contacts(r);
}

}  // namespace tavik
