// Measures the headless game on the whole level: the first run room with its runner taken out, so
// the level director plays the first pass and then the random pass for ever. Start-up (kinds,
// rooms, the world) is counted in the figures. Prints the first pass's frames per second, then,
// at every checkpoint, the live entity count and the resident memory, which must stay flat.
//   bench-level [FRAMES] [CHECKPOINT]      (defaults 10,000,000 and 1,000,000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/assembly.h"
#include "director/director.h"
#include "model/world.h"

using namespace tavik;

namespace {
long resident_kib() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 10000000;
  const long checkpoint = argc > 2 ? std::atol(argv[2]) : 1000000;
  auto t0 = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  Registry reg;
  register_all(reg);
  RoomTable rooms = game_rooms();
  auto& placed = rooms[static_cast<size_t>(Room::room0)].placed;
  std::erase_if(placed, [](const Placement& p) { return p.kind == Kind::monkey; });
  World w(reg, rooms, Services{});
  w.rng.reseed(1);
  w.start(Room::room0);
  bool first_pass = true;
  for (long f = 1; f <= frames; ++f) {
    w.frame({});
    if (first_pass) {
      Entity* d = w.first_of(Kind::creater);
      if (d && d->fields<DirectorFields>().v == 1) {
        first_pass = false;
        double s = seconds();
        std::printf("first pass: %ld frames in %.3f s with start-up: %.0f frames per second\n", f, s, f / s);
      }
    }
    if (f % checkpoint == 0) {
      // The chaser goes only with a runner's removal, so without a runner each chaser piece leaves one.
      std::printf("frame %ld: %zu entities (%d chasers), %ld KiB resident, %.0f frames per second so far\n", f,
                  w.live_count(), w.count(Kind::dinosar1), resident_kib(), f / seconds());
      std::fflush(stdout);
    }
  }
  std::printf("%ld frames in %.3f s, peak %zu entities\n", frames, seconds(), w.peak_entities());
}
