// The front end's screens and buttons that have no behaviour of their own yet: each stands here
// with its image and depth until its handlers are written beside it.
#include "frontend/register.h"

namespace tavik {

void define_screen_kinds(Registry& r) {
  using K = Kind;
  struct Row {
    std::initializer_list<Kind> kinds;
    int depth;
  };
  const Row rows[] = {
      // the run room's pause button
      {{K::pause}, depth::hud},
      // overlays over the frozen run, and what lies on them
      {{K::settings, K::settings2, K::credits}, depth::overlay},
      {{K::banana20_label, K::close}, depth::overlay_item},
      {{K::musicoff}, depth::overlay_item - 10},
  };
  for (const Row& row : rows)
    for (Kind k : row.kinds) r.define(k, {.image = kind_name(k), .depth = row.depth});
}

}  // namespace tavik
