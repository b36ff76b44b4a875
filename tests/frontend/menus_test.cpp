// The menu rooms: items sliding in, the shake, the play and help buttons, help screen, dancers.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/assembly.h"
#include "model/registry.h"
#include "model/world.h"
#include "platform/stand_ins.h"

namespace tavik {
namespace {

struct Menus : ::testing::Test {
  Registry reg;
  RecordingAudio audio;
  ImageBank images;  // the buttons' hit boxes come from their images
  std::unique_ptr<World> world;
  Menus() {
    register_all(reg);
    std::string error;
    EXPECT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
  }
  World& launch(Room target = Room::menu) {
    Services s;
    s.audio = &audio;
    world = std::make_unique<World>(reg, game_rooms(), s, &images);
    world->startup_target = target;
    world->start();
    return *world;
  }
  bool heard(const std::string& call) const {
    return std::find(audio.calls.begin(), audio.calls.end(), call) != audio.calls.end();
  }
  static PointerInput touch(double x, double y) {
    PointerInput in;
    in.pressed = in.down = true;
    in.x = x;
    in.y = y;
    return in;
  }
};

TEST_F(Menus, ItemsSlideInAndRestAtTheFirstPositionPastTheirLimit) {
  World& w = launch();
  struct Case {
    Kind kind;
    int frames;
    double x, y;
  };
  // Placed at play (900,300), character (-300,60), title y -100, help and settings y 650, smallchar y -200.
  const Case cases[] = {{Kind::play, 21, 522, 300}, {Kind::character, 5, 0, 60},     {Kind::tavikrun, 7, 300, 40},
                        {Kind::help, 13, 560, 442}, {Kind::settings1, 13, 700, 442}, {Kind::smallchar, 10, 0, 0}};
  for (int f = 1; f <= 40; ++f) {
    w.frame({});
    for (const Case& c : cases) {
      Entity* e = w.first_of(c.kind);
      ASSERT_NE(e, nullptr);
      if (f == c.frames || f == 40) {
        EXPECT_EQ(e->x, c.x) << kind_name(c.kind) << " frame " << f;
        EXPECT_EQ(e->y, c.y) << kind_name(c.kind) << " frame " << f;
      }
    }
  }
}

TEST_F(Menus, TheLandingShakeTiltsTheViewWithinFallingBoundsThenLevelsIt) {
  World& w = launch();
  int landed = 0;  // the frame in which the small picture spawns the shake
  for (int f = 1; f <= 10 && !landed; ++f) {
    w.frame({});
    if (w.exists(Kind::shake)) landed = f;
  }
  ASSERT_EQ(landed, 10) << "the picture, placed at y -200, lands in its tenth frame";
  // The bound starts at 5 degrees and shrinks by 0.5 a frame; the tenth frame levels the view.
  for (int k = 0; k < 9; ++k) {
    w.frame({});
    EXPECT_LT(std::abs(w.screen_tilt), 5 - 0.5 * k) << "shake frame " << k + 1;
    EXPECT_TRUE(w.exists(Kind::shake));
  }
  w.frame({});
  EXPECT_EQ(w.screen_tilt, 0);
  EXPECT_FALSE(w.exists(Kind::shake));
  for (int f = 0; f < 20; ++f) w.frame({});
  EXPECT_EQ(w.screen_tilt, 0) << "never a second time";
}

TEST_F(Menus, HoldingAPlayButtonLeavesInThePressFrameAndStopsTheMenuMusic) {
  struct Case {
    Room menu;
    Room to;
  };
  for (Case c : {Case{Room::menu, Room::rhelp}, Case{Room::menu1, Room::gangnam1}, Case{Room::menu2, Room::gangnam2}}) {
    World& w = launch(c.menu);
    for (int f = 0; f < 30; ++f) w.frame({});
    audio.calls.clear();
    w.frame(touch(600, 350));
    EXPECT_EQ(w.current_room(), c.to) << room_name(c.menu);
    EXPECT_TRUE(heard("stop menu_bg1"));
  }
}

TEST_F(Menus, HelpScreenHotSpotLeadsToTheDanceAndEveryPressStopsTheHelpMusic) {
  World& w = launch(Room::rhelp);
  EXPECT_TRUE(heard("loop help_and_setting_page"));
  audio.calls.clear();
  w.frame(touch(100, 100));
  w.frame({});
  EXPECT_EQ(w.current_room(), Room::rhelp);
  EXPECT_TRUE(heard("stop help_and_setting_page"));
  w.state.soundoff = 1;  // the dance plays even when muted
  w.frame(touch(650, 130));
  EXPECT_EQ(w.current_room(), Room::gangnam);
  EXPECT_TRUE(heard("play dance"));
}

TEST_F(Menus, ADancerEntersItsRunRoomAfter120Frames) {
  struct Case {
    Room dance;
    Room run;
  };
  for (Case c :
       {Case{Room::gangnam, Room::room0}, Case{Room::gangnam1, Room::room10}, Case{Room::gangnam2, Room::room11}}) {
    World& w = launch(c.dance);
    for (int f = 1; f < 120; ++f) w.frame({});
    EXPECT_EQ(w.current_room(), c.dance);
    w.frame({});
    EXPECT_EQ(w.current_room(), c.run) << room_name(c.dance);
  }
}

TEST_F(Menus, TheExitScreenHoldsTheDancersCountUntilItsResume) {
  World& w = launch(Room::gangnam);
  for (int f = 1; f < 50; ++f) w.frame({});
  PointerInput back;
  back.back = true;
  w.frame(back);  // frame 50: the screen opens and freezes the dancer after its 50th frame
  ASSERT_TRUE(w.exists(Kind::exit));
  for (int f = 51; f < 80; ++f) w.frame({});
  w.frame(touch(640, 558));  // frame 80: resume; the dancer counts again from frame 81
  ASSERT_FALSE(w.exists(Kind::exit));
  for (int f = 81; f < 150; ++f) w.frame({});
  EXPECT_EQ(w.current_room(), Room::gangnam);
  w.frame({});
  EXPECT_EQ(w.current_room(), Room::room0);
}

}  // namespace
}  // namespace tavik
