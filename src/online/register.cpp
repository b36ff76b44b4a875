// The online services' kinds. The exit screen stands here with its image and depth until its
// handlers are written beside it.
#include "online/register.h"

namespace tavik {

void register_online_kinds(Registry& r) {
  define_scoreboard_kinds(r);
  define_sharing_kinds(r);
  r.define(Kind::exit, {.image = "exit", .depth = depth::overlay});
}

}  // namespace tavik
