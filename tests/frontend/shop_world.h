#pragma once
// A run room for the shop and its pages, with the hit boxes of the buttons, arrows and marks
// taken from their art, and the run frozen under a freshly opened shop.
#include <string>

#include "frontend/shop.h"
#include "tests/runner/run_world.h"

namespace tavik::test {

// Keeps where every entity was spawned, in order.
class SpawnTrace : public Trace {
 public:
  void write(int64_t, std::string_view body) override {
    if (body.find("\"ev\":\"spawn\"") != std::string_view::npos) spawns.emplace_back(body);
  }
  // How many entities of the kind were spawned at (x, y).
  int count(Kind k, double x, double y) const {
    const std::string kind = std::string("\"kind\":") + json_string(kind_name(k)) + ",";
    const std::string point = ",\"x\":" + json_number(x) + ",\"y\":" + json_number(y);
    int n = 0;
    for (auto& s : spawns) n += s.find(kind) != std::string::npos && s.find(point) != std::string::npos;
    return n;
  }
  std::vector<std::string> spawns;
};

struct ShopWorld : RunWorld {
  ImageBank images;
  SpawnTrace spawns;

  ShopWorld() {
    std::string error;
    EXPECT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  }

  // Enters room0 with `placed` in it, as the state initialiser leaves the game state.
  World& open_room(std::vector<Placement> placed = {}) {
    rooms[static_cast<size_t>(Room::room0)].placed = std::move(placed);
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    s.canvas = &canvas;
    canvas.view_left = run_view_left;
    world = std::make_unique<World>(reg, rooms, s, &images);
    world->trace = &spawns;
    world->start(Room::room0);
    world->state.s = 30;
    audio.calls.clear();
    spawns.spawns.clear();
    return *world;
  }

  // The run, with `placed` in it, frozen as a death leaves it, under a new shop.
  World& open_shop(int score, std::vector<Placement> placed = {}) {
    open_room(std::move(placed));
    w().state.score = score;
    w().freeze_all();
    w().spawn(Kind::powerups, 0, 0);
    audio.calls.clear();
    spawns.spawns.clear();
    return w();
  }
  Entity& shop() { return *w().first_of(Kind::powerups); }
  void show_page(int page) { shop().y = -shop_page_height * (page - 1); }

  // A tap in the middle of an area; `dy` moves it to where a page shows it.
  void tap_in(const TapArea& a, double dx = 0, double dy = 0) { tap((a.x1 + a.x2) / 2 + dx, (a.y1 + a.y2) / 2 + dy); }
  // The touch goes down on the middle of the oldest entity of the kind; `tap_on` lifts it again.
  void press_on(Kind k) {
    Entity* e = w().first_of(k);
    ASSERT_NE(e, nullptr) << kind_name(k);
    const Box& b = w().box(k);
    frame("down", e->x + (b.x1 + b.x2) / 2, e->y + (b.y1 + b.y2) / 2);
  }
  void tap_on(Kind k) {
    press_on(k);
    frame("up");
  }

  // The texts printed in the last frame, as "text@x,y".
  std::vector<std::string> printed() const {
    std::vector<std::string> out;
    for (auto& t : canvas.texts)
      out.push_back(t.text + "@" + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
    return out;
  }
  int at(Kind k, double x, double y) const {
    int n = 0;
    for (auto& e : world->entities())
      if (e->alive && !e->frozen && e->kind == k && e->x == x && e->y == y) ++n;
    return n;
  }
};

}  // namespace tavik::test
