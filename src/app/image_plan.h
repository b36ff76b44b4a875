#pragma once
#include <vector>

#include "model/game_state.h"
#include "model/images.h"
#include "model/types.h"

namespace tavik {

// Which images a window keeps ready, room by room. The large pictures (backdrops, background
// tiles, full-screen overlays, the dancers) and each character's forms belong to the rooms and
// moments that show them; every other image is shared, made ready once and kept.
class ImagePlan {
 public:
  explicit ImagePlan(const ImageBank& images);

  struct Wanted {
    std::vector<ImageId> now;    // the room shows these (or may at any frame): ready before it draws
    std::vector<ImageId> ahead;  // the rooms and overlays that may come next: made ready in the background
  };
  // What `room` wants, given the game state (the theme) and the images of its entities.
  Wanted wanted(Room room, const GameState& g, const std::vector<ImageId>& live) const;
  // The shared images, largest first.
  const std::vector<ImageId>& shared() const { return shared_; }
  // Shared images and those wanted: what stays; every other texture can be freed.
  std::vector<bool> keep(const Wanted& w) const;

 private:
  void add(std::vector<ImageId>& out, const char* name) const;
  void add_character(std::vector<ImageId>& out, int character) const;
  void add_room(std::vector<ImageId>& out, Room room, const GameState& g) const;
  void add_tiles(std::vector<ImageId>& out, int theme_position) const;
  const ImageBank& images_;
  std::vector<bool> bound_;
  std::vector<ImageId> shared_;
  std::vector<ImageId> level_;  // the level's images, wanted in the run rooms
};

}  // namespace tavik
