#include "director/chunks.h"
#include "director/director.h"
#include "director/schedule.h"
#include "model/registry.h"
#include "model/world.h"

namespace tavik {
namespace {

int pick_chunk(World& w) { return w.pick_one({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }

// Performs one step's actions in their order: spawns, the end step's theme write and,
// in the random pass, the jump to a chunk picked at random.
void perform(World& w, Entity& self, const StepList& list, const Step& step) {
  for (uint32_t a = step.first; a < step.first + step.count; ++a) {
    const Action& act = list.actions[a];
    switch (act.op) {
      case Op::spawn: w.spawn(act.kind, act.x, act.y); break;
      case Op::set_bg: w.state.bg = act.x; break;
      case Op::jump:
        self.fields<DirectorFields>().i = pick_chunk(w);
        w.state.secondtime = level::start_of(self.fields<DirectorFields>().i);
        break;
    }
  }
}

// Tests every step of list[begin, end) against the clock, in list order; a step whose time
// equals the clock at its turn fires before the next one is tested.
void play(World& w, Entity& self, const StepList& list, size_t begin, size_t end) {
  for (size_t s = begin; s < end; ++s)
    if (list.steps[s].time == w.state.secondtime) perform(w, self, list, list.steps[s]);
}

void creater_create(World& w, Entity& self) {
  w.state.mts = 0;
  self.fields<DirectorFields>() = {.v = 0, .i = 1};
  self.timer[distance_timer] = 2;
  self.timer[schedule_tick_timer] = 5;
}

void creater_timer(World& w, Entity& self, int timer) {
  if (timer == distance_timer) {
    self.timer[distance_timer] = 2;
    w.state.mts += 1;
    return;
  }
  if (timer != schedule_tick_timer) return;
  self.timer[schedule_tick_timer] = 16;
  w.state.secondtime += 50;
  const Schedule& sched = director_schedule(w);
  DirectorFields& f = self.fields<DirectorFields>();
  // A clock set back to 0 during the random pass starts the level again from its first pass.
  if (f.v == 1 && w.state.secondtime == 50) f.v = 0;
  if (f.v == 0) {
    play(w, self, sched.first, 0, sched.first.size);
    if (w.state.secondtime > level::last_time) {
      f.v = 1;
      f.i = pick_chunk(w);
      w.state.secondtime = level::start_of(f.i);
    }
  }
  if (f.v == 1) {
    // The blocks after the current one are still reached in this tick, with the chunk and
    // clock that a jump has just set.
    for (int k = 1; k <= level::chunk_count; ++k)
      if (f.i == k) play(w, self, sched.random, sched.block[k - 1], sched.block[k]);
  }
}

// Sets the text style the HUD counters print with; the director itself shows nothing.
void creater_draw(World& w, Entity&) {
  w.set_font(Font::font1);
  w.set_colour(white);
}

}  // namespace

const Schedule& director_schedule(const World& w) {
  const Schedule* s = w.def(Kind::creater).data.get<Schedule>();
  return s ? *s : level_schedule();
}

void register_director_kinds(Registry& r) {
  r.define(Kind::creater, {.depth = depth::hud + 10,
                           .data = &level_schedule(),
                           .on_create = creater_create,
                           .on_timer = creater_timer,
                           .on_draw = creater_draw});
}

}  // namespace tavik
