// The menu rooms' items sliding in, the screen shake, the play and help buttons, the help screen
// and the dancers of the dance cut-scenes.
#include "frontend/register.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

// An item moves one step a frame while it lies beyond its limit, so it rests at the first
// position at or past the limit.
struct Slide {
  enum Axis { along_x, along_y } axis;
  int sign;  // +1: moves while below the limit, -1: while above it
  double limit;
  double step;
};

constexpr Slide play_slide{Slide::along_x, -1, 528, 18};
constexpr Slide help_slide{Slide::along_y, -1, 450, 16};
constexpr Slide character_slide{Slide::along_x, +1, -10, 60};
constexpr Slide smallchar_slide{Slide::along_y, +1, -18, 20};
constexpr Slide title_slide{Slide::along_y, +1, 36, 20};

struct MenuItem {
  Slide slide;
  Room target = Room::menu;  // where a play button leads
};

constexpr MenuItem play_row{play_slide, Room::rhelp};
constexpr MenuItem play1_row{play_slide, Room::gangnam1};
constexpr MenuItem play2_row{play_slide, Room::gangnam2};
constexpr MenuItem help_row{help_slide};
constexpr MenuItem character_row{character_slide};
constexpr MenuItem smallchar_row{smallchar_slide};
constexpr MenuItem title_row{title_slide};

const MenuItem& item(World& w, const Entity& e) { return w.row<MenuItem>(e); }

void slide(Entity& e, const Slide& s) {
  double& v = s.axis == Slide::along_x ? e.x : e.y;
  if (s.sign > 0 ? v < s.limit : v > s.limit) v += s.sign * s.step;
}

void slide_step(World& w, Entity& e) { slide(e, item(w, e).slide); }

// Holding a play button leaves the menu in the frame the touch goes down.
void play_hold(World& w, Entity& e) {
  w.go_to_room(item(w, e).target);
  w.stop_sound(Sound::menu_bg1);
}

void help_press(World& w, Entity&) { w.go_to_room(Room::rhelp); }

// The settings button clears the menu and opens the settings overlay in the same room. Every
// menu's play button goes, so that none lies hidden under the overlay and still leads away.
void settings1_press(World& w, Entity& self) {
  w.destroy_entity(self);
  for (Kind k : {K::play, K::play1, K::play2, K::facebook_button, K::star, K::help, K::tweet, K::character,
                 K::smallchar, K::tavikrun})
    w.destroy_all(k);
  w.spawn(K::settings2, 200, 0);
}

// The small picture shakes the screen once as it lands.
struct SmallcharFields {
  int shaken;
};
void smallchar_create(World&, Entity& e) { e.fields<SmallcharFields>().shaken = 0; }
void smallchar_step(World& w, Entity& e) {
  slide(e, item(w, e).slide);
  int& shaken = e.fields<SmallcharFields>().shaken;
  if (e.y > -20 && shaken == 0) {
    w.spawn(K::shake, e.x, e.y);
    shaken = 1;
  }
}

struct ShakeFields {
  double amt;  // the tilt's reach in degrees, shrinking every frame
};
void shake_create(World&, Entity& e) { e.fields<ShakeFields>().amt = 5; }
void shake_step(World& w, Entity& e) {
  double& amt = e.fields<ShakeFields>().amt;
  w.screen_tilt = -amt + 2 * w.random_real(0, amt);
  amt -= 0.5;
  if (amt <= 0) w.destroy_entity(e);
}
void shake_destroy(World& w, Entity&) { w.screen_tilt = 0; }

void help_screen_create(World& w, Entity& e) {
  e.anim_speed = 0.05;
  loop_if_on(w, Sound::help_and_setting_page);
  w.stop_sound(Sound::menu_bg1);
}

void help_screen_press(World& w, Entity&) {
  double x = w.touch_x(), y = w.touch_y();
  if (622 < x && x < 680 && 110 < y && y < 164) {
    w.go_to_room(Room::gangnam);
    w.play_sound(Sound::dance);
  }
  w.stop_sound(Sound::help_and_setting_page);
}

struct Dancer {
  Room enters;
  bool stops_help_music;
};
constexpr Dancer gangnam1_row{Room::room0, true};
constexpr Dancer room10_row{Room::room10, true};
constexpr Dancer room11_row{Room::room11, false};
constexpr Dancer gangnam2_row{Room::room10, false};

void dancer_create(World& w, Entity& e) {
  e.anim_speed = 0.35;
  e.timer[0] = 120;
  if (w.row<Dancer>(e).stops_help_music) w.stop_sound(Sound::help_and_setting_page);
}
void dancer_timer(World& w, Entity& e, int) { w.go_to_room(w.row<Dancer>(e).enters); }

}  // namespace

void define_menu_kinds(Registry& r) {
  struct Row {
    Kind kind;
    const MenuItem* item;
  };
  for (Row row : {Row{K::play, &play_row}, Row{K::play1, &play1_row}, Row{K::play2, &play2_row}})
    r.define(row.kind, {.image = kind_name(row.kind), .data = row.item, .on_step = slide_step, .on_hold = play_hold});
  r.define(K::help, {.image = "help", .data = &help_row, .on_step = slide_step, .on_press = help_press});
  r.define(K::settings1, {.image = "settings1", .data = &help_row, .on_step = slide_step, .on_press = settings1_press});
  // Items that only slide in.
  for (Row row : {Row{K::character, &character_row}, Row{K::tavikrun, &title_row}})
    r.define(row.kind, {.image = kind_name(row.kind), .data = row.item, .on_step = slide_step});
  r.define(K::smallchar,
           {.image = "smallchar", .data = &smallchar_row, .on_create = smallchar_create, .on_step = smallchar_step});
  r.define(K::shake, {.on_create = shake_create, .on_destroy = shake_destroy, .on_step = shake_step});
  r.define(K::help1, {.image = "help1", .on_create = help_screen_create, .on_press = help_screen_press});
  struct DancerRow {
    Kind kind;
    const Dancer* row;
  };
  for (DancerRow d : {DancerRow{K::gangnam1_dancer, &gangnam1_row}, DancerRow{K::room10_dancer, &room10_row},
                      DancerRow{K::room11_dancer, &room11_row}, DancerRow{K::gangnam2_dancer, &gangnam2_row}})
    r.define(d.kind, {.image = kind_name(d.kind), .data = d.row, .on_create = dancer_create, .on_timer = dancer_timer});
}

}  // namespace tavik
