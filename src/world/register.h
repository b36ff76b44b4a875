#pragma once
// The world subsystem: what the level scrolls past.
#include "model/registry.h"

namespace tavik {

// Defines the subsystem's kinds and contacts.
void register_world_kinds(Registry& r);

// The subsystem's files, each defining its own kinds.
void define_ground_kinds(Registry& r);
void define_banana_kinds(Registry& r);
void define_pickup_kinds(Registry& r);
void define_level_kinds(Registry& r);
void define_background_kinds(Registry& r);
void define_enemy_kinds(Registry& r);
void define_chaser_kinds(Registry& r);
void define_bonus_kinds(Registry& r);

}  // namespace tavik
