// The death animations: the character tumbles for 35 frames, then the world stands still and
// the revive offer opens.
#include "runner/register.h"

namespace tavik {

namespace {

struct DeathRow {
  const Character* ch;
  bool stops_music;  // character 1's tumble silences the run music at once
};

const DeathRow rows[3] = {{&characters[0], true}, {&characters[1], false}, {&characters[2], false}};

constexpr int tumble_frames = 35;

void death_create(World& w, Entity& self) {
  const DeathRow& row = w.row<DeathRow>(self);
  self.timer[0] = tumble_frames;
  self.anim_speed = 0.2;
  self.vy = 10;
  w.state.*(row.ch->guard) = 1;
  if (row.stops_music) w.stop_sound(Sound::play_bg1);
}

// Nothing stops the fall: it drops through the ground.
void death_step(World& w, Entity& self) { self.gravity = w.is_free(self, self.x, self.y + 1) ? 1 : 0; }

void death_timer(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  w.destroy_all(Kind::kick);
  w.freeze_all();
  w.destroy_entity(self);
  w.spawn(Kind::nevergiveup, 0, 0);
}

}  // namespace

void define_death_kinds(Registry& r) {
  for (const DeathRow& row : rows)
    r.define(row.ch->death, {.image = kind_name(row.ch->death),
                             .box = runner_box,
                             .depth = depth::runner,
                             .data = &row,
                             .on_create = death_create,
                             .on_step = death_step,
                             .on_timer = death_timer});
}

}  // namespace tavik
