/*
 * Fills one registry with the kinds of the whole world subsystem, group by group.
 */
#include "world/register.h"

namespace tavik {

void register_world_kinds(Registry& r) {
  define_level_kinds(r);
  define_background_kinds(r);
  define_ground_kinds(r);
  define_banana_kinds(r);
  define_enemy_kinds(r);
  define_chaser_kinds(r);
  define_bonus_kinds(r);
  define_pickup_kinds(r);
}

}  // namespace tavik
