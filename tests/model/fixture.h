/*
 * Builds a bare world for model tests: Fixture empties the shared log and gives every kind a 10 by
 * 10 box, a test then edits reg or rooms, and make() starts a world on them. Handlers report
 * through log(), one list for the whole program, so a plain TEST without the fixture may find old
 * lines in it.
 */
#pragma once
// A small world with kinds made up for each test, and a log the handlers write to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/registry.h"
#include "model/world.h"

namespace tavik::test {

struct Log {
  std::vector<std::string> lines;
  void add(std::string s) { lines.push_back(std::move(s)); }
  bool has(const std::string& s) const {
    for (auto& l : lines)
      if (l == s) return true;
    return false;
  }
  int count(const std::string& s) const {
    int n = 0;
    for (auto& l : lines)
      if (l == s) ++n;
    return n;
  }
};
inline Log& log() {
  static Log l;
  return l;
}

// Records what the draw phase drew.
class RecordingCanvas : public Canvas {
 public:
  // Nothing is cleared here, so images and texts pile up over all frames drawn.
  void begin_frame(double) override {}
  void draw_image(ImageId, int, double sx, double sy) override { images.push_back({sx, sy}); }
  void draw_text(Font f, int, double, double, std::string_view text) override {
    texts.push_back(std::string(f == Font::font1 ? "font1:" : "font0:") + std::string(text));
  }
  void end_frame(int64_t) override {}
  std::vector<std::pair<double, double>> images;
  std::vector<std::string> texts;
};

constexpr Box square{0, 0, 10, 10};

struct Fixture : ::testing::Test {
  Registry reg;
  RoomTable rooms;
  RecordingCanvas canvas;
  ImageBank images;
  std::unique_ptr<World> world;

  Fixture() {
    log().lines.clear();
    for (int i = 0; i < kind_count; ++i) reg.edit(static_cast<Kind>(i)).box = square;
  }
  World& make(Room first = Room::room0) {
    Services s;
    s.canvas = &canvas;
    // A second make() destroys the earlier world, so entity pointers taken from it must not be
    // used afterwards.
    world = std::make_unique<World>(reg, rooms, s, &images);
    world->start(first);
    return *world;
  }
  // Runs n frames with no input.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame({});
  }
};

}  // namespace tavik::test
