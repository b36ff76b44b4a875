// The game state's start values, the game-start handler, the mute watcher, the music starters
// and the screen-layer setter.
#include "frontend/register.h"
#include "model/characters.h"
#include "model/items.h"
#include "model/world.h"

namespace tavik {

namespace {

// Sets the start values of the game state (every creation sets them again).
void onlyscore_create(World& w, Entity&) {
  GameState& g = w.state;
  g.score = 0;
  g.s = 30;
  for (int* v : {&g.secondtime, &g.soundoff, &g.scoreshow, &g.bg, &g.v1}) *v = 0;
  for (const Item& it : items) g.*(it.stock) = g.*(it.active) = g.*(it.engaged) = 0;
  for (int GameState::*level : duration_levels) g.*level = 0;
  for (const Character& ch : characters) g.*(ch.guard) = g.*(ch.marker) = 0;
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
void gui_scale_step(World& w, Entity&) { w.set_layer_size(screen_width, screen_height); }

}  // namespace

void define_startup_kinds(Registry& r) {
  r.define(Kind::onlyscore, {.on_create = onlyscore_create});
  r.define(Kind::menu_boot, {.on_game_start = menu_boot_game_start});
  r.define(Kind::mute, {.on_create = mute_create, .on_step = mute_step});
  r.define(Kind::run_music, {.on_create = run_music_create});
  r.define(Kind::menu_music, {.on_create = menu_music_create});
  r.define(Kind::gui_scale, {.on_step = gui_scale_step});
}

}  // namespace tavik
