// The duration page: nine slots, each raising one duration level for its price, so that the
// effects and rides started afterwards last longer. A slot bought during this visit shows the mark
// of its new level; the back button returns to the shop and takes the marks away.
#include "frontend/register.h"
#include "frontend/shop.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

constexpr Box whole_view{run_view_left, 0, run_view_left + screen_width, screen_height};
constexpr TapArea back_area{-78, 2, 44, 114};

// Brings the slot's mark to the level just bought: the previous level's mark there gives way.
void show_level(World& w, const DurationSlot& slot, int level) {
  if (level >= 2)
    if (Entity* old = w.entity_at(slot.mark.x, slot.mark.y, level_marks[level - 2])) w.destroy_entity(*old);
  w.spawn(level_marks[level - 1], slot.mark.x, slot.mark.y);
}

// The click is heard on every tap of a slot, with the sound off too. A slot sells while the
// bananas are more than its price and its level is below the top one.
void buy_level(World& w, const DurationSlot& slot) {
  GameState& g = w.state;
  w.play_sound(Sound::upgrade_buttons);
  int& level = g.*(slot.level);
  if (g.score > slot.price && level < top_duration_level) {
    level += 1;
    show_level(w, slot, level);
    g.score -= slot.price;
  }
}

void page_press(World& w, Entity& self) {
  const double tx = w.touch_x(), ty = w.touch_y();
  if (back_area.holds(tx, ty)) {
    w.destroy_entity(self);
    for (Kind mark : level_marks) w.destroy_all(mark);
    w.spawn(K::powerups, 0, 0);
  }
  for (const DurationSlot& slot : duration_slots)
    if (slot.area.holds(tx, ty)) buy_level(w, slot);
}

void page_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  w.set_font(Font::font1);
  w.set_colour(white);
  w.print_text(438, 118, static_cast<long long>(w.state.score));
}

}  // namespace

void define_duration_page_kinds(Registry& r) {
  r.define(K::boostertime, {.image = "boostertime",
                            .box = whole_view,
                            .depth = depth::overlay,
                            .on_press = page_press,
                            .on_draw = page_draw});
  for (Kind mark : level_marks) r.define(mark, {.image = kind_name(mark), .depth = depth::overlay_item});
}

}  // namespace tavik
