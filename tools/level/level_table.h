#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "director/chunks.h"
#include "director/schedule.h"
#include "model/types.h"

namespace tavik::level {

// A malformed chunk file: the message starts with "file:line: ".
struct LevelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct LevelSpawn {
  Kind kind;
  int x, y;
  bool operator==(const LevelSpawn&) const = default;
};

// One step of one copy of the table, as the tools see it.
struct LevelStep {
  int chunk = 0;
  int time = 0;
  std::vector<LevelSpawn> spawns;
  int bg = 0;         // the theme written by an end step, 0 for none
  int bg_after = 0;   // the theme write follows this many spawns
  bool jump = false;  // the random-pass jump, after every spawn
  std::string where;  // "file:line", or "generated"
  int tick() const { return tick_of(chunk, time); }
};

// Both copies: the first-pass list, and the random-pass list (blocks 1 to 10 in order).
struct LevelTable {
  std::vector<LevelStep> first;
  std::vector<LevelStep> random;
  std::array<bool, chunk_count> authored{};
  std::array<std::string, chunk_count> files;
};

// The steps one chunk file gives (ticks 2 to n - 1), for each copy.
struct ChunkSource {
  int chunk = 0;
  bool authored = false;
  std::string file;
  std::vector<LevelStep> first, random;
};

ChunkSource parse_chunk(std::string_view file, std::string_view text);
// Adds the generated first and end steps and lays the chunks out as the two lists.
LevelTable assemble(const std::array<ChunkSource, chunk_count>& chunks);
// Reads data/level/chunk01.lvl ... chunk10.lvl from `dir`.
LevelTable load_level(const std::string& dir);
std::string chunk_file_name(int chunk);
// The table the game has compiled in, in the tools' form.
LevelTable from_schedule(const Schedule& s);
// Both copies as JSON Lines, one step a line.
std::string to_json_lines(const LevelTable& t);

const char* name_of(Kind k);

}  // namespace tavik::level
