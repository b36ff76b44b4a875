// The timed rides: six families (glider, bird, bike, big monkey, car, rhino) with one kind per
// character. A ride takes its character's place for the time its duration level gives, collects
// bananas, and then hands the character back as its respawn form, most of them under the shield.
#include "model/items.h"
#include "runner/register.h"

namespace tavik {

namespace {

using K = Kind;

// What the three kinds of a family share. The family's flags, duration level and loop come from
// its item row.
struct RideFamily {
  Kind first;                  // the family's kind for character 1, which names its item
  std::array<int, 5> frames;   // its timer at duration levels 0 to 4
  bool air;                    // hands back at (0, 150); a ground ride at its own height
  std::array<Sound, 2> stops;  // stopped by its removal (a repeated sound is stopped once)
  Kind takes_along;            // removed with it: its companion, or the kick puffs
  int GameState::*clears;      // also set to 0 by its removal, after the companion went
  std::array<double, 3> anim;  // animation speed, by character
  std::array<bool, 3> shield;  // ends with the shield over the respawn form, by character
  std::array<bool, 3> lifted;  // lifted by the theme-1 ground pieces, by character
  bool double_speed_draw;      // its drawing moves the animation one more sub-image a frame
};

constexpr std::array<bool, 3> none{false, false, false};
constexpr std::array<bool, 3> all{true, true, true};

// clang-format off
constexpr RideFamily families[] = {
  // first                 frames at levels 0-4            air    stops                                     takes along           clears               anim             shield                lifted              own draw
  {K::glidermonkey_ride, {150, 250, 350, 450, 550}, true,  {Sound::glider_no_loop, Sound::glider_no_loop}, K::booster1_effect,    &GameState::booster1, {0.8, 1, 1},     {true, false, false}, none,               false},
  {K::monkeybird_ride,   {150, 250, 350, 450, 550}, true,  {Sound::eaglesounds, Sound::eaglesounds},       K::kick,               nullptr,              {0.8, 1, 1},     none,                 none,               false},
  {K::monkeybike_ride,   {150, 250, 350, 450, 550}, false, {Sound::bike_sound, Sound::bike_sound},         K::effect1_companion,  nullptr,              {1, 1, 1},       all,                  {false, true, true}, true},
  {K::bigmonkey_ride,    {150, 250, 350, 450, 550}, false, {Sound::dragon_fly, Sound::dragon_fly},         no_kind,               nullptr,              {1, 1, 1},       all,                  none,               false},
  {K::monkeycar_ride,    {130, 230, 330, 430, 530}, false, {Sound::car_sound, Sound::car_sound},           K::effect1_companion,  nullptr,              {2, 2, 2},       all,                  none,               false},
  {K::rhinoride_ride,    {120, 220, 320, 420, 520}, false, {Sound::rhino1, Sound::rhino2},                 K::kick,               nullptr,              {0.5, 0.5, 0.5}, all,                  none,               false},
};
// clang-format on

// One ride kind: its family, its item and its character.
struct RideRow {
  const RideFamily* family;
  const Item* item;
  const Character* ch;
  int c;  // the character's index
};

constexpr const Item* item_of(Kind first_ride) {
  for (const Item& it : items)
    if (it.rides[0] == first_ride) return &it;
  return nullptr;
}

constexpr std::array<RideRow, 18> rows = [] {
  std::array<RideRow, 18> r{};
  size_t n = 0;
  for (const RideFamily& f : families)
    for (int c = 0; c < 3; ++c) r[n++] = {&f, item_of(f.first), &characters[static_cast<size_t>(c)], c};
  return r;
}();

constexpr double air_hand_back_y = 150;

void ride_create(World& w, Entity& self) {
  const RideRow& row = w.row<RideRow>(self);
  w.state.*(row.item->active) = 1;
  w.state.*(row.item->engaged) = 1;
  self.anim_speed = row.family->anim[static_cast<size_t>(row.c)];
  w.destroy_all(row.ch->normal);
  self.timer[0] = frames_at_level(w.state.*(row.item->duration), row.family->frames);
}

// A normal runner of the ride's character laid during the ride goes at the ride's next step.
void ride_step(World& w, Entity& self) {
  w.destroy_all(w.row<RideRow>(self).ch->normal);
  if (self.x < ride_gone_x) w.destroy_entity(self);
}

// The ride's time is up: the character comes back as its respawn form.
void ride_timer(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  const RideRow& row = w.row<RideRow>(self);
  w.state.*(row.item->active) = 0;
  w.destroy_entity(self);
  w.spawn(row.ch->respawn, 0, row.family->air ? air_hand_back_y : self.y);
  if (row.family->shield[static_cast<size_t>(row.c)]) w.spawn(K::power, self.x, self.y);
}

void ride_destroy(World& w, Entity& self) {
  const RideRow& row = w.row<RideRow>(self);
  w.state.*(row.item->engaged) = 0;
  w.stop_sound(row.family->stops[0]);
  if (row.family->stops[1] != row.family->stops[0]) w.stop_sound(row.family->stops[1]);
  if (row.family->takes_along != no_kind) w.destroy_all(row.family->takes_along);
  if (row.family->clears) w.state.*(row.family->clears) = 0;
}

// The bike's wheels turn twice as fast as its animation speed.
void bike_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  self.anim_frame += 1;
}

void ride_banana(World& w, Entity&, Entity&) { take_banana(w, 1); }

// The lifted bikes ride up out of the ground pieces they sink into; with no gravity of their own
// they go on rising at the speed gathered.
void bike_on_lower_ground(World& w, Entity& self, Entity&) { w.add_motion(self, dir::up, 2); }
void bike_on_upper_ground(World& w, Entity& self, Entity&) { w.push_out(self, dir::up, 0.5); }

}  // namespace

void define_timed_rides(Registry& r) {
  for (const RideRow& row : rows) {
    const Kind k = row.item->rides[static_cast<size_t>(row.c)];
    r.define(k, {.image = kind_name(k),
                 .depth = depth::runner,
                 .data = &row,
                 .on_create = ride_create,
                 .on_destroy = ride_destroy,
                 .on_step = ride_step,
                 .on_timer = ride_timer,
                 .on_draw = row.family->double_speed_draw ? bike_draw : nullptr});
    if (row.family->lifted[static_cast<size_t>(row.c)]) {
      r.on_contact(k, K::road, bike_on_lower_ground);
      r.on_contact(k, K::road1, bike_on_upper_ground);
    }
  }
  r.on_contact(Group::timed_ride, K::banana, ride_banana);
  // The ground rides take the runner's part in the bonus stage: they collect its bananas too.
  r.on_contact(Group::ground_ride, K::banana1, ride_banana);
}

}  // namespace tavik
