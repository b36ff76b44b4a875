#include "model/registry.h"

namespace tavik {

void register_online_kinds(Registry&) {}

}  // namespace tavik
