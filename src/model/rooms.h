#pragma once
#include <array>
#include <vector>

#include "model/types.h"

namespace tavik {

class World;

struct Placement {
  Kind kind;
  double x, y;
};

// A room: its placed entities in order, its view and an optional hook run after their creation.
struct RoomDef {
  double view_left = 0;            // room x shown at screen x 0
  const char* backdrop = nullptr;  // image drawn behind everything, at screen (0, 0)
  std::vector<Placement> placed;
  void (*on_room_create)(World&) = nullptr;
};

using RoomTable = std::array<RoomDef, room_count>;

}  // namespace tavik
