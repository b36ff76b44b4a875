#pragma once
// The game put together: every subsystem's kinds in one registry, and the rooms.
#include "model/registry.h"
#include "model/rooms.h"

namespace tavik {

// Defines every kind of the game and its contacts.
void register_all(Registry& r);

// The game's rooms (the start-up room of ours and the ten game rooms).
const RoomTable& game_rooms();

}  // namespace tavik
