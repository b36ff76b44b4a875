/*
 * Sets up the drawing target, decides which images must be ready before a frame, and shows the
 * result. `open` has to come before anything that uses the canvas it makes; then
 * `make_first_ready` runs once, and `make_ready` and `present` go around a window's frames. The
 * image plan turns room, state and live sprites into image ids, which the canvas prepares on
 * worker threads while the caller waits for those needed now. Headless, the readiness calls return
 * at once and nothing is presented.
 */
#include "app/display.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/assembly.h"
#include "model/rooms.h"
#include "model/world.h"
#include "platform/sdl_window.h"

namespace tavik {

namespace {

const char* font0_path = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
const char* font1_path = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";

// The canvas of a headless run keeps only the frames it is asked to save.
class HeadlessCanvas : public SdlCanvas {
 public:
  HeadlessCanvas(SDL_Renderer* r, const ImageBank& images, std::set<int64_t> frames)
      : SdlCanvas(r, images), frames_(std::move(frames)) {}
  bool wants_frame(int64_t frame) override { return frames_.count(frame) > 0; }

 private:
  std::set<int64_t> frames_;
};

// Seconds since the process started, read from the kernel's start time of the process.
double seconds_since_launch() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name stands in brackets and may hold spaces or ')' itself, so fields are counted
  // from the last ')'.
  size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 of the file, the start time in clock ticks since boot, is the 20th after the name.
  for (int i = 0; i < 20 && fields >> field; ++i) {
  }
  double ticks = std::atof(field.c_str());
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // At 100 ticks a second, a start of 250000 ticks is 2500 s after boot; a boot clock of 2500.8 s
  // then gives 0.8.
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

Display::~Display() {
  // Taken down in reverse: the canvas draws through the renderer, and the software renderer into
  // the surface, so neither may outlive what it uses.
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  if (sdl_started_) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

int Display::open(bool headless, std::set<int64_t> saved_frames, Room first_room, SoundBank& sounds) {
  headless_ = headless;
  std::string error;
  RendererChoice renderer_choice = RendererChoice::automatic;
  if (!headless && !renderer_from_environment(renderer_choice, error)) {
    std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
    return 2;
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Uint32 sdl_flags = headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_Init(sdl_flags) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "tavik-run: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  sdl_started_ = true;
  IMG_Init(IMG_INIT_PNG);

  if (headless) {
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, SdlCanvas::width, SdlCanvas::height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
    if (!renderer_) error = std::string("cannot open a drawing surface: ") + SDL_GetError();
  } else {
    renderer_ = open_window(renderer_choice, window_, renderer_name_, error);
    window_at_ = seconds_since_launch();
  }
  if (!renderer_) {
    std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
    return 1;
  }

  if (headless) canvas_ = std::make_unique<HeadlessCanvas>(renderer_, images_, std::move(saved_frames));
  else canvas_ = std::make_unique<SdlCanvas>(renderer_, images_);
  if (!canvas_->load_fonts(font0_path, font1_path, error)) {
    std::fprintf(stderr, "tavik-run: missing asset: %s\n", error.c_str());
    return 3;
  }
  if (headless) return 0;
  // A window shows the first room's backdrop at once while the rest are made ready.
  canvas_->prepare_on_draw = false;
  // hardware_concurrency may give 0, so at least 2 cores are assumed. One is left out of each
  // count: 8 cores give 4 image workers and 2 for sound, 2 cores give one of each.
  unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  canvas_->start_workers(static_cast<int>(std::min(4u, cores - 1)));
  GameState start_state;
  ImagePlan::Wanted first = plan_.wanted(first_room, start_state, {});
  const char* backdrop = game_rooms()[static_cast<size_t>(first_room)].backdrop;
  // Without a backdrop the first image wanted now stands in; with neither, nothing is waited for.
  ImageId picture = backdrop ? images_.find(backdrop) : (first.now.empty() ? no_image : first.now.front());
  if (picture != no_image) canvas_->request({picture});
  canvas_->request(first.now, plan_.shared());
  sounds.render_in_background(static_cast<int>(std::min(2u, cores - 1)));
  if (picture != no_image && !canvas_->wait_ready({picture}, error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }
  canvas_->show_picture(picture);
  first_picture_at_ = seconds_since_launch();
  return 0;
}

bool Display::make_ready(const World& world, std::string& error) {
  if (headless_) return true;
  live_.clear();
  // Marks by image id keep each sprite once, and sorting makes the list independent of entity
  // order: 7, 3, 7 becomes 3, 7 and causes no new plan when entities merely swap places.
  seen_.assign(static_cast<size_t>(images_.size()), 0);
  for (auto& e : world.entities())
    if (e->alive && e->sprite != no_image && !seen_[static_cast<size_t>(e->sprite)]) {
      seen_[static_cast<size_t>(e->sprite)] = 1;
      live_.push_back(e->sprite);
    }
  std::sort(live_.begin(), live_.end());
  // The plan is redone on a change alone; the start values of the planned fields make the first
  // call count as one.
  if (world.current_room() != planned_room_ || world.state.v1 != planned_v1_ || world.state.bg != planned_bg_ ||
      live_ != planned_live_) {
    planned_room_ = world.current_room();
    planned_v1_ = world.state.v1;
    planned_bg_ = world.state.bg;
    planned_live_ = live_;
    wanted_ = plan_.wanted(planned_room_, world.state, live_);
    canvas_->request(wanted_.now, wanted_.ahead);
    canvas_->release_unless(plan_.keep(wanted_));
  }
  // Runs even when the plan stands, so an image that turns out broken is still reported on a later
  // frame.
  return canvas_->collect(error) && canvas_->wait_ready(wanted_.now, error);
}

bool Display::make_first_ready(const World& world, std::string& error) {
  if (headless_) return true;
  // The shared images were requested in `open`; here they are waited for.
  return make_ready(world, error) && canvas_->wait_ready(plan_.shared(), error);
}

void Display::present() {
  if (window_) SDL_RenderPresent(renderer_);
}

std::string Display::stats_line() const {
  if (headless_) return {};
  char line[200];
  std::snprintf(line, sizeof line, "renderer %s, window at %.3f s, first picture at %.3f s, images drawn late %d\n",
                renderer_name_.c_str(), window_at_, first_picture_at_, canvas_->late_images());
  return line;
}

}  // namespace tavik
