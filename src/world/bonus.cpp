// The bonus stage at the end of every chunk. A runner form or a ground ride that reaches the entry
// gate stops the level: everything but the stage's own kinds and the one who touched freezes, and a
// spawner lays the bonus road, grids of bonus bananas and the fast backdrops of the chunk's theme.
// 200 frames after the last touch the entry gate lays the exit gate, which wakes the level again,
// hides the backdrops, and on its removal moves the main background on to its next theme.
#include "model/world.h"
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

constexpr int exit_delay = 200;       // frames from the last touch of the entry gate to the exit gate
constexpr double fast_speed = 25;     // bonus bananas and backdrops while the stage runs
constexpr double banana_after = 16;   // bonus bananas left over once the stage is over
constexpr double backdrop_after = 6;  // backdrops woken after a stage

// Gameplay boxes. A gate is met by whoever runs along the ground or jumps low: its two posts and
// what lies between them, from its top down to the ground.
constexpr Box gate_box{20, 0, 100, 330};
constexpr Box bonus_banana_box{4, 4, 32, 32};

// The backdrop of stage themes 1 to 6, and the theme before each (theme 1 follows theme 6).
constexpr Kind backdrops[6] = {K::sbg1, K::sbg2, K::sbg3, K::sbg4, K::sbg5, K::sbg6};
bool is_theme(int t) { return t >= 1 && t <= 6; }
Kind backdrop_of(int t) { return backdrops[t - 1]; }
Kind backdrop_before(int t) { return backdrops[(t + 4) % 6]; }

// ---- Entry gate ----

struct GateFields {
  int c;  // 1 once this gate has laid its two opening backdrops
};

void gate_create(World& w, Entity& self) {
  w.set_motion(self, dir::left, level_speed);
  w.state.speed = 0;
  // The chunk end step writes its own theme right after this spawn.
  w.state.bg = 1;
  self.fields<GateFields>().c = 0;
}

// A gate goes past the left edge only while no stage of its own is waiting for its exit gate.
void gate_step(World& w, Entity& self) {
  if (self.timer[0] <= 0 && self.x < off_left) w.destroy_entity(self);
}

// Every frame of a touch starts the stage again: the exit gate comes 200 frames after the last.
void gate_touched(World& w, Entity& self, Entity& other) {
  self.timer[0] = exit_delay;
  // One spawner at a time: the one started by the previous frame's touch goes before the new one.
  w.destroy_all(K::creater1);
  w.freeze_all();
  for (Kind k : {K::booster1_effect, K::banana1, K::bar2, K::bar3, other.kind, K::road7, K::road7a, K::sbg1, K::sbg2,
                 K::sbg3, K::sbg4, K::sbg5, K::sbg6})
    w.wake_kind(k);
  w.spawn(K::creater1, self.x, self.y);
  const int t = w.state.bg;
  if (!is_theme(t)) return;
  w.destroy_all(backdrop_before(t));
  GateFields& f = self.fields<GateFields>();
  if (f.c == 0) {
    w.spawn(backdrop_of(t), self.x + 200, 0);
    w.spawn(backdrop_of(t), self.x + 450, 0);
    f.c = 1;
  }
}

void gate_timer(World& w, Entity&, int timer) {
  if (timer != 0) return;
  w.spawn(K::bar2, 900, 300);
  w.spawn(K::bar5, 1400, 300);
  w.spawn(K::bar6, 850, 300);
}

// ---- Spawner ----

struct SpawnerFields {
  int time;  // counts the banana runs: 10, 20, 30 lay a grid, 40 lays none and starts again
};

enum SpawnerTimer { grid_timer = 0, road_timer = 1, backdrop_timer = 2 };

void spawner_create(World&, Entity& self) {
  self.timer[grid_timer] = 3;
  self.timer[road_timer] = 1;
  self.timer[backdrop_timer] = 3;
  self.fields<SpawnerFields>().time = 0;
}

constexpr double grid_rows[] = {200, 270, 330};

void spawner_timer(World& w, Entity& self, int timer) {
  switch (timer) {
    case road_timer:
      self.timer[road_timer] = 10;
      w.spawn(K::road7a, 250, 495);
      w.spawn(K::road7, 250, 555);
      break;
    case backdrop_timer:
      self.timer[backdrop_timer] = 20;
      if (is_theme(w.state.bg)) w.spawn(backdrop_of(w.state.bg), 500, 0);
      break;
    case grid_timer: {
      self.timer[grid_timer] = 70;
      int& time = self.fields<SpawnerFields>().time;
      time += 10;
      if (time == 10 || time == 20 || time == 30)
        for (double y : grid_rows)
          for (int col = 0; col < 10; ++col) w.spawn(K::banana1, 600 + 50 * col, y);
      if (time > 30) time = 0;
      break;
    }
    default: break;
  }
}

// ---- Bonus bananas and backdrops: fast while the stage runs ----

void set_fast(World& w, Entity&) { w.state.speed = 1; }

void bonus_banana_step(World& w, Entity& self) {
  w.set_motion(self, dir::left, w.state.speed == 1 ? fast_speed : banana_after);
  if (self.x < off_left) w.destroy_entity(self);
}

void bonus_banana_taken(World& w, Entity& self, Entity&) {
  w.destroy_entity(self);
  w.spawn(K::collect_effect, self.x, self.y);
}

void backdrop_step(World& w, Entity& self) {
  w.set_motion(self, dir::left, w.state.speed == 1 ? fast_speed : backdrop_after);
  if (self.x < off_left) w.destroy_entity(self);
}

// ---- Exit gate ----

// The main background's theme cycle: which pair goes and which first tile comes, by the new `v1`.
struct ThemeStep {
  Kind gone[2];
  Kind next;
  bool snow;  // the snowy pair drops its first two flakes at once
};
constexpr ThemeStep theme_steps[6] = {
    {{K::bg1, K::bg2}, K::bg5, true},   {{K::bg5, K::bg6}, K::bg7, false},  {{K::bg7, K::bg8}, K::bg9, false},
    {{K::bg9, K::bg10}, K::bg3, false}, {{K::bg3, K::bg4}, K::bg11, false}, {{K::bg11, K::bg12}, K::bg1, false},
};

void exit_gate_create(World& w, Entity& self) { w.set_motion(self, dir::left, level_speed); }

// Everything wakes, and the stage's backdrops stand hidden until the next wake.
void end_stage(World& w) {
  w.wake_all();
  for (Kind k : backdrops) w.freeze_kind(k);
}

// An exit gate that nobody touched still ends the stage as it goes, so the level never stays frozen.
void exit_gate_step(World& w, Entity& self) {
  if (self.x >= off_left) return;
  end_stage(w);
  w.destroy_all(K::creater1);
  w.state.speed = 0;
  w.destroy_entity(self);
}

void exit_touched(World& w, Entity& self, bool by_runner_form) {
  end_stage(w);
  w.destroy_entity(self);
  w.destroy_all(K::creater1);
  // A ground ride keeps the shield and the companion; a runner form loses both.
  if (by_runner_form) {
    w.destroy_all(K::power);
    w.destroy_all(K::effect1_companion);
  }
  w.state.speed = 0;
}
void exit_touched_by_runner(World& w, Entity& self, Entity&) { exit_touched(w, self, true); }
void exit_touched_by_ride(World& w, Entity& self, Entity&) { exit_touched(w, self, false); }

void exit_gate_destroy(World& w, Entity&) {
  int& v1 = w.state.v1;
  v1 += 1;
  if (v1 < 1 || v1 > 6) return;
  const ThemeStep& step = theme_steps[v1 - 1];
  for (Kind k : step.gone) w.destroy_all(k);
  w.spawn(step.next, 0, 0);
  if (step.snow)
    for (int i = 0; i < 2; ++i) w.spawn(K::snow, w.random_real(-200, 10), 0);
  if (v1 == 6) v1 = 0;
}

}  // namespace

void define_bonus_kinds(Registry& r) {
  const KindSet partners = KindSet(Group::runner_form) | Group::ground_ride;

  r.define(K::bar1, {.image = "bar1",
                     .box = gate_box,
                     .depth = depth::world,
                     .on_create = gate_create,
                     .on_step = gate_step,
                     .on_timer = gate_timer});
  r.on_contact(K::bar1, partners, gate_touched);

  // The spawner stands still and draws nothing; where it stands plays no part in what it lays.
  r.define(K::creater1, {.depth = depth::world, .on_create = spawner_create, .on_timer = spawner_timer});

  r.define(K::banana1, {.image = "banana1",
                        .box = bonus_banana_box,
                        .depth = depth::world,
                        .on_create = set_fast,
                        .on_step = bonus_banana_step});
  r.on_contact(K::banana1, partners, bonus_banana_taken);

  // The six backdrops share one rule: fast while the stage runs, slow when woken after it.
  for (Kind k : backdrops)
    r.define(k,
             {.image = kind_name(k), .depth = depth::background - 50, .on_create = set_fast, .on_step = backdrop_step});

  r.define(K::bar6, {.image = "bar6",
                     .box = gate_box,
                     .depth = depth::world,
                     .on_create = exit_gate_create,
                     .on_destroy = exit_gate_destroy,
                     .on_step = exit_gate_step});
  r.on_contact(K::bar6, Group::runner_form, exit_touched_by_runner);
  r.on_contact(K::bar6, Group::ground_ride, exit_touched_by_ride);
}

}  // namespace tavik
