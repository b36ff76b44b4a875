#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/types.h"

namespace tavik {

// One action of a schedule step: a spawn, the end step's theme write, or the random-pass jump.
enum class Op : uint8_t { spawn, set_bg, jump };

struct Action {
  Op op;
  Kind kind;  // spawn only
  int16_t x;  // spawn: the point; set_bg: the theme
  int16_t y;
};

// A step: the clock value it fires at and its actions, in order.
struct Step {
  int32_t time;
  uint32_t first;  // index of its first action
  uint16_t count;  // number of actions
  uint8_t chunk;   // the chunk it belongs to, 1 to 10
};

struct StepList {
  const Step* steps;
  size_t size;
  const Action* actions;
};

// Both copies of the level table. Block k of the random-pass list is the steps
// random.steps[block[k - 1]] up to (not including) random.steps[block[k]].
struct Schedule {
  StepList first;
  StepList random;
  std::array<size_t, 11> block;
};

// The level table compiled into the game (generated from data/level by tavik_levelgen).
const Schedule& level_schedule();

}  // namespace tavik
