#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/images.h"
#include "model/services.h"

namespace tavik {

// Draws the game with SDL2: images rasterised from their SVG sources, text with SDL2_ttf.
// The same canvas serves a window and the headless off-screen surface.
class SdlCanvas : public Canvas {
 public:
  // `renderer` draws into a window or a surface; the canvas owns neither.
  SdlCanvas(SDL_Renderer* renderer, const ImageBank& images);
  ~SdlCanvas() override;

  // Opens the two fonts; false with `error` when one is missing.
  bool load_fonts(const std::string& font0_path, const std::string& font1_path, std::string& error);
  // Rasterises one image now; false with `error` when its SVG is missing or broken.
  bool prepare(ImageId id, std::string& error);
  // Rasterises every image, several at a time; false with the first `error`.
  bool prepare_all(std::string& error);
  // The rasterised image as a surface (the caller frees it), or null with `error`.
  SDL_Surface* rasterise(ImageId id, std::string& error);

  void begin_frame(double tilt_degrees) override;
  void draw_image(ImageId image, int sub_image, double sx, double sy) override;
  void draw_text(Font font, int colour, double sx, double sy, std::string_view text) override;
  void end_frame(int64_t frame) override;

  // The last frame drawn, as pixels; saved as PNG.
  bool save_png(const std::string& path, std::string& error);
  SDL_Texture* scene() const { return scene_; }
  double tilt() const { return tilt_; }

  static constexpr int width = 840;
  static constexpr int height = 600;

 private:
  SDL_Renderer* renderer_;
  const ImageBank& images_;
  std::vector<SDL_Texture*> textures_;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  std::mutex font_lock_;  // captions share the fonts, which are not safe across threads
  SDL_Texture* scene_ = nullptr;
  double tilt_ = 0;
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
  };
  std::map<std::string, CachedText> text_cache_;
};

}  // namespace tavik
