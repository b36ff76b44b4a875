// What the front end's and the online services' screens and buttons look like and where they lie
// in depth. The kinds' behaviour is filled in by their own files, which run after this one.
#include "model/registry.h"

namespace tavik {

void register_screen_images(Registry& r) {
  using K = Kind;
  struct Row {
    std::initializer_list<Kind> kinds;
    int depth;
  };
  const Row rows[] = {
      // the run room's HUD and buttons
      {{K::score1, K::distance, K::pause, K::boost_button, K::zx_button, K::magnet_button, K::glider_button,
        K::bike_button, K::bigmonkey_button, K::car_button, K::rhino_button, K::bird_button},
       depth::hud},
      {{K::score_badge}, depth::hud - 1},
      // overlays over the frozen run, and what lies on them
      {{K::nevergiveup, K::oops, K::powerups, K::chars, K::boostertime, K::settings, K::settings2, K::credits,
        K::leaderboard, K::exit},
       depth::overlay},
      {{K::meter, K::banana20_label, K::arrow1, K::arrow2, K::arrow3, K::arrow4, K::arrow5, K::run, K::timeshow,
        K::btime2, K::btime3, K::btime4, K::close, K::submitscore, K::updatescore, K::dunskart, K::harrowvint,
        K::lumbrisk, K::tweet},
       depth::overlay_item},
      {{K::musicoff}, depth::overlay_item - 10},
      // menus, help and dance rooms
      {{K::character, K::smallchar, K::tavikrun, K::play, K::play1, K::play2, K::help, K::settings1, K::star,
        K::facebook_button, K::twitter, K::help1, K::gangnam1_dancer, K::room10_dancer, K::room11_dancer,
        K::gangnam2_dancer},
       depth::world},
  };
  for (const Row& row : rows)
    for (Kind k : row.kinds) {
      r.kind(k).image = kind_name(k);
      r.kind(k).depth = row.depth;
    }
  // Drawn over the settings overlay where it stands in a menu.
  r.kind(K::facebook_button).depth = depth::overlay_item;
  r.kind(K::twitter).depth = depth::overlay_item;
  // The board's rows are printed; its button is painted into the game-over screen.
  r.kind(K::highscore_button).depth = depth::overlay_item - 20;
  r.kind(K::getscore).depth = depth::overlay_item;
  for (const char* second : {"dunskart_on", "harrowvint_on", "lumbrisk_on"}) r.needs_image(second);
}

}  // namespace tavik
