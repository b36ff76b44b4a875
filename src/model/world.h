#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/entity.h"
#include "model/game_state.h"
#include "model/images.h"
#include "model/random.h"
#include "model/registry.h"
#include "model/rooms.h"
#include "model/services.h"
#include "model/trace.h"

namespace tavik {

// The pointer as the game sees it in one frame, in screen pixels.
struct PointerInput {
  bool pressed = false;   // went down this frame
  bool released = false;  // was lifted this frame
  bool down = false;      // is down after this frame's events
  double x = 0, y = 0;
  bool back = false;  // the Back button was pressed this frame
};

// The entity runtime of one running game: the current room's entities, the kinds table,
// the game state, the random stream and the services. Handlers get it as their context.
class World {
 public:
  World(const Registry& registry, const RoomTable& rooms, Services services, const ImageBank* images = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameState state;
  Random rng;
  Trace* trace = nullptr;
  double screen_tilt = 0;  // view rotation in degrees about the view's centre

  // ---- Start-up and the frame loop ----
  // Enters the first room, runs the game-start handlers, then follows its room change;
  // `before_leaving` runs in between, so the next room's creations see what it sets.
  void start(Room first = Room::startup, const std::function<void()>& before_leaving = nullptr);
  // Where the start-up room goes on to (the menu unless the command line names a room).
  Room startup_target = Room::menu;
  // One frame: timer, input, step, motion, contact and draw phases.
  void frame(const PointerInput& input);
  // HTTP replies and other outside results, handed over between frames.
  void deliver_replies();
  int64_t frame_number() const { return frame_; }
  bool quit_requested() const { return quit_; }

  // ---- World services ----
  Entity* spawn(Kind k, double x, double y);
  void destroy_entity(Entity& e);
  void destroy_all(Kind k);
  // Kind by kind in kinds.def order, each as destroy_all of that kind.
  void destroy_all(const KindSet& kinds);
  template <typename F>
  void for_each(Kind k, F&& f);
  bool exists(Kind k) const { return first_of(k) != nullptr; }
  bool exists(const KindSet& kinds) const { return first_of(kinds) != nullptr; }
  int count(Kind k) const;
  int count(const KindSet& kinds) const;
  // How many of the kinds have an awake entity.
  int kinds_present(const KindSet& kinds) const;
  Entity* first_of(Kind k) const;
  // The oldest awake entity of any of the kinds, or none.
  Entity* first_of(const KindSet& kinds) const;
  Entity* entity_at(double x, double y, Kind k) const;
  bool is_free(const Entity& self, double x, double y) const;
  bool overlaps_at(const Entity& self, double x, double y, Kind k) const;
  bool probe_rect(double x1, double y1, double x2, double y2, Kind k) const;
  void set_motion(Entity& e, double direction, double speed) { e.set_motion(direction, speed); }
  void add_motion(Entity& e, double direction, double speed);
  void move_toward(Entity& e, double x, double y, double speed);
  void push_out(Entity& e, double direction, double max);

  void freeze_all();  // every entity but the caller
  void freeze_kind(Kind k);
  void wake_kind(Kind k);
  void wake_all();

  void go_to_room(Room r);
  void restart_room();
  void quit_game();
  Room current_room() const { return room_; }
  double view_left() const;

  void play_sound(Sound s);
  void loop_sound(Sound s);
  void stop_sound(Sound s);
  void stop_all_sounds();

  // Drawing (draw phase only; room coordinates).
  void draw_own_sprite(Entity& e);
  void draw_image(ImageId image, int sub_image, double x, double y);
  void print_text(double x, double y, std::string_view text);
  void print_text(double x, double y, long long number);
  void set_font(Font f) { font_ = f; }
  void set_colour(int c) { colour_ = c; }
  Font font() const { return font_; }
  int colour() const { return colour_; }
  void set_layer_size(int w, int h);

  int pick_one(std::initializer_list<int> values) { return rng.pick(values); }
  double random_real(double a, double b) { return rng.real(a, b); }

  // ---- Input queries (room coordinates) ----
  bool touch_held() const { return touch_held_; }
  bool back_pressed() const { return back_pressed_; }
  double touch_x() const { return touch_sx_ + view_left(); }
  double touch_y() const { return touch_sy_; }

  // ---- Outside services, traced ----
  void ad_enable_banner(int x, int y, int index);
  void ad_preload(const std::string& event);
  void ad_fire(const std::string& event);
  int http_post(const std::string& url);
  void open_url(const std::string& url);
  std::optional<std::string> prompt(const std::string& question, const std::string& default_value);
  void message(const std::string& text);
  void log(const std::string& text);
  const std::string& scoreboard_base() const { return services_.scoreboard_base; }
  // The social layer: a login status that is polled, a login with permissions, Graph requests.
  void social_init();
  std::string social_status();
  void social_login(const std::vector<std::string>& permissions);
  void social_graph(const std::string& path, const std::string& method,
                    const std::vector<std::pair<std::string, std::string>>& fields);

  // ---- Lookups ----
  const Registry& registry() const { return registry_; }
  const KindDef& def(Kind k) const { return registry_.kind(k); }
  // The data row of an entity's kind; a kind without a row, or with a row of another type, is a fault.
  template <typename T>
  const T& row(const Entity& e) const;
  const Box& box(Kind k) const { return boxes_[static_cast<size_t>(k)]; }
  ImageId image(std::string_view name) const { return images_ ? images_->find(name) : no_image; }
  // The name of an image, or "" for none.
  std::string image_name(ImageId id) const {
    return images_ && id >= 0 && id < images_->size() ? images_->info(id).name : std::string();
  }
  ImageId default_image(Kind k) const { return default_images_[static_cast<size_t>(k)]; }
  int sub_images(ImageId id) const;
  // The innermost entity whose handler is running, or null.
  Entity* caller() const { return callers_.empty() ? nullptr : callers_.back(); }

  // Puts a saved game in place of the running one, between frames: the room becomes `room`
  // without its placed entities or hooks, the room's entities are discarded without their removal
  // handlers, and `entities` (in creation order, with their ids) take their place. No handler runs.
  void restore(Room room, std::vector<std::unique_ptr<Entity>> entities, const GameState& saved_state,
               double saved_tilt);

  // Every entity of the room, in creation order (removed ones until the frame ends). For dumps and tests.
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
  size_t live_count() const;
  size_t peak_entities() const { return peak_; }

 private:
  struct Pair {
    Entity* a;
    Entity* b;
    bool first;  // a pair of a kind whose contacts come first
  };
  void enter_room(Room r, bool first);
  void apply_room_change();
  bool handler_ended();  // true when the frame's dispatch must stop
  template <typename Fn>
  void call(Entity& e, Fn&& fn);
  void snapshot(std::vector<Entity*>& out) const;
  bool contains(const Entity& e, double px, double py) const;
  bool usable(const Entity* e) const { return e->alive && !e->frozen; }
  bool overlap(const Entity& a, const Entity& b) const;
  bool overlap_box(const Box& a, double ax, double ay, const Entity& b) const;
  void collect_garbage();
  void timer_phase();
  void input_phase(const PointerInput& in);
  bool dispatch_touch(Handler KindDef::*inside_handler, Handler KindDef::*anywhere_handler, double px, double py);
  void step_phase();
  void motion_phase();
  void contact_phase();
  void draw_phase();
  void trace_event(const std::string& body);

  const Registry& registry_;
  const RoomTable& rooms_;
  Services services_;
  const ImageBank* images_;
  std::vector<Box> boxes_;
  std::vector<ImageId> default_images_;

  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::unique_ptr<Entity>> graveyard_;  // discarded by a room change, freed after the frame
  std::vector<std::vector<Entity*>> members_;       // per kind, creation order
  std::vector<Entity*> snap_;
  std::vector<Pair> pairs_;
  std::vector<Kind> contact_kinds_;                  // kinds with a contact rule, as first of a pair
  std::vector<std::vector<Kind>> partners_;          // per such kind, its partner kinds
  std::vector<Entity*> phase_list_;                  // a phase's snapshot, kept from frame to frame
  bool any_removed_ = false;                         // an entity was removed since the last collection
  std::vector<std::pair<Entity*, bool>> receivers_;  // a touch's receivers
  std::vector<Entity*> callers_;
  EntityId next_id_ = 1;
  int64_t frame_ = 0;
  size_t peak_ = 0;

  Room room_ = Room::startup;
  std::optional<Room> pending_room_;
  bool room_changed_ = false;
  bool entering_ = false;  // a room entry defers room changes until it ends
  bool drawing_ = false;   // this frame's picture is kept
  bool quit_ = false;
  bool started_ = false;

  bool touch_held_ = false;
  bool back_pressed_ = false;
  double touch_sx_ = 0, touch_sy_ = 0;
  bool release_pending_ = false;  // a tap inside one frame: its release comes in the next

  Font font_ = Font::font0;
  int colour_ = white;
};

template <typename T>
const T& World::row(const Entity& e) const {
  const T* r = def(e.kind).data.get<T>();
  if (!r) throw std::logic_error(std::string("kind '") + kind_name(e.kind) + "' has no data row");
  return *r;
}

// Every sound start of the game waits for the sound to be switched on; stops never do.
inline void play_if_on(World& w, Sound s) {
  if (w.state.soundoff == 0) w.play_sound(s);
}
inline void loop_if_on(World& w, Sound s) {
  if (w.state.soundoff == 0) w.loop_sound(s);
}

template <typename F>
void World::for_each(Kind k, F&& f) {
  std::vector<Entity*> list;
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (usable(e)) list.push_back(e);
  for (Entity* e : list)
    if (usable(e)) f(*e);
}

}  // namespace tavik
