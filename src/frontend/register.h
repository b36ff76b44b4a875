#pragma once
// The front end: start-up, menus, HUD, revive offer, game over, the shop and its pages, the item
// buttons and the screens.
#include "model/registry.h"

namespace tavik {

// Defines the subsystem's kinds.
void register_frontend_kinds(Registry& r);

// The subsystem's files, each defining its own kinds.
void define_startup_kinds(Registry& r);
void define_menu_kinds(Registry& r);
void define_hud_kinds(Registry& r);
void define_revive_kinds(Registry& r);
void define_screen_kinds(Registry& r);
void define_shop_kinds(Registry& r);
void define_item_button_kinds(Registry& r);
void define_run_button_kind(Registry& r);
void define_character_page_kinds(Registry& r);
void define_duration_page_kinds(Registry& r);
void define_pause_kinds(Registry& r);

}  // namespace tavik
