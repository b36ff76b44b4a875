#include "app/image_plan.h"

#include <algorithm>
#include <string>

namespace tavik {

namespace {

// Each character's forms: the runner, its respawn, run and air images, roll, death and rides.
const char* const character_images[3][14] = {
    {"monkey", "monkey_respawn", "monkey_image", "monkeyair1", "revolve", "destroy", "glidermonkey_ride",
     "monkeybird_ride", "monkeybike_ride", "bigmonkey_ride", "monkeycar_ride", "rhinoride_ride", "monkeypole1",
     "monkeyboat"},
    {"heromonkey", "heromonkey_respawn", "hero1", "monkeyair2", "hrevolve1", "destroy1", "glidermonkey1", "monkeybird1",
     "monkeybike1", "bigmonkey2", "monkeycar1", "rhinoride1", "monkeypole2", "monkeyboat1"},
    {"heromonkey1", "heromonkey1_respawn", "hero2", "monkeyair3", "hrevolve2", "destroy2", "glidermonkey2",
     "monkeybird2", "monkeybike2", "bigmonkey3", "monkeycar2", "rhinoride2", "monkeypole3", "monkeyboat2"},
};

// The main background pairs by theme position, and the stage backdrops by stage theme.
const char* const tile_pairs[6][2] = {{"bg1", "bg2"},  {"bg5", "bg6"}, {"bg7", "bg8"},
                                      {"bg9", "bg10"}, {"bg3", "bg4"}, {"bg11", "bg12"}};
const char* const backdrops[6] = {"sbg1", "sbg2", "sbg3", "sbg4", "sbg5", "sbg6"};

// Overlays of a run room and what may follow each of them.
struct FollowUp {
  const char* shown;
  std::vector<const char*> next;
};
const FollowUp follow_ups[] = {
    {"nevergiveup", {"oops"}},
    {"oops", {"powerups", "leaderboard", "menu_backdrop"}},
    {"powerups", {"chars", "boostertime"}},
    {"settings", {"credits", "menu_backdrop"}},  // the pause overlay
    {"settings2", {"credits"}},                  // the menu's settings
};

// Room-bound images of the menus, the help screen and the dances.
const char* const menu_images[] = {"menu_backdrop", "character"};
const char* const menu_overlays[] = {"settings2"};
// The exit screen of the Back button can open in any room.
const char* const anywhere[] = {"exit"};

// The images of the level (ground, pieces, bananas, enemies, scenery) show only in the run rooms.
bool of_the_level(const ImageInfo& info) {
  return info.file.rfind("world/", 0) == 0 || info.file.rfind("scenery/", 0) == 0;
}
const char* const dancers[3] = {"gangnam1_dancer", "room10_dancer", "room11_dancer"};

int character_of(Room r) { return r == Room::room10 ? 1 : r == Room::room11 ? 2 : 0; }
bool is_run(Room r) { return r == Room::room0 || r == Room::room10 || r == Room::room11; }
bool is_menu(Room r) { return r == Room::menu || r == Room::menu1 || r == Room::menu2; }
bool is_dance(Room r) { return r == Room::gangnam || r == Room::gangnam1 || r == Room::gangnam2; }
int dance_of(Room r) { return r == Room::gangnam1 ? 1 : r == Room::gangnam2 ? 2 : 0; }
Room run_after(Room dance) {
  return dance == Room::gangnam1 ? Room::room10 : dance == Room::gangnam2 ? Room::room11 : Room::room0;
}

}  // namespace

ImagePlan::ImagePlan(const ImageBank& images) : images_(images), bound_(static_cast<size_t>(images.size()), false) {
  std::vector<ImageId> all;
  for (int c = 0; c < 3; ++c) add_character(all, c);
  for (int t = 0; t < 6; ++t) add_tiles(all, t);
  for (const char* n : backdrops) add(all, n);
  for (const FollowUp& f : follow_ups) {
    add(all, f.shown);
    for (const char* n : f.next) add(all, n);
  }
  for (const char* n : menu_images) add(all, n);
  for (const char* n : menu_overlays) add(all, n);
  for (const char* n : anywhere) add(all, n);
  for (const char* n : dancers) add(all, n);
  add(all, "gangnam2_dancer");
  add(all, "dance_backdrop");
  add(all, "help1");
  // The level's images other than those above (the tiles and stage backdrops come and go by theme).
  for (ImageId id = 0; id < images.size(); ++id)
    if (of_the_level(images.info(id)) && std::find(all.begin(), all.end(), id) == all.end()) level_.push_back(id);
  all.insert(all.end(), level_.begin(), level_.end());
  for (ImageId id : all) bound_[static_cast<size_t>(id)] = true;
  for (ImageId id = 0; id < images.size(); ++id)
    if (!bound_[static_cast<size_t>(id)]) shared_.push_back(id);
  auto pixels = [&](ImageId id) {
    const ImageInfo& i = images.info(id);
    return static_cast<long>(i.frame_w) * i.frames * i.frame_h;
  };
  std::stable_sort(shared_.begin(), shared_.end(), [&](ImageId a, ImageId b) { return pixels(a) > pixels(b); });
}

void ImagePlan::add(std::vector<ImageId>& out, const char* name) const {
  ImageId id = images_.find(name);
  if (id != no_image && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
}

void ImagePlan::add_character(std::vector<ImageId>& out, int character) const {
  for (const char* n : character_images[character]) add(out, n);
}

void ImagePlan::add_tiles(std::vector<ImageId>& out, int theme_position) const {
  int t = ((theme_position % 6) + 6) % 6;
  add(out, tile_pairs[t][0]);
  add(out, tile_pairs[t][1]);
}

void ImagePlan::add_room(std::vector<ImageId>& out, Room room, const GameState& g) const {
  if (is_menu(room)) {
    for (const char* n : menu_images) add(out, n);
  } else if (room == Room::rhelp) {
    add(out, "help1");
  } else if (is_dance(room)) {
    add(out, "dance_backdrop");
    add(out, dancers[dance_of(room)]);
  } else if (is_run(room)) {
    add_tiles(out, g.v1);
    add_character(out, character_of(room));
    for (ImageId id : level_)
      if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
}

ImagePlan::Wanted ImagePlan::wanted(Room room, const GameState& g, const std::vector<ImageId>& live) const {
  Wanted w;
  // The start-up room shows nothing and goes straight on; a room is wanted as soon as it is entered.
  add_room(w.now, room, g);
  for (ImageId id : live)
    if (id != no_image && bound_[static_cast<size_t>(id)] && std::find(w.now.begin(), w.now.end(), id) == w.now.end())
      w.now.push_back(id);
  auto name_live = [&](const char* name) {
    ImageId id = images_.find(name);
    return id != no_image && std::find(live.begin(), live.end(), id) != live.end();
  };
  for (const char* n : anywhere) add(w.ahead, n);
  for (const FollowUp& f : follow_ups)
    if (name_live(f.shown))
      for (const char* n : f.next) add(w.ahead, n);
  if (is_menu(room)) {
    for (const char* n : menu_overlays) add(w.ahead, n);
    add(w.ahead, "help1");
    if (room != Room::menu) {
      add(w.ahead, "dance_backdrop");
      add(w.ahead, dancers[room == Room::menu1 ? 1 : 2]);
    }
  } else if (room == Room::rhelp) {
    add(w.ahead, "dance_backdrop");
    add(w.ahead, dancers[0]);
  } else if (is_dance(room)) {
    add_room(w.ahead, run_after(room), g);
    add(w.ahead, "nevergiveup");
  } else if (is_run(room)) {
    add(w.ahead, "nevergiveup");
    add(w.ahead, "settings");
    // The character choice may change the character.
    if (name_live("chars"))
      for (int c = 0; c < 3; ++c) add_character(w.ahead, c);
    // A bonus stage on its way: its backdrop and the next background pair.
    if (name_live("bar1") || name_live("bar6")) {
      if (g.bg >= 1 && g.bg <= 6) add(w.ahead, backdrops[g.bg - 1]);
      add_tiles(w.ahead, g.v1 + 1);
    }
  }
  w.ahead.erase(std::remove_if(w.ahead.begin(), w.ahead.end(),
                               [&](ImageId id) { return std::find(w.now.begin(), w.now.end(), id) != w.now.end(); }),
                w.ahead.end());
  return w;
}

std::vector<bool> ImagePlan::keep(const Wanted& w) const {
  std::vector<bool> k(bound_.size());
  for (size_t i = 0; i < k.size(); ++i) k[i] = !bound_[i];
  for (const auto* list : {&w.now, &w.ahead})
    for (ImageId id : *list) k[static_cast<size_t>(id)] = true;
  return k;
}

}  // namespace tavik
