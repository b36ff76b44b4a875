#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/types.h"
#include "model/world.h"

namespace tavik {

// The command line of the game binary.
struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<uint64_t> seed;
  std::optional<Room> room;
  std::vector<std::pair<std::string, std::string>> sets;  // name, value
  std::string input_file;
  std::string trace_file;
  std::vector<int64_t> dump_at;
  std::vector<std::pair<int64_t, std::string>> screenshots;
  std::vector<std::string> answers;
  std::string scoreboard;           // base address; empty: TAVIK_SCOREBOARD or the build setting
  std::vector<std::string> social;  // scripted answers of the social layer's status polls
  bool stats = false;
  bool help = false;
};

constexpr int64_t default_headless_frames = 600;

// The values `--set NAME=VALUE` accepts for a whole-number game-state value: the game's own
// values stay far inside, and nothing the game adds to them can overflow.
struct SetRange {
  int lo, hi;
};
SetRange set_range(std::string_view name);

// Parses the arguments; false with a one-line `error` naming the problem.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);
const char* usage_text();

// One scripted pointer event of an input file.
struct InputEvent {
  enum Type { down, move, up, back } type;
  double x = 0, y = 0;
};
using InputScript = std::map<int64_t, std::vector<InputEvent>>;

// Parses an input file's text; false with `error` naming the line.
bool parse_input_script(const std::string& text, InputScript& out, std::string& error);

// Turns one frame's events into what the input phase sees, carrying the pointer between frames.
class ScriptedPointer {
 public:
  PointerInput frame(const std::vector<InputEvent>* events);

 private:
  bool down_ = false;
  double x_ = 0, y_ = 0;
};

}  // namespace tavik
