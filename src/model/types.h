#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tavik {

// Every kind of the game; the list lives in kinds.def.
enum class Kind : uint16_t {
#define KIND(n, ...) n,
#include "model/kinds.def"
#undef KIND
  Count
};
constexpr int kind_count = static_cast<int>(Kind::Count);

// Kind groups: the sets of kinds that handlers meet, spawn, remove or look for together. A kind's
// groups stand beside it in kinds.def, so a new kind joins every rule of its groups at once.
enum class Group : uint8_t {
  runner_form,       // the six runner kinds: normal runners and respawn forms
  normal_runner,     // monkey, heromonkey, heromonkey1: die on deadly contacts
  respawn_form,      // the invulnerable 80-frame forms
  roll_form,         // revolve, hrevolve1, hrevolve2
  death,             // the death animations destroy, destroy1, destroy2
  ride,              // every ride: timed, rope and boat
  timed_ride,        // the 18 rides that end by their timer
  air_ride,          // glider and bird rides
  ground_ride,       // bike, big-monkey, car and rhino rides: partners of the bonus gates, knock out enemies
  rope_ride,         // monkeypole1 to monkeypole3
  boat_ride,         // monkeyboat to monkeyboat2
  effect,            // the power-up effects and the ride companion
  collector,         // the 32 kinds on whose touch a banana is taken and goes
  steady_collector,  // collect from a banana in every frame of overlap; the banana stays
  ground,            // every ground piece, upper and lower
  upper_ground,      // the pieces runners land on
  lower_ground,      // the pieces under them, which lift a sinking runner
  platform,          // the jump-boost platforms
  side_piece,        // pieces laid beside ground and platforms; they touch nothing
  banana,            // banana, bigbanana and the bonus banana
  pickup,            // every pickup of the level
  ride_pickup,       // pickups that start a ride
  power_pickup,      // pickups that start a power-up effect
  bonus,             // the bonus stage's gates, spawner, set pieces, bananas, road and backdrops
  backdrop,          // the bonus backdrops sbg1 to sbg6
  background,        // the main background tiles bg1 to bg12
  enemy,             // the eight ground and walking enemies
  walker,            // the walking enemies forestman, forestman1
  deadly,            // what kills a normal runner on contact: enemies and fire lines
  fire_line,         // fireline, fireline1
  stomp_zone,        // invis
  knockout,          // the enemies' knock-out animations
  air_hazard,        // enemyhang, dragonfly: deadly to the rope rides only
  level_clear,       // the fifty kinds the level clear removes
  item_button,       // the nine item buttons of the run room
  overlay,           // full-screen overlays over the frozen run
  Count
};
constexpr int group_count = static_cast<int>(Group::Count);
static_assert(group_count <= 64, "a kind's groups are one 64-bit word");

using GroupBits = uint64_t;
constexpr GroupBits group_bit(Group g) { return GroupBits{1} << static_cast<int>(g); }
constexpr GroupBits group_bits(std::initializer_list<Group> gs) {
  GroupBits b = 0;
  for (Group g : gs) b |= group_bit(g);
  return b;
}

// The groups of every kind, from the second column of kinds.def.
inline constexpr std::array<GroupBits, kind_count> kind_groups = [] {
  using enum Group;
  return std::array<GroupBits, kind_count>{
#define KIND(n, ...) group_bits({__VA_ARGS__}),
#include "model/kinds.def"
#undef KIND
  };
}();

constexpr bool in_group(Kind k, Group g) { return (kind_groups[static_cast<size_t>(k)] & group_bit(g)) != 0; }

// A set of kinds: one kind, a group, or what the operators make of them. Iterates in kind order.
class KindSet {
 public:
  constexpr KindSet() = default;
  constexpr KindSet(Kind k) { add(k); }
  constexpr KindSet(Group g);
  constexpr KindSet(std::initializer_list<Kind> ks) {
    for (Kind k : ks) add(k);
  }

  constexpr void add(Kind k) { words_[index(k) / 64] |= uint64_t{1} << (index(k) % 64); }
  constexpr bool contains(Kind k) const { return (words_[index(k) / 64] >> (index(k) % 64)) & 1; }
  constexpr int size() const {
    int n = 0;
    for (uint64_t w : words_) n += std::popcount(w);
    return n;
  }
  constexpr bool empty() const { return size() == 0; }

  friend constexpr KindSet operator|(KindSet a, const KindSet& b) {
    for (size_t i = 0; i < word_count; ++i) a.words_[i] |= b.words_[i];
    return a;
  }
  friend constexpr KindSet operator&(KindSet a, const KindSet& b) {
    for (size_t i = 0; i < word_count; ++i) a.words_[i] &= b.words_[i];
    return a;
  }
  // The kinds of a that are not in b.
  friend constexpr KindSet operator-(KindSet a, const KindSet& b) {
    for (size_t i = 0; i < word_count; ++i) a.words_[i] &= ~b.words_[i];
    return a;
  }
  friend constexpr bool operator==(const KindSet&, const KindSet&) = default;

  class iterator {
   public:
    constexpr iterator(const KindSet* s, int i) : s_(s), i_(i) { skip(); }
    constexpr Kind operator*() const { return static_cast<Kind>(i_); }
    constexpr iterator& operator++() {
      ++i_;
      skip();
      return *this;
    }
    constexpr bool operator!=(const iterator& o) const { return i_ != o.i_; }

   private:
    constexpr void skip() {
      while (i_ < kind_count && !s_->contains(static_cast<Kind>(i_))) ++i_;
    }
    const KindSet* s_;
    int i_;
  };
  constexpr iterator begin() const { return {this, 0}; }
  constexpr iterator end() const { return {this, kind_count}; }

 private:
  static constexpr size_t word_count = (kind_count + 63) / 64;
  static constexpr size_t index(Kind k) { return static_cast<size_t>(k); }
  std::array<uint64_t, word_count> words_{};
};

// Every group's kinds, worked out once when the game is compiled.
namespace detail {
constexpr KindSet kinds_in(Group g) {
  KindSet s;
  for (int i = 0; i < kind_count; ++i)
    if (kind_groups[static_cast<size_t>(i)] & group_bit(g)) s.add(static_cast<Kind>(i));
  return s;
}
inline constexpr std::array<KindSet, group_count> group_sets = [] {
  std::array<KindSet, group_count> a{};
  for (int g = 0; g < group_count; ++g) a[static_cast<size_t>(g)] = kinds_in(static_cast<Group>(g));
  return a;
}();
}  // namespace detail
constexpr KindSet::KindSet(Group g) { *this = detail::group_sets[static_cast<size_t>(g)]; }

enum class Sound : uint8_t {
#define SOUND(n) n,
#include "model/sounds.def"
#undef SOUND
  Count
};
constexpr int sound_count = static_cast<int>(Sound::Count);

// The start-up room of ours first, then the game's ten rooms.
enum class Room : uint8_t {
  startup,
  menu,
  menu1,
  menu2,
  rhelp,
  gangnam,
  gangnam1,
  gangnam2,
  room0,
  room10,
  room11,
  Count
};
constexpr int room_count = static_cast<int>(Room::Count);

enum class Font : uint8_t { font0, font1 };

constexpr int white = 16777215;

// The screen, and the run rooms' view of the room: x -200 to 640.
constexpr int screen_width = 840;
constexpr int screen_height = 600;
constexpr double run_view_left = -200;

// Directions in degrees, counter-clockwise from the right; y grows downward on the screen.
namespace dir {
constexpr double right = 0;
constexpr double up = 90;
constexpr double left = 180;
constexpr double down = 270;
}  // namespace dir

const char* kind_name(Kind k);
std::optional<Kind> kind_from_name(std::string_view name);
const char* group_name(Group g);
const char* sound_name(Sound s);
std::optional<Sound> sound_from_name(std::string_view name);
const char* room_name(Room r);
std::optional<Room> room_from_name(std::string_view name);

using EntityId = int64_t;
using ImageId = int32_t;  // index into the image bank; -1 is none
constexpr ImageId no_image = -1;

// A rectangle relative to an entity's origin: x1 <= x < x2, y1 <= y < y2.
struct Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool empty() const { return x2 <= x1 || y2 <= y1; }
};

}  // namespace tavik
