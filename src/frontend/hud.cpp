// The run screen's counters: the bananas and the distance, each printed beside its picture in
// whatever text style is in force (the level director sets it every frame).
#include "frontend/register.h"
#include "model/world.h"

namespace tavik {

namespace {

struct CounterRow {
  int GameState::*value;
  double dx, dy;  // where the number is printed, from the counter's position
};

constexpr CounterRow banana_count{&GameState::score, 45, 38};
constexpr CounterRow distance_count{&GameState::mts, -25, 23};

void counter_draw(World& w, Entity& self) {
  const CounterRow& row = w.row<CounterRow>(self);
  w.draw_own_sprite(self);
  w.print_text(self.x + row.dx, self.y + row.dy, static_cast<long long>(w.state.*(row.value)));
}

}  // namespace

// Over the overlays' items: the promo tiles that the game-over screen lays stay on screen in a run
// started by a character choice, and they must not hide the counters. The counters are awake only
// in a running level, never under an open overlay, and they still print after the director has
// set the text style.
constexpr int counter_depth = depth::overlay_item - 50;

void define_hud_kinds(Registry& r) {
  r.define(Kind::score1, {.image = "score1", .depth = counter_depth, .data = &banana_count, .on_draw = counter_draw});
  r.define(Kind::distance,
           {.image = "distance", .depth = counter_depth, .data = &distance_count, .on_draw = counter_draw});
}

}  // namespace tavik
