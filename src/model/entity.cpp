/*
 * Converts between an entity's velocity (vx, vy) and its speed and direction. Angles count upward
 * but y grows downward, so the vertical part changes sign both ways.
 */
#include "model/entity.h"

#include <numbers>

namespace tavik {

namespace {
constexpr double pi = std::numbers::pi;
double normalise(double d) {
  if (d >= 0 && d < 360.0) return d;  // what fmod would give, without it
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  return d;
}
}  // namespace

double dcos(double degrees) {
  double d = normalise(degrees);
  if (d == 0) return 1;
  // Cosine of the rounded pi / 2 is about 6e-17, not 0, and would give an upward move a sideways
  // drift.
  if (d == 90 || d == 270) return 0;
  if (d == 180) return -1;
  return std::cos(d * pi / 180.0);
}

double dsin(double degrees) {
  double d = normalise(degrees);
  if (d == 0 || d == 180) return 0;
  if (d == 90) return 1;
  if (d == 270) return -1;
  return std::sin(d * pi / 180.0);
}

double Entity::move_direction() const {
  if (vx == 0 && vy == 0) return last_direction_;
  return normalise(std::atan2(-vy, vx) * 180.0 / pi);
}

void Entity::set_motion(double degrees, double speed) {
  // Kept because a zero velocity has no angle: after set_motion(450, 0), set_move_speed(2) moves
  // at 90, straight up.
  last_direction_ = normalise(degrees);
  vx = speed * dcos(degrees);
  vy = -speed * dsin(degrees);
}

void Entity::set_move_speed(double speed) { set_motion(move_direction(), speed); }
void Entity::set_move_direction(double degrees) { set_motion(degrees, move_speed()); }

}  // namespace tavik
