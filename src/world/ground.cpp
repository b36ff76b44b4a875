// Ground pairs, the bonus road, raised platforms and their side pieces.
#include "model/registry.h"
#include "world/scroll.h"

namespace tavik {

namespace {
constexpr ScrollRow level{level_speed, true};
}

void register_ground_kinds(Registry& r) {
  using K = Kind;
  for (Kind k : {K::road1, K::road2a, K::road3a, K::road4a, K::road5a, K::road6a, K::road7a})
    scrolling_piece(r, k, &level, depth::ground, true);
  for (Kind k : {K::road, K::road2, K::road3, K::road4, K::road5, K::road6, K::road7, K::path1, K::path2, K::path3,
                 K::path4, K::path5, K::path6, K::low_path, K::rod1, K::rod2, K::bar, K::bar4})
    scrolling_piece(r, k, &level, depth::ground);
}

}  // namespace tavik
