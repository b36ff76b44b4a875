// The shop's Run button: wakes the frozen run, sets the clocks back, clears what is left of the old
// level and starts a new run in the same room, with a runner on a fresh start road for the last
// character played when that one has no runner. The button's removal is the level clear, so the
// shop's move to its other pages runs it too, over a frozen world where it finds nothing.
#include "frontend/register.h"
#include "frontend/shop.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

void run_press(World& w, Entity&) {
  GameState& g = w.state;
  w.wake_all();
  g.secondtime = 0;
  g.mts = 0;
  w.destroy_all(K::run);  // clears the woken level before anything new comes
  loop_if_on(w, Sound::play_bg1);
  w.spawn(K::pause, 612, 25);
  w.destroy_all(Group::backdrop);
  // What the game-over screen left: the promo tiles and their labels.
  w.destroy_all(K::dunskart);
  w.destroy_all(K::harrowvint);
  w.destroy_all(K::lumbrisk);
  w.destroy_all(K::banana20_label);
  // Only the normal runner counts: a ride or respawn form of the character gets a runner beside it.
  for (const Character& ch : characters)
    if (g.*(ch.marker) == 1 && !w.exists(ch.normal)) {
      w.spawn(ch.normal, 0, 50);
      lay_start_road(w);
    }
  w.destroy_all(K::powerups);
  w.destroy_all(K::arrow1);
  w.destroy_all(K::arrow2);
  w.stop_sound(Sound::upgrade_page);
}

void run_destroy(World& w, Entity&) { clear_level(w); }

}  // namespace

void clear_level(World& w) {
  w.destroy_all(Group::level_clear);
  w.destroy_all(K::creater1);
}

void lay_start_road(World& w) {
  for (double x : {200.0, 400.0, 600.0, 800.0}) {
    w.spawn(K::road, x, 575);
    w.spawn(K::road1, x, 515);
  }
}

void define_run_button_kind(Registry& r) {
  r.define(K::run, {.image = "run", .depth = depth::overlay_item, .on_destroy = run_destroy, .on_press = run_press});
}

}  // namespace tavik
