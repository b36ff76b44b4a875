#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavik {

// Every kind of the game; the list lives in kinds.def.
enum class Kind : uint16_t {
#define KIND(n) n,
#include "model/kinds.def"
#undef KIND
  Count
};
constexpr int kind_count = static_cast<int>(Kind::Count);

enum class Sound : uint8_t {
#define SOUND(n) n,
#include "model/sounds.def"
#undef SOUND
  Count
};
constexpr int sound_count = static_cast<int>(Sound::Count);

// The start-up room of ours first, then the game's ten rooms.
enum class Room : uint8_t { startup, menu, menu1, menu2, rhelp, gangnam, gangnam1, gangnam2, room0, room10, room11, Count };
constexpr int room_count = static_cast<int>(Room::Count);

enum class Font : uint8_t { font0, font1 };

constexpr int white = 16777215;

const char* kind_name(Kind k);
std::optional<Kind> kind_from_name(std::string_view name);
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
