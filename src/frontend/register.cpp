/*
 * Fills the registry with the front end's kinds by passing the one registry to each of the
 * subsystem's define functions in turn.
 */
#include "frontend/register.h"

namespace tavik {

void register_frontend_kinds(Registry& r) {
  define_startup_kinds(r);
  define_menu_kinds(r);
  define_hud_kinds(r);
  define_revive_kinds(r);
  define_screen_kinds(r);
  define_shop_kinds(r);
  define_item_button_kinds(r);
  define_run_button_kind(r);
  define_character_page_kinds(r);
  define_duration_page_kinds(r);
  define_pause_kinds(r);
}

}  // namespace tavik
