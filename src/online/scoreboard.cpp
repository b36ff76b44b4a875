// The web scoreboard: the game-over screen's submit and board buttons, the full board, and a
// room's own list and submit button. Every listing entity reads every reply into its own rows.
#include "model/build_settings.h"
#include "model/links.h"
#include "model/world.h"
#include "online/board_reader.h"
#include "online/register.h"

namespace tavik {

namespace {

using K = Kind;

// ---- Requests ----

std::string board_base(const World& w) {
  return w.scoreboard_base().empty() ? std::string(build::scoreboard_base) : w.scoreboard_base();
}

// Sends the distance under a name; returns the request's number.
int submit_board_score(World& w, const std::string& player, long long value) {
  return w.http_post(board_submit_url(board_base(w), build::scoreboard_tag, player, value));
}

void request_board_scores(World& w) { w.http_post(board_listing_url(board_base(w), build::scoreboard_tag)); }

// ---- A listing entity's rows: names in its texts, scores in its fields ----

struct ListingFields {
  std::array<int, BoardRows::count> score;
};

void keep_rows(Entity& e, const BoardRows& rows) {
  e.text.assign(rows.player.begin(), rows.player.end());
  e.fields<ListingFields>().score = rows.score;
}

BoardRows rows_of(const Entity& e) {
  BoardRows rows;
  reset_board_rows(rows);
  for (size_t r = 0; r < rows.player.size() && r < e.text.size(); ++r) rows.player[r] = e.text[r];
  rows.score = e.fields<ListingFields>().score;
  return rows;
}

void reset_own_rows(Entity& e) {
  BoardRows rows;
  reset_board_rows(rows);
  keep_rows(e, rows);
}

void read_reply(World&, Entity& self, const HttpReply& reply) {
  BoardRows rows = rows_of(self);
  if (board_reply_reader(reply, rows)) keep_rows(self, rows);
}

// Row r (from 1) lies at y - 440 + 60 r: the name at x - 90, the score at x + 120 while above 0.
// The font is whatever was set last; an empty name prints nothing.
void draw_board_rows(World& w, const Entity& self) {
  const BoardRows rows = rows_of(self);
  for (int r = 1; r <= BoardRows::count; ++r) {
    const double yr = self.y - 440 + 60 * r;
    w.set_colour(white);
    if (const std::string& name = rows.player[static_cast<size_t>(r - 1)]; !name.empty())
      w.print_text(self.x - 90, yr, name);
    w.set_colour(white);
    if (int score = rows.score[static_cast<size_t>(r - 1)]; score > 0)
      w.print_text(self.x + 120, yr, static_cast<long long>(score));
  }
}

// ---- Submit buttons ----

struct SubmitRow {
  const char* default_name;
  const char* confirmation;
};
constexpr SubmitRow submitscore_row{"player", "Distance_updated!"};
constexpr SubmitRow updatescore_row{"Player", "score_updated!"};

struct SubmitFields {
  int pending;  // the request whose reply confirms the submit; 0: none
};

// Asks for a name and sends it with the distance. A cancelled prompt sends nothing.
void submit_press(World& w, Entity& self) {
  std::optional<std::string> name = w.prompt("what is your playername?", w.row<SubmitRow>(self).default_name);
  if (!name) return;
  w.state.playername = *name;
  self.fields<SubmitFields>().pending = submit_board_score(w, w.state.playername, w.state.mts);
}

// The confirmation shows once the service has taken the score; a failed submit shows nothing.
void submit_reply(World& w, Entity& self, const HttpReply& reply) {
  int& pending = self.fields<SubmitFields>().pending;
  if (pending == 0 || reply.request != pending) return;
  pending = 0;
  if (reply.status >= 200 && reply.status < 300) w.message(w.row<SubmitRow>(self).confirmation);
}

// ---- The board button and the full board ----

void board_button_create(World&, Entity& self) { reset_own_rows(self); }

void board_button_press(World& w, Entity&) {
  request_board_scores(w);
  w.spawn(K::leaderboard, 0, 0);
}

// The short list shows while no full board has been closed since one was last opened.
void board_button_draw(World& w, Entity& self) {
  if (w.state.scoreshow == 0) draw_board_rows(w, self);
}

void full_board_create(World& w, Entity& self) {
  w.state.scoreshow = 0;
  reset_own_rows(self);
  self.timer[0] = 2;
}

// The close button, in room coordinates whatever the board's position.
void full_board_press(World& w, Entity& self) {
  const double x = w.touch_x(), y = w.touch_y();
  if (442 < x && x < 512 && -4 < y && y < 64) w.destroy_entity(self);
}

void full_board_timer(World& w, Entity&, int timer) {
  if (timer == 0) request_board_scores(w);
}

void full_board_draw(World& w, Entity& self) {
  w.draw_own_sprite(self);
  draw_board_rows(w, self);
}

void full_board_destroy(World& w, Entity&) { w.state.scoreshow = 1; }

// ---- A room's own list ----

void list_create(World&, Entity& self) { reset_own_rows(self); }
void list_press(World& w, Entity&) { request_board_scores(w); }
void list_draw(World& w, Entity& self) { draw_board_rows(w, self); }

}  // namespace

void define_scoreboard_kinds(Registry& r) {
  r.define(K::submitscore, {.image = "submitscore",
                            .depth = depth::overlay_item,
                            .data = &submitscore_row,
                            .on_press = submit_press,
                            .on_http_reply = submit_reply});
  r.define(K::updatescore, {.image = "updatescore",
                            .depth = depth::overlay_item,
                            .data = &updatescore_row,
                            .on_press = submit_press,
                            .on_http_reply = submit_reply});
  // The board button is painted into the game-over screen; its rows lie above the full board.
  r.define(K::highscore_button, {.box = Box{0, 0, 100, 48},
                                 .depth = depth::overlay_item - 20,
                                 .on_create = board_button_create,
                                 .on_press = board_button_press,
                                 .on_draw = board_button_draw,
                                 .on_http_reply = read_reply});
  // The full board stands over the game-over screen, its tiles and its submit button.
  r.define(K::leaderboard, {.image = "leaderboard",
                            .box = Box{run_view_left, 0, run_view_left + screen_width, screen_height},
                            .depth = depth::overlay_item - 10,
                            .on_create = full_board_create,
                            .on_destroy = full_board_destroy,
                            .on_timer = full_board_timer,
                            .on_press = full_board_press,
                            .on_draw = full_board_draw,
                            .on_http_reply = read_reply});
  r.define(K::getscore, {.box = Box{-90, -380, 300, -50},
                         .depth = depth::overlay_item,
                         .on_create = list_create,
                         .on_press = list_press,
                         .on_draw = list_draw,
                         .on_http_reply = read_reply});
}

}  // namespace tavik
