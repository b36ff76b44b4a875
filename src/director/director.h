#pragma once
#include "director/schedule.h"

namespace tavik {

class World;
struct Entity;

// The level director's own fields, in Entity::var.
namespace director_var {
constexpr int v = 0;  // pass mode: 0 first pass, 1 random pass
constexpr int i = 1;  // the chunk being played in the random pass, 1 to 10
}  // namespace director_var

// The timers of the director.
constexpr int schedule_tick_timer = 0;  // the schedule tick, every 16 frames
constexpr int distance_timer = 3;       // the distance clock, every 2 frames

// The table the director of a world plays: the kind's data row, the compiled-in level by default.
const Schedule& director_schedule(const World& w);

}  // namespace tavik
