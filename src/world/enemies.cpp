// Enemies and their stomp zones, the knock-out animations they leave, and the air hazards that
// fly at rope height. An enemy kills a normal runner that touches it (the runner's own contact)
// unless the runner defeats it first: from above by the stomp test or the stomp zone, by the
// first character's kick in front of a ground enemy, or by a ground ride.
#include "world/enemies.h"
#include "model/characters.h"
#include "model/world.h"
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {

using K = Kind;

struct KnockoutRow {
  int lifetime;  // awake frames until it vanishes with every kick puff
  double anim_speed;
};
constexpr KnockoutRow cloud{35, 0.9};
constexpr KnockoutRow burst{10, 0.9};
constexpr KnockoutRow crumble{35, 0.3};

struct HazardRow {
  double anim_speed;
  Sound sound;  // played once at its creation
};
constexpr HazardRow hanging_monkey{0.2, Sound::villain_monkey};
constexpr HazardRow dragonfly_row{0.5, Sound::dragon_fly2};

void gone_past_left(World& w, Entity& self) {
  if (self.x < off_left) w.destroy_entity(self);
}

void enemy_create(World& w, Entity& self) {
  const EnemyRow& row = w.row<EnemyRow>(self);
  w.set_motion(self, dir::left, level_speed);
  self.anim_speed = row.anim_speed;
  w.spawn(K::invis, self.x + row.zone_dx, self.y + row.zone_dy);
}

// Knocked out by a runner it found in its own step: the enemy goes and leaves its animation and
// a kick puff where it stood.
void step_knockout(World& w, Entity& self) {
  w.destroy_entity(self);
  w.spawn(w.row<EnemyRow>(self).knockout, self.x, self.y);
  w.spawn(K::kick, self.x, self.y);
  play_if_on(w, Sound::monkey_kick);
}

// A normal runner of a character in play is in the enemy's hit box raised by the stomp band.
bool stomped(World& w, Entity& self, const Character& ch) {
  return w.overlaps_at(self, self.x, self.y - stomp_band, ch.normal) && w.state.*(ch.guard) == 1;
}

// Tested before the motion and contacts of the frame, so a runner found here never dies on it.
// The three characters' tests are made one after the other, each on its own.
void enemy_step(World& w, Entity& self) {
  if (self.x < off_left) {
    w.destroy_entity(self);
    return;
  }
  const EnemyRow& row = w.row<EnemyRow>(self);
  // The first character kicks a ground enemy in front of it, in play or not.
  const Character& first = characters[0];
  const bool kicked = row.kick_probe && w.probe_rect(self.x + row.probe_x, self.y + row.probe_top, self.x + row.probe_x,
                                                     self.y + row.probe_bottom, first.normal);
  if (row.kick_probe ? kicked : stomped(w, self, first)) step_knockout(w, self);
  for (size_t c = 1; c < characters.size(); ++c)
    if (stomped(w, self, characters[c])) step_knockout(w, self);
}

// A ground ride knocks out every enemy of the kind it touches, wherever they are; one animation
// and one sound, no puff. The ride goes on unharmed.
void enemy_ridden(World& w, Entity& self, Entity&) {
  w.destroy_all(self.kind);
  w.spawn(w.row<EnemyRow>(self).knockout, self.x, self.y);
  play_if_on(w, Sound::monkey_kick);
}

void zone_create(World& w, Entity& self) { w.set_motion(self, dir::left, level_speed); }

// A normal runner of a character in play touches the zone while the zone touches an enemy: every
// enemy of that kind goes, and the animation and a kick puff are left at the zone. The zone moves
// on and can knock out the next enemy it meets.
void zone_touches_enemy(World& w, Entity& self, Entity& enemy) {
  const Kind kind = enemy.kind;
  for (const Character& ch : characters) {
    if (!w.overlaps_at(self, self.x, self.y, ch.normal) || w.state.*(ch.guard) != 1) continue;
    w.destroy_all(kind);
    w.spawn(w.row<EnemyRow>(enemy).knockout, self.x, self.y);
    w.spawn(K::kick, self.x, self.y);
    play_if_on(w, Sound::monkey_kick);
  }
}

void knockout_create(World& w, Entity& self) {
  const KnockoutRow& row = w.row<KnockoutRow>(self);
  self.timer[0] = row.lifetime;
  self.anim_speed = row.anim_speed;
  self.vy = 8;
}

// Falls where it was left; a solid piece right under it stops the speeding up, not the fall.
void knockout_step(World& w, Entity& self) { self.gravity = w.is_free(self, self.x, self.y + 1) ? 1 : 0; }

void knockout_timer(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  w.destroy_entity(self);
  w.destroy_all(K::kick);
}

void hazard_create(World& w, Entity& self) {
  const HazardRow& row = w.row<HazardRow>(self);
  w.set_motion(self, dir::left, level_speed);
  self.anim_speed = row.anim_speed;
  play_if_on(w, row.sound);
}

}  // namespace

void define_enemy_kinds(Registry& r) {
  for (const EnemyRow& row : enemy_rows)
    r.define(row.kind, {.image = kind_name(row.kind),
                        .box = row.box,
                        .depth = depth::world,
                        .data = &row,
                        .on_create = enemy_create,
                        .on_step = enemy_step});
  r.on_contact(Group::enemy, Group::ground_ride, enemy_ridden);

  // The zone is drawn fully transparent. Its contacts come first in the contact phase: a runner that reaches
  // the zone in the frame it reaches the enemy stomps the enemy and lives.
  r.define(K::invis, {.image = "invis",
                      .box = stomp_zone_box,
                      .depth = depth::world,
                      .contacts_first = true,
                      .on_create = zone_create,
                      .on_step = gone_past_left});
  r.on_contact(K::invis, Group::enemy, zone_touches_enemy);

  for (auto [kind, row] :
       {std::pair{K::edestroy1, &cloud}, std::pair{K::edestroy2, &burst}, std::pair{K::fdestroy, &crumble}})
    r.define(kind, {.image = kind_name(kind),
                    .depth = depth::world,
                    .data = row,
                    .on_create = knockout_create,
                    .on_step = knockout_step,
                    .on_timer = knockout_timer});

  // The air hazards matter only to the rope rides, which die on them.
  for (auto [kind, row] : {std::pair{K::enemyhang, &hanging_monkey}, std::pair{K::dragonfly, &dragonfly_row}})
    r.define(kind, {.image = kind_name(kind),
                    .depth = depth::world,
                    .data = row,
                    .on_create = hazard_create,
                    .on_step = gone_past_left});
}

}  // namespace tavik
