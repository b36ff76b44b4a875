// What a runner form does on touching a pickup: a power-up pickup starts its effect beside the
// runner, which stays; a ride pickup turns the runner into its character's ride, with the ride's
// companion, its ride-in-progress flag and its sound.
#include "model/items.h"
#include "runner/register.h"

namespace tavik {

namespace {

using K = Kind;

struct Point {
  double x, y;
};

// A runner form's place in the per-form columns: the normal runners of characters 1 to 3, then
// their respawn forms.
size_t form_index(Kind k) {
  for (size_t c = 0; c < characters.size(); ++c) {
    if (characters[c].normal == k) return c;
    if (characters[c].respawn == k) return 3 + c;
  }
  return 0;
}

struct PowerStart {
  Kind pickup;
  Kind effect;
  std::array<double, 6> dy;  // where the effect starts above the runner form, by form
  Sound sound;
};

// clang-format off
constexpr PowerStart power_starts[] = {
  //                                    monkey heromonkey heromonkey1 | respawn forms
  {K::booster_pickup, K::booster1_effect, {0,     0,         0,            0,   0,   0}, Sound::booster_no_loop},
  {K::zx_pickup,      K::zx1_effect,      {-50,  -50,       -50,          -50, -50, -50}, Sound::zx2},
  {K::magnets,        K::magnet1_effect,  {0,     0,         0,            0, -50, -50}, Sound::magnet_sound},
};
// clang-format on

// Which ride of the character a pickup gives.
enum class RideOf : uint8_t { item, rope, boat };

struct RideStart {
  Kind pickup;
  RideOf of;
  Kind item_ride;                 // RideOf::item: the family's ride of character 1, which names the item
  std::array<Point, 2> ride_at;   // from a normal runner, from a respawn form
  Kind extra;                     // spawned with the ride: the booster, the companion or a kick puff
  std::array<Point, 6> extra_at;  // by form
  int GameState::*flag;           // the ride-in-progress flag
  Sound sound;
};

constexpr std::array<Point, 2> both(double x, double y) { return {{{x, y}, {x, y}}}; }
constexpr std::array<Point, 6> every(double x, double y) { return {{{x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}}}; }
constexpr std::array<Point, 6> nowhere = every(0, 0);

// clang-format off
constexpr RideStart ride_starts[] = {
  {K::gliders,       RideOf::item, K::glidermonkey_ride, both(200, 100), K::booster1_effect,   every(100, 110), &GameState::glidertouch, Sound::glider_no_loop},
  {K::birds,         RideOf::item, K::monkeybird_ride,   both(200, 150), no_kind,              nowhere,         &GameState::eagletouch,  Sound::eaglesounds},
  // the upper bike pickup sits lower under a respawn form, and so does its companion
  {K::bikes,         RideOf::item, K::monkeybike_ride,   {{{200, 250}, {200, 270}}}, K::effect1_companion,
                     {{{70, 300}, {70, 305}, {70, 305}, {70, 310}, {70, 310}, {70, 310}}},                         &GameState::biketouch,   Sound::bike_sound},
  {K::bike1,         RideOf::item, K::monkeybike_ride,   both(200, 440), K::effect1_companion, every(80, 480),  &GameState::biketouch,   Sound::bike_sound},
  {K::cars,          RideOf::item, K::monkeycar_ride,    both(200, 440), K::effect1_companion, every(60, 455),  &GameState::cartouch,    Sound::car_sound},
  {K::car1,          RideOf::item, K::monkeycar_ride,    both(200, 260), K::effect1_companion, every(60, 260),  &GameState::cartouch,    Sound::car_sound},
  {K::rhinos,        RideOf::item, K::rhinoride_ride,    both(200, 440), K::kick,              every(180, 490), &GameState::rhinotouch,  Sound::rhino1},
  {K::rhino1_pickup, RideOf::item, K::rhinoride_ride,    both(200, 250), K::kick,              every(180, 340), &GameState::rhinotouch,  Sound::rhino2},
  {K::monkeypole,    RideOf::rope, no_kind,              both(150, 80),  no_kind,              nowhere,         &GameState::ropetouch,   Sound::rope_no_loop},
  {K::boat,          RideOf::boat, no_kind,              both(200, 530), no_kind,              nowhere,         &GameState::boattouch,   Sound::boat_running},
};
// clang-format on

template <typename Row, size_t N>
const Row& row_for(const Row (&rows)[N], Kind pickup) {
  for (const Row& r : rows)
    if (r.pickup == pickup) return r;
  return rows[0];
}

Kind ride_kind(const RideStart& s, size_t c) {
  switch (s.of) {
    case RideOf::rope: return characters[c].rope;
    case RideOf::boat: return characters[c].boat;
    case RideOf::item: break;
  }
  for (const Item& it : items)
    if (it.rides[0] == s.item_ride) return it.rides[c];
  return no_kind;
}

// The runner form stays; the effect starts where the form is.
void take_power(World& w, Entity& self, Entity& pickup) {
  const PowerStart& s = row_for(power_starts, pickup.kind);
  w.spawn(s.effect, self.x, self.y + s.dy[form_index(self.kind)]);
  loop_if_on(w, s.sound);
}

// The runner form goes first, so its removal ends the running effects and companions before the
// ride's own companion is laid.
void take_ride(World& w, Entity& self, Entity& pickup) {
  const RideStart& s = row_for(ride_starts, pickup.kind);
  const size_t form = form_index(self.kind);
  const size_t c = form % 3;
  w.destroy_entity(self);
  const Point at = s.ride_at[form < 3 ? 0 : 1];
  w.spawn(ride_kind(s, c), at.x, at.y);
  if (s.extra != no_kind) w.spawn(s.extra, s.extra_at[form].x, s.extra_at[form].y);
  w.state.*(s.flag) = 1;
  loop_if_on(w, s.sound);
}

}  // namespace

void define_pickup_contacts(Registry& r) {
  for (const PowerStart& s : power_starts) r.on_contact(Group::runner_form, s.pickup, take_power);
  for (const RideStart& s : ride_starts) r.on_contact(Group::runner_form, s.pickup, take_ride);
}

}  // namespace tavik
