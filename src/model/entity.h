#pragma once
#include <array>
#include <cmath>
#include <string>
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
  std::array<int, 4> timer{};  // frames left; 0 or less is unset
  // Per-kind fields (the director's pass and chunk, a gate's flag, ...); each kind names its slots.
  std::array<double, 8> var{};
  std::vector<std::string> text;  // per-kind rows of text (board names)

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
};

// cos and sin of an angle in degrees, exact at multiples of 90.
double dcos(double degrees);
double dsin(double degrees);

}  // namespace tavik
