#pragma once
#include "model/registry.h"
#include "model/world.h"

namespace tavik {

// How a level piece without handlers of its own moves: left at `speed` pixels per frame from its
// creation, removing itself once x is below -1000 unless it stays for good.
struct ScrollRow {
  double speed = 14;
  bool removes_itself = true;
  double anim_speed = 1;
};

constexpr double level_speed = 14;
constexpr double off_left = -1000;

// Defines a kind as a plain scrolling level piece with its own image.
void define_scrolling_piece(Registry& r, Kind k, const ScrollRow* row, int depth);

// The shared handlers: set the leftward motion; remove once past the left edge.
void scroll_create(World& w, Entity& e);
void scroll_step(World& w, Entity& e);

}  // namespace tavik
