// The shop: three pages of items over the frozen run, turned by two arrows, with the doors to the
// character page and the duration page, the Run button and the banana count. A purchase lays the
// item's button and a badge in the top row, where they stay for the run that follows.
#include "frontend/shop.h"
#include "frontend/register.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

static_assert(shop_items[0].item->button == K::boost_button && shop_items[3].item->button == K::bike_button &&
                  shop_items[4].item->button == K::glider_button && shop_items[8].item->button == K::bird_button,
              "the shop's rows follow the item table");

// The shop's picture holds its three pages stacked; its hit box covers the page on the screen
// whichever page that is.
constexpr Box shop_box{run_view_left, 0, run_view_left + screen_width, shop_page_height* shop_pages};

// The banana count: five digit columns, unevenly spaced, on one row that does not move with the page.
constexpr double digit_x[5] = {460, 420, 374, 336, 290};  // units to ten-thousands
constexpr double digit_y = 470;

struct ShopFields {
  int digits;    // how many columns show (0 from 100000 bananas up)
  int digit[5];  // units first
};

void shop_create(World& w, Entity& self) {
  w.spawn(K::arrow1, -96, 194);
  w.spawn(K::arrow2, -96, 518);
  w.spawn(K::run, 350, 522);
  loop_if_on(w, Sound::upgrade_page);
  w.stop_sound(Sound::play_bg1);
  self.fields<ShopFields>() = {};
}

// Splits the banana count into its digits: always two at least, none past five.
void shop_step(World& w, Entity& self) {
  ShopFields& f = self.fields<ShopFields>();
  int n = w.state.score;
  f.digits = n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : n < 100000 ? 5 : 0;
  for (int i = 0; i < 5; ++i, n /= 10) f.digit[i] = n % 10;
}

void shop_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  w.set_font(Font::font0);
  w.set_colour(white);
  const ShopFields& f = self.fields<ShopFields>();
  for (int i = 0; i < f.digits; ++i) w.print_text(digit_x[i], digit_y, static_cast<long long>(f.digit[i]));
}

// Leaves the shop for one of its own pages. The Run button's removal clears the level, which over
// the frozen world finds nothing.
void open_page(World& w, Entity& shop, Kind page) {
  w.destroy_entity(shop);
  w.spawn(page, 0, 0);
  w.destroy_all(K::arrow1);
  w.destroy_all(K::arrow2);
  w.destroy_all(K::run);
}

void buy(World& w, const ShopItem& offer) {
  GameState& g = w.state;
  if (g.score >= offer.price) {
    g.score -= offer.price;
    g.*(offer.item->stock) += 1;
    w.spawn(offer.item->button, offer.button.x, offer.button.y);
    w.spawn(K::score_badge, offer.badge.x, offer.badge.y);
  }
  // The click is heard when the sound is off too.
  w.play_sound(Sound::upgrade_buttons);
}

// Every area is tested, from the shop's y as it was when the press came.
void shop_press(World& w, Entity& self) {
  const double tx = w.touch_x(), ty = w.touch_y() - self.y;
  for (const TapArea& a : character_page_areas)
    if (a.holds(tx, ty)) open_page(w, self, K::chars);
  for (const TapArea& a : duration_page_areas)
    if (a.holds(tx, ty)) open_page(w, self, K::boostertime);
  for (const ShopItem& offer : shop_items)
    if (offer.area.holds(tx, ty)) buy(w, offer);
}

// The arrows turn the one shop there is a page up or down, never past the first or last page.
void previous_page(World& w, Entity&) {
  Entity* shop = w.first_of(K::powerups);
  if (shop && shop->y < 0) shop->y += shop_page_height;
}

void next_page(World& w, Entity&) {
  Entity* shop = w.first_of(K::powerups);
  if (shop && shop->y > -shop_page_height * (shop_pages - 1)) shop->y -= shop_page_height;
}

}  // namespace

void define_shop_kinds(Registry& r) {
  r.define(K::powerups, {.image = "powerups",
                         .box = shop_box,
                         .depth = depth::overlay,
                         .on_create = shop_create,
                         .on_step = shop_step,
                         .on_press = shop_press,
                         .on_draw = shop_draw});
  r.define(K::arrow1, {.image = "arrow1", .depth = depth::overlay_item, .on_press = previous_page});
  r.define(K::arrow2, {.image = "arrow2", .depth = depth::overlay_item, .on_press = next_page});
  // Drawn under the item buttons, which print their stock on it.
  r.define(K::score_badge, {.image = "score_badge", .depth = depth::top + 20});
}

}  // namespace tavik
