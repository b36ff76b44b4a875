// The run screen's counters: the bananas and the distance, each printed beside its picture in
// whatever text style is in force (the level director sets it every frame).
#include "model/registry.h"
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
  const CounterRow& row = Registry::data<CounterRow>(w.def(self.kind));
  w.draw_own_sprite(self);
  w.print_text(self.x + row.dx, self.y + row.dy, static_cast<long long>(w.state.*(row.value)));
}

}  // namespace

void register_hud_kinds(Registry& r) {
  r.kind(Kind::score1).data = &banana_count;
  r.kind(Kind::score1).on_draw = counter_draw;
  r.kind(Kind::distance).data = &distance_count;
  r.kind(Kind::distance).on_draw = counter_draw;
}

}  // namespace tavik
