// Measures how fast the entity runtime simulates a busy level: 300 entities scrolling left with
// contact handlers against a runner, wrapping round to the right edge. Prints frames per second.
#include <chrono>
#include <cstdio>

#include "model/registry.h"
#include "model/world.h"

using namespace tavik;

namespace {
// Entities that have passed x -200 come back exactly 1000 further right, the width over which main
// spreads them, so their spacing holds however long the run: one at -204 goes to 796.
void scroll_step(World&, Entity& e) {
  if (e.x < -200) e.x += 1000;
}
void collect(World& w, Entity&, Entity&) { w.state.score += 1; }
// The jump between y 200 and 400 moves a touched banana to another height, so the contact handlers
// keep meeting changed positions.
void touched(World&, Entity& self, Entity&) { self.y = self.y > 300 ? 200 : 400; }
}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 200000;
  Registry reg;
  for (Kind k : {Kind::banana, Kind::road1, Kind::enemy1}) {
    reg.edit(k).box = Box{0, 0, 36, 36};
    reg.edit(k).on_step = scroll_step;
  }
  reg.edit(Kind::monkey).box = Box{10, 0, 56, 66};
  reg.edit(Kind::road1).solid = true;
  reg.on_contact(Kind::monkey, Kind::banana, collect);
  reg.on_contact(Kind::banana, Kind::monkey, touched);
  reg.on_contact(Kind::monkey, Kind::enemy1, collect);
  RoomTable rooms;
  World w(reg, rooms, Services{});
  w.start(Room::room0);
  w.spawn(Kind::monkey, 0, 400);
  // The remainders give 100 entities of each kind, spread over x -200 to 799 and y 200 to 499; i =
  // 1 is a banana at (-163, 253).
  for (int i = 0; i < 300; ++i) {
    Kind k = i % 3 == 0 ? Kind::road1 : (i % 3 == 1 ? Kind::banana : Kind::enemy1);
    Entity* e = w.spawn(k, -200 + (i * 37) % 1000, 200 + (i * 53) % 300);
    e->vx = -14;
  }
  // The clock starts after the spawns, so set-up is not in the figure.
  auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) w.frame({});
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%d frames with %zu entities in %.3f s: %.0f frames per second (score %d)\n", frames, w.live_count(), s,
              frames / s, w.state.score);
}
