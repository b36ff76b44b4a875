#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/image_plan.h"
#include "model/images.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"

namespace tavik {

class World;

// Where the game draws: a window, or headless an off-screen surface that keeps only the frames
// it is asked to save. Owns SDL's start-up and shut-down. A window makes its images ready on
// worker threads, room by room, and never inside a frame.
class Display {
 public:
  explicit Display(const ImageBank& images) : images_(images), plan_(images) {}
  ~Display();
  // Starts SDL and opens the window (its renderer chosen by TAVIK_RENDERER) or the surface, with
  // the canvas and its fonts; a window shows `first_room`'s backdrop at once and starts making
  // images and `sounds` ready. 0, or the exit status after a one-line message
  // (1 no display, 2 a bad TAVIK_RENDERER, 3 a broken asset).
  int open(bool headless, std::set<int64_t> saved_frames, Room first_room, SoundBank& sounds);
  // Keeps the images of the room and of its entities ready, and those of what may come next;
  // false with `error` when an image is broken. Nothing to do headless.
  bool make_ready(const World& world, std::string& error);
  // After the first room is built: the shared images too.
  bool make_first_ready(const World& world, std::string& error);
  SdlCanvas& canvas() { return *canvas_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Shows the frame just drawn (a window only).
  void present();
  // The window's start-up times, for --stats.
  std::string stats_line() const;

 private:
  const ImageBank& images_;
  ImagePlan plan_;
  bool headless_ = true;
  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::string renderer_name_ = "software";
  double window_at_ = 0, first_picture_at_ = 0;

  std::vector<ImageId> live_, planned_live_;
  std::vector<char> seen_;
  ImagePlan::Wanted wanted_;
  Room planned_room_ = Room::Count;
  int planned_v1_ = -1, planned_bg_ = -1;
};

}  // namespace tavik
