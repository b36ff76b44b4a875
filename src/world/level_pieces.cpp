// The world kinds that scroll past with the level: the bonus stage's set pieces, enemies
// and hazards, backgrounds and scenery, the chaser set piece. Each stands here with its image, depth
// and scroll; kinds with behaviour of their own fill their rows in their own files.
#include "world/register.h"
#include "world/scroll.h"

namespace tavik {

namespace {
constexpr ScrollRow level{level_speed, true};
constexpr ScrollRow trees{10, true};
constexpr ScrollRow tree3_row{12, true};
constexpr ScrollRow birds{20, true, 0.3};
constexpr ScrollRow water_row{level_speed, true, 0.6};
constexpr ScrollRow kick_row{0, false, 0.7};
constexpr ScrollRow fast_line{16, true};
// Enemies and hazards animate at their own pace as they scroll.
constexpr ScrollRow flames{level_speed, true, 0.3};

struct Pieces {
  std::initializer_list<Kind> kinds;
  const ScrollRow* row;
  int depth;
};
}  // namespace

void define_level_kinds(Registry& r) {
  using K = Kind;
  const Pieces pieces[] = {
      // the bonus stage's set pieces (its gates, spawner, bananas and backdrops: bonus.cpp)
      {{K::bar2, K::bar3, K::bar5}, &level, depth::world},
      // fire lines (the enemies, knock-outs and air hazards have a file of their own)
      {{K::fireline, K::fireline1}, &flames, depth::world},
      // scenery (the background tiles and snow have files of their own)
      {{K::bird1}, &birds, depth::scenery},
      {{K::tree1, K::tree2, K::tree4, K::tree5, K::tree6, K::tree7, K::tree8, K::tree9, K::tree10, K::tree11, K::tree12,
        K::tree13, K::tree14, K::tree15, K::tree16},
       &trees,
       depth::scenery},
      {{K::tree3}, &tree3_row, depth::scenery},
      {{K::water}, &water_row, depth::ground},
      {{K::water1, K::rod, K::start_marker, K::stone2, K::stone3}, &level, depth::ground},
      {{K::line1}, &fast_line, depth::scenery},
      {{K::kick}, &kick_row, depth::effect},
      // the chaser set piece's prop goes past the left edge like the rest (the chaser has its own file)
      {{K::dragonstage}, &level, depth::scenery},
  };
  for (const Pieces& p : pieces)
    for (Kind k : p.kinds) define_scrolling_piece(r, k, p.row, p.depth);
}

}  // namespace tavik
