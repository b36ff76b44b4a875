// The rooms of the game and what each places.
#include "app/assembly.h"
#include "model/characters.h"
#include "model/items.h"
#include "model/world.h"

namespace tavik {

namespace {

using K = Kind;

void startup_room_create(World& w) { w.go_to_room(w.startup_target); }

// A menu room silences the run music of a run left behind.
void menu_room_create(World& w) { w.stop_sound(Sound::play_bg1); }

void main_menu_create(World& w) {
  menu_room_create(w);
  w.ad_preload("level_failed");
}

// Rides and effects of the room left were discarded without their removal handlers, so their
// flags describe nothing any more; the placed first background tile starts the theme cycle.
void run_room_create(World& w) {
  GameState& g = w.state;
  for (const Item& it : items) g.*(it.active) = g.*(it.engaged) = 0;
  g.speed = 0;
  g.v1 = 0;
}

// Every room watches the mute flag and the Back key and sizes the screen layer.
std::vector<Placement> with_watchers(std::vector<Placement> placed) {
  placed.push_back({K::mute, 0, 0});
  placed.push_back({K::backspace, 0, 0});
  placed.push_back({K::gui_scale, 0, 0});
  return placed;
}

std::vector<Placement> menu_room(Kind play_button) {
  return with_watchers({
      {K::menu_music, 0, 0},
      {K::character, -300, 60},
      {K::smallchar, 0, -200},
      {K::tavikrun, 300, -100},
      {play_button, 900, 300},
      {K::help, 560, 650},
      {K::settings1, 700, 650},
      {K::star, 900, 20},
      {K::facebook_button, 900, 110},
      {K::twitter, 900, 200},
  });
}

std::vector<Placement> run_room(Kind runner) {
  std::vector<Placement> placed = {
      {K::creater, 0, 0},       {runner, 0, 50}, {K::swipe_button, 530, 484}, {K::score1, -198, 72},
      {K::distance, -128, 143}, {K::bg1, 0, 0},  {K::run_music, 0, 0},        {K::pause, 612, 25},
  };
  // The start road: four ground pairs.
  for (double x : {200.0, 400.0, 600.0, 800.0}) {
    placed.push_back({K::road, x, 575});
    placed.push_back({K::road1, x, 515});
  }
  return with_watchers(placed);
}

RoomTable make_rooms() {
  RoomTable t;
  auto at = [&](Room r) -> RoomDef& { return t[static_cast<size_t>(r)]; };
  at(Room::startup).placed = with_watchers({{K::menu_boot, 0, 0}, {K::onlyscore, 0, 0}});
  at(Room::startup).on_room_create = startup_room_create;

  at(Room::menu).placed = menu_room(K::play);
  at(Room::menu).on_room_create = main_menu_create;
  at(Room::menu1).placed = menu_room(K::play1);
  at(Room::menu1).on_room_create = menu_room_create;
  at(Room::menu2).placed = menu_room(K::play2);
  at(Room::menu2).on_room_create = menu_room_create;
  for (Room r : {Room::menu, Room::menu1, Room::menu2}) at(r).backdrop = "menu_backdrop";

  at(Room::rhelp).placed = with_watchers({{K::help1, 0, 0}});
  at(Room::gangnam).placed = with_watchers({{K::gangnam1_dancer, 290, 240}});
  at(Room::gangnam1).placed = with_watchers({{K::room10_dancer, 290, 240}});
  at(Room::gangnam2).placed = with_watchers({{K::room11_dancer, 290, 240}});
  for (Room r : {Room::gangnam, Room::gangnam1, Room::gangnam2}) at(r).backdrop = "dance_backdrop";

  for (const Character& ch : characters) {
    at(ch.run_room).placed = run_room(ch.normal);
    at(ch.run_room).view_left = run_view_left;
    at(ch.run_room).on_room_create = run_room_create;
  }
  return t;
}

}  // namespace

const RoomTable& game_rooms() {
  static const RoomTable table = make_rooms();
  return table;
}

}  // namespace tavik
