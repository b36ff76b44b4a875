#include "model/registry.h"
#include "world/scroll.h"

namespace tavik {

void register_ground_kinds(Registry& r);
void register_banana_kinds(Registry& r);
void register_level_kinds(Registry& r);
void register_background_kinds(Registry& r);

void register_world_kinds(Registry& r) {
  register_level_kinds(r);
  register_background_kinds(r);
  register_ground_kinds(r);
  register_banana_kinds(r);
}

}  // namespace tavik
