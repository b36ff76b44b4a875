/*
 * Moves plain level pieces by the ScrollRow registered with their kind, which sets speed,
 * animation pace and removal.
 */
#include "world/scroll.h"

namespace tavik {

void scroll_create(World& w, Entity& e) {
  const auto& row = w.row<ScrollRow>(e);
  w.set_motion(e, dir::left, row.speed);
  e.anim_speed = row.anim_speed;
}

void scroll_step(World& w, Entity& e) {
  const auto& row = w.row<ScrollRow>(e);
  if (row.removes_itself && e.x < off_left) w.destroy_entity(e);
}

// The registry gets the row's address, so the row must outlive it.
void define_scrolling_piece(Registry& r, Kind k, const ScrollRow* row, int depth) {
  r.define(k, {.image = kind_name(k), .depth = depth, .data = row, .on_create = scroll_create, .on_step = scroll_step});
}

}  // namespace tavik
