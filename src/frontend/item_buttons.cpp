// The item buttons along the top of the run: each spends one bought unit of its item to start the
// item's power-up effect on the runner, or to turn every character present into the item's ride.
// A button refuses while another item runs, and goes with every badge when its stock is used up.
#include "frontend/register.h"
#include "frontend/shop.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

static_assert(item_uses[0].item->button == K::boost_button && item_uses[3].item->button == K::bike_button &&
                  item_uses[4].item->button == K::glider_button && item_uses[8].item->button == K::bird_button,
              "the buttons' rows follow the item table");

bool other_item_active(const GameState& g, const Item& mine) {
  for (const Item& it : items)
    if (&it != &mine && g.*(it.active) != 0) return true;
  return false;
}

// The one character marked as the last one played, if exactly one is.
bool one_character_marked(const GameState& g) {
  int ones = 0, zeros = 0;
  for (const Character& ch : characters) {
    ones += g.*(ch.marker) == 1;
    zeros += g.*(ch.marker) == 0;
  }
  return ones == 1 && zeros == 2;
}

bool character_present(const World& w, const Character& ch) { return w.exists(ch.normal) || w.exists(ch.respawn); }

// Whether a use would start anything: an effect needs a marked character to follow, a ride a
// character on the screen to carry.
bool can_start(const World& w, const Item& it) {
  if (it.effect != no_kind) return one_character_marked(w.state);
  for (const Character& ch : characters)
    if (character_present(w, ch)) return true;
  return false;
}

void start_item(World& w, const Entity& self, const ItemUse& use) {
  const Item& it = *use.item;
  if (it.effect != no_kind) {
    w.spawn(it.effect, self.x + use.at.x, self.y + use.at.y);
    return;
  }
  for (size_t c = 0; c < characters.size(); ++c) {
    const Character& ch = characters[c];
    if (!character_present(w, ch)) continue;
    // The forms' removal marks the character and ends the effects and companions on it.
    w.destroy_all(ch.normal);
    w.destroy_all(ch.respawn);
    w.spawn(it.rides[c], use.at.x, use.at.y);
    if (use.extra != no_kind) w.spawn(use.extra, use.extra_at.x, use.extra_at.y);
  }
}

// A use spends one unit while no other item runs. While the button's own effect or ride is still
// there it only sounds again; a use that could start nothing keeps its unit and stays silent.
void button_press(World& w, Entity& self) {
  const ItemUse& use = w.row<ItemUse>(self);
  const Item& it = *use.item;
  GameState& g = w.state;
  if (w.touch_held() && g.*(it.stock) > 0 && !other_item_active(g, it)) {
    if (g.*(it.engaged) != 0) {
      loop_if_on(w, it.sound);
    } else if (can_start(w, it)) {
      loop_if_on(w, it.sound);
      start_item(w, self, use);
      g.*(it.stock) -= 1;
    }
  }
  if (g.*(it.stock) <= 0) {
    w.destroy_entity(self);
    w.destroy_all(K::score_badge);
  }
}

void button_draw(World& w, Entity& self) {
  const ItemUse& use = w.row<ItemUse>(self);
  w.draw_own_sprite(self);
  w.set_font(Font::font1);
  w.set_colour(white);
  w.print_text(use.count.x, use.count.y, static_cast<long long>(w.state.*(use.item->stock)));
}

}  // namespace

void define_item_button_kinds(Registry& r) {
  for (const ItemUse& use : item_uses) {
    const Kind k = use.item->button;
    // Over the shop, where they are bought, and over their badges.
    r.define(k, {.image = kind_name(k),
                 .depth = depth::top + 10,
                 .data = &use,
                 .on_press = button_press,
                 .on_draw = button_draw});
  }
}

}  // namespace tavik
