#include "model/registry.h"
#include "runner/characters.h"

namespace tavik {

void register_runner_kinds(Registry& r) {
  register_runner_forms(r);
  register_roll_kinds(r);
  register_death_kinds(r);
  register_shield_kind(r);
}

}  // namespace tavik
