// Rasterises one SVG exactly as the game does (SDL2_image) and writes a PNG, to check art.
// Usage: svg2png in.svg out.png [swap=RRGGBB:RRGGBB,...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: svg2png in.svg out.png [swap=AAAAAA:BBBBBB,...]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (argc > 3) {
    std::string opt = argv[3];
    if (opt.rfind("swap=", 0) == 0) {
      std::string list = opt.substr(5);
      size_t pos = 0;
      while (pos < list.size()) {
        size_t comma = list.find(',', pos);
        std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        pos = comma == std::string::npos ? list.size() : comma + 1;
        size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        std::string from = "#" + item.substr(0, colon), to = "#" + item.substr(colon + 1);
        for (size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size()) text.replace(p, from.size(), to);
      }
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "svg2png: %s does not load: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  if (IMG_SavePNG(s, argv[2]) != 0) {
    std::fprintf(stderr, "svg2png: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %dx%d\n", argv[2], s->w, s->h);
  SDL_FreeSurface(s);
  return 0;
}
