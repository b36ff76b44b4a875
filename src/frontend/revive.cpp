// After a death: the revive offer with its gauge, and the game-over screen. Both stand over the
// frozen run; their buttons are painted into their pictures and tested as tap areas.
#include "model/registry.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

// A tap area, bounds excluded.
struct Area {
  double x1, x2, y1, y2;
  bool holds(double x, double y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

// The overlays are spawned at (0, 0) and cover the run room's whole view.
constexpr Box whole_view{-200, 0, 640, 600};

constexpr Area revive_area{42, 336, 252, 354};
constexpr Area close_area{322, 408, 116, 192};

constexpr Area home_area{254, 336, 406, 470};
constexpr Area retry_area{264, 500, 326, 390};

constexpr int gauge_frames = 40;

struct Revival {
  int GameState::*marker;
  Kind respawn;
};
constexpr Revival revivals[] = {{&GameState::d, K::monkey_respawn},
                                {&GameState::d1, K::heromonkey_respawn},
                                {&GameState::d2, K::heromonkey1_respawn}};

struct HomeRoom {
  int GameState::*marker;
  Room room;
};
constexpr HomeRoom home_rooms[] = {{&GameState::d, Room::menu}, {&GameState::d1, Room::menu1}, {&GameState::d2, Room::menu2}};

void offer_create(World& w, Entity& self) {
  self.timer[0] = gauge_frames;
  w.ad_fire("level_failed");
  w.spawn(K::meter, -20, 250);
  w.stop_sound(Sound::play_bg1);
  if (w.state.soundoff == 0) w.play_sound(Sound::try_agin_no_loop);
}

void offer_timer(World& w, Entity&, int timer) {
  if (timer == 0) w.destroy_all(K::meter);
}

// Both ways out of the offer bring the run music back.
void offer_destroy(World& w, Entity&) {
  w.stop_sound(Sound::try_agin_no_loop);
  if (w.state.soundoff == 0) w.loop_sound(Sound::play_bg1);
}

void offer_press(World& w, Entity& self) {
  GameState& g = w.state;
  const double tx = w.touch_x(), ty = w.touch_y();
  if (revive_area.holds(tx, ty)) {
    // The price is paid only when it is affordable, equality included.
    if (g.s <= g.score) {
      w.wake_all();
      w.destroy_entity(self);
      for (const Revival& r : revivals)
        if (g.*(r.marker) == 1) {
          w.spawn(r.respawn, 0, 150);
          w.spawn(K::power, self.x, self.y);
        }
      g.score -= g.s;
      g.s *= 2;
    }
    for (Kind k : {K::sbg1, K::sbg2, K::sbg3, K::sbg4, K::sbg5, K::sbg6}) w.destroy_all(k);
    w.destroy_all(K::meter);
  }
  if (close_area.holds(tx, ty)) {
    w.destroy_all(K::meter);
    w.spawn(K::oops, 0, 0);
    w.destroy_entity(self);
  }
}

void offer_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  w.set_font(Font::font0);
  w.set_colour(white);
  w.print_text(114, 194, static_cast<long long>(w.state.score));
  w.print_text(154, 380, static_cast<long long>(w.state.s));
}

void meter_create(World&, Entity& self) { self.anim_speed = 0.15; }

void game_over_create(World& w, Entity&) {
  w.spawn(K::submitscore, 46, 570);
  w.spawn(K::highscore_button, 180, 540);
  // The promo tiles, each with its label beneath.
  w.spawn(K::dunskart, -140, 88);
  w.spawn(K::banana20_label, -140, 155);
  w.spawn(K::lumbrisk, -140, 430);
  w.spawn(K::banana20_label, -140, 495);
  w.spawn(K::harrowvint, -140, 254);
  w.spawn(K::banana20_label, -140, 320);
  w.destroy_all(K::help);
}

void game_over_press(World& w, Entity&) {
  const double tx = w.touch_x(), ty = w.touch_y();
  if (home_area.holds(tx, ty))
    for (const HomeRoom& h : home_rooms)
      if (w.state.*(h.marker) == 1) w.go_to_room(h.room);
  if (retry_area.holds(tx, ty)) {
    w.restart_room();
    if (w.state.soundoff == 0) w.loop_sound(Sound::play_bg1);
  }
}

void game_over_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  w.set_font(Font::font0);
  w.set_colour(white);
  w.print_text(60, 220, static_cast<long long>(w.state.score));
  w.print_text(340, 252, static_cast<long long>(w.state.mts));
  w.print_text(400, 102, static_cast<long long>(w.state.dunsk));
}

}  // namespace

void register_revive_kinds(Registry& r) {
  KindDef& offer = r.kind(K::nevergiveup);
  offer.box = whole_view;
  offer.on_create = offer_create;
  offer.on_timer = offer_timer;
  offer.on_destroy = offer_destroy;
  offer.on_press = offer_press;
  offer.on_draw = offer_draw;

  r.kind(K::meter).on_create = meter_create;

  KindDef& over = r.kind(K::oops);
  over.box = whole_view;
  over.on_create = game_over_create;
  over.on_press = game_over_press;
  over.on_draw = game_over_draw;
}

}  // namespace tavik
