// The Back button and the exit screen it opens. The watcher stands in every room; the screen
// freezes the game and offers the maker's other four apps in the store, quitting, and going back.
// Every freeze of the world freezes the watcher too, so Back does nothing while anything holds the
// game still: an overlay, a bonus stage, or the exit screen itself.
#include "model/build_settings.h"
#include "model/characters.h"
#include "model/links.h"
#include "model/world.h"
#include "online/register.h"

namespace tavik {

namespace {

using K = Kind;

bool in_run_room(Room r) {
  for (const Character& ch : characters)
    if (ch.run_room == r) return true;
  return false;
}

// One press of Back opens one screen, over the view of the room it is pressed in.
void backspace_step(World& w, Entity&) {
  if (!w.back_pressed()) return;
  w.spawn(K::exit, in_run_room(w.current_room()) ? run_view_left : 0, 0);
}

// A tap area of the screen, bounds excluded: x from the screen's own x, y on the screen.
struct Area {
  double x1, x2, y1, y2;
  bool holds(const Entity& screen, double x, double y) const {
    return screen.x + x1 < x && x < screen.x + x2 && y1 < y && y < y2;
  }
};

enum class Action { open_store, quit, resume };

struct ExitArea {
  Area area;
  Action action;
  const char* package;  // the app a store area opens
};

// In the order they are tested; no two overlap, so a tap does one thing.
const ExitArea exit_areas[] = {
    {{38, 198, 46, 248}, Action::open_store, build::frondelle_package},
    {{406, 590, 62, 284}, Action::open_store, build::vellomir_package},
    {{200, 364, 208, 428}, Action::open_store, build::zandorix_package},
    {{636, 806, 208, 428}, Action::open_store, build::morklestan_package},
    {{132, 216, 538, 576}, Action::quit, nullptr},
    {{598, 684, 534, 582}, Action::resume, nullptr},
};

// The whole screen, so every tap on it reaches its areas.
constexpr Box whole_screen{0, 0, screen_width, screen_height};

// Sounds that are playing go on; the screen starts and stops none.
void exit_create(World& w, Entity&) { w.freeze_all(); }

void exit_press(World& w, Entity& self) {
  const double tx = w.touch_x(), ty = w.touch_y();
  for (const ExitArea& a : exit_areas) {
    if (!a.area.holds(self, tx, ty)) continue;
    switch (a.action) {
      case Action::open_store:
        // The link leaves the screen open and the game frozen.
        w.open_url(store_app_link(a.package));
        break;
      case Action::quit: w.quit_game(); break;
      case Action::resume:
        // Everything wakes, also what stood frozen before the screen opened.
        w.wake_all();
        w.destroy_entity(self);
        break;
    }
  }
}

}  // namespace

void define_exit_kinds(Registry& r) {
  r.define(K::backspace, {.on_step = backspace_step});
  r.define(K::exit, {.image = "exit",
                     .box = whole_screen,
                     .depth = depth::overlay,
                     .on_create = exit_create,
                     .on_press = exit_press});
}

}  // namespace tavik
