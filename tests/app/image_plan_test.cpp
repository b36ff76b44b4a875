// The window's plan of images room by room: everything a room draws is ready or on its way
// before the frame that draws it, and the large pictures of other rooms are not kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/assembly.h"
#include "app/image_plan.h"
#include "model/registry.h"
#include "model/world.h"
#include "platform/stand_ins.h"

namespace tavik {
namespace {

class IdCanvas : public Canvas {
 public:
  void begin_frame(double) override {}
  void draw_image(ImageId id, int, double, double) override { drawn.insert(id); }
  void draw_text(Font, int, double, double, std::string_view) override {}
  void end_frame(int64_t) override {}
  std::set<ImageId> drawn;
};

struct Plan : ::testing::Test {
  Registry reg;
  ImageBank images;
  RecordingAudio audio;
  IdCanvas canvas;
  Plan() {
    register_all(reg);
    std::string error;
    EXPECT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  }
  static std::vector<ImageId> live(const World& w) {
    std::set<ImageId> ids;
    for (auto& e : w.entities())
      if (e->alive && e->sprite != no_image) ids.insert(e->sprite);
    return {ids.begin(), ids.end()};
  }
};

TEST_F(Plan, EveryImageARoomDrawsIsWantedBeforeTheFrameThatDrawsIt) {
  ImagePlan plan(images);
  for (Room room : {Room::menu, Room::menu1, Room::menu2, Room::rhelp, Room::gangnam, Room::gangnam1, Room::gangnam2,
                    Room::room0, Room::room10, Room::room11}) {
    Services s;
    s.audio = &audio;
    s.canvas = &canvas;
    World w(reg, game_rooms(), s, &images);
    w.startup_target = room;
    w.start();
    // Taps here and there lead on to the rooms and overlays that follow; a run ends in the
    // revive offer and the game-over screen.
    const double spots[][2] = {{650, 150}, {600, 470}, {420, 300}, {700, 350}, {300, 500}};
    for (int f = 1; f <= 900; ++f) {
      std::vector<bool> keep = plan.keep(plan.wanted(w.current_room(), w.state, live(w)));
      PointerInput in;
      if (f % 45 == 0) {
        in.pressed = in.released = true;
        in.x = spots[(f / 45) % 5][0];
        in.y = spots[(f / 45) % 5][1];
      }
      canvas.drawn.clear();
      Room before = w.current_room();
      w.frame(in);
      for (ImageId id : canvas.drawn)
        EXPECT_TRUE(keep[static_cast<size_t>(id)])
            << room_name(before) << " frame " << f << " drew '" << images.info(id).name << "', which was not wanted";
    }
  }
}

TEST_F(Plan, ARoomKeepsNoLargePictureOfRoomsItCannotReachNext) {
  ImagePlan plan(images);
  GameState g;
  struct Case {
    Room room;
    std::vector<const char*> kept, not_kept;
  };
  const Case cases[] = {
      {Room::menu, {"menu_backdrop", "help1", "play"}, {"bg1", "gangnam1_dancer", "room10_dancer", "hero1", "oops"}},
      {Room::rhelp, {"help1", "gangnam1_dancer"}, {"bg1", "room10_dancer"}},
      {Room::gangnam1, {"room10_dancer", "bg1", "bg2", "hero1"}, {"help1", "monkey_image", "gangnam1_dancer"}},
      {Room::room0,
       {"bg1", "bg2", "monkey_image", "nevergiveup", "banana"},
       {"bg5", "sbg1", "help1", "hero1", "powerups", "chars", "gangnam1_dancer", "dance_backdrop"}},
  };
  for (const Case& c : cases) {
    std::vector<bool> keep = plan.keep(plan.wanted(c.room, g, {}));
    for (const char* n : c.kept)
      EXPECT_TRUE(keep[static_cast<size_t>(images.find(n))]) << room_name(c.room) << " " << n;
    for (const char* n : c.not_kept)
      EXPECT_FALSE(keep[static_cast<size_t>(images.find(n))]) << room_name(c.room) << " " << n;
  }
  // The next background pair and the stage's backdrop come on their way once a stage's gate is laid.
  g.v1 = 5;
  g.bg = 3;
  std::vector<bool> keep = plan.keep(plan.wanted(Room::room0, g, {images.find("bar1")}));
  for (const char* n : {"bg11", "bg12", "bg1", "bg2", "sbg3"})
    EXPECT_TRUE(keep[static_cast<size_t>(images.find(n))]) << n;
  EXPECT_FALSE(keep[static_cast<size_t>(images.find("bg5"))]);
}

}  // namespace
}  // namespace tavik
