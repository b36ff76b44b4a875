// After a death: the revive offer with its gauge, and the game-over screen. Both stand over the
// frozen run; their buttons are painted into their pictures and tested as tap areas.
#include "frontend/register.h"
#include "model/build_settings.h"
#include "model/characters.h"
#include "model/links.h"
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
constexpr Box whole_view{run_view_left, 0, run_view_left + screen_width, screen_height};

constexpr Area revive_area{42, 336, 252, 354};
constexpr Area close_area{322, 408, 116, 192};

constexpr Area home_area{254, 336, 406, 470};
constexpr Area shop_area{348, 496, 414, 470};
constexpr Area retry_area{264, 500, 326, 390};
constexpr Area facebook_area{308, 526, 500, 562};
constexpr Area tweet_area{416, 482, 506, 564};

// The game-over screen's share values hold the banana count of the moment it opened.
struct GameOverFields {
  int shared_score;
};
constexpr const char* game_over_sentence = "Hi Friends i played Tavin run game and my score is :";

constexpr int gauge_frames = 40;

void offer_create(World& w, Entity& self) {
  self.timer[0] = gauge_frames;
  w.ad_fire("level_failed");
  w.spawn(K::meter, -20, 250);
  w.stop_sound(Sound::play_bg1);
  play_if_on(w, Sound::try_agin_no_loop);
}

void offer_timer(World& w, Entity&, int timer) {
  if (timer == 0) w.destroy_all(K::meter);
}

// Both ways out of the offer bring the run music back.
void offer_destroy(World& w, Entity&) {
  w.stop_sound(Sound::try_agin_no_loop);
  loop_if_on(w, Sound::play_bg1);
}

void offer_press(World& w, Entity& self) {
  GameState& g = w.state;
  const double tx = w.touch_x(), ty = w.touch_y();
  if (revive_area.holds(tx, ty)) {
    // The price is paid only when it is affordable, equality included.
    if (g.s <= g.score) {
      w.wake_all();
      w.destroy_entity(self);
      for (const Character& ch : characters)
        if (g.*(ch.marker) == 1) {
          w.spawn(ch.respawn, 0, 150);
          w.spawn(K::power, self.x, self.y);
        }
      g.score -= g.s;
      g.s *= 2;
    }
    w.destroy_all(Group::backdrop);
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

void game_over_create(World& w, Entity& self) {
  self.fields<GameOverFields>().shared_score = w.state.score;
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

void game_over_press(World& w, Entity& self) {
  const double tx = w.touch_x(), ty = w.touch_y();
  // The tweet button lies inside the share button's area: a tap on it tweets and posts nothing.
  const bool tweeting = tweet_area.holds(tx, ty);
  if (home_area.holds(tx, ty))
    for (const Character& ch : characters)
      if (w.state.*(ch.marker) == 1) w.go_to_room(ch.menu_room);
  // The shop takes the screen's place over the frozen run; the promo tiles stay for the Run button.
  if (shop_area.holds(tx, ty)) {
    w.destroy_all(K::submitscore);
    w.destroy_all(K::highscore_button);
    w.spawn(K::powerups, 0, 0);
    w.destroy_entity(self);
  }
  if (retry_area.holds(tx, ty)) {
    w.restart_room();
    loop_if_on(w, Sound::play_bg1);
  }
  if (facebook_area.holds(tx, ty) && !tweeting) w.spawn(K::facebook_share, self.x, self.y);
  if (tweeting) {
    const ShareValues v =
        make_share_values(build::share_referrer, game_over_sentence, self.fields<GameOverFields>().shared_score);
    w.open_url(tweet_page(v));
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

void define_revive_kinds(Registry& r) {
  r.define(K::nevergiveup, {.image = "nevergiveup",
                            .box = whole_view,
                            .depth = depth::overlay,
                            .on_create = offer_create,
                            .on_destroy = offer_destroy,
                            .on_timer = offer_timer,
                            .on_press = offer_press,
                            .on_draw = offer_draw});
  r.define(K::meter, {.image = "meter", .depth = depth::overlay_item, .on_create = meter_create});
  r.define(K::oops, {.image = "oops",
                     .box = whole_view,
                     .depth = depth::overlay,
                     .on_create = game_over_create,
                     .on_press = game_over_press,
                     .on_draw = game_over_draw});
}

}  // namespace tavik
