// The online services' kinds.
#include "online/register.h"

namespace tavik {

void register_online_kinds(Registry& r) {
  define_scoreboard_kinds(r);
  define_sharing_kinds(r);
  define_exit_kinds(r);
}

}  // namespace tavik
