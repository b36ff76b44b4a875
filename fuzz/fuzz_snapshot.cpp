// Saved-game snapshots: a snapshot with any fault is refused with a reason and leaves the game as
// it was; one that is taken is the game it describes, saved again gives the same text, and the
// game plays on from it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/assembly.h"
#include "model/world.h"
#include "online/save_game.h"

using namespace tavik;

namespace {
struct Game {
  Registry reg;
  ImageBank images;
  std::unique_ptr<World> w;
  std::string baseline;
};
Game* game = nullptr;

// A run room a few seconds in, with jumps: the state every input starts from.
void play(World& w, int frames) {
  for (int f = 1; f <= frames; ++f) {
    PointerInput in;
    in.pressed = in.down = f % 40 == 1;
    in.down = in.down || f % 40 < 12;
    in.released = f % 40 == 12;
    in.x = 400;
    in.y = 300;
    w.frame(in);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game = new Game;
  register_all(game->reg);
  std::string error;
  if (!game->images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) {
    std::fprintf(stderr, "fuzz-snapshot: %s\n", error.c_str());
    std::abort();
  }
  auto make = [](Room room, int frames) {
    auto w = std::make_unique<World>(game->reg, game_rooms(), Services{}, &game->images);
    w->startup_target = room;
    w->start();
    play(*w, frames);
    return w;
  };
  // Seeds: snapshots of real games, written where the run script asks.
  if (const char* dir = std::getenv("TAVIK_FUZZ_WRITE_SEEDS")) {
    const std::pair<Room, int> seeds[] = {{Room::room0, 90}, {Room::room10, 400}, {Room::room11, 900}, {Room::menu, 60}};
    for (auto [room, frames] : seeds)
      std::ofstream(std::string(dir) + "/" + room_name(room) + "-" + std::to_string(frames) + ".json") << game_snapshot(*make(room, frames));
  }
  game->w = make(Room::room0, 150);
  game->baseline = game_snapshot(*game->w);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& w = *game->w;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (!restore_game_snapshot(w, text, error)) {
    if (error.empty() || game_snapshot(w) != game->baseline) std::abort();
    return 0;
  }
  const std::string taken = game_snapshot(w);
  if (!restore_game_snapshot(w, taken, error) || game_snapshot(w) != taken) std::abort();
  play(w, 45);
  if (!restore_game_snapshot(w, game->baseline, error)) std::abort();
  return 0;
}
