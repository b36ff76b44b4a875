// Sharing and promotion: the rate button, the tweet buttons, the social post with its login
// machine, and the promo tiles that pay bananas and open the maker's other apps in the store.
#include "model/build_settings.h"
#include "model/links.h"
#include "model/world.h"
#include "online/register.h"

namespace tavik {

namespace {

using K = Kind;

// A menu button slides in from the right while its x lies beyond its limit.
struct Slide {
  double limit;
};
constexpr Slide share_slide{720};
constexpr Slide tweet_slide{760};

void slide_step(World& w, Entity& self) {
  if (self.x > w.row<Slide>(self).limit) self.x -= 16;
}

// ---- Rate button ----

void star_press(World& w, Entity&) { w.open_url(store_app_link(build::game_package)); }

// ---- Tweet buttons ----

struct TweetRow {
  Slide slide;  // limit 0: stands still
  const char* referrer;
  const char* sentence;
};
const TweetRow twitter_row{tweet_slide, build::maker_address, "Hi Friends i played Tavik Run game and my score is :"};
const TweetRow tweet_row{{0}, build::share_referrer, "Hi Friends i played vospen game and my score is :"};

// The share values are made once, at creation: the tweet carries the bananas of that moment.
struct TweetFields {
  int shared_score;
};

void tweet_create(World& w, Entity& self) { self.fields<TweetFields>().shared_score = w.state.score; }

void tweet_press(World& w, Entity& self) {
  const TweetRow& row = w.row<TweetRow>(self);
  w.open_url(tweet_page(make_share_values(row.referrer, row.sentence, self.fields<TweetFields>().shared_score)));
}

void twitter_step(World& w, Entity& self) {
  if (self.x > w.row<TweetRow>(self).slide.limit) self.x -= 16;
}

// ---- The social post ----

void facebook_button_press(World& w, Entity& self) { w.spawn(K::facebook_share, self.x, self.y); }

// The machine's own permission list, made with it and discarded with it.
struct ShareMachineFields {
  bool has_permissions;
};
const std::vector<std::string> share_permissions = {"publish_stream"};
constexpr int poll_frames = 30;

void share_machine_create(World& w, Entity& self) {
  w.social_init();
  w.state.Auth = 0;
  w.state.AskedForLogin = 0;
  self.fields<ShareMachineFields>().has_permissions = true;
  self.timer[0] = 1;
}

void ask_for_login(World& w) {
  w.social_login(share_permissions);
  w.state.AskedForLogin = 1;
}

// Polls the login status until it is known: logged in ends the machine with a post, a refusal
// after a login was asked for ends it without one, a failure leaves it standing and silent.
void share_machine_poll(World& w, Entity& self, int timer) {
  if (timer != 0) return;
  const std::string status = w.social_status();
  w.log("facebook status: " + status);
  if (status == "AUTHORISED") {
    w.state.Auth = 1;
    w.destroy_entity(self);
  } else if (status == "IDLE") {
    ask_for_login(w);
    self.timer[0] = poll_frames;
  } else if (status == "FAILED") {
    ask_for_login(w);
  } else if (status == "DENIED" && w.state.AskedForLogin == 0) {
    ask_for_login(w);
    self.timer[0] = poll_frames;
  } else if (status == "DENIED") {
    w.destroy_entity(self);
  } else {
    self.timer[0] = poll_frames;
  }
}

void share_machine_destroy(World& w, Entity& self) {
  self.fields<ShareMachineFields>().has_permissions = false;
  if (w.state.Auth != 1) return;
  w.social_graph("me/feed", "POST",
                 {{"picture", build::post_picture},
                  {"link", store_web_page(build::game_package, true)},
                  {"name", "Tavik Run"},
                  {"caption", build::maker_domain},
                  {"description", "Tavik Run,fun game"}});
}

// ---- Promo tiles ----

struct Tile {
  int GameState::*tap;  // 0, 1, and for less than a frame 2
  const char* package;
  const char* second_picture;
};
const Tile dunskart_row{&GameState::dunsk, build::vellomir_package, "dunskart_on"};
const Tile harrowvint_row{&GameState::harrowv, build::zandorix_package, "harrowvint_on"};
const Tile lumbrisk_row{&GameState::lumbr, build::morklestan_package, "lumbrisk_on"};

// Every other tap pays 20 bananas and opens the app in the store app; the taps between open
// its store web page.
void tile_press(World& w, Entity& self) {
  const Tile& tile = w.row<Tile>(self);
  int& t = w.state.*(tile.tap);
  if (t == 0) {
    w.state.score += 20;
    w.open_url(store_app_link(tile.package));
  } else if (t == 1) {
    w.open_url(store_web_page(tile.package, false));
  }
}

void tile_release(World& w, Entity& self) { w.state.*(w.row<Tile>(self).tap) += 1; }

void tile_step(World& w, Entity& self) {
  const Tile& tile = w.row<Tile>(self);
  int& t = w.state.*(tile.tap);
  if (t > 0) self.sprite = w.image(tile.second_picture);
  if (t == 2) {
    t = 0;
    self.sprite = w.default_image(self.kind);
  }
}

}  // namespace

void define_sharing_kinds(Registry& r) {
  r.define(K::star, {.image = "star", .data = &share_slide, .on_step = slide_step, .on_press = star_press});
  // The menu's share buttons are drawn over the settings overlay where it stands in a menu.
  r.define(K::facebook_button, {.image = "facebook_button",
                                .depth = depth::overlay_item,
                                .data = &share_slide,
                                .on_step = slide_step,
                                .on_press = facebook_button_press});
  r.define(K::twitter, {.image = "twitter",
                        .depth = depth::overlay_item,
                        .data = &twitter_row,
                        .on_create = tweet_create,
                        .on_step = twitter_step,
                        .on_press = tweet_press});
  r.define(K::tweet, {.image = "tweet",
                      .depth = depth::overlay_item,
                      .data = &tweet_row,
                      .on_create = tweet_create,
                      .on_press = tweet_press});
  r.define(K::facebook_share,
           {.on_create = share_machine_create, .on_destroy = share_machine_destroy, .on_timer = share_machine_poll});
  struct TileKind {
    Kind kind;
    const Tile* row;
  };
  for (TileKind t : {TileKind{K::dunskart, &dunskart_row}, TileKind{K::harrowvint, &harrowvint_row},
                     TileKind{K::lumbrisk, &lumbrisk_row}}) {
    r.define(t.kind, {.image = kind_name(t.kind),
                      .depth = depth::overlay_item,
                      .data = t.row,
                      .on_step = tile_step,
                      .on_press = tile_press,
                      .on_release = tile_release});
    r.needs_image(t.row->second_picture);
  }
}

}  // namespace tavik
