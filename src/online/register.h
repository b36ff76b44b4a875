#pragma once
// The online services: scoreboard, sharing, store links, promo tiles and the exit screen.
#include "model/registry.h"

namespace tavik {

// Defines the subsystem's kinds.
void register_online_kinds(Registry& r);

void define_scoreboard_kinds(Registry& r);  // submit and board buttons, the full board, a room's list
void define_sharing_kinds(Registry& r);     // rate and tweet buttons, the social post, promo tiles
void define_exit_kinds(Registry& r);        // the Back-key watcher and the exit screen

}  // namespace tavik
