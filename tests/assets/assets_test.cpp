// Every image and sound the game names exists, and every manifest line is sound.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "model/images.h"
#include "platform/sdl_canvas.h"

namespace tavik {
namespace {

const std::string assets = TAVIK_SOURCE_DIR "/assets";

TEST(Assets, EveryImageAKindHandlerOrRoomNamesIsInTheManifests) {
  auto problems = check_assets(assets);
  for (const auto& p : problems) ADD_FAILURE() << p;
}

// A rasterised image is a strip of its frames side by side: 8 frames of 66 pixels must give a
// surface 528 wide and one frame high.
TEST(Assets, EveryManifestImageRasterisesToItsFramesWithItsCaptions) {
  ImageBank images;
  std::string error;
  ASSERT_TRUE(images.load_folder(assets + "/images", error)) << error;
  // The hint has to be set before any video start-up; the dummy driver lets the test run without a
  // display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 840, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    // The inner block ends the canvas's life while its renderer and the font library still exist.
    SdlCanvas canvas(renderer, images);
    ASSERT_TRUE(canvas.load_fonts("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                                  "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", error))
        << error;
    for (ImageId id = 0; id < images.size(); ++id) {
      const ImageInfo& info = images.info(id);
      SDL_Surface* s = canvas.rasterise(id, error);
      // A failed image is reported and skipped, so one run lists every image that fails.
      if (!s) {
        ADD_FAILURE() << error;
        continue;
      }
      EXPECT_EQ(s->w, info.frame_w * info.frames) << info.name;
      EXPECT_EQ(s->h, info.frame_h) << info.name;
      // The hit box is measured within a single frame, not the whole strip; its far edges may
      // equal the frame's size.
      EXPECT_LE(info.box.x2, info.frame_w) << info.name << ": the hit box leaves the frame";
      EXPECT_LE(info.box.y2, info.frame_h) << info.name << ": the hit box leaves the frame";
      // The caller owns each surface that rasterise returns.
      SDL_FreeSurface(s);
    }
  }
  // The software renderer draws into the target surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
}

TEST(Assets, MalformedManifestLinesAreRejectedWithTheirLine) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Each text breaks one rule, and the second string is only a fragment of the expected message.
  // The first line has eight numbers where nine are needed, the second has zero frames, and the
  // third puts the box's left edge, 8, beyond its right edge, 2.
  const Case cases[] = {
      {"a f.svg 10 10 1 0 0 0 0 10\n", "a.manifest:1"},
      {"a f.svg 10 10 0 0 0 0 0 10 10\n", "positive"},
      {"a f.svg 10 10 1 0 0 8 0 2 10\n", "out of order"},
      {"a ../x.svg 10 10 1 0 0 0 0 10 10\n", "inside the images folder"},
      {"a f.svg 10 10 1 0 0 0 0 10 10\na g.svg 10 10 1 0 0 0 0 10 10\n", "a.manifest:2: image 'a' is listed twice"},
      {"a f.svg 10 10 1 0 0 0 0 10 10 swap=12345:ffffff\n", "bad colour swap"},
      {"a f.svg 10 10 1 0 0 0 0 10 10 shiny\n", "unknown option"},
      {"label b 0 0 font0 20 ffffff l Hi\n", "unknown image 'b'"},
      {"a f.svg 10 10 1 0 0 0 0 10 10\nlabel a 0 0 font9 20 ffffff l Hi\n", "unknown font"},
      {"a f.svg 10 10 1 0 0 0 0 10 10\nlabel a 0 0 font0 20 ffffff l\n", "without text"},
  };
  for (const Case& c : cases) {
    ImageBank bank;
    std::string error;
    EXPECT_FALSE(bank.parse(c.text, "a.manifest", error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
  // Comment and blank lines are skipped, swap colours come out in lower case, and a label's text
  // runs to the end of its line, spaces included.
  ImageBank ok;
  std::string error;
  ASSERT_TRUE(
      ok.parse("# comment\n\nhero run.svg 66 66 8 0 0 12 4 54 66 swap=8A5A2B:c0392b\n"
               "label hero 33 10 font1 20 FFFFFF c Go now\n",
               "ok.manifest", error))
      << error;
  const ImageInfo& hero = ok.info(ok.find("hero"));
  EXPECT_EQ(hero.frames, 8);
  EXPECT_EQ(hero.colour_swaps[0].first, "8a5a2b");
  EXPECT_EQ(hero.labels[0].text, "Go now");
  EXPECT_EQ(hero.hit_box().x1, 12);
}

}  // namespace
}  // namespace tavik
