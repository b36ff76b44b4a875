// Rasterises one SVG exactly as the game does and writes a PNG, to check art: the image is read
// as a one-line manifest and rasterised by the game's own canvas, colour swaps and all.
// Usage: svg2png in.svg out.png [swap=RRGGBB:RRGGBB,...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/images.h"
#include "platform/sdl_canvas.h"

int main(int argc, char** argv) {
  using namespace tavik;
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: svg2png in.svg out.png [swap=RRGGBB:RRGGBB,...]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path in = fs::absolute(argv[1]);
  // One sub-image of at least 1 x 1 pixel at the file's own size; the swaps as a manifest gives them.
  std::string manifest = "image " + in.filename().string() + " 1 1 1 0 0 0 0 0 0";
  if (argc == 4) manifest += std::string(" ") + argv[3];
  ImageBank images;
  images.set_folder(in.parent_path().string());
  std::string error;
  if (!images.parse(manifest, "svg2png", error)) {
    std::fprintf(stderr, "svg2png: %s\n", error.c_str());
    return 2;
  }
  SdlCanvas canvas(nullptr, images);
  SDL_Surface* s = canvas.rasterise(images.find("image"), error);
  if (!s) {
    std::fprintf(stderr, "svg2png: %s\n", error.c_str());
    return 1;
  }
  if (IMG_SavePNG(s, argv[2]) != 0) {
    std::fprintf(stderr, "svg2png: cannot write %s\n", argv[2]);
    SDL_FreeSurface(s);
    return 1;
  }
  std::printf("%s: %dx%d\n", argv[2], s->w, s->h);
  SDL_FreeSurface(s);
  return 0;
}
