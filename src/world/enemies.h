#pragma once
// The enemies' table: how each enemy is found by the runners and where its stomp zone lies. The
// geometry decides whether the game is fair, so it stands here as data that a test checks.
#include <array>

#include "model/types.h"

namespace tavik {

struct EnemyRow {
  Kind kind;
  double anim_speed;
  double zone_dx, zone_dy;  // where the enemy lays its stomp zone, from its own position
  // Character 1 against the ground enemies: a kick probe, a vertical segment in front of the
  // enemy; else the stomp test, like the other two characters.
  bool kick_probe;
  double probe_x, probe_top, probe_bottom;
  Kind knockout;    // the knock-out animation it leaves
  Box box;          // hit box: its left edge at the zone's x offset, its bottom at the feet
  double ground_y;  // where the level lays it on the ground (an enemy on a row stands 80 px above it)
};

// The stomp zone's hit box, from the zone's position: it covers the enemy that laid it from 14 px
// behind the enemy's front to past its back, reaches well above its head and never below its feet.
inline constexpr Box stomp_zone_box{14, 10, 64, 70};

// A stomp test looks for a runner in the enemy's hit box raised by this much.
inline constexpr double stomp_band = 10;

inline constexpr std::array<EnemyRow, 8> enemy_rows = {{
    //  kind          anim  zone dx, dy  probe  x    top  bottom knock-out       hit box               ground
    {Kind::enemy1, 0.5, -12, -50, true, -39, -56, -11, Kind::edestroy1, {-12, 14, 42, 63}, 450},
    {Kind::enemy2, 0.5, -10, -43, true, -37, -55, -12, Kind::edestroy2, {-10, 8, 44, 63}, 450},
    {Kind::enemy3, 0.5, 17, -43, true, -15, -60, -10, Kind::edestroy2, {17, 14, 74, 63}, 450},
    {Kind::enemy4, 0.5, -7, -39, true, -30, -62, -7, Kind::edestroy1, {-7, 10, 49, 63}, 450},
    {Kind::mjump1, 0.8, 8, -8, false, 0, 0, 0, Kind::edestroy2, {8, 14, 56, 63}, 420},
    {Kind::mjump2, 0.5, 13, -8, false, 0, 0, 0, Kind::edestroy1, {13, 16, 63, 63}, 450},
    {Kind::forestman, 0.3, -17, -50, false, 0, 0, 0, Kind::fdestroy, {-17, 9, 27, 58}, 460},
    {Kind::forestman1, 0.3, -2, -55, false, 0, 0, 0, Kind::fdestroy, {-2, 9, 42, 58}, 460},
}};

}  // namespace tavik
