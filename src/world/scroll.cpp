#include "world/scroll.h"

namespace tavik {

void scroll_create(World& w, Entity& e) {
  const auto& row = Registry::data<ScrollRow>(w.def(e.kind));
  w.set_motion(e, 180, row.speed);
  e.anim_speed = row.anim_speed;
}

void scroll_step(World& w, Entity& e) {
  const auto& row = Registry::data<ScrollRow>(w.def(e.kind));
  if (row.removes_itself && e.x < off_left) w.destroy_entity(e);
}

void scrolling_piece(Registry& r, Kind k, const ScrollRow* row, int depth, bool solid) {
  KindDef& d = r.kind(k);
  d.image = kind_name(k);
  d.data = row;
  d.depth = depth;
  d.solid = solid;
  d.on_create = scroll_create;
  d.on_step = scroll_step;
}

}  // namespace tavik
