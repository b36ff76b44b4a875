#pragma once
// The runner subsystem: the player's avatar in every form.
#include <algorithm>
#include <array>

#include "model/characters.h"
#include "model/registry.h"
#include "model/world.h"

namespace tavik {

// Defines the subsystem's kinds and contacts.
void register_runner_kinds(Registry& r);

// The gameplay hit box of a runner frame (66 x 66, feet on the bottom edge): standing at y 450
// its feet meet ground whose top is at 515.
inline constexpr Box runner_box{12, 4, 54, 66};

// What every form of the avatar does alike.
// A banana taken: the score grows by its worth.
void take_banana(World& w, int amount);
// A form killed by a contact leaves its character's death animation where it was.
void die(World& w, Entity& self, const Character& ch);

// A ride that the level carries past this x leaves without a successor.
constexpr double ride_gone_x = -1000;

// The timer of a ride or effect at a duration level, from its table for levels 0 to 4. A level
// above 4 (only reachable by setting the value directly) times like level 4, and one below 0
// like level 0, so that nothing runs for ever.
inline int frames_at_level(int level, const std::array<int, 5>& frames) {
  return frames[static_cast<size_t>(std::clamp(level, 0, 4))];
}

// The subsystem's files, each defining its own kinds.
void define_runner_forms(Registry& r);
void define_roll_kinds(Registry& r);
void define_death_kinds(Registry& r);
void define_shield_kind(Registry& r);
void define_timed_rides(Registry& r);
void define_rope_and_boat_rides(Registry& r);
void define_effect_kinds(Registry& r);
void define_pickup_contacts(Registry& r);

}  // namespace tavik
