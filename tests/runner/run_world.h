#pragma once
// The game's own kinds in a run room that places only what a test lays, with scripted touches.
// The partners that other parts of the game own get the hit boxes their art was drawn to, so the
// tests do not hang on the images.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/assembly.h"
#include "model/characters.h"
#include "model/registry.h"
#include "model/world.h"
#include "platform/stand_ins.h"

namespace tavik::test {

// Keeps the texts that the draw phase prints, with their room position and style, and the images
// it draws, in order.
class TextCanvas : public Canvas {
 public:
  struct Text {
    Font font;
    int colour;
    double x, y;  // room coordinates
    std::string text;
  };
  double view_left = 0;
  void begin_frame(double) override {
    texts.clear();
    images.clear();
  }
  void draw_image(ImageId id, int, double, double) override { images.push_back(id); }
  void draw_text(Font f, int colour, double sx, double sy, std::string_view text) override {
    texts.push_back({f, colour, sx + view_left, sy, std::string(text)});
  }
  void end_frame(int64_t) override {}
  std::vector<Text> texts;
  std::vector<ImageId> images;  // in the order drawn
};

struct RunWorld : ::testing::Test {
  Registry reg;
  TextCanvas canvas;
  RoomTable rooms;
  RecordingAudio audio;
  StandInAds ads;
  std::unique_ptr<World> world;
  const ImageBank* images = nullptr;  // the hit boxes of the art, for the kinds that take theirs from it

  RunWorld() {
    register_all(reg);
    reg.edit(Kind::fireline).box = Box{4, 6, 216, 40};
    reg.edit(Kind::fireline1).box = Box{10, 0, 60, 130};
    reg.edit(Kind::booster1_effect).box = Box{0, 14, 104, 60};
    reg.edit(Kind::zx1_effect).box = Box{4, 4, 46, 46};
    reg.edit(Kind::magnet1_effect).box = Box{-7, -7, 73, 73};
    reg.edit(Kind::effect1_companion).box = Box{4, 6, 42, 42};
    for (const Character& ch : characters) rooms[static_cast<size_t>(ch.run_room)].view_left = run_view_left;
  }

  // Enters `room` with `placed` in it; the game state starts as the state initialiser leaves it.
  World& make(std::vector<Placement> placed = {}, Room room = Room::room0) {
    rooms[static_cast<size_t>(room)].placed = std::move(placed);
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    s.canvas = &canvas;
    canvas.view_left = rooms[static_cast<size_t>(room)].view_left;
    world = std::make_unique<World>(reg, rooms, s, images);
    world->start(room);
    world->state.s = 30;
    audio.calls.clear();
    ads.calls.clear();
    return *world;
  }
  World& w() { return *world; }

  // One frame with the touch as given: "none", "down" (pressed this frame), "held", "up".
  void frame(const char* touch = "none", double room_x = 0, double y = 0) {
    PointerInput in;
    std::string t = touch;
    in.x = room_x - world->view_left();
    in.y = y;
    if (t == "down") in.pressed = in.down = true;
    if (t == "held") in.down = true;
    if (t == "up") in.released = true;
    world->frame(in);
  }
  void frames(int n, const char* touch = "none") {
    for (int i = 0; i < n; ++i) frame(touch);
  }
  // A tap: down in one frame, lifted in the next.
  void tap(double room_x, double y) {
    frame("down", room_x, y);
    frame("up", room_x, y);
  }

  // Lays ground pairs as the level does: an upper piece at y 515 over a lower piece at y 575.
  void lay_pair(double x) {
    world->spawn(Kind::road, x, 575);
    world->spawn(Kind::road1, x, 515);
  }

  int heard(const std::string& call) const {
    return static_cast<int>(std::count(audio.calls.begin(), audio.calls.end(), call));
  }
  int fired(const std::string& event) const {
    int n = 0;
    for (auto& c : ads.calls) n += c.op == "fire" && c.args == std::vector<std::string>{event};
    return n;
  }
  int awake(Kind k) const { return world->count(k); }
  int frozen(Kind k) const {
    int n = 0;
    for (auto& e : world->entities())
      if (e->alive && e->frozen && e->kind == k) ++n;
    return n;
  }
};

}  // namespace tavik::test
