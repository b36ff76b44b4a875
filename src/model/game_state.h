#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// The one record of game-wide values that every handler reads and writes directly.
// All values are zero until start-up sets them.
struct GameState {
#define STATE(n) int n = 0;
#include "model/state.def"
#undef STATE
  std::string playername;

  // Name-based access for the command line and state dumps.
  static const std::vector<std::string_view>& names();
  int* find(std::string_view name);
  const int* find(std::string_view name) const;
};

}  // namespace tavik
