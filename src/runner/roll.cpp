// The roll: the roll button that keeps `swipe`, the three roll forms that stand in for the
// runner while the button is held, and the trail behind them.
#include <cmath>

#include "model/registry.h"
#include "model/world.h"
#include "runner/characters.h"

namespace tavik {

namespace {

using K = Kind;

struct RollRow {
  const Character* ch;
  double sink;            // pixels per frame while nothing solid lies 20 px below
  bool dies_on_walkers;   // the walking enemies are deadly to it too
};

const RollRow rows[3] = {
    {&characters[0], 4, false},
    {&characters[1], 5, true},
    {&characters[2], 5, true},
};

const RollRow& row_of(World& w, const Entity& e) { return Registry::data<RollRow>(w.def(e.kind)); }

void swipe_create(World& w, Entity&) { w.state.swipe = 0; }
void swipe_press(World& w, Entity&) { w.state.swipe = 1; }
void swipe_release(World& w, Entity&) { w.state.swipe = 0; }

void roll_create(World& w, Entity& self) {
  self.anim_speed = 0.9;
  w.destroy_all(K::power);
  loop_if_on(w, Sound::booster_no_loop);
}

void roll_step(World& w, Entity& self) {
  const RollRow& row = row_of(w, self);
  if (w.state.swipe == 0) {
    w.destroy_entity(self);
    w.spawn(row.ch->normal, self.x, 450);
    return;
  }
  // Sinks toward the ground and rests at most 20 px above it.
  if (w.is_free(self, self.x, self.y + 20)) self.y += row.sink;
  else self.vy = 0;
}

void roll_destroy(World& w, Entity&) {
  w.destroy_all(K::roleeffect);
  w.stop_sound(Sound::booster_no_loop);
}

// The image turns at a third of the animation speed.
void roll_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  self.anim_frame -= 0.6;
}

void roll_banana(World& w, Entity&, Entity&) {
  w.state.score += 1;
  play_if_on(w, Sound::banana_collect);
}

// A roll form dies silently; it does not mark the fire.
void roll_dies(World& w, Entity& self, Entity&) {
  w.destroy_entity(self);
  w.spawn(row_of(w, self).ch->death, self.x, self.y);
}

// The trail follows the one roll form there is; with none or several it stays put.
void trail_step(World& w, Entity& self) {
  const Entity* found = nullptr;
  int kinds = 0;
  for (Kind k : {K::revolve, K::hrevolve1, K::hrevolve2})
    if (const Entity* e = w.first_of(k)) {
      found = e;
      ++kinds;
    }
  if (kinds != 1) return;
  self.x = found->x - 30;
  self.y = found->y;
}

}  // namespace

void register_roll_kinds(Registry& r) {
  KindDef& button = r.kind(K::swipe_button);
  button.image = "swipe_button";
  button.box = Box{0, 0, 100, 100};
  button.depth = depth::hud;
  button.on_create = swipe_create;
  button.on_press = swipe_press;
  // Even a release made while the world stands frozen lets go of the roll: otherwise a touch
  // lifted under the revive offer would leave `swipe` at 1 and the paid respawn form would roll
  // at once, losing its shield.
  button.on_release_anywhere = swipe_release;
  button.release_while_frozen = true;

  const Kind kinds[3] = {K::revolve, K::hrevolve1, K::hrevolve2};
  for (int i = 0; i < 3; ++i) {
    KindDef& d = r.kind(kinds[i]);
    d.image = kind_name(kinds[i]);
    d.box = Box{6, 16, 50, 52};
    d.depth = depth::runner;
    d.data = &rows[i];
    d.on_create = roll_create;
    d.on_step = roll_step;
    d.on_destroy = roll_destroy;
    d.on_draw = roll_draw;
    r.on_contact(kinds[i], K::banana, roll_banana);
    for (Kind deadly : {K::enemy1, K::enemy2, K::enemy3, K::enemy4, K::mjump1, K::mjump2, K::fireline, K::fireline1})
      r.on_contact(kinds[i], deadly, roll_dies);
    if (rows[i].dies_on_walkers)
      for (Kind walker : {K::forestman, K::forestman1}) r.on_contact(kinds[i], walker, roll_dies);
  }

  KindDef& trail = r.kind(K::roleeffect);
  trail.image = "roleeffect";
  trail.depth = depth::runner + 10;
  trail.on_step = trail_step;
}

}  // namespace tavik
