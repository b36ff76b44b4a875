// The runner on foot: the three characters' normal runners and respawn forms, their frame rule
// (gravity, hold-to-jump, platform boosts, roll start, fall death) and their contacts with the
// ground, the platforms, the bananas and the deadly kinds.
#include <cmath>

#include "model/items.h"
#include "runner/register.h"

namespace tavik {

namespace {

using K = Kind;

struct RunnerRow {
  const Character* ch;
  bool normal;         // a normal runner (dies on deadly contacts); else a respawn form
  double look_ahead;   // how far ahead the gravity test looks for solid ground level with it
  bool roll_at_own_y;  // the roll form starts at the runner's own y; else at y 460
  double trail_dx;     // where the trail starts, from the runner's x
};

constexpr double respawn_roll_y = 460;
constexpr int respawn_frames = 80;

const RunnerRow normal_rows[3] = {
    {&characters[0], true, 50, true, 0}, {&characters[1], true, 80, true, -30}, {&characters[2], true, 50, true, -30}};
const RunnerRow respawn_rows[3] = {{&characters[0], false, 50, false, -30},
                                   {&characters[1], false, 50, false, -30},
                                   {&characters[2], false, 50, false, -30}};

// The running power-up effects end with every change of form.
void end_effects(World& w) {
  for (const Item& it : items)
    if (it.effect != no_kind) {
      w.destroy_all(it.effect);
      w.state.*(it.active) = 0;
    }
}

// Stops the loops of the power-up effects.
void stop_effect_sounds(World& w) {
  for (const Item& it : items)
    if (it.effect != no_kind) w.stop_sound(it.sound);
}

void start_form(World& w, Entity& self, const RunnerRow& row) {
  w.state.*(row.ch->guard) = 1;
  self.vy = 0;
  for (int GameState::*flag : ride_in_progress_flags) w.state.*flag = 0;
}

void normal_create(World& w, Entity& self) {
  const RunnerRow& row = w.row<RunnerRow>(self);
  // The shield and every form of the other two characters give way to the new runner.
  w.destroy_all(K::power);
  for (const Character& other : characters) {
    if (&other == row.ch) continue;
    w.destroy_all(other.normal);
    w.destroy_all(other.respawn);
  }
  start_form(w, self, row);
}

void respawn_create(World& w, Entity& self) {
  start_form(w, self, w.row<RunnerRow>(self));
  end_effects(w);
  self.timer[0] = respawn_frames;
}

// Every runner form that goes stops the effects' loops and ends the effects and the companion. A
// normal runner also records itself as the character last played and takes the chaser with it; a
// respawn form takes the shield.
void leave_form(World& w, Entity& self) {
  const RunnerRow& row = w.row<RunnerRow>(self);
  if (row.normal)
    for (const Character& ch : characters) w.state.*(ch.marker) = (&ch == row.ch) ? 1 : 0;
  stop_effect_sounds(w);
  if (row.normal) {
    w.stop_sound(Sound::gorilla_sound);
    w.destroy_all(K::dinosar1);
  } else {
    w.destroy_all(K::power);
  }
  end_effects(w);
  w.destroy_all(K::effect1_companion);
}

// The respawn form's invulnerable time is over: the character's normal runner takes its place.
void respawn_timer(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  w.destroy_entity(self);
  w.spawn(w.row<RunnerRow>(self).ch->normal, 0, self.y);
}

// A held jump in a platform: 20 px per frame, 14 in the low one over the water.
double platform_jump(Kind platform) { return platform == K::low_path ? -14 : -20; }

void jump(World& w, Entity& self, const RunnerRow& row, double dvy) {
  // After a roll start the removed runner only keeps its jump sounds.
  if (self.alive) {
    self.vy += dvy;
    self.sprite = w.image(row.ch->air_image);
  }
  play_if_on(w, Sound::monkey_jump);
}

void runner_step(World& w, Entity& self) {
  const RunnerRow& row = w.row<RunnerRow>(self);
  // Falls fast only while solid ground stands level with it ahead; else drifts down slowly.
  self.gravity = w.is_free(self, self.x, self.y + 1) ? 12 : 0;
  if (self.vy > 10) self.vy = 10;
  if (self.y < 50) self.y = 50;
  if (w.is_free(self, self.x + row.look_ahead, self.y)) self.gravity = 1;

  if (w.state.swipe == 1) {
    const double x = self.x, y = self.y;
    w.destroy_entity(self);
    w.spawn(row.ch->roll, x, row.roll_at_own_y ? y : respawn_roll_y);
    w.spawn(K::roleeffect, x + row.trail_dx, y);
  }

  // The jump rules add up: a ground jump and every platform the runner is in.
  if (w.touch_held()) {
    if (!w.is_free(self, self.x, self.y + 1)) jump(w, self, row, -19);
    for (Kind p : KindSet(Group::platform))
      if (w.overlaps_at(self, self.x, self.y, p)) jump(w, self, row, platform_jump(p));
  }

  // Below the screen: the world stands still and the revive offer opens. A runner that has just
  // turned into its roll form is gone already and does not fall.
  if (self.alive && self.y > screen_height) {
    w.freeze_all();
    w.destroy_entity(self);
    w.spawn(K::nevergiveup, 0, 0);
  }
}

void show_run_image(World& w, Entity& self) { self.sprite = w.image(w.row<RunnerRow>(self).ch->run_image); }

// The lower ground piece lifts a runner that sinks into it.
void on_lower_ground(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.add_motion(self, dir::up, 2);
}

// Landing on an upper ground piece: lifted out a little and stopped.
void on_upper_ground(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.push_out(self, dir::up, 0.5);
  self.vx = 0;
  self.vy = 0;
}

// A runner in a jump-boost platform rests in it, rising slowly.
void on_platform(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.set_motion(self, dir::up, 0.2);
}
// The low platform over the water holds a runner a little more firmly.
void on_low_platform(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.set_motion(self, dir::up, 0.5);
}

void on_banana(World& w, Entity&, Entity&) { take_banana(w, 1); }
void on_bigbanana(World& w, Entity&, Entity&) { take_banana(w, 10); }

void on_fire(World& w, Entity& self, Entity&) {
  die(w, self, *w.row<RunnerRow>(self).ch);
  w.state.firetouch = 1;
  play_if_on(w, Sound::monkey_kick);
}
void on_enemy(World& w, Entity& self, Entity&) {
  die(w, self, *w.row<RunnerRow>(self).ch);
  play_if_on(w, Sound::monkey_kick);
}

}  // namespace

void define_runner_forms(Registry& r) {
  for (int i = 0; i < 3; ++i) {
    const Character& ch = characters[i];
    r.define(ch.normal, {.image = kind_name(ch.normal),
                         .box = runner_box,
                         .depth = depth::runner,
                         .data = &normal_rows[i],
                         .on_create = normal_create,
                         .on_destroy = leave_form,
                         .on_step = runner_step});
    r.define(ch.respawn, {.image = kind_name(ch.respawn),
                          .box = runner_box,
                          .depth = depth::runner,
                          .data = &respawn_rows[i],
                          .on_create = respawn_create,
                          .on_destroy = leave_form,
                          .on_step = runner_step,
                          .on_timer = respawn_timer});
    r.needs_image(ch.run_image);
    r.needs_image(ch.air_image);
  }

  r.on_contact(Group::runner_form, K::road, on_lower_ground);
  r.on_contact(Group::runner_form, Group::upper_ground, on_upper_ground);
  r.on_contact(Group::runner_form, Group::platform, on_platform);
  r.on_contact(Group::runner_form, K::low_path, on_low_platform);
  r.on_contact(Group::runner_form, K::banana, on_banana);
  r.on_contact(Group::runner_form, K::bigbanana, on_bigbanana);
  r.on_contact(Group::runner_form, K::banana1, on_banana);
  r.on_contact(Group::normal_runner, Group::fire_line, on_fire);
  r.on_contact(Group::normal_runner, Group::enemy, on_enemy);
}

}  // namespace tavik
