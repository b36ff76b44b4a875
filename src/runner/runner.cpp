// The runner on foot: the three characters' normal runners and respawn forms, their frame rule
// (gravity, hold-to-jump, platform boosts, roll start, fall death) and their contacts with the
// ground, the platforms, the bananas and the deadly kinds.
#include <cmath>

#include "model/registry.h"
#include "model/world.h"
#include "runner/characters.h"

namespace tavik {

namespace {

using K = Kind;

struct RunnerRow {
  const Character* ch;
  bool normal;        // a normal runner (dies on deadly contacts); else a respawn form
  double look_ahead;  // how far ahead the gravity test looks for solid ground level with it
  bool roll_at_own_y; // the roll form starts at the runner's own y; else at y 460
  double trail_dx;    // where the trail starts, from the runner's x
};

constexpr double respawn_roll_y = 460;
constexpr int respawn_frames = 80;

const RunnerRow rows[6] = {
    {&characters[0], true, 50, true, 0},    {&characters[1], true, 80, true, -30},
    {&characters[2], true, 50, true, -30},  {&characters[0], false, 50, false, -30},
    {&characters[1], false, 50, false, -30}, {&characters[2], false, 50, false, -30},
};

const RunnerRow& row_of(World& w, const Entity& e) { return Registry::data<RunnerRow>(w.def(e.kind)); }

int GameState::*const ride_flags[] = {&GameState::glidertouch, &GameState::eagletouch, &GameState::biketouch,
                                      &GameState::cartouch,    &GameState::rhinotouch, &GameState::ropetouch,
                                      &GameState::boattouch,   &GameState::firetouch};

// The running power-up effects end with every change of form.
void end_effects(World& w) {
  w.destroy_all(K::booster1_effect);
  w.state.booster1 = 0;
  w.destroy_all(K::zx1_effect);
  w.state.zx1 = 0;
  w.destroy_all(K::magnet1_effect);
  w.state.magnet1 = 0;
}

void start_form(World& w, Entity& self, const RunnerRow& row) {
  w.state.*(row.ch->guard) = 1;
  self.vy = 0;
  for (int GameState::*flag : ride_flags) w.state.*flag = 0;
}

void normal_create(World& w, Entity& self) {
  const RunnerRow& row = row_of(w, self);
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
  start_form(w, self, row_of(w, self));
  end_effects(w);
  self.timer[0] = respawn_frames;
}

// A normal runner that goes records itself as the character last played, and takes the running
// effects and the chaser with it.
void normal_destroy(World& w, Entity& self) {
  const RunnerRow& row = row_of(w, self);
  for (const Character& ch : characters) w.state.*(ch.marker) = (&ch == row.ch) ? 1 : 0;
  for (Sound s : {Sound::booster_no_loop, Sound::zx2, Sound::magnet_sound, Sound::gorilla_sound}) w.stop_sound(s);
  w.destroy_all(K::dinosar1);
  end_effects(w);
  w.destroy_all(K::effect1_companion);
}

void respawn_destroy(World& w, Entity&) {
  for (Sound s : {Sound::booster_no_loop, Sound::zx2, Sound::magnet_sound}) w.stop_sound(s);
  w.destroy_all(K::power);
  end_effects(w);
  w.destroy_all(K::effect1_companion);
}

// The respawn form's invulnerable time is over: the character's normal runner takes its place.
void respawn_timer(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  w.destroy_entity(self);
  w.spawn(row_of(w, self).ch->normal, 0, self.y);
}

struct PlatformBoost {
  Kind kind;
  double dvy;
};
constexpr PlatformBoost boosts[] = {{K::path1, -20}, {K::path2, -20}, {K::path3, -20}, {K::path4, -20},
                                    {K::path5, -20}, {K::path6, -20}, {K::low_path, -14}};

void jump(World& w, Entity& self, const RunnerRow& row, double dvy) {
  // After a roll start the removed runner only keeps its jump sounds.
  if (self.alive) {
    self.vy += dvy;
    self.sprite = w.image(row.ch->air_image);
  }
  play_if_on(w, Sound::monkey_jump);
}

void runner_step(World& w, Entity& self) {
  const RunnerRow& row = row_of(w, self);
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
    for (const PlatformBoost& b : boosts)
      if (w.overlaps_at(self, self.x, self.y, b.kind)) jump(w, self, row, b.dvy);
  }

  // Below the screen: the world stands still and the revive offer opens. A runner that has just
  // turned into its roll form is gone already and does not fall.
  if (self.alive && self.y > 600) {
    w.freeze_all();
    w.destroy_entity(self);
    w.spawn(K::nevergiveup, 0, 0);
  }
}

void show_run_image(World& w, Entity& self) { self.sprite = w.image(row_of(w, self).ch->run_image); }

// The lower ground piece lifts a runner that sinks into it.
void on_lower_ground(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.add_motion(self, 90, 2);
}

// Landing on an upper ground piece: lifted out a little and stopped.
void on_upper_ground(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.push_out(self, 90, 0.5);
  self.vx = 0;
  self.vy = 0;
}

// A runner in a jump-boost platform rests in it, rising slowly.
void on_platform(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.set_motion(self, 90, 0.2);
}
// The low platform over the water holds a runner a little more firmly.
void on_low_platform(World& w, Entity& self, Entity&) {
  show_run_image(w, self);
  w.set_motion(self, 90, 0.5);
}

void take_banana(World& w, int amount) {
  w.state.score += amount;
  play_if_on(w, Sound::banana_collect);
}
void on_banana(World& w, Entity&, Entity&) { take_banana(w, 1); }
void on_bigbanana(World& w, Entity&, Entity&) { take_banana(w, 10); }

void die(World& w, Entity& self) {
  w.destroy_entity(self);
  w.spawn(row_of(w, self).ch->death, self.x, self.y);
}
void on_fire(World& w, Entity& self, Entity&) {
  die(w, self);
  w.state.firetouch = 1;
  play_if_on(w, Sound::monkey_kick);
}
void on_enemy(World& w, Entity& self, Entity&) {
  die(w, self);
  play_if_on(w, Sound::monkey_kick);
}

}  // namespace

void register_runner_forms(Registry& r) {
  const Kind kinds[6] = {K::monkey,         K::heromonkey,         K::heromonkey1,
                         K::monkey_respawn, K::heromonkey_respawn, K::heromonkey1_respawn};
  for (int i = 0; i < 6; ++i) {
    const Kind k = kinds[i];
    const RunnerRow& row = rows[i];
    KindDef& d = r.kind(k);
    d.image = kind_name(k);
    d.box = runner_box;
    d.depth = depth::runner;
    d.data = &row;
    d.on_step = runner_step;
    d.on_create = row.normal ? normal_create : respawn_create;
    d.on_destroy = row.normal ? normal_destroy : respawn_destroy;
    if (!row.normal) d.on_timer = respawn_timer;

    r.on_contact(k, K::road, on_lower_ground);
    for (Kind upper : {K::road1, K::road2a, K::road3a, K::road4a, K::road5a, K::road6a, K::road7a})
      r.on_contact(k, upper, on_upper_ground);
    for (Kind p : {K::path1, K::path2, K::path3, K::path4, K::path5, K::path6}) r.on_contact(k, p, on_platform);
    r.on_contact(k, K::low_path, on_low_platform);
    r.on_contact(k, K::banana, on_banana);
    r.on_contact(k, K::bigbanana, on_bigbanana);
    r.on_contact(k, K::banana1, on_banana);
    if (row.normal) {
      for (Kind fire : {K::fireline, K::fireline1}) r.on_contact(k, fire, on_fire);
      for (Kind enemy : {K::enemy1, K::enemy2, K::enemy3, K::enemy4, K::mjump1, K::mjump2, K::forestman,
                         K::forestman1})
        r.on_contact(k, enemy, on_enemy);
    }
  }
  for (const Character& ch : characters) {
    r.needs_image(ch.run_image);
    r.needs_image(ch.air_image);
  }
}

}  // namespace tavik
