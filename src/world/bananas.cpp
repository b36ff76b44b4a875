// Bananas, big bananas and what a taken one leaves behind.
#include "model/registry.h"
#include "world/scroll.h"

namespace tavik {

namespace {
constexpr ScrollRow level{level_speed, true};
constexpr ScrollRow effect_row{20, true};
}  // namespace

void register_banana_kinds(Registry& r) {
  using K = Kind;
  for (Kind k : {K::banana, K::bigbanana, K::bigbananaanim}) scrolling_piece(r, k, &level, depth::world);
  scrolling_piece(r, K::collect_effect, &effect_row, depth::effect);
}

}  // namespace tavik
