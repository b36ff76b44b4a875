#include "model/registry.h"

namespace tavik {

void register_startup_kinds(Registry& r);
void register_menu_kinds(Registry& r);
void register_hud_kinds(Registry& r);
void register_revive_kinds(Registry& r);

void register_frontend_kinds(Registry& r) {
  register_startup_kinds(r);
  register_menu_kinds(r);
  register_hud_kinds(r);
  register_revive_kinds(r);
}

}  // namespace tavik
