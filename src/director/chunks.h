#pragma once
#include <array>

#include "model/types.h"

namespace tavik::level {

// The ten chunks of the level: where each starts on the schedule clock, how many ticks it
// lasts in the first pass, and its theme (the value its end step writes to `bg`).
constexpr int chunk_count = 10;
constexpr std::array<int, chunk_count> chunk_start = {50, 5750, 13250, 20200, 26700, 31950, 36600, 41550, 49000, 55600};
constexpr int last_time = 61200;  // the end step of chunk 10

constexpr int start_of(int chunk) { return chunk_start[chunk - 1]; }
constexpr int end_of(int chunk) { return chunk == chunk_count ? last_time : chunk_start[chunk] - 50; }
constexpr int ticks_of(int chunk) { return (end_of(chunk) - start_of(chunk)) / 50 + 1; }
constexpr int theme_of(int chunk) { return (chunk - 1) % 6 + 1; }
constexpr int time_of(int chunk, int tick) { return start_of(chunk) + 50 * (tick - 1); }
constexpr int tick_of(int chunk, int time) { return (time - start_of(chunk)) / 50 + 1; }
// Range tests that compute nothing that could overflow, for ticks and clocks read from a file.
constexpr bool tick_in_chunk(int chunk, int tick) { return tick >= 1 && tick <= ticks_of(chunk); }
constexpr bool clock_in_chunk(int chunk, int time) { return time >= start_of(chunk) && time <= end_of(chunk); }

// The kinds a theme lays: its ground pair, its raised platform.
struct Theme {
  Kind upper;  // upper ground piece, y 515
  Kind lower;  // lower ground piece, y 575
  Kind path;   // raised platform
};
constexpr std::array<Theme, 6> themes = {{
    {Kind::road1, Kind::road, Kind::path1},
    {Kind::road2a, Kind::road2, Kind::path2},
    {Kind::road3a, Kind::road3, Kind::path3},
    {Kind::road4a, Kind::road4, Kind::path4},
    {Kind::road5a, Kind::road5, Kind::path5},
    {Kind::road6a, Kind::road6, Kind::path6},
}};
constexpr const Theme& theme(int t) { return themes[t - 1]; }

constexpr int upper_y = 515;
constexpr int lower_y = 575;

}  // namespace tavik::level
