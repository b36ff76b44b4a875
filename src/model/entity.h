#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "model/types.h"

namespace tavik {

// One running thing in the current room. It belongs to one kind for its whole life.
struct Entity {
  EntityId id = 0;
  Kind kind = Kind::Count;
  double x = 0, y = 0;
  double vx = 0, vy = 0;  // pixels per frame, vy positive downward
  double gravity = 0;     // added to vy every motion phase
  double anim_speed = 1;  // sub-images per frame
  double anim_frame = 0;
  ImageId sprite = no_image;
  std::array<int, 4> timer{};     // frames left; 0 or less is unset
  std::vector<std::string> text;  // per-kind rows of text (board names)

  // The kind's own fields (the director's pass and chunk, a tile's flag, ...): one plain struct per
  // kind, all zero in a new entity. Every kind reads them as the same type.
  static constexpr size_t fields_size = 64;
  template <typename T>
  T& fields() {
    static_assert(sizeof(T) <= fields_size, "a kind's fields fit in 64 bytes");
    static_assert(alignof(T) <= 8, "a kind's fields are aligned to at most 8 bytes");
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a kind's fields are plain data");
    return *std::launder(reinterpret_cast<T*>(fields_.data()));
  }
  template <typename T>
  const T& fields() const {
    return const_cast<Entity*>(this)->fields<T>();
  }

  bool alive = true;
  bool frozen = false;

  // The same velocity seen as speed and direction (degrees counter-clockwise, 0 right, 90 up).
  double move_speed() const { return std::hypot(vx, vy); }
  double move_direction() const;
  void set_move_speed(double speed);
  void set_move_direction(double degrees);
  void set_motion(double degrees, double speed);

 private:
  double last_direction_ = 0;  // kept while the speed is 0
  alignas(8) std::array<std::byte, fields_size> fields_{};
};

// cos and sin of an angle in degrees, exact at multiples of 90.
double dcos(double degrees);
double dsin(double degrees);

}  // namespace tavik
