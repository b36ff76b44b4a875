// The power-up effects that go with the runner for a while and collect bananas by themselves: the
// booster behind it, the double bananas ahead of it, the magnet on it (the bananas fly to it), and
// the bike and car rides' companion.
#include "model/items.h"
#include "runner/register.h"

namespace tavik {

namespace {

using K = Kind;

struct EffectRow {
  Kind kind;
  double anim_speed;
  int GameState::*active;   // set on creation, cleared at its timer's end (the companion has none)
  int GameState::*engaged;  // set on creation, cleared on removal
  int GameState::*level;    // the duration level its timer reads
  std::array<int, 5> frames;
  bool follows_respawn;  // a single respawn form wins over a single normal runner; else normal runners only
  double dx, dy;         // where it sits from the form it follows
  int worth;             // what a banana in it adds, every frame of overlap for those the banana stays in
  bool stops_on_ground;  // the theme-1 ground pieces stop it
  bool loops;            // it has a loop, its item's sound, stopped on removal
};

// The companion has no timer at level 4 in its own table; like every effect it is never endless,
// and from level 4 up it keeps its level-3 time.
// clang-format off
constexpr EffectRow rows[] = {
  // kind               anim  active               engaged          level                frames at levels 0-4       respawn  dx   dy   worth ground loops
  {K::booster1_effect,   0.1, &GameState::booster1, &GameState::be,  &GameState::fortime1, {300, 300, 450, 600, 750}, true,   -90, -10, 1,    true,  true},
  {K::zx1_effect,        1,   &GameState::zx1,      &GameState::zxe, &GameState::fortime3, {300, 300, 450, 600, 750}, true,    45, -25, 2,    true,  true},
  {K::magnet1_effect,    0.8, &GameState::magnet1,  &GameState::me,  &GameState::fortime2, {300, 300, 450, 600, 750}, true,     0,   0, 1,    false, true},
  {K::effect1_companion, 1,   nullptr,              &GameState::me,  &GameState::fortime2, {300, 450, 600, 750, 750}, false,    0, -50, 1,    false, false},
};
// clang-format on

// The loop of an effect is its item's sound.
Sound loop_of(Kind effect) {
  for (const Item& it : items)
    if (it.effect == effect) return it.sound;
  return Sound::Count;
}

void effect_create(World& w, Entity& self) {
  const EffectRow& row = w.row<EffectRow>(self);
  self.anim_speed = row.anim_speed;
  if (row.active) w.state.*(row.active) = 1;
  w.state.*(row.engaged) = 1;
  self.timer[0] = frames_at_level(w.state.*(row.level), row.frames);
}

// Sits on the one runner form there is. With none (during a ride, a roll or a death), or with
// several characters' forms of one sort, it stays where it is.
void effect_step(World& w, Entity& self) {
  const EffectRow& row = w.row<EffectRow>(self);
  const Entity* form = nullptr;
  if (w.kinds_present(Group::normal_runner) == 1) form = w.first_of(Group::normal_runner);
  if (row.follows_respawn && w.kinds_present(Group::respawn_form) == 1) form = w.first_of(Group::respawn_form);
  if (!form) return;
  self.x = form->x + row.dx;
  self.y = form->y + row.dy;
}

void effect_timer(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  const EffectRow& row = w.row<EffectRow>(self);
  if (row.active) w.state.*(row.active) = 0;
  w.destroy_entity(self);
}

void effect_destroy(World& w, Entity& self) {
  const EffectRow& row = w.row<EffectRow>(self);
  w.state.*(row.engaged) = 0;
  if (row.loops) w.stop_sound(loop_of(row.kind));
}

// The effects count bananas without a sound.
void effect_banana(World& w, Entity& self, Entity&) { w.state.score += w.row<EffectRow>(self).worth; }

void effect_on_ground(World&, Entity& self, Entity&) { self.set_move_speed(0); }

}  // namespace

void define_effect_kinds(Registry& r) {
  for (const EffectRow& row : rows) {
    r.define(row.kind, {.image = kind_name(row.kind),
                        .depth = depth::effect,
                        .data = &row,
                        .on_create = effect_create,
                        .on_destroy = effect_destroy,
                        .on_step = effect_step,
                        .on_timer = effect_timer});
    r.on_contact(row.kind, K::banana, effect_banana);
    if (row.stops_on_ground) r.on_contact(row.kind, {K::road, K::road1}, effect_on_ground);
  }
}

}  // namespace tavik
