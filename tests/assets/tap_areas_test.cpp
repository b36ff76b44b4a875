// Every tap area of the overlay screens lies on the button drawn for it: the pictures are
// rasterised as the game does, and the points of each area are looked up in them. A button
// moved, shrunk or drawn beside its area fails here, naming the screen and the area.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "frontend/shop.h"
#include "model/images.h"
#include "platform/sdl_canvas.h"

namespace tavik {
namespace {

struct Rgb {
  double r, g, b;
};

Rgb rgb(unsigned c) { return {double(c >> 16 & 255), double(c >> 8 & 255), double(c & 255)}; }
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double segment_distance(Rgb p, Rgb a, Rgb b) {
  Rgb d{b.r - a.r, b.g - a.g, b.b - a.b};
  double len2 = d.r * d.r + d.g * d.g + d.b * d.b;
  double t = len2 > 0 ? std::clamp(((p.r - a.r) * d.r + (p.g - a.g) * d.g + (p.b - a.b) * d.b) / len2, 0.0, 1.0) : 0;
  Rgb q = mix(a, b, t);
  return std::hypot(p.r - q.r, p.g - q.g, p.b - q.b);
}

// Distance from a colour to the shades of a button: its lit top, its body and its shadowed lip.
double shade_distance(Rgb p, unsigned base) {
  Rgb body = rgb(base), lit = mix(body, rgb(0xffffff), 0.45), shadowed = mix(body, rgb(0x1a0c04), 0.4);
  return std::min(segment_distance(p, lit, body), segment_distance(p, body, shadowed));
}

// A caption, an icon's white or the outline: drawn on buttons and panels alike, so it tells nothing.
bool neutral(Rgb p) {
  bool whitish = p.r > 215 && p.g > 215 && p.b > 205;
  bool outline = std::hypot(p.r - 0x3b, p.g - 0x24, p.b - 0x12) < 40;
  return whitish || outline;
}

constexpr unsigned no_colour = 0x1000000;

// One tap area, in room coordinates as the game tests it, and the colour of its button.
struct Area {
  const char* screen;  // the overlay's image
  int page;            // of the shop and the character choice, from 1
  const char* what;
  double x1, y1, x2, y2;
  unsigned colour;
  unsigned also = no_colour;  // a second colour of the button (a figure drawn on a card)
};

// Where a screen's image stands: image x = room x + dx, image y = room y + dy. Run-room overlays
// are spawned at (0, 0) with their origin at image (200, 0); the exit screen's areas are relative
// to the screen itself; the menu settings overlay and the help screen are laid where their image
// pixels are room pixels.
struct Shift {
  double dx, dy;
};
const std::map<std::string, Shift> placements = {
    {"nevergiveup", {200, 0}}, {"oops", {200, 0}},     {"leaderboard", {200, 0}}, {"settings", {200, 0}},
    {"boostertime", {200, 0}}, {"powerups", {200, 0}}, {"chars", {200, 0}},       {"settings2", {0, 0}},
    {"exit", {0, 0}},          {"help1", {0, 0}},
};
// The shop's page p shows its image's rows from 600 (p - 1) on, the character choice's page k its
// columns from 840 (k - 1) on; their areas are given on their page.
Shift on_page(const Area& a) {
  Shift p = placements.at(a.screen);
  if (std::string(a.screen) == "powerups") p.dy += 600 * (a.page - 1);
  if (std::string(a.screen) == "chars") p.dx += 840 * (a.page - 1);
  return p;
}

constexpr unsigned green = 0x4fbf2f, orange = 0xf5961d, red = 0xe23b2e, blue = 0x3b7fe0, sky = 0x2fb5ee,
                   purple = 0x8e55c9, home = 0xf07a2a, card = 0xf6e4b8, gold_card = 0xffc94a, blue_card = 0x9fd8ff,
                   char_card = 0x2f6a4c;

const Area areas[] = {
    // revive offer
    {"nevergiveup", 1, "revive", 42, 252, 336, 354, green},
    {"nevergiveup", 1, "close", 322, 116, 408, 192, red},
    // game over
    {"oops", 1, "home", 254, 406, 336, 470, home},
    {"oops", 1, "shop", 348, 414, 496, 470, orange},
    {"oops", 1, "retry", 264, 326, 500, 390, green},
    {"oops", 1, "Facebook", 308, 500, 526, 562, blue},
    {"oops", 1, "tweet page", 416, 506, 482, 564, sky},
    // the full scoreboard
    {"leaderboard", 1, "close", 442, -4, 512, 64, red},
    // shop, page by page: items, character choice, duration page
    {"powerups", 1, "booster", -26, 180, 44, 358, card},
    {"powerups", 1, "double banana", -38, 406, 52, 564, card},
    {"powerups", 1, "magnet", 124, 182, 198, 352, card},
    {"powerups", 1, "bike ride", 90, 388, 192, 570, card},
    {"powerups", 1, "character choice", 366, 218, 504, 386, gold_card},
    {"powerups", 1, "duration page", 240, 242, 330, 364, blue_card},
    {"powerups", 2, "glider ride", -30, 190, 58, 364, card},
    {"powerups", 2, "big-monkey ride", -32, 396, 34, 564, card},
    {"powerups", 2, "rhino ride", 110, 178, 184, 366, card},
    {"powerups", 2, "car ride", 90, 416, 190, 562, card},
    {"powerups", 2, "character choice", 366, 164, 504, 396, gold_card},
    {"powerups", 2, "duration page", 240, 164, 330, 394, blue_card},
    {"powerups", 3, "bird ride", 8, 208, 110, 430, card},
    {"powerups", 3, "character choice", 366, 164, 504, 400, gold_card},
    {"powerups", 3, "duration page", 240, 164, 330, 398, blue_card},
    // character choice, page by page
    {"chars", 1, "character 1", -8, 136, 398, 514, char_card, 0x8a5a2b},
    {"chars", 2, "character 2", -4, 124, 402, 514, char_card, 0xd9312b},
    {"chars", 3, "character 3", 0, 126, 394, 514, char_card, 0x2f6ad9},
    // duration page
    {"boostertime", 1, "back", -78, 44, 2, 114, orange},
    {"boostertime", 1, "slot 1", -56, 152, 10, 242, card},
    {"boostertime", 1, "slot 2", -50, 254, 14, 330, card},
    {"boostertime", 1, "slot 3", -52, 344, 22, 412, card},
    {"boostertime", 1, "slot 4", -62, 422, 28, 500, card},
    {"boostertime", 1, "slot 5", -68, 520, 26, 590, card},
    {"boostertime", 1, "slot 6", 232, 178, 298, 270, card},
    {"boostertime", 1, "slot 7", 226, 284, 286, 366, card},
    {"boostertime", 1, "slot 8", 214, 388, 310, 456, card},
    {"boostertime", 1, "slot 9", 226, 474, 298, 570, card},
    // pause overlay
    {"settings", 1, "resume", 156, 365, 238, 442, green},
    {"settings", 1, "sound switch", 280, 362, 366, 442, blue},
    {"settings", 1, "shop", -150, 434, -20, 518, orange},
    {"settings", 1, "credits", 308, 492, 490, 564, purple},
    // menu settings overlay
    {"settings2", 1, "back", 50, 434, 180, 518, orange},
    {"settings2", 1, "credits", 508, 492, 690, 564, purple},
    // exit screen
    {"exit", 1, "frondelle tile", 38, 46, 198, 248, 0x4cb5ad},
    {"exit", 1, "vellomir tile", 406, 62, 590, 284, 0x6dbdf0},
    {"exit", 1, "zandorix tile", 200, 208, 364, 428, 0x5239a0},
    {"exit", 1, "morklestan tile", 636, 208, 806, 428, 0x73bd5a},
    {"exit", 1, "quit", 132, 538, 216, 576, red},
    {"exit", 1, "resume", 598, 534, 684, 582, green},
    // help screen
    {"help1", 1, "play", 622, 110, 680, 164, green},
};

struct Overlays : ::testing::Test {
  static inline ImageBank images;
  static inline std::map<std::string, SDL_Surface*> pictures;

  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 840, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
      SdlCanvas canvas(renderer, images);
      ASSERT_TRUE(canvas.load_fonts("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                                    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", error))
          << error;
      for (const Area& a : areas) {
        std::string name = a.screen;
        if (pictures.count(name)) continue;
        ImageId id = images.find(name);
        ASSERT_NE(id, no_image) << name;
        SDL_Surface* s = canvas.rasterise(id, error);
        ASSERT_NE(s, nullptr) << error;
        pictures[name] = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  static void TearDownTestSuite() {
    for (auto& [name, s] : pictures) SDL_FreeSurface(s);
    pictures.clear();
    TTF_Quit();
    SDL_Quit();
  }

  // The pixel at image (x, y), and whether it is more opaque than not.
  static Rgb pixel(SDL_Surface* s, int x, int y, bool& opaque) {
    opaque = false;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0};
    Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    opaque = (v >> 24) >= 128;
    return rgb(v & 0xffffff);
  }
};

TEST_F(Overlays, EveryTapAreaLiesOnItsDrawnButton) {
  for (const Area& a : areas) {
    SDL_Surface* s = pictures.at(a.screen);
    Shift p = on_page(a);
    std::string where = std::string(a.screen) + (a.page > 1 ? " page " + std::to_string(a.page) : "") + " " + a.what;
    // A grid of points over the area, kept a little inside its strict bounds.
    constexpr int n = 9;
    int on = 0, off = 0, seen = 0, transparent = 0;
    int quarter_on[2][2] = {{0, 0}, {0, 0}};
    int column_on[n] = {}, row_on[n] = {};
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        double u = 0.08 + 0.84 * i / (n - 1), v = 0.08 + 0.84 * j / (n - 1);
        int x = static_cast<int>(std::lround(a.x1 + (a.x2 - a.x1) * u + p.dx));
        int y = static_cast<int>(std::lround(a.y1 + (a.y2 - a.y1) * v + p.dy));
        bool opaque;
        Rgb c = pixel(s, x, y, opaque);
        ++seen;
        if (!opaque) {
          ++transparent;
          continue;
        }
        if (neutral(c)) continue;
        bool mine = shade_distance(c, a.colour) < 42 || (a.also != no_colour && shade_distance(c, a.also) < 42);
        (mine ? on : off)++;
        if (!mine) continue;
        if (i != n / 2 && j != n / 2) ++quarter_on[i > n / 2][j > n / 2];
        ++column_on[i];
        ++row_on[j];
      }
    }
    EXPECT_EQ(transparent, 0) << where << ": part of the area shows through the picture";
    for (int qx : {0, 1})
      for (int qy : {0, 1})
        EXPECT_GT(quarter_on[qx][qy], 0) << where << ": the button leaves the " << (qy ? "lower " : "upper ")
                                         << (qx ? "right" : "left") << " quarter of its area";
    // The inner rows and columns all cross the button: it is not drawn at one end of its area.
    for (int k = 2; k < n - 2; ++k) {
      EXPECT_GT(column_on[k], 0) << where << ": the button leaves a column at " << (8 + 84 * k / (n - 1))
                                 << "% of the area's width";
      EXPECT_GT(row_on[k], 0) << where << ": the button leaves a row at " << (8 + 84 * k / (n - 1))
                              << "% of the area's height";
    }
    // Pictures and captions on a button hide some of it; the rest must be the button's own colour.
    EXPECT_GE(on, seen / 4) << where << ": the button covers too little of its area";
    EXPECT_GE(on, off) << where << ": more of the area is off the button than on it (" << on << " on, " << off
                       << " off)";
  }
}

// The game's own tables of the shop and its pages: every area they test is one of the areas
// checked against the art above.
TEST_F(Overlays, TheShopsAreasAreTheOnesDrawn) {
  auto drawn = [](const char* screen, int page, const TapArea& a, double dy = 0) {
    for (const Area& d : areas)
      if (std::string(d.screen) == screen && d.page == page && d.x1 == a.x1 && d.x2 == a.x2 && d.y1 == a.y1 + dy &&
          d.y2 == a.y2 + dy)
        return true;
    return false;
  };
  for (const ShopItem& offer : shop_items)
    EXPECT_TRUE(drawn("powerups", offer.page, offer.area, -shop_page_height * (offer.page - 1))) << offer.item->name;
  for (int p = 1; p <= shop_pages; ++p) {
    const double dy = -shop_page_height * (p - 1);
    EXPECT_TRUE(drawn("powerups", p, character_page_areas[p - 1], dy)) << "character page door on page " << p;
    EXPECT_TRUE(drawn("powerups", p, duration_page_areas[p - 1], dy)) << "duration page door on page " << p;
  }
  for (size_t k = 0; k < character_offers.size(); ++k) {
    TapArea a = character_offers[k].area;
    a.x1 -= character_page_width * k;
    a.x2 -= character_page_width * k;
    EXPECT_TRUE(drawn("chars", int(k) + 1, a)) << "character " << k + 1;
  }
  for (size_t i = 0; i < duration_slots.size(); ++i)
    EXPECT_TRUE(drawn("boostertime", 1, duration_slots[i].area)) << "slot " << i + 1;
}

// Every price painted on the shop, the character page and the duration page is the price charged
// there: a shop item's and a character's on its card, a slot's beside it in its row.
TEST_F(Overlays, EveryPricePaintedIsThePriceCharged) {
  struct Priced {
    const char* screen;
    std::string what;
    int price;
    double x1, x2, y1, y2;  // where its price is painted, in image pixels
  };
  std::vector<Priced> priced;
  for (const ShopItem& offer : shop_items) {
    const Shift p = placements.at("powerups");
    const TapArea& a = offer.area;
    priced.push_back({"powerups", offer.item->name, offer.price, a.x1 + p.dx, a.x2 + p.dx, a.y1 + p.dy, a.y2 + p.dy});
  }
  for (size_t k = 0; k < character_offers.size(); ++k) {
    const Shift p = placements.at("chars");
    const TapArea& a = character_offers[k].area;
    priced.push_back({"chars", "character " + std::to_string(k + 1), character_offers[k].price, a.x1 + p.dx,
                      a.x2 + p.dx, a.y1 + p.dy, a.y2 + p.dy});
  }
  // A slot's price stands right of its picture, before the other column.
  constexpr double price_reach = 120;
  for (size_t i = 0; i < duration_slots.size(); ++i) {
    const Shift p = placements.at("boostertime");
    const TapArea& a = duration_slots[i].area;
    priced.push_back({"boostertime", "slot " + std::to_string(i + 1), duration_slots[i].price, a.x2 + p.dx,
                      a.x2 + price_reach + p.dx, a.y1 + p.dy, a.y2 + p.dy});
  }

  auto is_price = [](const std::string& t) {
    return t == "Free" || (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }));
  };
  std::map<std::string, int> unclaimed;  // "screen text@x,y" of every price label not yet matched
  for (const char* screen : {"powerups", "chars", "boostertime"})
    for (const ImageLabel& l : images.info(images.find(screen)).labels)
      if (is_price(l.text))
        unclaimed[std::string(screen) + " " + l.text + "@" + std::to_string(int(l.x)) + "," +
                  std::to_string(int(l.y))] = 1;
  for (const Priced& p : priced) {
    std::set<std::string> texts;
    for (const ImageLabel& l : images.info(images.find(p.screen)).labels)
      if (is_price(l.text) && p.x1 < l.x && l.x < p.x2 && p.y1 < l.y && l.y < p.y2) {
        texts.insert(l.text);
        unclaimed.erase(std::string(p.screen) + " " + l.text + "@" + std::to_string(int(l.x)) + "," +
                        std::to_string(int(l.y)));
      }
    const std::string charged = p.price == 0 ? "Free" : std::to_string(p.price);
    EXPECT_EQ(texts, std::set<std::string>{charged}) << p.screen << " " << p.what;
  }
  for (auto& [label, n] : unclaimed) ADD_FAILURE() << label << ": a price painted where nothing is sold for it";
}

// Each item button prints its stock on its badge, and the badge hangs under its button.
TEST_F(Overlays, EachStockPrintsOnItsBadgeUnderItsButton) {
  const ImageInfo& badge = images.info(images.find("score_badge"));
  for (size_t i = 0; i < shop_items.size(); ++i) {
    const ShopItem& offer = shop_items[i];
    const ItemUse& use = item_uses[i];
    const ImageInfo& button = images.info(images.find(kind_name(offer.item->button)));
    const double bx1 = offer.badge.x - badge.origin_x, by1 = offer.badge.y - badge.origin_y;
    EXPECT_TRUE(bx1 <= use.count.x && use.count.x < bx1 + badge.frame_w / 2 && by1 <= use.count.y &&
                use.count.y < by1 + badge.frame_h / 2)
        << offer.item->name << ": its count starts off the left half of its badge";
    const double ux1 = offer.button.x - button.origin_x;
    EXPECT_TRUE(bx1 < ux1 + button.frame_w && ux1 < bx1 + badge.frame_w)
        << offer.item->name << ": badge beside its button";
    EXPECT_GE(by1 + 4, offer.button.y - button.origin_y + button.frame_h)
        << offer.item->name << ": badge over its button";
  }
}

// The mute mark is spawned at a point of each settings overlay: on the pause overlay it must sit
// wholly on the sound switch, on the menu's overlay over the tweet button laid at (512, 410).
TEST_F(Overlays, TheMuteMarkShowsOnTheSoundSwitchAndOverTheMenusTweetButton) {
  const ImageInfo& mark = images.info(images.find("musicoff"));
  auto mark_at = [&](double x, double y) {
    return Box{x - mark.origin_x, y - mark.origin_y, x - mark.origin_x + mark.frame_w,
               y - mark.origin_y + mark.frame_h};
  };
  const Box on_pause = mark_at(324, 406);
  EXPECT_GE(on_pause.x1, 280);
  EXPECT_LE(on_pause.x2, 366);
  EXPECT_GE(on_pause.y1, 362);
  EXPECT_LE(on_pause.y2, 442);
  const ImageInfo& tweet = images.info(images.find("tweet"));
  const Box button{512 - tweet.origin_x, 410 - tweet.origin_y, 512 - tweet.origin_x + tweet.frame_w,
                   410 - tweet.origin_y + tweet.frame_h};
  const Box on_menu = mark_at(524, 406);
  EXPECT_TRUE(on_menu.x1 < button.x2 && button.x1 < on_menu.x2 && on_menu.y1 < button.y2 && button.y1 < on_menu.y2);
}

}  // namespace
}  // namespace tavik
