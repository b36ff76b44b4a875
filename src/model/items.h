#pragma once
// The nine items of the shop (three power-up effects and six ride families) with the game-state
// values that each owns, the nine duration levels and the ride-in-progress flags. Resets and rules
// that touch every item go through these tables.
#include <array>

#include "model/game_state.h"
#include "model/types.h"

namespace tavik {

constexpr Kind no_kind = Kind::Count;

struct Item {
  const char* name;
  int GameState::*stock;        // units bought in the shop
  int GameState::*active;       // 1 while its effect or ride runs on its timer
  int GameState::*engaged;      // 1 from an effect's or ride's creation until its removal
  int GameState::*duration;     // the duration level its timer reads
  Kind button;                  // its item button in the run room
  std::array<Kind, 2> pickups;  // the level's pickups that start it (no_kind: none)
  Kind effect;                  // a power-up effect's kind; no_kind for a ride family
  std::array<Kind, 3> rides;    // a ride family's kind for each character; no_kind for an effect
  Sound sound;                  // the loop of its effect or ride (the upper rhino pickup's is rhino2)
  bool fast;                    // the main background tiles rush past while it is active
};

constexpr std::array<Kind, 3> no_rides{no_kind, no_kind, no_kind};

// clang-format off
inline constexpr std::array<Item, 9> items = {{
    {"booster",        &GameState::boost,      &GameState::booster1,     &GameState::be,  &GameState::fortime1, Kind::boost_button,     {Kind::booster_pickup, no_kind},     Kind::booster1_effect, no_rides,                                                            Sound::booster_no_loop, true},
    {"double bananas", &GameState::zx,         &GameState::zx1,          &GameState::zxe, &GameState::fortime3, Kind::zx_button,        {Kind::zx_pickup, no_kind},          Kind::zx1_effect,      no_rides,                                                            Sound::zx2,             false},
    {"magnet",         &GameState::magnet4,    &GameState::magnet1,      &GameState::me,  &GameState::fortime2, Kind::magnet_button,    {Kind::magnets, no_kind},            Kind::magnet1_effect,  no_rides,                                                            Sound::magnet_sound,    false},
    {"bike",           &GameState::bike,       &GameState::monkeybike,   &GameState::bke, &GameState::fortime7, Kind::bike_button,      {Kind::bikes, Kind::bike1},          no_kind,               {Kind::monkeybike_ride, Kind::monkeybike1, Kind::monkeybike2},       Sound::bike_sound,      true},
    {"glider",         &GameState::glider,     &GameState::glidermonkey, &GameState::ge,  &GameState::fortime5, Kind::glider_button,    {Kind::gliders, no_kind},            no_kind,               {Kind::glidermonkey_ride, Kind::glidermonkey1, Kind::glidermonkey2}, Sound::glider_no_loop,  true},
    {"big monkey",     &GameState::bigmonkey1, &GameState::bigmonkey,    &GameState::bge, &GameState::fortime6, Kind::bigmonkey_button, {no_kind, no_kind},                  no_kind,               {Kind::bigmonkey_ride, Kind::bigmonkey2, Kind::bigmonkey3},          Sound::dragon_fly,      false},
    {"rhino",          &GameState::rhino,      &GameState::rhinoride,    &GameState::re,  &GameState::fortime6, Kind::rhino_button,     {Kind::rhinos, Kind::rhino1_pickup}, no_kind,               {Kind::rhinoride_ride, Kind::rhinoride1, Kind::rhinoride2},          Sound::rhino1,          true},
    {"car",            &GameState::car,        &GameState::monkeycar,    &GameState::ce,  &GameState::fortime8, Kind::car_button,       {Kind::cars, Kind::car1},            no_kind,               {Kind::monkeycar_ride, Kind::monkeycar1, Kind::monkeycar2},          Sound::car_sound,       true},
    {"bird",           &GameState::bird,       &GameState::monkeybird,   &GameState::bde, &GameState::fortime9, Kind::bird_button,      {Kind::birds, no_kind},              no_kind,               {Kind::monkeybird_ride, Kind::monkeybird1, Kind::monkeybird2},       Sound::eaglesounds,     false},
}};
// clang-format on

// The nine duration levels, in the order of the duration page; fortime4 is read by no item.
inline constexpr std::array<int GameState::*, 9> duration_levels = {
    &GameState::fortime1, &GameState::fortime2, &GameState::fortime3, &GameState::fortime4, &GameState::fortime5,
    &GameState::fortime6, &GameState::fortime7, &GameState::fortime8, &GameState::fortime9};

// Set when a runner form takes a ride pickup (and firetouch on a fire death); every runner form's
// creation clears all eight.
inline constexpr std::array<int GameState::*, 8> ride_in_progress_flags = {
    &GameState::glidertouch, &GameState::eagletouch, &GameState::biketouch, &GameState::cartouch,
    &GameState::rhinotouch,  &GameState::ropetouch,  &GameState::boattouch, &GameState::firetouch};

// True while an item that makes the background rush past is active.
inline bool fast_item_active(const GameState& g) {
  for (const Item& it : items)
    if (it.fast && g.*(it.active) == 1) return true;
  return false;
}

}  // namespace tavik
