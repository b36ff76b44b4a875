#include "model/registry.h"

namespace tavik {

void register_runner_kinds(Registry&) {}

}  // namespace tavik
