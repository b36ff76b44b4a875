// The character page: one character a page, turned by two arrows, with a third arrow back to the
// shop. The first character is free and starts a new run on a cleared level; the second and third
// are paid for at every choice and carry on the frozen run from a respawn form under the shield.
#include "frontend/register.h"
#include "frontend/shop.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

constexpr int page_count = static_cast<int>(character_offers.size());
constexpr Box page_box{run_view_left, 0, run_view_left + character_page_width* page_count, screen_height};
// The next-page arrow turns only while the page's x is above this: on the first and second pages.
constexpr double last_turn_from = -1280;

void page_create(World& w, Entity&) {
  w.spawn(K::arrow3, -95, 300);
  w.spawn(K::arrow4, 455, 300);
  w.spawn(K::arrow5, -30, 40);
}

void close_page(World& w, Entity& self) {
  w.destroy_all(K::arrow3);
  w.destroy_all(K::arrow4);
  w.destroy_all(K::arrow5);
  w.destroy_entity(self);
}

void choose(World& w, Entity& self, const CharacterOffer& offer) {
  GameState& g = w.state;
  if (offer.new_run) {
    w.wake_all();
    g.secondtime = 0;
    loop_if_on(w, Sound::play_bg1);
    clear_level(w);
    w.spawn(offer.ch->normal, 0, 50);
    lay_start_road(w);
    close_page(w, self);
    play_if_on(w, Sound::character_selected);
  } else {
    if (g.score < offer.price) return;
    w.wake_all();
    w.spawn(offer.ch->respawn, 0, 150);
    w.spawn(K::power, self.x, 0);
    close_page(w, self);
    g.score -= offer.price;
    play_if_on(w, Sound::character_selected);
    loop_if_on(w, Sound::play_bg1);
  }
  w.stop_sound(Sound::upgrade_page);
  w.destroy_all(Group::backdrop);
}

// The areas move with the page; every one is tested with the page's x as it was.
void page_press(World& w, Entity& self) {
  const double tx = w.touch_x() - self.x, ty = w.touch_y();
  for (const CharacterOffer& offer : character_offers)
    if (offer.area.holds(tx, ty)) choose(w, self, offer);
}

// The arrows turn the one page there is, never past the first or the last.
void previous_character(World& w, Entity&) {
  Entity* page = w.first_of(K::chars);
  if (page && page->x < 0) page->x += character_page_width;
}

void next_character(World& w, Entity&) {
  Entity* page = w.first_of(K::chars);
  if (page && page->x > last_turn_from) page->x -= character_page_width;
}

void back_to_shop(World& w, Entity& self) {
  w.destroy_entity(self);
  w.spawn(K::powerups, 0, 0);
  w.destroy_all(K::chars);
  w.destroy_all(K::arrow3);
  w.destroy_all(K::arrow4);
  w.destroy_all(K::arrow5);
}

}  // namespace

void define_character_page_kinds(Registry& r) {
  r.define(
      K::chars,
      {.image = "chars", .box = page_box, .depth = depth::overlay, .on_create = page_create, .on_press = page_press});
  r.define(K::arrow3, {.image = "arrow3", .depth = depth::overlay_item, .on_press = previous_character});
  r.define(K::arrow4, {.image = "arrow4", .depth = depth::overlay_item, .on_press = next_character});
  r.define(K::arrow5, {.image = "arrow5", .depth = depth::overlay_item, .on_press = back_to_shop});
}

}  // namespace tavik
