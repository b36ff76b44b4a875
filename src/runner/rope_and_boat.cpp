// The rides that end on an event: the rope, which the player lets go of with a press anywhere or
// which an air hazard knocks the character off, and the boat, which carries the character over a
// water stretch to the rod at its far end.
#include "runner/register.h"

namespace tavik {

namespace {

using K = Kind;

// Where a boat sets its character down once the rod reaches it.
constexpr double boat_landing_x = 120, boat_landing_y = 420;

const Character& ch_of(World& w, const Entity& self) { return *w.row<const Character*>(self); }

void rope_create(World&, Entity& self) {
  self.vx = 0;
  self.vy = 0;
}

// A runner of the character laid while it hangs on the rope or sits in the boat would make two
// of one character: it goes at the ride's next step, as during the timed rides.
void rope_step(World& w, Entity& self) { w.destroy_all(ch_of(w, self).normal); }

// Any press lets go: the runner drops from the left edge at the rope's height.
void rope_press(World& w, Entity& self) {
  w.destroy_entity(self);
  w.spawn(ch_of(w, self).normal, 0, self.y);
}

void rope_banana(World& w, Entity&, Entity&) { take_banana(w, 1); }

void rope_hit(World& w, Entity& self, Entity&) {
  die(w, self, ch_of(w, self));
  play_if_on(w, Sound::dragon_after_hit);
}

// The rope swings at a tenth of a sub-image a frame.
void rope_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  self.anim_frame -= 0.9;
}

void rope_destroy(World& w, Entity&) { w.stop_sound(Sound::rope_no_loop); }

void boat_create(World&, Entity& self) { self.anim_speed = 0.3; }

void boat_step(World& w, Entity& self) {
  w.destroy_all(ch_of(w, self).normal);
  if (self.x < ride_gone_x) w.destroy_entity(self);
}

// The far bank: the character steps ashore.
void boat_at_rod(World& w, Entity& self, Entity&) {
  w.destroy_entity(self);
  w.spawn(ch_of(w, self).normal, boat_landing_x, boat_landing_y);
}

void boat_destroy(World& w, Entity&) { w.stop_sound(Sound::boat_running); }

// The rows are the characters themselves.
constexpr std::array<const Character*, 3> character_rows = {&characters[0], &characters[1], &characters[2]};

}  // namespace

void define_rope_and_boat_rides(Registry& r) {
  for (const Character* const& ch : character_rows) {
    r.define(ch->rope, {.image = kind_name(ch->rope),
                        .depth = depth::runner,
                        .data = &ch,
                        .on_create = rope_create,
                        .on_destroy = rope_destroy,
                        .on_step = rope_step,
                        .on_press_anywhere = rope_press,
                        .on_draw = rope_draw});
    r.define(ch->boat, {.image = kind_name(ch->boat),
                        .depth = depth::runner,
                        .data = &ch,
                        .on_create = boat_create,
                        .on_destroy = boat_destroy,
                        .on_step = boat_step});
  }
  r.on_contact(Group::rope_ride, K::banana, rope_banana);
  r.on_contact(Group::rope_ride, Group::air_hazard, rope_hit);
  r.on_contact(Group::boat_ride, K::rod, boat_at_rod);
}

}  // namespace tavik
