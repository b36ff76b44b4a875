// The game state's start values, the game-start handler, the mute watcher, the music starters
// and the screen-layer setter.
#include "model/registry.h"
#include "model/world.h"

namespace tavik {

namespace {

// Sets the start values of the game state (every creation sets them again).
void onlyscore_create(World& w, Entity&) {
  GameState& g = w.state;
  g.score = 0;
  g.s = 30;
  for (int* v : {&g.secondtime, &g.soundoff, &g.scoreshow, &g.bg, &g.v1,
                 // stocks
                 &g.boost, &g.zx, &g.magnet4, &g.bike, &g.glider, &g.bigmonkey1, &g.rhino, &g.car, &g.bird,
                 // active flags
                 &g.booster1, &g.zx1, &g.magnet1, &g.monkeybike, &g.glidermonkey, &g.bigmonkey, &g.rhinoride,
                 &g.monkeycar, &g.monkeybird,
                 // engaged flags
                 &g.be, &g.zxe, &g.me, &g.bke, &g.ge, &g.bge, &g.re, &g.ce, &g.bde,
                 // duration levels
                 &g.fortime1, &g.fortime2, &g.fortime3, &g.fortime4, &g.fortime5, &g.fortime6, &g.fortime7,
                 &g.fortime8, &g.fortime9,
                 // characters
                 &g.c, &g.c1, &g.c2, &g.d, &g.d1, &g.d2})
    *v = 0;
}

// Runs once in the life of the app: the banner goes up and the promo tiles start untapped.
void menu_boot_game_start(World& w, Entity&) {
  w.ad_enable_banner(0, 0, 0);
  w.state.dunsk = 0;
  w.state.harrowv = 0;
  w.state.lumbr = 0;
}

// The sound switch counts taps whose parity is the mute state; starting the count from the
// current mute state keeps the switch as it was across a room change.
void mute_create(World& w, Entity&) { w.state.ff = w.state.soundoff; }

void mute_step(World& w, Entity&) {
  if (w.state.soundoff == 1) w.stop_all_sounds();
  if (w.state.soundoff == 0) w.destroy_all(Kind::musicoff);
}

void run_music_create(World& w, Entity&) { w.loop_sound(Sound::play_bg1); }
void menu_music_create(World& w, Entity&) { w.loop_sound(Sound::menu_bg1); }
void gui_scale_step(World& w, Entity&) { w.set_layer_size(840, 600); }

}  // namespace

void register_startup_kinds(Registry& r) {
  r.kind(Kind::onlyscore).on_create = onlyscore_create;
  r.kind(Kind::menu_boot).on_game_start = menu_boot_game_start;
  r.kind(Kind::mute).on_create = mute_create;
  r.kind(Kind::mute).on_step = mute_step;
  r.kind(Kind::run_music).on_create = run_music_create;
  r.kind(Kind::menu_music).on_create = menu_music_create;
  r.kind(Kind::gui_scale).on_step = gui_scale_step;
}

}  // namespace tavik
