#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/images.h"
#include "model/services.h"

namespace tavik {

// Draws the game with SDL2: images rasterised from their SVG sources, text with SDL2_ttf.
// The same canvas serves a window and the headless off-screen surface.
//
// A frame is drawn straight onto the screen; only a tilted frame goes through the scene
// target, which is then turned onto the screen. Images are made ready either at once when
// drawn (`prepare_on_draw`, for headless runs and tools) or ahead of need on worker threads
// (`request`), so that a window never rasterises inside a frame.
class SdlCanvas : public Canvas {
 public:
  // `renderer` draws into a window or a surface; the canvas owns neither.
  SdlCanvas(SDL_Renderer* renderer, const ImageBank& images);
  ~SdlCanvas() override;

  // Opens the two fonts; false with `error` when one is missing.
  bool load_fonts(const std::string& font0_path, const std::string& font1_path, std::string& error);
  // Rasterises one image now; false with `error` when its SVG is missing or broken.
  bool prepare(ImageId id, std::string& error);
  // The rasterised image as a surface (the caller frees it), or null with `error`. Safe on any thread.
  SDL_Surface* rasterise(ImageId id, std::string& error);

  // ---- Images made ready ahead of need ----
  // Whether an image missing at its draw is rasterised there and then (the default) or left out.
  bool prepare_on_draw = true;
  // Starts the threads that rasterise requested images.
  void start_workers(int count);
  // Asks for these images: the first list before the second. Images already asked for keep their place.
  void request(const std::vector<ImageId>& first, const std::vector<ImageId>& then = {});
  // Frees the texture of every image whose `keep` entry is false, and forgets requests for them.
  void release_unless(const std::vector<bool>& keep);
  // Turns rasterised images into textures (on the drawing thread); false with `error` when one failed.
  bool collect(std::string& error);
  // Waits until every image of `ids` has its texture, asking for the missing ones first.
  bool wait_ready(const std::vector<ImageId>& ids, std::string& error);
  bool ready(ImageId id) const { return textures_[static_cast<size_t>(id)] != nullptr; }
  // Images a frame wanted to draw before they were ready (drawn without them).
  int late_images() const { return late_; }
  // The first image that failed to rasterise where it was drawn, or empty.
  const std::string& draw_error() const { return draw_error_; }
  // Bytes of pixels held by image textures.
  size_t texture_bytes() const;

  void begin_frame(double tilt_degrees) override;
  void draw_image(ImageId image, int sub_image, double sx, double sy) override;
  void draw_text(Font font, int colour, double sx, double sy, std::string_view text) override;
  void end_frame(int64_t frame) override;

  // Draws `image` over the whole screen and shows it, outside the frame loop (a loading picture).
  void show_picture(ImageId image);
  // The last frame drawn as the player sees it (tilt included), saved as PNG.
  bool save_png(const std::string& path, std::string& error);
  double tilt() const { return tilt_; }

  static constexpr int width = screen_width;
  static constexpr int height = screen_height;

 private:
  enum class Stage { none, queued, working, rasterised, failed };
  struct Slot {
    Stage stage = Stage::none;
    SDL_Surface* surface = nullptr;  // rasterised, waiting for its texture
    std::string error;
  };
  void worker();
  bool make_texture(ImageId id, SDL_Surface* surface, std::string& error);

  SDL_Renderer* renderer_;
  const ImageBank& images_;
  std::vector<SDL_Texture*> textures_;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  std::mutex font_lock_;          // captions share the fonts, which are not safe across threads
  SDL_Texture* scene_ = nullptr;  // made on the first tilted frame
  double tilt_ = 0;
  int late_ = 0;
  std::string draw_error_;
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
  };
  std::map<std::string, CachedText> text_cache_;

  // Shared with the workers, under `queue_lock_`.
  std::mutex queue_lock_;
  std::condition_variable work_ready_, work_done_;
  std::vector<Slot> slots_;
  std::deque<ImageId> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tavik
