#pragma once
// The runner subsystem: the player's avatar in every form.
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

// The subsystem's files, each defining its own kinds.
void define_runner_forms(Registry& r);
void define_roll_kinds(Registry& r);
void define_death_kinds(Registry& r);
void define_shield_kind(Registry& r);

}  // namespace tavik
