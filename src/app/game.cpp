#include "app/game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "model/registry.h"
#include "model/rooms.h"
#include "model/world.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"
#include "platform/stand_ins.h"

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

std::vector<std::string> image_problems(const Registry& reg, const ImageBank& images, const RoomTable& rooms) {
  std::vector<std::string> problems;
  for (int i = 0; i < kind_count; ++i) {
    const KindDef& d = reg.kind(static_cast<Kind>(i));
    if (!d.image.empty() && images.find(d.image) == no_image)
      problems.push_back("kind '" + std::string(kind_name(static_cast<Kind>(i))) + "' names image '" + d.image +
                         "', which no manifest lists");
  }
  for (const std::string& name : reg.needed_images())
    if (images.find(name) == no_image) problems.push_back("image '" + name + "' is used but no manifest lists it");
  for (int r = 0; r < room_count; ++r)
    if (const char* b = rooms[static_cast<size_t>(r)].backdrop; b && images.find(b) == no_image)
      problems.push_back("room '" + std::string(room_name(static_cast<Room>(r))) + "' names backdrop '" + b +
                         "', which no manifest lists");
  for (int id = 0; id < images.size(); ++id) {
    const ImageInfo& info = images.info(id);
    std::string path = images.folder() + "/" + info.file;
    if (!std::filesystem::is_regular_file(path))
      problems.push_back("image '" + info.name + "': missing file " + path);
  }
  return problems;
}

std::string frame_line(int64_t frame, const std::string& body) {
  return "{\"f\":" + std::to_string(frame) + body + "}\n";
}

}  // namespace

std::string state_dump(const World& w) {
  std::string s = ",\"ev\":\"state\",\"room\":" + json_string(room_name(w.current_room())) + ",\"state\":{";
  bool first = true;
  for (std::string_view name : GameState::names()) {
    if (!first) s += ",";
    first = false;
    s += json_string(name) + ":" + std::to_string(*w.state.find(name));
  }
  s += ",\"playername\":" + json_string(w.state.playername) + "},\"entities\":[";
  first = true;
  for (auto& e : w.entities()) {
    if (!e->alive) continue;
    if (!first) s += ",";
    first = false;
    s += "{\"id\":" + std::to_string(e->id) + ",\"kind\":" + json_string(kind_name(e->kind)) +
         ",\"x\":" + json_number(e->x) + ",\"y\":" + json_number(e->y) + ",\"frozen\":" + (e->frozen ? "true" : "false") +
         "}";
  }
  s += "]";
  return s;
}

std::vector<std::string> check_assets(const std::string& assets_dir) {
  Registry reg;
  register_all(reg);
  ImageBank images;
  std::string error;
  if (!images.load_folder(assets_dir + "/images", error)) return {error};
  return image_problems(reg, images, game_rooms());
}

int run_game(const Options& o, const std::string& assets_dir) {
  // Everything that can fail is read before the first frame: arguments, input, assets.
  InputScript script;
  if (!o.input_file.empty()) {
    std::ifstream in(o.input_file);
    if (!in) {
      std::fprintf(stderr, "tavik-run: cannot read input file %s\n", o.input_file.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!parse_input_script(ss.str(), script, error)) {
      std::fprintf(stderr, "tavik-run: %s: %s\n", o.input_file.c_str(), error.c_str());
      return 2;
    }
  }
  std::FILE* trace_out = nullptr;
  if (!o.trace_file.empty()) {
    trace_out = std::fopen(o.trace_file.c_str(), "wb");
    if (!trace_out) {
      std::fprintf(stderr, "tavik-run: cannot write trace file %s\n", o.trace_file.c_str());
      return 2;
    }
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace_guard(trace_out, [](std::FILE* f) { return f ? std::fclose(f) : 0; });

  Registry reg;
  register_all(reg);
  ImageBank images;
  std::string error;
  if (!images.load_folder(assets_dir + "/images", error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }
  if (auto problems = image_problems(reg, images, game_rooms()); !problems.empty()) {
    std::fprintf(stderr, "tavik-run: missing asset: %s\n", problems.front().c_str());
    return 3;
  }
  auto sounds = std::make_unique<SoundBank>();
  if (!sounds->load(assets_dir + "/sounds", error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }

  if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Uint32 sdl_flags = o.headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
  if (SDL_Init(sdl_flags) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "tavik-run: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* offscreen = nullptr;
  if (o.headless) {
    offscreen = SDL_CreateRGBSurfaceWithFormat(0, SdlCanvas::width, SdlCanvas::height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = offscreen ? SDL_CreateSoftwareRenderer(offscreen) : nullptr;
  } else {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window = SDL_CreateWindow("Tavik Run", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlCanvas::width,
                              SdlCanvas::height, SDL_WINDOW_RESIZABLE);
    if (window) {
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer) SDL_RenderSetLogicalSize(renderer, SdlCanvas::width, SdlCanvas::height);
  }
  if (!renderer) {
    std::fprintf(stderr, "tavik-run: cannot open a %s: %s\n", o.headless ? "drawing surface" : "window", SDL_GetError());
    return 1;
  }

  std::set<int64_t> shot_frames;
  for (auto& [f, path] : o.screenshots) shot_frames.insert(f);
  std::unique_ptr<SdlCanvas> canvas;
  if (o.headless) canvas = std::make_unique<HeadlessCanvas>(renderer, images, shot_frames);
  else canvas = std::make_unique<SdlCanvas>(renderer, images);
  if (!canvas->load_fonts(font0_path, font1_path, error)) {
    std::fprintf(stderr, "tavik-run: missing asset: %s\n", error.c_str());
    return 3;
  }
  if (!o.headless) {
    // A window draws every image, so all of them are made ready before the first frame.
    if (!canvas->prepare_all(error)) {
      std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
      return 3;
    }
  } else {
    // A headless run rasterises an image only when a saved frame shows it; the files must
    // still be SVG documents (the asset tests rasterise every one).
    for (ImageId id = 0; id < images.size(); ++id) {
      std::string path = images.folder() + "/" + images.info(id).file;
      SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
      bool svg = rw && IMG_isSVG(rw);
      if (rw) SDL_RWclose(rw);
      if (!svg) {
        std::fprintf(stderr, "tavik-run: broken asset: image '%s': %s is not an SVG document\n",
                     images.info(id).name.c_str(), path.c_str());
        return 3;
      }
    }
  }

  RecordingAudio silent;
  std::unique_ptr<MixerAudio> mixer;
  if (!o.headless) mixer = std::make_unique<MixerAudio>(*sounds);
  StandInAds ads;
  ScriptedDialogs dialogs(o.answers);
  RecordingUrls urls;
  StderrLog log;
  Services services;
  services.canvas = canvas.get();
  services.audio = (mixer && mixer->ok()) ? static_cast<Audio*>(mixer.get()) : &silent;
  services.ads = &ads;
  services.dialogs = &dialogs;
  services.urls = &urls;
  services.log = &log;

  Trace trace(trace_out);
  World world(reg, game_rooms(), services, &images);
  world.trace = (trace_out != nullptr) ? &trace : nullptr;
  uint64_t seed = o.seed ? *o.seed
                         : (o.headless ? 1 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.rng.reseed(seed);
  if (o.room) world.startup_target = *o.room;
  // Set values come after the start-up room's state initialiser and before the first room
  // the player sees is built, so its creations already read them.
  world.start(Room::startup, [&] {
    for (auto& [name, value] : o.sets) {
      if (name == "playername") world.state.playername = value;
      else *world.state.find(name) = std::stoi(value);
    }
  });

  std::set<int64_t> dumps(o.dump_at.begin(), o.dump_at.end());
  std::optional<int64_t> limit = o.frames;
  if (!limit && o.headless) limit = 600;
  ScriptedPointer scripted;
  ScriptedPointer mouse;  // the window's pointer, folded from one poll's events in their order
  std::vector<InputEvent> polled;
  auto started = std::chrono::steady_clock::now();
  auto next_frame = started;
  const auto frame_time = std::chrono::microseconds(1000000 / 30);
  int status = 0;
  bool running = true;
  int64_t frames_run = 0;
  while (running && (!limit || world.frame_number() < *limit)) {
    int64_t f = world.frame_number() + 1;
    PointerInput input;
    if (o.headless || !o.input_file.empty()) {
      auto it = script.find(f);
      input = scripted.frame(it == script.end() ? nullptr : &it->second);
    }
    if (!o.headless) {
      polled.clear();
      auto at = [](int x, int y, InputEvent::Type type) {
        return InputEvent{type, std::clamp(double(x), 0.0, 840.0), std::clamp(double(y), 0.0, 600.0)};
      };
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT) polled.push_back(at(ev.button.x, ev.button.y, InputEvent::down));
            break;
          case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT) {
              polled.push_back(at(ev.button.x, ev.button.y, InputEvent::move));
              polled.push_back(at(ev.button.x, ev.button.y, InputEvent::up));
            }
            break;
          case SDL_MOUSEMOTION: polled.push_back(at(ev.motion.x, ev.motion.y, InputEvent::move)); break;
          case SDL_KEYDOWN:
            if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
              input.back = true;
            break;
          default: break;
        }
      }
      // A scripted run in the window takes its pointer from the script alone.
      if (o.input_file.empty()) {
        const bool back = input.back;
        input = mouse.frame(&polled);
        input.back = back;
      }
    }
    world.deliver_replies();
    world.frame(input);
    ++frames_run;
    if (dumps.count(f)) {
      std::string line = frame_line(f, state_dump(world));
      std::fputs(line.c_str(), trace_out ? trace_out : stdout);
    }
    for (auto& [sf, path] : o.screenshots)
      if (sf == f && !canvas->save_png(path, error)) std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
    if (!o.headless) {
      SDL_RenderPresent(renderer);
      next_frame += frame_time;
      auto now = std::chrono::steady_clock::now();
      if (next_frame > now) SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(next_frame - now).count()));
      else if (now - next_frame > frame_time * 5) next_frame = now;  // fell far behind: do not race to catch up
    }
    if (world.quit_requested()) running = false;
  }
  if (o.stats) {
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "frames %lld, wall time %.3f s, %.0f frames per second, peak entities %zu\n",
                 static_cast<long long>(frames_run), secs, secs > 0 ? frames_run / secs : 0.0, world.peak_entities());
  }
  canvas.reset();
  mixer.reset();
  SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (offscreen) SDL_FreeSurface(offscreen);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace tavik
