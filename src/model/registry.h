#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/types.h"

namespace tavik {

class World;
struct Entity;
struct HttpReply;

using Handler = void (*)(World&, Entity& self);
using TimerHandler = void (*)(World&, Entity& self, int timer);
using ContactHandler = void (*)(World&, Entity& self, Entity& other);
using HttpHandler = void (*)(World&, Entity& self, const HttpReply& reply);

// Depth bands: higher depth is drawn first, so lower depth lies on top.
namespace depth {
constexpr int backdrop = 1000;
constexpr int background = 900;
constexpr int scenery = 500;
constexpr int ground = 300;
constexpr int world = 200;
constexpr int runner = 100;
constexpr int effect = 50;
constexpr int hud = 0;
constexpr int overlay = -100;
constexpr int overlay_item = -200;
constexpr int top = -300;
}  // namespace depth

// A kind's data row with its type, so that reading it as another type is caught.
class KindData {
 public:
  constexpr KindData() = default;
  template <typename T>
  constexpr KindData(const T* row) : row_(row), type_(&type_tag<T>) {}

  bool empty() const { return row_ == nullptr; }
  // The row, or null when the kind has none; a row of another type is a fault.
  template <typename T>
  const T* get() const {
    if (row_ && type_ != &type_tag<T>) throw std::logic_error("a kind's data row is read as another type");
    return static_cast<const T*>(row_);
  }

 private:
  template <typename T>
  static constexpr char type_tag = 0;
  const void* row_ = nullptr;
  const char* type_ = nullptr;
};

// One row of the kinds table: what a kind looks like and which handlers it has. A kind is
// defined once, with designated initialisers, beside its handlers (see docs/kinds.md).
struct KindDef {
  const char* image = "";    // default image name; empty draws nothing
  std::optional<Box> box{};  // hit box; when unset, the default image's box from the manifest
  bool solid = false;
  int depth = depth::world;
  KindData data{};                    // per-kind data row, e.g. a character's table row
  bool release_while_frozen = false;  // its on_release_anywhere hears every release, frozen or not
  // Its contacts run before all others of the contact phase (the stomp zone: a runner reaching
  // an enemy and its zone in one frame stomps it instead of dying on it).
  bool contacts_first = false;

  Handler on_create = nullptr;
  Handler on_destroy = nullptr;
  Handler on_step = nullptr;
  TimerHandler on_timer = nullptr;
  Handler on_press = nullptr;
  Handler on_hold = nullptr;
  Handler on_release = nullptr;
  Handler on_press_anywhere = nullptr;
  Handler on_release_anywhere = nullptr;
  Handler on_draw = nullptr;
  Handler on_game_start = nullptr;
  HttpHandler on_http_reply = nullptr;
};

// The kinds table and the symmetric table of contact handlers between kinds.
class Registry {
 public:
  Registry();

  // Defines a kind's row; a kind defined twice is a fault.
  void define(Kind k, KindDef d);
  bool defined(Kind k) const { return defined_.contains(k); }

  const KindDef& kind(Kind k) const { return defs_[static_cast<size_t>(k)]; }
  // For tests and tools that adjust a defined row (a hit box, a schedule).
  KindDef& edit(Kind k) { return defs_[static_cast<size_t>(k)]; }

  // `self`'s handler, run in every frame in which an entity of a kind of `self` overlaps one of a
  // kind of `other`. Kinds and groups both name sets; a later handler for the same pair replaces
  // an earlier one.
  void on_contact(const KindSet& self, const KindSet& other, ContactHandler h);
  ContactHandler contact(Kind self, Kind other) const {
    return contacts_[static_cast<size_t>(self) * kind_count + static_cast<size_t>(other)];
  }
  // Unordered kind pairs (a <= b) with a handler on either side.
  const std::vector<std::pair<Kind, Kind>>& contact_pairs() const { return pairs_; }

  // Images that handlers name besides the kinds' default images (run and air images, ...),
  // so that start-up can check they exist.
  void needs_image(std::string name) { extra_images_.push_back(std::move(name)); }
  const std::vector<std::string>& needed_images() const { return extra_images_; }

 private:
  void add_contact(Kind self, Kind other, ContactHandler h);

  std::array<KindDef, kind_count> defs_;
  KindSet defined_;
  std::vector<ContactHandler> contacts_;
  std::vector<std::pair<Kind, Kind>> pairs_;
  std::vector<std::string> extra_images_;
};

}  // namespace tavik
