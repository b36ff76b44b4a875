#pragma once
#include "director/schedule.h"

namespace tavik {

class Registry;
class World;
struct Entity;

// Defines the director's kind.
void register_director_kinds(Registry& r);

// The level director's own fields.
struct DirectorFields {
  int v;  // pass mode: 0 first pass, 1 random pass
  int i;  // the chunk being played in the random pass, 1 to 10
};

// The timers of the director.
constexpr int schedule_tick_timer = 0;  // the schedule tick, every 16 frames
constexpr int distance_timer = 3;       // the distance clock, every 2 frames

// The table the director of a world plays: the kind's data row, the compiled-in level by default.
const Schedule& director_schedule(const World& w);

}  // namespace tavik
