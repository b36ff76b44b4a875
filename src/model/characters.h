#pragma once
// The three characters and what differs between them: one row each. Kinds that exist once per
// character share their handlers and find their character here.
#include <array>

#include "model/game_state.h"
#include "model/types.h"

namespace tavik {

struct Character {
  Kind normal;   // the normal runner, which dies on deadly contacts
  Kind respawn;  // the 80-frame invulnerable respawn form
  Kind roll;     // the roll form
  Kind death;    // the death animation
  Kind rope;     // the rope ride
  Kind boat;     // the boat ride
  const char* run_image;
  const char* air_image;
  int GameState::*marker;  // last-character marker, written when the normal runner goes
  int GameState::*guard;   // character-in-play guard
  Room run_room;           // the run room the character plays in
  Room menu_room;          // the menu the game-over screen's home button leads to
};

inline constexpr std::array<Character, 3> characters = {{
    {Kind::monkey, Kind::monkey_respawn, Kind::revolve, Kind::destroy, Kind::monkeypole1, Kind::monkeyboat,
     "monkey_image", "monkeyair1", &GameState::d, &GameState::c, Room::room0, Room::menu},
    {Kind::heromonkey, Kind::heromonkey_respawn, Kind::hrevolve1, Kind::destroy1, Kind::monkeypole2, Kind::monkeyboat1,
     "hero1", "monkeyair2", &GameState::d1, &GameState::c1, Room::room10, Room::menu1},
    {Kind::heromonkey1, Kind::heromonkey1_respawn, Kind::hrevolve2, Kind::destroy2, Kind::monkeypole3,
     Kind::monkeyboat2, "hero2", "monkeyair3", &GameState::d2, &GameState::c2, Room::room11, Room::menu2},
}};

}  // namespace tavik
