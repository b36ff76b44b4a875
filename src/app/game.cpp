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
#include <thread>

#include <time.h>
#include <unistd.h>

#include "app/image_plan.h"
#include "model/registry.h"
#include "app/assembly.h"
#include "model/world.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_window.h"
#include "platform/svg_check.h"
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
    if (*d.image && images.find(d.image) == no_image)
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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
      problems.push_back("image '" + info.name + "': missing file " + path.substr(0, 300));
  }
  return problems;
}

// Every image file is a whole SVG document of at least its manifest's size; none is rasterised here.
std::string broken_image(const ImageBank& images) {
  for (ImageId id = 0; id < images.size(); ++id) {
    const ImageInfo& info = images.info(id);
    std::string why;
    if (!check_svg_file(images.folder() + "/" + info.file, info.frame_w * info.frames, info.frame_h, why))
      return "image '" + info.name + "': " + why;
  }
  return {};
}

// Seconds since the process started, read from the kernel's start time of the process.
double seconds_since_launch() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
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
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

constexpr int write_failed = 4;

// Names the output that failed to be written so far, or returns "". `finish` also pushes
// out what is still buffered.
std::string output_failure(std::FILE* trace_out, const std::string& trace_file, bool dumps, bool finish = false) {
  if (trace_out) {
    if ((finish && std::fflush(trace_out) != 0) || std::ferror(trace_out)) return "cannot write trace file " + trace_file;
  } else if (dumps) {
    if ((finish && std::fflush(stdout) != 0) || std::ferror(stdout)) return "cannot write the state dump to standard output";
  }
  return "";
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
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(o.input_file, ec)) in.open(o.input_file);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    if (!in.is_open() || in.bad()) {
      std::fprintf(stderr, "tavik-run: cannot read input file %s\n", o.input_file.c_str());
      return 2;
    }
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
  if (std::string broken = broken_image(images); !broken.empty()) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", broken.c_str());
    return 3;
  }
  // The recipes are read and checked here; only a window renders them, in the background.
  auto sounds = std::make_unique<SoundBank>();
  if (!sounds->load(assets_dir + "/sounds", error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }
  RendererChoice renderer_choice = RendererChoice::automatic;
  if (!o.headless && !renderer_from_environment(renderer_choice, error)) {
    std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
    return 2;
  }

  if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Uint32 sdl_flags = o.headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_Init(sdl_flags) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "tavik-run: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* offscreen = nullptr;
  std::string renderer_name = "software";
  double window_at = 0;
  if (o.headless) {
    offscreen = SDL_CreateRGBSurfaceWithFormat(0, SdlCanvas::width, SdlCanvas::height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = offscreen ? SDL_CreateSoftwareRenderer(offscreen) : nullptr;
    if (!renderer) error = std::string("cannot open a drawing surface: ") + SDL_GetError();
  } else {
    renderer = open_window(renderer_choice, window, renderer_name, error);
    window_at = seconds_since_launch();
  }
  if (!renderer) {
    std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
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
  const Room first_room = o.room ? *o.room : Room::menu;
  ImagePlan plan(images);
  double first_picture_at = 0;
  if (!o.headless) {
    // A window makes images ready on worker threads, room by room, and never inside a frame.
    // It shows the first room's backdrop at once while the rest are made ready.
    canvas->prepare_on_draw = false;
    unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    canvas->start_workers(static_cast<int>(std::min(4u, cores - 1)));
    GameState start_state;
    ImagePlan::Wanted first = plan.wanted(first_room, start_state, {});
    const char* backdrop = game_rooms()[static_cast<size_t>(first_room)].backdrop;
    ImageId picture = backdrop ? images.find(backdrop) : (first.now.empty() ? no_image : first.now.front());
    if (picture != no_image) canvas->request({picture});
    canvas->request(first.now, plan.shared());
    sounds->render_in_background(static_cast<int>(std::min(2u, cores - 1)));
    if (picture != no_image && !canvas->wait_ready({picture}, error)) {
      std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
      return 3;
    }
    canvas->show_picture(picture);
    first_picture_at = seconds_since_launch();
  }

  RecordingAudio silent(false);
  std::unique_ptr<MixerAudio> mixer;
  if (!o.headless) {
    mixer = std::make_unique<MixerAudio>(*sounds);
    if (!mixer->ok())
      std::fprintf(stderr, "tavik-run: no sound device (%s): the game plays without sound\n",
                   mixer->why_not().empty() ? "none found" : mixer->why_not().c_str());
  }
  StandInAds ads(false);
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
  if (!limit && o.headless) limit = default_headless_frames;
  ScriptedPointer scripted;
  ScriptedPointer mouse;  // the window's pointer, folded from one poll's events in their order
  std::vector<InputEvent> polled;
  auto started = std::chrono::steady_clock::now();
  auto next_frame = started;
  const auto frame_time = std::chrono::microseconds(1000000 / 30);
  int status = 0;
  bool running = true;
  int64_t frames_run = 0;

  // A window keeps the images of the room and of its entities ready, and those of what may come
  // next on the way; textures no longer wanted are freed.
  std::vector<ImageId> live, planned_live;
  std::vector<char> seen(static_cast<size_t>(images.size()));
  ImagePlan::Wanted wanted;
  Room planned_room = Room::Count;
  int planned_v1 = -1, planned_bg = -1;
  auto make_ready = [&]() -> bool {
    live.clear();
    std::fill(seen.begin(), seen.end(), 0);
    for (auto& e : world.entities())
      if (e->alive && e->sprite != no_image && !seen[static_cast<size_t>(e->sprite)]) {
        seen[static_cast<size_t>(e->sprite)] = 1;
        live.push_back(e->sprite);
      }
    std::sort(live.begin(), live.end());
    if (world.current_room() != planned_room || world.state.v1 != planned_v1 || world.state.bg != planned_bg ||
        live != planned_live) {
      planned_room = world.current_room();
      planned_v1 = world.state.v1;
      planned_bg = world.state.bg;
      planned_live = live;
      wanted = plan.wanted(planned_room, world.state, live);
      canvas->request(wanted.now, wanted.ahead);
      canvas->release_unless(plan.keep(wanted));
    }
    return canvas->collect(error) && canvas->wait_ready(wanted.now, error);
  };
  if (!o.headless && (!make_ready() || !canvas->wait_ready(plan.shared(), error))) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }

  while (running && (!limit || world.frame_number() < *limit)) {
    int64_t f = world.frame_number() + 1;
    if (!o.headless) {
      if (!make_ready()) {
        std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
        status = 3;
        break;
      }
      if (std::string failed = sounds->failure(); !failed.empty()) {
        std::fprintf(stderr, "tavik-run: broken asset: %s\n", failed.c_str());
        status = 3;
        break;
      }
      if (mixer) mixer->poll();
    }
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
    if (!canvas->draw_error().empty()) {
      std::fprintf(stderr, "tavik-run: broken asset: %s\n", canvas->draw_error().c_str());
      status = 3;
      break;
    }
    if (dumps.count(f)) {
      std::string line = frame_line(f, state_dump(world));
      std::fputs(line.c_str(), trace_out ? trace_out : stdout);
    }
    // A trace, dump or picture that cannot be written ends the run: a cut output is never a
    // normal end.
    if (std::string failed = output_failure(trace_out, o.trace_file, !dumps.empty()); !failed.empty()) {
      std::fprintf(stderr, "tavik-run: %s\n", failed.c_str());
      status = write_failed;
      break;
    }
    for (auto& [sf, path] : o.screenshots)
      if (sf == f && !canvas->save_png(path, error)) {
        std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
        status = write_failed;
        running = false;
        break;
      }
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
    if (!o.headless)
      std::fprintf(stderr, "renderer %s, window at %.3f s, first picture at %.3f s, images drawn late %d\n",
                   renderer_name.c_str(), window_at, first_picture_at, canvas->late_images());
  }
  if (status == 0) {
    std::string failed = output_failure(trace_out, o.trace_file, !dumps.empty(), true);
    if (trace_out && std::fclose(trace_guard.release()) != 0 && failed.empty()) failed = "cannot write trace file " + o.trace_file;
    if (!failed.empty()) {
      std::fprintf(stderr, "tavik-run: %s\n", failed.c_str());
      status = write_failed;
    }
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
