/*
 * Runs the game from options to exit status and writes its state as JSON lines. `run_game` reads
 * the input script, opens the trace, loads the assets, then opens the display and services before
 * it builds the world that uses them. A turn of the loop makes a window's images ready, gathers
 * pointer input, delivers replies, runs one world frame, then writes the dumps and pictures due on
 * it. A fault in the loop sets `status` and leaves it, so statistics still come out; the final
 * flush and close can still turn success into failure.
 */
#include "app/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "app/assembly.h"
#include "app/assets.h"
#include "app/display.h"
#include "app/game_services.h"
#include "app/window_input.h"
#include "model/registry.h"
#include "model/rooms.h"
#include "model/world.h"

namespace tavik {

namespace {

std::string frame_line(int64_t frame, const std::string& body) {
  // `body` brings its own leading comma: frame 12 with `,"ev":"state"` gives
  // `{"f":12,"ev":"state"}`.
  return "{\"f\":" + std::to_string(frame) + body + "}\n";
}

// The scripted input file, read whole before the first frame; 0 or 2 after a message.
int read_input_script(const std::string& path, InputScript& script) {
  if (path.empty()) return 0;
  std::error_code ec;
  std::ifstream in;
  // Opening a directory can succeed and fail only on reading, so it is left unopened and reported
  // below like a missing file.
  if (!std::filesystem::is_directory(path, ec)) in.open(path);
  std::stringstream ss;
  if (in) ss << in.rdbuf();
  // An empty file passes: copying nothing sets the fail bit on `ss`, not on `in`, and the parser
  // gets empty text.
  if (!in.is_open() || in.bad()) {
    std::fprintf(stderr, "tavik-run: cannot read input file %s\n", path.c_str());
    return 2;
  }
  std::string error;
  if (!parse_input_script(ss.str(), script, error)) {
    std::fprintf(stderr, "tavik-run: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  return 0;
}

using FileGuard = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int write_failed = 4;

// Names the output that failed to be written so far, or returns "". `finish` also pushes
// out what is still buffered.
std::string output_failure(std::FILE* trace_out, const std::string& trace_file, bool dumps, bool finish = false) {
  // With a trace file the dumps go into it, so standard output is not looked at. A stream's error
  // flag stays set, so a write that failed earlier in the frame is still found.
  if (trace_out) {
    if ((finish && std::fflush(trace_out) != 0) || std::ferror(trace_out))
      return "cannot write trace file " + trace_file;
  } else if (dumps) {
    if ((finish && std::fflush(stdout) != 0) || std::ferror(stdout))
      return "cannot write the state dump to standard output";
  }
  return "";
}

}  // namespace

// Gives the inside of a JSON object, from a leading comma to the end of the entity list;
// `frame_line` adds the frame number and the closing brace.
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
         ",\"x\":" + json_number(e->x) + ",\"y\":" + json_number(e->y) +
         ",\"frozen\":" + (e->frozen ? "true" : "false");
    // An entity's texts (a board's names) show once any is set.
    if (std::any_of(e->text.begin(), e->text.end(), [](const std::string& t) { return !t.empty(); })) {
      s += ",\"text\":[";
      // Empty texts are written too, so positions match slots: an unset first and a set second
      // text give ["","ann"].
      for (size_t i = 0; i < e->text.size(); ++i) s += (i ? "," : "") + json_string(e->text[i]);
      s += "]";
    }
    s += "}";
  }
  s += "]";
  return s;
}

std::vector<std::string> check_assets(const std::string& assets_dir) {
  GameAssets assets;
  register_all(assets.registry);
  std::string error;
  // A folder that will not load is the sole problem returned; the names are not checked against
  // it.
  if (!assets.images.load_folder(assets_dir + "/images", error)) return {error};
  return image_problems(assets.registry, assets.images, game_rooms());
}

int run_game(const Options& o, const std::string& assets_dir) {
  // Everything that can fail is read before the first frame: arguments, input, assets.
  InputScript script;
  if (int status = read_input_script(o.input_file, script)) return status;
  // Declared ahead of the world, so the file is still open when the world that traces into it is
  // destroyed; an early return closes it too.
  FileGuard trace_out(nullptr, [](std::FILE* f) { return f ? std::fclose(f) : 0; });
  if (!o.trace_file.empty()) {
    trace_out.reset(std::fopen(o.trace_file.c_str(), "wb"));
    if (!trace_out) {
      std::fprintf(stderr, "tavik-run: cannot write trace file %s\n", o.trace_file.c_str());
      return 2;
    }
  }
  GameAssets assets;
  if (int status = load_assets(assets_dir, assets)) return status;

  std::set<int64_t> shot_frames;
  for (auto& [f, path] : o.screenshots) shot_frames.insert(f);
  Display display(assets.images);
  if (int status = display.open(o.headless, shot_frames, o.room ? *o.room : Room::menu, *assets.sounds)) return status;
  GameServices outside;
  if (int status = outside.open(o, display, *assets.sounds)) return status;
  Services services = outside.services();
  services.canvas = &display.canvas();

  Trace trace(trace_out.get());
  World world(assets.registry, game_rooms(), services, &assets.images);
  world.trace = trace_out ? &trace : nullptr;
  // A seed given wins; otherwise headless runs use 1 and so start alike, while a window run varies
  // with the clock.
  uint64_t seed =
      o.seed ? *o.seed
             : (o.headless ? 1 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.rng.reseed(seed);
  if (o.room) world.startup_target = *o.room;
  // Set values come after the start-up room's state initialiser and before the first room
  // the player sees is built, so its creations already read them.
  world.start(Room::startup, [&] {
    for (auto& [name, value] : o.sets) {
      // Relies on `o.sets` having been checked: `find` must know the name, and `std::stoi` throws
      // on text that is no int.
      if (name == "playername") world.state.playername = value;
      else *world.state.find(name) = std::stoi(value);
    }
  });
  std::string error;
  if (!display.make_first_ready(world, error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }

  std::set<int64_t> dumps(o.dump_at.begin(), o.dump_at.end());
  std::optional<int64_t> limit = o.frames;
  // `o.frames` wins if given; a window run without it has no limit and goes on until something
  // ends it.
  if (!limit && o.headless) limit = default_headless_frames;
  ScriptedPointer scripted;
  WindowInput window_input;
  FramePacer pacer;
  auto started = std::chrono::steady_clock::now();
  int status = 0;
  bool running = true;
  int64_t frames_run = 0;
  while (running && (!limit || world.frame_number() < *limit)) {
    // The frame about to run, one past the count so far; script events, dumps and pictures are
    // matched against it.
    int64_t f = world.frame_number() + 1;
    if (!o.headless) {
      if (!display.make_ready(world, error)) {
        std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
        status = 3;
        break;
      }
      if (std::string failed = assets.sounds->failure(); !failed.empty()) {
        std::fprintf(stderr, "tavik-run: broken asset: %s\n", failed.c_str());
        status = 3;
        break;
      }
      outside.poll_sound();
    }
    PointerInput input;
    if (o.headless || !o.input_file.empty()) {
      auto it = script.find(f);
      input = scripted.frame(it == script.end() ? nullptr : &it->second);
    }
    // A scripted run in the window takes its pointer from the script alone.
    if (!o.headless && !window_input.poll(input, o.input_file.empty())) running = false;
    world.deliver_replies();
    world.frame(input);
    ++frames_run;
    if (!display.canvas().draw_error().empty()) {
      std::fprintf(stderr, "tavik-run: broken asset: %s\n", display.canvas().draw_error().c_str());
      status = 3;
      break;
    }
    if (dumps.count(f)) {
      std::string line = frame_line(f, state_dump(world));
      std::fputs(line.c_str(), trace_out ? trace_out.get() : stdout);
      // Pushed out at once, so that a tool watching a window's run sees the frame has come.
      std::fflush(trace_out ? trace_out.get() : stdout);
    }
    // A trace, dump or picture that cannot be written ends the run: a cut output is never a
    // normal end.
    if (std::string failed = output_failure(trace_out.get(), o.trace_file, !dumps.empty()); !failed.empty()) {
      std::fprintf(stderr, "tavik-run: %s\n", failed.c_str());
      status = write_failed;
      break;
    }
    for (auto& [sf, path] : o.screenshots)
      if (sf == f && !display.canvas().save_png(path, error)) {
        std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
        status = write_failed;
        // The break leaves just the picture loop; clearing `running` is what ends the run.
        running = false;
        break;
      }
    if (!running) break;
    if (!o.headless) {
      display.present();
      pacer.wait();
    }
    if (world.quit_requested() || outside.quit_requested()) running = false;
  }
  if (o.stats) {
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "frames %lld, wall time %.3f s, %.0f frames per second, peak entities %zu\n",
                 static_cast<long long>(frames_run), secs, secs > 0 ? frames_run / secs : 0.0, world.peak_entities());
    std::fputs(display.stats_line().c_str(), stderr);
  }
  // After an earlier fault its status stands and the guard closes the file. Otherwise the flush
  // brings out failures of writes still buffered, and `release` hands the file over so that it is
  // not closed twice.
  if (status == 0) {
    std::string failed = output_failure(trace_out.get(), o.trace_file, !dumps.empty(), true);
    if (trace_out && std::fclose(trace_out.release()) != 0 && failed.empty())
      failed = "cannot write trace file " + o.trace_file;
    if (!failed.empty()) {
      std::fprintf(stderr, "tavik-run: %s\n", failed.c_str());
      status = write_failed;
    }
  }
  return status;
}

}  // namespace tavik
