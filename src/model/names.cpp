/*
 * Maps enum values to their text names and back through arrays indexed by the enum's number. Kind
 * and sound names come from the same .def lists as their enums, so they stay in step by
 * themselves, while group and room names are written by hand. The name getters do no range check,
 * so Count must not be passed to them.
 */
#include <array>
#include <string_view>

#include "model/types.h"

namespace tavik {
namespace {
constexpr std::array<const char*, kind_count> kind_names = {
#define KIND(n, ...) #n,
#include "model/kinds.def"
#undef KIND
};
// Must follow the order of Group in types.h. An extra name fails to compile, but a missing one
// leaves a null pointer at the end, and a swapped pair goes unnoticed.
constexpr std::array<const char*, group_count> group_names = {
    "runner_form", "normal_runner",    "respawn_form", "roll_form",    "death",        "ride",
    "timed_ride",  "air_ride",         "ground_ride",  "rope_ride",    "boat_ride",    "effect",
    "collector",   "steady_collector", "ground",       "upper_ground", "lower_ground", "platform",
    "side_piece",  "banana",           "pickup",       "ride_pickup",  "power_pickup", "bonus",
    "backdrop",    "background",       "enemy",        "walker",       "deadly",       "fire_line",
    "stomp_zone",  "knockout",         "air_hazard",   "level_clear",  "item_button",  "overlay"};
constexpr std::array<const char*, sound_count> sound_names = {
#define SOUND(n) #n,
#include "model/sounds.def"
#undef SOUND
};
constexpr std::array<const char*, room_count> room_names = {
    "startup", "menu", "menu1", "menu2", "rhelp", "gangnam", "gangnam1", "gangnam2", "room0", "room10", "room11"};

// Linear, case-sensitive search for the whole name; the matching index is the enum value, so
// "room10" at index 9 gives Room::room10.
template <typename E, size_t N>
std::optional<E> find_name(const std::array<const char*, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}
}  // namespace

const char* kind_name(Kind k) { return kind_names[static_cast<size_t>(k)]; }
std::optional<Kind> kind_from_name(std::string_view n) { return find_name<Kind>(kind_names, n); }
const char* group_name(Group g) { return group_names[static_cast<size_t>(g)]; }
const char* sound_name(Sound s) { return sound_names[static_cast<size_t>(s)]; }
std::optional<Sound> sound_from_name(std::string_view n) { return find_name<Sound>(sound_names, n); }
const char* room_name(Room r) { return room_names[static_cast<size_t>(r)]; }
std::optional<Room> room_from_name(std::string_view n) { return find_name<Room>(room_names, n); }

}  // namespace tavik
