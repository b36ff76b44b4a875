// The chaser set piece: a prop that scrolls across, then the chaser that creeps up behind the
// runner, keeps to the first character's height and drifts slowly back out of sight. It never
// hurts the runner; the removal of any normal runner takes it away with its sound, and it goes
// by itself once far past the left edge.
#include "model/world.h"
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

constexpr int creep_timer = 1;  // every 5 frames, 3 px forward
constexpr int drift_timer = 0;  // from frame 50 on, every 3 frames, 3 px back

void chaser_create(World& w, Entity& self) {
  self.timer[drift_timer] = 50;
  self.timer[creep_timer] = 1;
  self.anim_speed = 0.5;
  loop_if_on(w, Sound::gorilla_sound);
}

void chaser_timer(World&, Entity& self, int timer) {
  if (timer == creep_timer) {
    self.timer[creep_timer] = 5;
    self.x += 3;
  } else if (timer == drift_timer) {
    self.timer[drift_timer] = 3;
    self.x -= 3;
  }
}

// Low on the ground while a ride taken from a pickup is in progress or after a fire death; else
// at the first character's height, or where it was when that runner is not there. Drifted back
// past x -1000, long out of sight, it goes like the level's pieces, so a long run on foot does
// not gather chasers.
void chaser_step(World& w, Entity& self) {
  if (self.x < off_left) {
    w.destroy_entity(self);
    return;
  }
  const GameState& g = w.state;
  const int flags[] = {g.glidertouch, g.eagletouch, g.biketouch, g.cartouch,
                       g.rhinotouch,  g.ropetouch,  g.boattouch, g.firetouch};
  for (int f : flags)
    if (f == 1) {
      self.y = 480;
      return;
    }
  if (const Entity* monkey = w.first_of(K::monkey)) self.y = monkey->y;
}

}  // namespace

void define_chaser_kinds(Registry& r) {
  r.define(K::dinosar1, {.image = "dinosar1",
                         .depth = depth::world,
                         .on_create = chaser_create,
                         .on_step = chaser_step,
                         .on_timer = chaser_timer});
}

}  // namespace tavik
