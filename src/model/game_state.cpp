/*
 * Expands state.def into a list of names and a lookup from name to member, so both follow the
 * struct's integer fields; playername is in neither.
 */
#include "model/game_state.h"

namespace tavik {

const std::vector<std::string_view>& GameState::names() {
  static const std::vector<std::string_view> list = {
#define STATE(n) #n,
#include "model/state.def"
#undef STATE
  };
  return list;
}

int* GameState::find(std::string_view name) {
#define STATE(n) \
  if (name == #n) return &n;
#include "model/state.def"
#undef STATE
  return nullptr;
}

const int* GameState::find(std::string_view name) const { return const_cast<GameState*>(this)->find(name); }

}  // namespace tavik
