#include "runner/register.h"

#include <stdexcept>
#include <string>

#include "model/items.h"

namespace tavik {

void take_banana(World& w, int amount) {
  w.state.score += amount;
  play_if_on(w, Sound::banana_collect);
}

void die(World& w, Entity& self, const Character& ch) {
  w.destroy_entity(self);
  w.spawn(ch.death, self.x, self.y);
}

const Character& character_of(Kind k) {
  for (const Character& ch : characters)
    if (k == ch.normal || k == ch.respawn || k == ch.roll || k == ch.death || k == ch.rope || k == ch.boat) return ch;
  for (const Item& it : items)
    for (size_t c = 0; c < characters.size(); ++c)
      if (it.rides[c] == k) return characters[c];
  throw std::logic_error(std::string("kind '") + kind_name(k) + "' belongs to no character");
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
