// The online services' screens and buttons that have no behaviour of their own yet: each stands
// here with its image and depth until its handlers are written beside it. The menus' share
// buttons slide in with the other menu items (frontend/menus.cpp).
#include "online/register.h"

namespace tavik {

void register_online_kinds(Registry& r) {
  using K = Kind;
  for (Kind k : {K::leaderboard, K::exit}) r.define(k, {.image = kind_name(k), .depth = depth::overlay});
  for (Kind k : {K::submitscore, K::updatescore, K::dunskart, K::harrowvint, K::lumbrisk, K::tweet})
    r.define(k, {.image = kind_name(k), .depth = depth::overlay_item});
  // The board's rows are printed; its button is painted into the game-over screen.
  r.define(K::highscore_button, {.depth = depth::overlay_item - 20});
  r.define(K::getscore, {.depth = depth::overlay_item});
  for (const char* second : {"dunskart_on", "harrowvint_on", "lumbrisk_on"}) r.needs_image(second);
}

}  // namespace tavik
