#pragma once
// What the shop sells and where: the nine items with their prices, pages and purchase areas, what
// each item button starts, the three characters of the character page and the nine slots of the
// duration page. The screens, the item buttons and the art checks all read these tables.
#include <array>

#include "model/characters.h"
#include "model/items.h"

namespace tavik {

class World;

// A tap area, bounds excluded.
struct TapArea {
  double x1, x2, y1, y2;
  constexpr bool holds(double x, double y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

struct RoomPoint {
  double x, y;
};

// The shop's pages are one screen high; page p shows while the shop's y is -600 (p - 1).
constexpr double shop_page_height = 600;
constexpr int shop_pages = 3;

// One item as the shop sells it. The area's x bounds are room x, its y bounds are from the shop's
// y, so an item's area is on the screen on its own page only.
struct ShopItem {
  const Item* item;
  int price;
  int page;
  TapArea area;
  RoomPoint button;  // where a purchase lays the item's button
  RoomPoint badge;   // and the badge under it
};

// clang-format off
inline constexpr std::array<ShopItem, 9> shop_items = {{
    // item     price page  x from .. to  y from the shop's y   button    badge
    {&items[0],   100,   1, {-26,  44,  180,  358}, {-36, 4}, {-32, 55}},  // booster
    {&items[1],   400,   1, {-38,  52,  406,  564}, { 20, 5}, { 30, 55}},  // double bananas
    {&items[2],   200,   1, {124, 198,  182,  352}, { 80, 2}, { 88, 62}},  // magnet
    {&items[3],   600,   1, { 90, 192,  388,  570}, {218, 1}, {250, 68}},  // bike
    {&items[4],   800,   2, {-30,  58,  790,  964}, {136, 1}, {158, 58}},  // glider
    {&items[5],  1200,   2, {-32,  34,  996, 1164}, {304, 1}, {330, 66}},  // big monkey
    {&items[6],  1000,   2, {110, 184,  778,  966}, {438, 2}, {455, 64}},  // rhino
    {&items[7],  1500,   2, { 90, 190, 1016, 1162}, {360, 3}, {388, 66}},  // car
    {&items[8],  2000,   3, {  8, 110, 1408, 1630}, {510, 1}, {510, 66}},  // bird
}};
// clang-format on

// The shop's doors to the character page and the duration page, one area per page (y from the
// shop's y).
inline constexpr std::array<TapArea, shop_pages> character_page_areas = {
    {{366, 504, 218, 386}, {366, 504, 764, 996}, {366, 504, 1364, 1600}}};
inline constexpr std::array<TapArea, shop_pages> duration_page_areas = {
    {{240, 330, 242, 364}, {240, 330, 764, 994}, {240, 330, 1364, 1598}}};

// What a press on an item button starts. An effect button lays its effect at `at` from its own
// position; a ride button turns each character present into its ride at the point `at`, then lays
// the extra (no_kind: none) at its point.
struct ItemUse {
  const Item* item;
  RoomPoint at;
  Kind extra;
  RoomPoint extra_at;
  RoomPoint count;  // where the button prints the stock
};

// clang-format off
inline constexpr std::array<ItemUse, 9> item_uses = {{
    // item     at          extra                    extra at    count at
    {&items[0], {0, 0},     no_kind,                {0, 0},     {-22, 55}},  // booster: on the button
    {&items[1], {0, -50},   no_kind,                {0, 0},     {40, 55}},   // double bananas: above it
    {&items[2], {0, 0},     no_kind,                {0, 0},     {98, 62}},   // magnet: on the button
    {&items[3], {200, 440}, Kind::effect1_companion, {80, 480}, {256, 68}},  // bike
    {&items[4], {200, 100}, Kind::booster1_effect,  {100, 110}, {168, 58}},  // glider
    {&items[5], {100, 420}, no_kind,                {0, 0},     {335, 66}},  // big monkey
    {&items[6], {200, 430}, Kind::kick,             {180, 490}, {460, 64}},  // rhino
    {&items[7], {200, 440}, Kind::effect1_companion, {60, 455}, {395, 66}},  // car
    {&items[8], {200, 150}, no_kind,                {0, 0},     {517, 66}},  // bird
}};
// clang-format on

// The character page's three pages are one screen wide; page k shows while its x is -840 (k - 1).
constexpr double character_page_width = 840;

// One character as the character page offers it. The area's x bounds are from the page's x, its
// y bounds are room y. The free first character starts a new run on a cleared level; the others
// are paid for at every choice and go on with the frozen run.
struct CharacterOffer {
  const Character* ch;
  int price;
  bool new_run;
  TapArea area;
};

inline constexpr std::array<CharacterOffer, 3> character_offers = {{
    {&characters[0], 0, true, {-8, 398, 136, 514}},
    {&characters[1], 1000, false, {836, 1242, 124, 514}},
    {&characters[2], 2000, false, {1680, 2074, 126, 514}},
}};

// One slot of the duration page: the level it raises, its price and where its mark stands.
struct DurationSlot {
  int GameState::*level;
  int price;
  TapArea area;  // room coordinates
  RoomPoint mark;
};

// clang-format off
inline constexpr std::array<DurationSlot, 9> duration_slots = {{
    {&GameState::fortime1,  500, {-56, 10, 152, 242}, {35, 195}},
    {&GameState::fortime2, 1000, {-50, 14, 254, 330}, {35, 285}},
    {&GameState::fortime3, 1500, {-52, 22, 344, 412}, {35, 370}},
    {&GameState::fortime4, 2000, {-62, 28, 422, 500}, {35, 460}},
    {&GameState::fortime5,  500, {-68, 26, 520, 590}, {35, 555}},
    {&GameState::fortime6, 2500, {232, 298, 178, 270}, {320, 235}},
    {&GameState::fortime7, 1500, {226, 286, 284, 366}, {320, 330}},
    {&GameState::fortime8, 2500, {214, 310, 388, 456}, {320, 425}},
    {&GameState::fortime9, 1000, {226, 298, 474, 570}, {320, 530}},
}};
// clang-format on

// The duration levels stop at 4: a slot at 4 or above sells nothing more.
constexpr int top_duration_level = 4;

// The level marks for levels 1 to 4.
inline constexpr std::array<Kind, top_duration_level> level_marks = {Kind::timeshow, Kind::btime2, Kind::btime3,
                                                                     Kind::btime4};

// A new run in the room: removes what is left of the old level (the awake pieces, pickups,
// enemies and hazards, and the bonus spawner, so that no bonus road streams into the new run).
void clear_level(World& w);
// The start road: four ground pairs from x 200 to 800.
void lay_start_road(World& w);

}  // namespace tavik
