// The front end's kinds that are only their image: the promo tiles' labels on the game-over screen.
#include "frontend/register.h"

namespace tavik {

void define_screen_kinds(Registry& r) {
  r.define(Kind::banana20_label, {.image = "banana20_label", .depth = depth::overlay_item});
}

}  // namespace tavik
