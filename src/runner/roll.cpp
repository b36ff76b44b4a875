// The roll: the roll button that keeps `swipe`, the three roll forms that stand in for the
// runner while the button is held, and the trail behind them.
#include <cmath>

#include "runner/register.h"

namespace tavik {

namespace {

using K = Kind;

struct RollRow {
  const Character* ch;
  double sink;           // pixels per frame while nothing solid lies 20 px below
  bool dies_on_walkers;  // the walking enemies are deadly to it too
};

const RollRow rows[3] = {
    {&characters[0], 4, false},
    {&characters[1], 5, true},
    {&characters[2], 5, true},
};

void swipe_create(World& w, Entity&) { w.state.swipe = 0; }
void swipe_press(World& w, Entity&) { w.state.swipe = 1; }
void swipe_release(World& w, Entity&) { w.state.swipe = 0; }

void roll_create(World& w, Entity& self) {
  self.anim_speed = 0.9;
  w.destroy_all(K::power);
  loop_if_on(w, Sound::booster_no_loop);
}

// A runner of the character laid while it rolls (by a resume or a Run after a pause that caught
// the roll) would make two of one character once the roll hands over: it goes at the roll's next
// step, as during the rides.
void roll_step(World& w, Entity& self) {
  const RollRow& row = w.row<RollRow>(self);
  w.destroy_all(row.ch->normal);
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

void roll_banana(World& w, Entity&, Entity&) { take_banana(w, 1); }

// A roll form dies silently; it does not mark the fire.
void roll_dies(World& w, Entity& self, Entity&) { die(w, self, *w.row<RollRow>(self).ch); }

// The trail follows the one roll form there is; with none or several kinds of them it stays put.
void trail_step(World& w, Entity& self) {
  if (w.kinds_present(Group::roll_form) != 1) return;
  const Entity* found = w.first_of(Group::roll_form);
  self.x = found->x - 30;
  self.y = found->y;
}

}  // namespace

void define_roll_kinds(Registry& r) {
  // Even a release made while the world stands frozen lets go of the roll: otherwise a touch
  // lifted under the revive offer would leave `swipe` at 1 and the paid respawn form would roll
  // at once, losing its shield.
  r.define(K::swipe_button, {.image = "swipe_button",
                             .box = Box{0, 0, 100, 100},
                             .depth = depth::hud,
                             .release_while_frozen = true,
                             .on_create = swipe_create,
                             .on_press = swipe_press,
                             .on_release_anywhere = swipe_release});

  for (const RollRow& row : rows) {
    const Kind k = row.ch->roll;
    r.define(k, {.image = kind_name(k),
                 .box = Box{6, 16, 50, 52},
                 .depth = depth::runner,
                 .data = &row,
                 .on_create = roll_create,
                 .on_destroy = roll_destroy,
                 .on_step = roll_step,
                 .on_draw = roll_draw});
    r.on_contact(k, K::banana, roll_banana);
    r.on_contact(k, row.dies_on_walkers ? KindSet(Group::deadly) : KindSet(Group::deadly) - Group::walker, roll_dies);
  }

  r.define(K::roleeffect, {.image = "roleeffect", .depth = depth::runner + 10, .on_step = trail_step});
}

}  // namespace tavik
