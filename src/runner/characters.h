#pragma once
// The three characters and what differs between their kinds: one data row each.
#include "model/game_state.h"
#include "model/types.h"
#include "model/world.h"

namespace tavik {

struct Character {
  Kind normal;   // the normal runner, which dies on deadly contacts
  Kind respawn;  // the 80-frame invulnerable respawn form
  Kind roll;     // the roll form
  Kind death;    // the death animation
  const char* run_image;
  const char* air_image;
  int GameState::*marker;  // last-character marker, written when the normal runner goes
  int GameState::*guard;   // character-in-play guard
};

inline constexpr Character characters[3] = {
    {Kind::monkey, Kind::monkey_respawn, Kind::revolve, Kind::destroy, "monkey_image", "monkeyair1", &GameState::d,
     &GameState::c},
    {Kind::heromonkey, Kind::heromonkey_respawn, Kind::hrevolve1, Kind::destroy1, "hero1", "monkeyair2",
     &GameState::d1, &GameState::c1},
    {Kind::heromonkey1, Kind::heromonkey1_respawn, Kind::hrevolve2, Kind::destroy2, "hero2", "monkeyair3",
     &GameState::d2, &GameState::c2},
};

// Every sound start of the run waits for the sound to be switched on; stops never do.
inline void play_if_on(World& w, Sound s) {
  if (w.state.soundoff == 0) w.play_sound(s);
}
inline void loop_if_on(World& w, Sound s) {
  if (w.state.soundoff == 0) w.loop_sound(s);
}

// The gameplay hit box of a runner frame (66 x 66, feet on the bottom edge): standing at y 450
// its feet meet ground whose top is at 515.
inline constexpr Box runner_box{12, 4, 54, 66};

// Registration of the runner subsystem's parts.
void register_runner_forms(Registry& r);
void register_roll_kinds(Registry& r);
void register_death_kinds(Registry& r);
void register_shield_kind(Registry& r);

}  // namespace tavik
