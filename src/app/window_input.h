#pragma once
#include <vector>

#include "app/options.h"
#include "model/world.h"

namespace tavik {

// The pointer and the Back key of a window: the left mouse button is the touch, Escape is Back.
class WindowInput {
 public:
  // Reads the window's events of one frame into `input`; false when the window was closed.
  // With `pointer` false the pointer comes from a script and only Back and closing are read.
  bool poll(PointerInput& input, bool pointer);

 private:
  ScriptedPointer mouse_;  // the window's pointer, folded from one poll's events in their order
  std::vector<InputEvent> polled_;
  bool down_ = false;
};

// Keeps a window at 30 frames per second.
class FramePacer {
 public:
  FramePacer();
  void wait();

 private:
  long long next_us_;
};

}  // namespace tavik
