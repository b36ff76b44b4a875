// The pause button and the pause overlay over the frozen run (resume, the sound switch, the shop,
// the credits); the menu's settings overlay; the credits and their close button.
#include "frontend/register.h"
#include "model/characters.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

// A tap area relative to its overlay's x, bounds excluded.
struct Area {
  double x1, x2, y1, y2;
  bool holds(const Entity& overlay, double x, double y) const {
    return overlay.x + x1 < x && x < overlay.x + x2 && y1 < y && y < y2;
  }
};

// Both overlays cover the whole view: the pause overlay stands at (0, 0) in a run room, the menu's
// at (200, 0) in a menu room.
constexpr Box whole_view{run_view_left, 0, run_view_left + screen_width, screen_height};

constexpr Area resume_area{156, 238, 365, 442};
constexpr Area sound_area{280, 366, 362, 442};
constexpr Area shop_area{-150, -20, 434, 518};
constexpr Area credits_area{308, 490, 492, 564};
constexpr Area back_area{-150, -20, 434, 518};

// Where an overlay shows the mute mark: over the pause overlay's sound switch, and at the same
// place of the menu's overlay.
struct MuteMark {
  double x, y;
};
constexpr MuteMark pause_mark{324, 406};
constexpr MuteMark menu_mark{524, 406};

struct OverlayFields {
  int marked;  // the mute mark shows since sound last went off
};

// ---- Pause button ----

// The run's sounds that a pause silences; a bird ride's wing beat plays on.
constexpr Sound paused_sounds[] = {
    Sound::rhino1,           Sound::rhino2,       Sound::glider_no_loop, Sound::zx2,
    Sound::banana_collect,   Sound::boat_running, Sound::car_sound,      Sound::booster_no_loop,
    Sound::dragon_after_hit, Sound::dragon_fly,   Sound::dragon_fly2,    Sound::gorilla_sound,
    Sound::magnet_sound,     Sound::rope_no_loop, Sound::bike_sound,     Sound::play_bg1};

// The tap takes the runner out of the run (a death in progress too), then opens the overlay,
// whose creation freezes everything else, this button and any pause button beneath it included.
void pause_press(World& w, Entity&) {
  for (const Character& ch : characters) {
    w.destroy_all(ch.normal);
    w.destroy_all(ch.respawn);
  }
  for (const Character& ch : characters) w.destroy_all(ch.death);
  w.spawn(K::settings, 0, 0);
  loop_if_on(w, Sound::help_and_setting_page);
  for (Sound s : paused_sounds) w.stop_sound(s);
}

// ---- The mute rule of both overlays ----

// While an overlay is open the tap count decides the mute state; muted, every sound is stopped
// again in every frame, and one mark shows until sound comes back.
void mute_rule(World& w, Entity& self) {
  GameState& g = w.state;
  int& marked = self.fields<OverlayFields>().marked;
  g.soundoff = g.ff % 2;
  if (g.soundoff == 1) {
    w.stop_all_sounds();
    if (marked == 0) {
      const MuteMark& at = w.row<MuteMark>(self);
      w.spawn(K::musicoff, at.x, at.y);
      marked = 1;
    }
  }
  if (g.soundoff == 0) {
    marked = 0;
    w.destroy_all(K::musicoff);
  }
}

// ---- Pause overlay ----

// A resume brings the marked character back as a runner, unless it is still in play: as its
// runner or respawn form, or riding anything but the bike (whose step removes any runner).
struct Comeback {
  int GameState::*marker;
  Kind runner;
  KindSet in_play;
};
const Comeback comebacks[] = {
    {&GameState::d,
     K::monkey,
     {K::monkey, K::monkey_respawn, K::monkeypole1, K::glidermonkey_ride, K::monkeycar_ride, K::monkeybird_ride,
      K::rhinoride_ride, K::monkeyboat, K::bigmonkey_ride}},
    {&GameState::d1,
     K::heromonkey,
     {K::heromonkey, K::heromonkey_respawn, K::monkeypole2, K::glidermonkey1, K::monkeycar1, K::monkeybird1,
      K::rhinoride1, K::monkeyboat1, K::bigmonkey2}},
    {&GameState::d2,
     K::heromonkey1,
     {K::heromonkey1, K::heromonkey1_respawn, K::monkeypole3, K::glidermonkey2, K::monkeycar2, K::monkeybird2,
      K::rhinoride2, K::monkeyboat2, K::bigmonkey3}},
};

void settings_create(World& w, Entity& self) {
  w.freeze_all();
  self.fields<OverlayFields>().marked = 0;
  loop_if_on(w, Sound::help_and_setting_page);
}

// Leaving the overlay (resume, shop, credits) brings the run music back with sound on.
void settings_destroy(World& w, Entity&) { loop_if_on(w, Sound::play_bg1); }

void settings_press(World& w, Entity& self) {
  const double tx = w.touch_x(), ty = w.touch_y();
  if (resume_area.holds(self, tx, ty)) {
    w.wake_all();
    // The wake brings back the backdrops the last bonus stage left hidden.
    w.destroy_all(Group::backdrop);
    for (const Comeback& c : comebacks)
      if (w.state.*(c.marker) == 1 && !w.exists(c.in_play)) w.spawn(c.runner, 0, 150);
    w.destroy_all(K::musicoff);
    w.stop_sound(Sound::help_and_setting_page);
    loop_if_on(w, Sound::play_bg1);
    w.destroy_entity(self);
  }
  // The overlay's step of this frame applies the tap.
  if (sound_area.holds(self, tx, ty)) w.state.ff += 1;
  // The shop opens over the frozen run; spawned by this tap, it does not hear it.
  if (shop_area.holds(self, tx, ty)) {
    w.destroy_entity(self);
    w.destroy_all(K::musicoff);
    w.stop_sound(Sound::help_and_setting_page);
    w.spawn(K::powerups, 0, 0);
  }
  if (credits_area.holds(self, tx, ty)) {
    w.destroy_entity(self);
    w.destroy_all(K::musicoff);
    w.spawn(K::credits, 0, 0);
    w.stop_sound(Sound::help_and_setting_page);
  }
}

// ---- The menu's settings overlay ----

// The menu runs on under it, its music too.
void settings2_create(World& w, Entity& self) {
  w.spawn(K::facebook_button, 380, 380);
  w.spawn(K::tweet, 512, 410);
  self.fields<OverlayFields>().marked = 0;
  loop_if_on(w, Sound::help_and_setting_page);
}

void settings2_press(World& w, Entity& self) {
  const double tx = w.touch_x(), ty = w.touch_y();
  // Back enters the main menu afresh, also from the main menu itself.
  if (back_area.holds(self, tx, ty)) {
    w.destroy_entity(self);
    w.destroy_all(K::musicoff);
    w.stop_sound(Sound::help_and_setting_page);
    w.go_to_room(Room::menu);
    w.destroy_all(K::facebook_button);
    w.destroy_all(K::tweet);
  }
  if (credits_area.holds(self, tx, ty)) {
    w.destroy_entity(self);
    w.destroy_all(K::musicoff);
    w.spawn(K::credits, 200, 0);
    w.stop_sound(Sound::help_and_setting_page);
    w.destroy_all(K::facebook_button);
    w.destroy_all(K::tweet);
  }
}

// ---- Credits ----

void credits_create(World& w, Entity&) { w.spawn(K::close, 455, 25); }

// Both ways into the credits leave them for the main menu.
void close_press(World& w, Entity& self) {
  w.destroy_entity(self);
  w.destroy_all(K::credits);
  w.go_to_room(Room::menu);
}

}  // namespace

void define_pause_kinds(Registry& r) {
  r.define(K::pause, {.image = "pause", .box = Box{-25, -20, 25, 30}, .depth = depth::hud, .on_press = pause_press});
  r.define(K::settings, {.image = "settings",
                         .box = whole_view,
                         .depth = depth::overlay,
                         .data = &pause_mark,
                         .on_create = settings_create,
                         .on_destroy = settings_destroy,
                         .on_step = mute_rule,
                         .on_press = settings_press});
  r.define(K::musicoff, {.image = "musicoff", .depth = depth::overlay_item - 10});
  r.define(K::settings2, {.image = "settings2",
                          .box = whole_view,
                          .depth = depth::overlay,
                          .data = &menu_mark,
                          .on_create = settings2_create,
                          .on_step = mute_rule,
                          .on_press = settings2_press});
  r.define(K::credits, {.image = "credits", .depth = depth::overlay, .on_create = credits_create});
  r.define(K::close,
           {.image = "close", .box = Box{0, 0, 56, 56}, .depth = depth::overlay_item, .on_press = close_press});
}

}  // namespace tavik
