// Folding one frame's pointer events, in the order they came, into what the input phase sees.
#include <gtest/gtest.h>

#include "app/options.h"

namespace tavik {
namespace {

// Pressed and released say what happened during the frame, while down is the state after its last
// event. A lift followed by a press therefore sets all three, but a press followed by a lift
// leaves down false.
TEST(Pointer, OneFramesEventsKeepTheirOrder) {
  using E = InputEvent;
  struct Case {
    const char* name;
    bool held_before;
    std::vector<InputEvent> events;
    bool pressed, released, down;
    double x, y;
  };
  const Case cases[] = {
      {"a press", false, {{E::down, 10, 20}}, true, false, true, 10, 20},
      {"lifted and put down again", true, {{E::up}, {E::down, 30, 40}}, true, true, true, 30, 40},
      {"a tap inside the frame", false, {{E::down, 30, 40}, {E::up}}, true, true, false, 30, 40},
      {"moved and lifted", true, {{E::move, 50, 60}, {E::up}}, false, true, false, 50, 60},
      {"an up with no touch down", false, {{E::up}}, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    ScriptedPointer p;
    // The touch is put down in an earlier frame whose result is dropped, so that press does not
    // count in the frame under test.
    if (c.held_before) {
      std::vector<InputEvent> down{{E::down, 0, 0}};
      p.frame(&down);
    }
    PointerInput in = p.frame(&c.events);
    EXPECT_EQ(in.pressed, c.pressed) << c.name;
    EXPECT_EQ(in.released, c.released) << c.name;
    EXPECT_EQ(in.down, c.down) << c.name;
    EXPECT_EQ(in.x, c.x) << c.name;
    EXPECT_EQ(in.y, c.y) << c.name;
  }
}

}  // namespace
}  // namespace tavik
