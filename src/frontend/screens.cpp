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
      // the run room's buttons (the item buttons below)
      {{K::pause}, depth::hud},
      {{K::score_badge}, depth::hud - 1},
      // overlays over the frozen run, and what lies on them
      {{K::powerups, K::chars, K::boostertime, K::settings, K::settings2, K::credits}, depth::overlay},
      {{K::banana20_label, K::arrow1, K::arrow2, K::arrow3, K::arrow4, K::arrow5, K::run, K::timeshow, K::btime2,
        K::btime3, K::btime4, K::close},
       depth::overlay_item},
      {{K::musicoff}, depth::overlay_item - 10},
  };
  for (const Row& row : rows)
    for (Kind k : row.kinds) r.define(k, {.image = kind_name(k), .depth = row.depth});
  for (Kind k : KindSet(Group::item_button)) r.define(k, {.image = kind_name(k), .depth = depth::hud});
}

}  // namespace tavik
