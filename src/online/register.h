#pragma once
// The online services: scoreboard, sharing, store links, promo tiles and the exit screen.
#include "model/registry.h"

namespace tavik {

// Defines the subsystem's kinds.
void register_online_kinds(Registry& r);

}  // namespace tavik
