// Renders every image of the manifests into one PNG grid, each cell with the image's first frame
// scaled to fit and its name below, so the whole art set can be reviewed at a glance.
// Usage: contact-sheet OUT.png [ASSETS_DIR] [NAME...]
// With names, only those images are drawn, each at full size on a row of its own.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/images.h"
#include "platform/sdl_canvas.h"

using namespace tavik;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contact-sheet OUT.png [ASSETS_DIR]\n");
    return 2;
  }
  std::string assets = argc > 2 ? argv[2] : TAVIK_ASSETS_DIR;
  // The names start at the fourth argument. Taking the smaller of argc and 3 keeps the start of
  // the range from passing its end when the folder or the names are left out; the list is then
  // empty and the whole set is drawn.
  std::vector<std::string> only(argv + std::min(argc, 3), argv + argc);
  ImageBank images;
  std::string error;
  if (!images.load_folder(assets + "/images", error)) {
    std::fprintf(stderr, "contact-sheet: %s\n", error.c_str());
    return 3;
  }
  // The sheet is drawn in memory by a software renderer, so no display is needed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(0);
  TTF_Init();
  std::vector<ImageId> ids;
  for (ImageId id = 0; id < images.size(); ++id)
    if (only.empty() || std::find(only.begin(), only.end(), images.info(id).name) != only.end()) ids.push_back(id);
  int widest = 0, tallest = 0;
  for (ImageId id : ids) {
    widest = std::max(widest, images.info(id).frame_w);
    tallest = std::max(tallest, images.info(id).frame_h);
  }
  const int label = 18;
  // For named images the cell is the largest frame side plus 8, which leaves the scale further
  // down at 1.
  const int cell = only.empty() ? 160 : std::max(widest, tallest) + 8;
  const int cols = only.empty() ? 12 : 1;
  // Rounds up so that a part-filled last row gets its space: 25 images in 12 columns give (25 +
  // 11) / 12 = 3 rows.
  int rows = (static_cast<int>(ids.size()) + cols - 1) / cols;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * (cell + label), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sheet);
  SdlCanvas canvas(renderer, images);
  canvas.load_fonts("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", error);
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", 13);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 120, 130, 140));
  int failures = 0;
  for (size_t n = 0; n < ids.size(); ++n) {
    ImageId id = ids[n];
    const ImageInfo& info = images.info(id);
    // Image 13 of the full grid falls in column 1 of row 1, at x 160 and y 178, since a row is a
    // cell plus its label.
    int cx = static_cast<int>(n % cols) * cell, cy = static_cast<int>(n / cols) * (cell + label);
    SDL_Rect back{cx + 2, cy + 2, cell - 4, cell - 4};
    SDL_FillRect(sheet, &back, SDL_MapRGB(sheet->format, ((id / cols + id) % 2) ? 150 : 170, 180, 190));
    // An image that cannot be drawn leaves its cell blank and unnamed; the loop goes on, and the
    // count makes the exit status 1.
    SDL_Surface* s = canvas.rasterise(id, error);
    if (!s) {
      std::fprintf(stderr, "contact-sheet: %s\n", error.c_str());
      ++failures;
      continue;
    }
    // Capped at 1 so that small images are not enlarged. A 304 by 76 frame gets 152 / 304 = 0.5
    // and is drawn 152 by 38; the lower limit of 1 pixel keeps very thin frames visible.
    double scale = std::min(1.0, std::min((cell - 8.0) / info.frame_w, (cell - 8.0) / info.frame_h));
    int w = std::max(1, static_cast<int>(info.frame_w * scale)),
        h = std::max(1, static_cast<int>(info.frame_h * scale));
    SDL_Rect src{0, 0, info.frame_w, info.frame_h};
    SDL_Rect dst{cx + (cell - w) / 2, cy + (cell - h) / 2, w, h};
    SDL_BlitScaled(s, &src, sheet, &dst);
    SDL_FreeSurface(s);
    std::string text = info.name + (info.frames > 1 ? " x" + std::to_string(info.frames) : "");
    // Without a font the sheet is still made, just without names.
    if (SDL_Surface* t = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{10, 10, 10, 255}) : nullptr) {
      SDL_Rect at{cx + 4, cy + cell, t->w, t->h};
      SDL_BlitSurface(t, nullptr, sheet, &at);
      SDL_FreeSurface(t);
    }
  }
  IMG_SavePNG(sheet, argv[1]);
  std::printf("%zu images, %d broken, written to %s\n", ids.size(), failures, argv[1]);
  return failures ? 1 : 0;
}
