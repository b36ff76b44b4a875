/*
 * Runs a game room by room: it owns the entities, calls the handlers registered for their kinds,
 * and passes sound, drawing, network and dialog requests on to services that may be absent. A
 * frame goes through timers, input, steps, motion, contacts and drawing in that order, and a room
 * change skips the phases that are left. Handlers run through call(), whose stack holds back a
 * requested room change until the outermost handler has returned. entities_ owns the objects while
 * members_ keeps raw pointers to them per kind, so the two must change together. Removed entities
 * stay in memory until collect_garbage(), which lets a phase keep its pointers while handlers
 * spawn and destroy.
 */
#include "model/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tavik {

namespace {
// Unlike std::fmod, the result is not negative for a positive n: fmod(-0.25, 4) is -0.25, which
// becomes 3.75. The caller must rule out n = 0.
double floor_mod(double a, double n) {
  double r = std::fmod(a, n);
  return r < 0 ? r + n : r;
}
}  // namespace

// The per-kind tables are sized here and indexed by the kind's number from then on. The registry,
// rooms and images are held by reference or pointer, so they must outlive the world.
World::World(const Registry& registry, const RoomTable& rooms, Services services, const ImageBank* images)
    : registry_(registry),
      rooms_(rooms),
      services_(services),
      images_(images),
      boxes_(kind_count),
      default_images_(kind_count, no_image),
      members_(kind_count),
      partners_(kind_count) {
  for (int i = 0; i < kind_count; ++i) {
    const KindDef& d = registry_.kind(static_cast<Kind>(i));
    ImageId img = (images_ && *d.image) ? images_->find(d.image) : no_image;
    default_images_[static_cast<size_t>(i)] = img;
    // A box given in the kind's definition wins over the hit box of its image. A kind with neither
    // keeps a default-made Box.
    if (d.box) boxes_[static_cast<size_t>(i)] = *d.box;
    else if (img != no_image) boxes_[static_cast<size_t>(i)] = images_->info(img).hit_box();
  }
  // The contact phase looks, for each kind with a contact rule, at its partner kinds only.
  for (auto [a, b] : registry_.contact_pairs()) {
    auto& list = partners_[static_cast<size_t>(a)];
    // An empty partner list means the kind is new here, so it enters contact_kinds_ once: pairs
    // (A,B) and (A,C) give one entry A with partners B and C.
    if (list.empty()) contact_kinds_.push_back(a);
    list.push_back(b);
  }
}

World::~World() = default;

// ---------------------------------------------------------------- handlers and rooms

template <typename Fn>
void World::call(Entity& e, Fn&& fn) {
  // Handlers nest when one spawns or destroys another entity, so this is a stack and caller()
  // reads its top. A pending room change waits for the stack to empty; until then the running
  // handlers go on in the old room.
  callers_.push_back(&e);
  fn();
  callers_.pop_back();
  if (callers_.empty() && !entering_) apply_room_change();
}

void World::apply_room_change() {
  // Entering a room can itself ask for another one, hence the loop. The request is cleared before
  // the entry so that a new one made during it is not lost.
  while (pending_room_) {
    Room r = *pending_room_;
    pending_room_.reset();
    enter_room(r, false);
  }
}

void World::enter_room(Room r, bool first) {
  // The old entities are parked, not freed, because the phase that led here may still hold
  // pointers to them. No on_destroy handler runs and their alive flag stays true, so usable()
  // cannot tell them from current ones; the phases check room_changed_ for that.
  for (auto& e : entities_) graveyard_.push_back(std::move(e));
  entities_.clear();
  for (auto& list : members_) list.clear();
  room_ = r;
  room_changed_ = true;
  screen_tilt = 0;
  trace_event(",\"ev\":\"room\",\"name\":" + json_string(room_name(r)));
  bool was_entering = entering_;
  // While this is set, call() and go_to_room() only leave a request pending, so the room is
  // completely set up before it can be left.
  entering_ = true;
  const RoomDef& room = rooms_[static_cast<size_t>(r)];
  // Each placement runs its on_create before the next is spawned, so a handler here finds only the
  // entities placed earlier. The room's own hook comes after them and sees them all.
  for (const Placement& p : room.placed) spawn(p.kind, p.x, p.y);
  if (room.on_room_create) room.on_room_create(*this);
  if (first) {
    std::vector<Entity*> list;
    snapshot(list);
    for (Entity* e : list)
      if (Handler h = def(e->kind).on_game_start; h && usable(e)) call(*e, [&] { h(*this, *e); });
  }
  entering_ = was_entering;
}

// The given entities must be in ascending id order, since first_of() and the contact phase take
// list order and ids as age.
void World::restore(Room room, std::vector<std::unique_ptr<Entity>> entities, const GameState& saved_state,
                    double saved_tilt) {
  // A running handler would go on with an entity that collect_garbage() frees at the end of this
  // method.
  if (!callers_.empty()) throw std::logic_error("a saved game is put in place between frames, not by a handler");
  for (auto& e : entities_) graveyard_.push_back(std::move(e));
  entities_.clear();
  for (auto& list : members_) list.clear();
  room_ = room;
  pending_room_.reset();
  trace_event(",\"ev\":\"room\",\"name\":" + json_string(room_name(room)));
  for (auto& e : entities) {
    // Keeps new ids above the restored ones: with saved ids 3 and 9 and next_id_ at 5, the next
    // spawn gets 10.
    next_id_ = std::max(next_id_, e->id + 1);
    members_[static_cast<size_t>(e->kind)].push_back(e.get());
    entities_.push_back(std::move(e));
  }
  peak_ = std::max(peak_, entities_.size());
  state = saved_state;
  screen_tilt = saved_tilt;
  collect_garbage();
}

void World::start(Room first, const std::function<void()>& before_leaving) {
  started_ = true;
  enter_room(first, true);
  // The first room has been entered but a change it asked for is still pending, so what this
  // callback sets is in place before the next room's entities are created.
  if (before_leaving) before_leaving();
  apply_room_change();
  room_changed_ = false;
  collect_garbage();
}

void World::go_to_room(Room r) {
  // A later request replaces an earlier one, so the last room asked for within a handler is the
  // one entered.
  pending_room_ = r;
  if (callers_.empty() && !entering_ && started_) apply_room_change();  // asked from outside any handler
}
// The current room is entered afresh, with its placed entities spawned again; the game state is
// not reset by this.
void World::restart_room() { go_to_room(room_); }
void World::quit_game() { quit_ = true; }
double World::view_left() const { return rooms_[static_cast<size_t>(room_)].view_left; }

// ---------------------------------------------------------------- entities

Entity* World::spawn(Kind k, double x, double y) {
  // The entity is entered in both lists before its on_create runs, so the handler can already find
  // it by kind. That handler may also destroy it, in which case the returned pointer is to an
  // entity with alive false, valid until the next collection.
  auto owned = std::make_unique<Entity>();
  Entity* e = owned.get();
  // Ids only rise and are not reset by a room change, so a lower id means an older entity.
  e->id = next_id_++;
  e->kind = k;
  e->x = x;
  e->y = y;
  e->sprite = default_images_[static_cast<size_t>(k)];
  // This can reallocate entities_, so a loop that runs handlers must go over a separate pointer
  // list, not over entities_ itself.
  entities_.push_back(std::move(owned));
  members_[static_cast<size_t>(k)].push_back(e);
  peak_ = std::max(peak_, entities_.size());
  trace_event(",\"ev\":\"spawn\",\"kind\":" + json_string(kind_name(k)) + ",\"id\":" + std::to_string(e->id) +
              ",\"x\":" + json_number(x) + ",\"y\":" + json_number(y));
  if (auto h = def(k).on_create) call(*e, [&] { h(*this, *e); });
  return e;
}

void World::destroy_entity(Entity& e) {
  if (!e.alive) return;
  // Cleared before on_destroy runs, so a handler that destroys its own entity again returns at the
  // check above and does not recurse. The object itself stays until collect_garbage().
  e.alive = false;
  any_removed_ = true;
  trace_event(",\"ev\":\"destroy\",\"kind\":" + json_string(kind_name(e.kind)) + ",\"id\":" + std::to_string(e.id));
  if (auto h = def(e.kind).on_destroy) call(e, [&] { h(*this, e); });
}

void World::destroy_all(Kind k) {
  // The targets are copied first because on_destroy may spawn more of this kind and so grow the
  // member list; those newcomers survive. Frozen entities are left alone, and each target is
  // tested again in case an earlier handler removed or froze it.
  std::vector<Entity*> list;
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (usable(e)) list.push_back(e);
  for (Entity* e : list)
    if (usable(e)) destroy_entity(*e);
}

void World::destroy_all(const KindSet& kinds) {
  for (Kind k : kinds) destroy_all(k);
}

int World::count(const KindSet& kinds) const {
  int n = 0;
  for (Kind k : kinds) n += count(k);
  return n;
}

// Counts kinds, not entities: three awake entities of one kind and one of another give 2, where
// count() gives 4.
int World::kinds_present(const KindSet& kinds) const {
  int n = 0;
  for (Kind k : kinds) n += first_of(k) != nullptr;
  return n;
}

Entity* World::first_of(const KindSet& kinds) const {
  Entity* oldest = nullptr;
  for (Kind k : kinds)
    if (Entity* e = first_of(k); e && (!oldest || e->id < oldest->id)) oldest = e;
  return oldest;
}

int World::count(Kind k) const {
  int n = 0;
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (usable(e)) ++n;
  return n;
}

// The member list is in creation order, so the first usable entry is the oldest.
Entity* World::first_of(Kind k) const {
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (usable(e)) return e;
  return nullptr;
}

bool World::contains(const Entity& e, double px, double py) const {
  const Box& b = box(e.kind);
  if (b.empty()) return false;
  // The left and top edges belong to the box, the right and bottom ones do not: a box from 0 to 16
  // at x = 100 holds 100 but not 116, so of two boxes side by side only one takes the point.
  return px >= e.x + b.x1 && px < e.x + b.x2 && py >= e.y + b.y1 && py < e.y + b.y2;
}

Entity* World::entity_at(double x, double y, Kind k) const {
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (usable(e) && contains(*e, x, y)) return e;
  return nullptr;
}

// The first box comes with its own position so that callers can test a spot without moving the
// entity there. Boxes that merely share an edge do not overlap: with widths of 16 at x = 0 and x =
// 16, the test 16 < 16 fails.
bool World::overlap_box(const Box& a, double ax, double ay, const Entity& b) const {
  const Box& bb = box(b.kind);
  if (a.empty() || bb.empty()) return false;
  return ax + a.x1 < b.x + bb.x2 && b.x + bb.x1 < ax + a.x2 && ay + a.y1 < b.y + bb.y2 && b.y + bb.y1 < ay + a.y2;
}

bool World::overlap(const Entity& a, const Entity& b) const { return overlap_box(box(a.kind), a.x, a.y, b); }

// Only usable entities of solid kinds block, so a frozen one does not. An entity whose own box is
// empty finds every spot free.
bool World::is_free(const Entity& self, double x, double y) const {
  const Box& b = box(self.kind);
  for (auto& e : entities_) {
    if (e.get() == &self || !usable(e.get()) || !def(e->kind).solid) continue;
    if (overlap_box(b, x, y, *e)) return false;
  }
  return true;
}

bool World::overlaps_at(const Entity& self, double x, double y, Kind k) const {
  const Box& b = box(self.kind);
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (e != &self && usable(e) && overlap_box(b, x, y, *e)) return true;
  return false;
}

bool World::probe_rect(double x1, double y1, double x2, double y2, Kind k) const {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  for (Entity* e : members_[static_cast<size_t>(k)]) {
    if (!usable(e)) continue;
    const Box& b = box(e->kind);
    if (b.empty()) continue;
    // The rectangle's far edges count as part of it, so one of zero size works as a point: against
    // a box from 10 to 20, a probe at 10 hits and one at 20 misses.
    if (e->x + b.x1 <= x2 && x1 < e->x + b.x2 && e->y + b.y1 <= y2 && y1 < e->y + b.y2) return true;
  }
  return false;
}

// Angles are in degrees and y grows downwards, hence the minus signs. An entity with vx = 3 and vy
// = 0, pushed at 90 with speed 4, ends with vx = 3, vy = -4, speed 5 and a direction of about 53.
void World::add_motion(Entity& e, double direction, double speed) {
  double vx = e.vx + speed * dcos(direction);
  double vy = e.vy - speed * dsin(direction);
  // When the two motions cancel out there is no angle to compute, so the direction passed in is
  // kept.
  double dir = (vx == 0 && vy == 0) ? direction : std::atan2(-vy, vx) * 180.0 / std::numbers::pi;
  e.set_motion(dir, std::hypot(vx, vy));
  e.vx = vx;  // keep the exact components
  e.vy = vy;
}

void World::move_toward(Entity& e, double x, double y, double speed) {
  double dx = x - e.x, dy = y - e.y;
  double len = std::hypot(dx, dy);
  // Already at the target: stopping here also avoids dividing by a zero length below.
  if (len == 0) {
    e.vx = 0;
    e.vy = 0;
    return;
  }
  e.set_motion(std::atan2(-dy, dx) * 180.0 / std::numbers::pi, speed);
  // For an offset of (6, 8) and speed 5 the length is 10, giving a velocity of (3, 4). The
  // distance does not limit the speed, so the entity can run past the target if nobody corrects
  // it.
  e.vx = dx / len * speed;
  e.vy = dy / len * speed;
}

void World::push_out(Entity& e, double direction, double max) {
  double moved = 0;
  double cx = dcos(direction), cy = -dsin(direction);
  // The spot is tested before each step, so an entity that is already free does not move. With max
  // 2.5 the steps are 1, 1 and 0.5; if it is still blocked then, it stays where the last step left
  // it.
  while (moved < max && !is_free(e, e.x, e.y)) {
    double step = std::min(1.0, max - moved);
    e.x += cx * step;
    e.y += cy * step;
    moved += step;
  }
}

void World::freeze_all() {
  // With no handler running this is null, and every live entity is frozen.
  Entity* self = caller();
  for (auto& e : entities_)
    if (e.get() != self && e->alive) e->frozen = true;
  trace_event(",\"ev\":\"freeze_all\",\"by\":" + json_string(self ? kind_name(self->kind) : "none"));
}

void World::freeze_kind(Kind k) {
  // There is no exception for the caller here, unlike in freeze_all().
  for (Entity* e : members_[static_cast<size_t>(k)])
    if (e->alive) e->frozen = true;
}

void World::wake_kind(Kind k) {
  for (Entity* e : members_[static_cast<size_t>(k)]) e->frozen = false;
}

void World::wake_all() {
  for (auto& e : entities_) e->frozen = false;
  Entity* self = caller();
  trace_event(",\"ev\":\"wake_all\",\"by\":" + json_string(self ? kind_name(self->kind) : "none"));
}

// Frozen entities are included, which count() leaves out.
size_t World::live_count() const {
  size_t n = 0;
  for (auto& e : entities_)
    if (e->alive) ++n;
  return n;
}

int World::sub_images(ImageId id) const { return (images_ && id != no_image) ? images_->info(id).frames : 0; }

// ---------------------------------------------------------------- sound, drawing, outside services

void World::play_sound(Sound s) {
  trace_event(",\"ev\":\"sound\",\"op\":\"play\",\"name\":" + json_string(sound_name(s)));
  if (services_.audio) services_.audio->play(s);
}
void World::loop_sound(Sound s) {
  trace_event(",\"ev\":\"sound\",\"op\":\"loop\",\"name\":" + json_string(sound_name(s)));
  if (services_.audio) services_.audio->loop(s);
}
void World::stop_sound(Sound s) {
  trace_event(",\"ev\":\"sound\",\"op\":\"stop\",\"name\":" + json_string(sound_name(s)));
  if (services_.audio) services_.audio->stop(s);
}
void World::stop_all_sounds() {
  trace_event(",\"ev\":\"sound\",\"op\":\"stop_all\",\"name\":null");
  if (services_.audio) services_.audio->stop_all();
}

void World::draw_image(ImageId image, int sub_image, double x, double y) {
  // drawing_ is true only inside draw_phase() and only with a canvas present, so the canvas needs
  // no null check of its own below.
  if (!drawing_ || image == no_image || !images_) return;
  const ImageInfo& info = images_->info(image);
  int n = info.frames;
  // The remainder in C++ keeps the sign of a negative index, so n is added and reduced again: for
  // 4 frames, -1 becomes 3 and 5 becomes 1.
  int sub = ((sub_image % n) + n) % n;
  services_.canvas->draw_image(image, sub, x - view_left() - info.origin_x, y - info.origin_y);
}

void World::draw_own_sprite(Entity& e) {
  if (e.sprite == no_image) return;
  draw_image(e.sprite, static_cast<int>(std::floor(e.anim_frame)), e.x, e.y);
}

void World::print_text(double x, double y, std::string_view text) {
  if (drawing_) services_.canvas->draw_text(font_, colour_, x - view_left(), y, text);
}

void World::print_text(double x, double y, long long number) { print_text(x, y, std::to_string(number)); }

void World::set_layer_size(int w, int h) {
  if (services_.canvas) services_.canvas->set_layer_size(w, h);
}

void World::ad_enable_banner(int x, int y, int index) {
  trace_event(",\"ev\":\"ad\",\"op\":\"enable_banner\",\"args\":[" + std::to_string(x) + "," + std::to_string(y) + "," +
              std::to_string(index) + "]");
  if (services_.ads) services_.ads->enable_banner(x, y, index);
}
void World::ad_preload(const std::string& event) {
  trace_event(",\"ev\":\"ad\",\"op\":\"preload\",\"args\":[" + json_string(event) + "]");
  if (services_.ads) services_.ads->preload_interstitial(event);
}
void World::ad_fire(const std::string& event) {
  trace_event(",\"ev\":\"ad\",\"op\":\"fire\",\"args\":[" + json_string(event) + "]");
  if (services_.ads) services_.ads->fire_interstitial(event);
}
int World::http_post(const std::string& url) {
  trace_event(",\"ev\":\"http\",\"method\":\"POST\",\"url\":" + json_string(url));
  // Without an HTTP service the result is 0. Replies come later, through deliver_replies().
  return services_.http ? services_.http->post(url) : 0;
}
void World::open_url(const std::string& url) {
  // Only web pages and store links leave the game; anything else is refused and traced so.
  if (!url_may_open(url)) {
    trace_event(",\"ev\":\"open_url\",\"url\":" + json_string(url) + ",\"refused\":true");
    return;
  }
  trace_event(",\"ev\":\"open_url\",\"url\":" + json_string(url));
  if (services_.urls) services_.urls->open(url);
}
std::optional<std::string> World::prompt(const std::string& question, const std::string& default_value) {
  std::optional<std::string> answer;
  if (services_.dialogs) answer = services_.dialogs->prompt(question, default_value);
  // Traced after the dialog, unlike most service calls, because the entry holds the answer. A
  // missing dialog service gives no answer, written as null.
  trace_event(",\"ev\":\"prompt\",\"question\":" + json_string(question) + ",\"default\":" +
              json_string(default_value) + ",\"answer\":" + (answer ? json_string(*answer) : std::string("null")));
  return answer;
}
void World::message(const std::string& text) {
  trace_event(",\"ev\":\"message\",\"text\":" + json_string(text));
  if (services_.dialogs) services_.dialogs->message(text);
}
void World::log(const std::string& text) {
  trace_event(",\"ev\":\"log\",\"text\":" + json_string(text));
  if (services_.log) services_.log->line(text);
}

void World::social_init() {
  if (services_.social) services_.social->init();
}
std::string World::social_status() {
  std::string status = services_.social ? services_.social->status() : "IDLE";
  trace_event(",\"ev\":\"social\",\"op\":\"status\",\"status\":" + json_string(status));
  return status;
}
void World::social_login(const std::vector<std::string>& permissions) {
  std::string list;
  for (const std::string& p : permissions) list += (list.empty() ? "" : ",") + json_string(p);
  trace_event(",\"ev\":\"social\",\"op\":\"login\",\"permissions\":[" + list + "]");
  if (services_.social) services_.social->login(permissions);
}
void World::social_graph(const std::string& path, const std::string& method,
                         const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string list;
  // Fields are written as pairs, not as one object, which keeps their order and any repeated
  // names: a=1 and b=2 become ["a","1"],["b","2"].
  for (const auto& [k, v] : fields) list += (list.empty() ? "[" : ",[") + json_string(k) + "," + json_string(v) + "]";
  trace_event(",\"ev\":\"social\",\"op\":\"graph\",\"path\":" + json_string(path) +
              ",\"method\":" + json_string(method) + ",\"fields\":[" + list + "]");
  if (services_.social) services_.social->graph_request(path, method, fields);
}

// The body is a run of JSON members that starts with a comma, and callers must keep to that form.
void World::trace_event(const std::string& body) {
  if (trace) trace->write(frame_, body);
}

// ---------------------------------------------------------------- the frame

void World::snapshot(std::vector<Entity*>& out) const {
  // Phases go over this copy, so an entity spawned or woken by a handler waits for a later
  // snapshot. Entries can be removed or frozen meanwhile, so callers test usable() again before
  // each handler.
  out.clear();
  for (auto& e : entities_)
    if (usable(e.get())) out.push_back(e.get());
}

void World::frame(const PointerInput& input) {
  ++frame_;
  // enter_room() sets this flag again, so a change in any phase skips the rest and the new room
  // starts with the timer phase of the next frame.
  room_changed_ = false;
  timer_phase();
  if (!room_changed_) input_phase(input);
  if (!room_changed_) step_phase();
  if (!room_changed_) motion_phase();
  if (!room_changed_) contact_phase();
  if (!room_changed_) draw_phase();
  // The one point in a frame where entities are freed; no phase is holding pointers any more.
  collect_garbage();
}

void World::timer_phase() {
  std::vector<Entity*>& list = phase_list_;
  snapshot(list);
  for (Entity* e : list) {
    if (!usable(e)) continue;
    // All four timers count down before any handler runs, so a timer that a handler sets is not
    // reduced in the same frame. A timer set to 3 fires in the third timer phase that counts it;
    // zero or less is idle.
    bool fired[4] = {false, false, false, false};
    for (int k = 0; k < 4; ++k)
      if (e->timer[k] > 0 && --e->timer[k] == 0) fired[k] = true;
    TimerHandler h = def(e->kind).on_timer;
    for (int k = 0; k < 4; ++k) {
      if (!fired[k] || !h || !usable(e)) continue;
      call(*e, [&] { h(*this, *e, k); });
      // The remaining entries belong to the room just left but still look usable, so the phase has
      // to end here.
      if (room_changed_) return;
    }
  }
}

void World::input_phase(const PointerInput& in) {
  back_pressed_ = in.back;
  // A press and a release in one frame follow the order they came in: lifted and put down
  // again, the touch stays held; put down and lifted, it is a tap whose release arrives in the
  // next frame. Handlers still run presses, then holds, then releases.
  const bool tap = in.pressed && in.released && !in.down;
  const bool release = release_pending_ || (in.released && !tap);
  // Set before any handler runs, so when the press of a tap changes the room, its release still
  // arrives in the next frame, in the new room.
  release_pending_ = tap;
  // The position is kept when there is no touch event, so a postponed release is reported where
  // the tap was.
  if (in.pressed || in.down || in.released) {
    touch_sx_ = in.x;
    touch_sy_ = in.y;
  }
  // A press outweighs a release in the same frame. For a tap the touch is held in its own frame,
  // so hold handlers run once, and ends in the next.
  touch_held_ = in.pressed || (touch_held_ && !release);
  const double px = touch_x(), py = touch_y();
  if (in.pressed && !dispatch_touch(&KindDef::on_press, &KindDef::on_press_anywhere, px, py)) return;
  if (touch_held_) {
    std::vector<Entity*>& list = phase_list_;
    snapshot(list);
    for (Entity* e : list) {
      Handler h = def(e->kind).on_hold;
      if (h && usable(e) && contains(*e, px, py)) {
        call(*e, [&] { h(*this, *e); });
        if (room_changed_) return;
      }
    }
  }
  if (release) dispatch_touch(&KindDef::on_release, &KindDef::on_release_anywhere, px, py);
}

// Receivers are fixed when the touch goes down or is lifted. A kind that hears every release
// hears it while frozen too.
bool World::dispatch_touch(Handler KindDef::*inside_handler, Handler KindDef::*anywhere_handler, double px, double py) {
  // Presses and releases share this routine; the handler member passed in tells which one it is.
  const bool is_release = anywhere_handler == &KindDef::on_release_anywhere;
  auto hears = [&](const Entity* e) {
    return e->alive && (!e->frozen || (is_release && def(e->kind).release_while_frozen));
  };
  std::vector<std::pair<Entity*, bool>>& receivers = receivers_;
  receivers.clear();
  for (auto& owned : entities_) {
    Entity* e = owned.get();
    if (!hears(e)) continue;
    const KindDef& d = def(e->kind);
    // Whether the touch is inside is settled before any handler runs, so an entity moved by an
    // earlier handler still counts as it was. Frozen entities never get the inside handler.
    bool inside = !e->frozen && d.*inside_handler && contains(*e, px, py);
    if (inside || d.*anywhere_handler) receivers.emplace_back(e, inside);
  }
  for (auto [e, inside] : receivers) {
    const KindDef& d = def(e->kind);
    if (inside && usable(e)) {
      call(*e, [&] { (d.*inside_handler)(*this, *e); });
      if (room_changed_) return false;
    }
    // An entity can get both calls, the inside one first. The test is repeated because that first
    // call may have removed or frozen it.
    if (d.*anywhere_handler && hears(e)) {
      call(*e, [&] { (d.*anywhere_handler)(*this, *e); });
      if (room_changed_) return false;
    }
  }
  return true;
}

void World::step_phase() {
  std::vector<Entity*>& list = phase_list_;
  list.clear();
  for (auto& e : entities_)
    if (usable(e.get()) && def(e->kind).on_step) list.push_back(e.get());
  for (Entity* e : list) {
    if (!usable(e)) continue;
    Handler h = def(e->kind).on_step;
    call(*e, [&] { h(*this, *e); });
    if (room_changed_) return;
  }
}

void World::motion_phase() {
  // No handler runs in this phase, so entities_ cannot change and is looped over directly.
  for (auto& owned : entities_) {
    Entity* e = owned.get();
    if (!usable(e)) continue;
    // Gravity is added before the move, so an entity at rest with gravity 0.5 already falls 0.5 in
    // its first frame.
    e->vy += e->gravity;
    e->x += e->vx;
    e->y += e->vy;
    // With 4 frames, 3.75 + 0.5 wraps to 0.25, and a backward step to -0.25 wraps to 3.75. Without
    // a sprite n is 0 and the value runs on unwrapped.
    const double f = e->anim_frame + e->anim_speed;
    const int n = sub_images(e->sprite);
    // Wrapped by floor-mod; one step past the end is one subtraction, exact like fmod's.
    if (n <= 0 || (f >= 0 && f < n)) e->anim_frame = f;
    else if (f >= n && f < 2.0 * n) e->anim_frame = f - n;
    else e->anim_frame = floor_mod(f, n);
  }
}

void World::contact_phase() {
  // Pairs come from each kind's own list of entities, looked at only for its partner kinds; no
  // handler runs while they are built, so the lists need no copy.
  pairs_.clear();
  for (Kind ka : contact_kinds_) {
    const auto& la = members_[static_cast<size_t>(ka)];
    if (la.empty()) continue;
    for (Kind kb : partners_[static_cast<size_t>(ka)]) {
      const auto& lb = members_[static_cast<size_t>(kb)];
      if (lb.empty()) continue;
      const bool first = def(ka).contacts_first || def(kb).contacts_first;
      for (size_t i = 0; i < la.size(); ++i) {
        Entity* a = la[i];
        if (!usable(a)) continue;
        // Within one kind the search starts after i, so an entity is not paired with itself and no
        // pair is found twice.
        for (size_t j = (ka == kb ? i + 1 : 0); j < lb.size(); ++j) {
          Entity* b = lb[j];
          if (!usable(b) || !overlap(*a, *b)) continue;
          if (a->id < b->id) pairs_.push_back({a, b, first});
          else pairs_.push_back({b, a, first});
        }
      }
    }
  }
  if (pairs_.empty()) return;
  // Kinds marked contacts_first go ahead, then pairs run by the ids of their older and younger
  // entity. This keeps the handler order independent of the order in which kinds were searched.
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair& p, const Pair& q) {
    if (p.first != q.first) return p.first;
    return p.a->id != q.a->id ? p.a->id < q.a->id : p.b->id < q.b->id;
  });
  // Overlaps are not measured again, so a pair still gets its handlers when an earlier one has
  // moved the two apart.
  for (const Pair& p : pairs_) {
    if (!usable(p.a) || !usable(p.b)) continue;
    if (ContactHandler h = registry_.contact(p.a->kind, p.b->kind)) {
      call(*p.a, [&] { h(*this, *p.a, *p.b); });
      if (room_changed_) return;
    }
    // Only the second entity is tested again: its handler still runs when the first handler
    // removed p.a, and then receives an entity whose alive is false.
    if (!usable(p.b)) continue;
    if (ContactHandler h = registry_.contact(p.b->kind, p.a->kind)) {
      call(*p.b, [&] { h(*this, *p.b, *p.a); });
      if (room_changed_) return;
    }
  }
}

void World::draw_phase() {
  // The on_draw handlers run even when the canvas does not want this frame, so their effects on
  // the game do not depend on drawing; the drawing calls inside them then do nothing.
  drawing_ = services_.canvas && services_.canvas->wants_frame(frame_);
  if (drawing_) {
    services_.canvas->begin_frame(screen_tilt);
    const RoomDef& room = rooms_[static_cast<size_t>(room_)];
    if (room.backdrop && images_) {
      ImageId bd = images_->find(room.backdrop);
      if (bd != no_image) services_.canvas->draw_image(bd, 0, 0, 0);
    }
  }
  // Only a drawn frame needs every entity in depth order; otherwise just the kinds that draw
  // themselves run, in the same order among themselves.
  std::vector<Entity*>& list = phase_list_;
  list.clear();
  for (auto& e : entities_)
    if (usable(e.get()) && (drawing_ || def(e->kind).on_draw)) list.push_back(e.get());
  // Greater depth is drawn first and so lies behind: depth 10 comes before depth 0. The sort must
  // be stable to leave entities of equal depth in creation order.
  std::stable_sort(list.begin(), list.end(),
                   [this](Entity* a, Entity* b) { return def(a->kind).depth > def(b->kind).depth; });
  for (Entity* e : list) {
    if (!usable(e)) continue;
    if (Handler h = def(e->kind).on_draw) {
      call(*e, [&] { h(*this, *e); });
      // Leaves the loop without returning, so that a begun frame is still ended and drawing_ is
      // cleared.
      if (room_changed_) break;
    } else if (drawing_) {
      draw_own_sprite(*e);
    }
  }
  if (drawing_) services_.canvas->end_frame(frame_);
  drawing_ = false;
}

void World::deliver_replies() {
  if (!services_.http) return;
  for (const HttpReply& reply : services_.http->take_replies()) {
    trace_event(",\"ev\":\"http_reply\",\"status\":" + std::to_string(reply.status));
    // Taken anew for each reply, so an entity spawned while one reply is handled can hear the
    // next.
    std::vector<Entity*> list;
    snapshot(list);
    for (Entity* e : list) {
      HttpHandler h = def(e->kind).on_http_reply;
      if (h && usable(e)) call(*e, [&] { h(*this, *e, reply); });
    }
  }
  collect_garbage();
}

void World::collect_garbage() {
  graveyard_.clear();
  // Most of the work is skipped unless destroy_entity() ran; entities discarded by a room change
  // are already gone with the graveyard.
  if (!any_removed_) return;
  any_removed_ = false;
  // The member lists must be cleaned before entities_: the test reads alive through pointers whose
  // objects the erase below frees. Both erasures keep the creation order of what remains.
  for (auto& list : members_)
    list.erase(std::remove_if(list.begin(), list.end(), [](Entity* e) { return !e->alive; }), list.end());
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(), [](auto& e) { return !e->alive; }),
                  entities_.end());
}

}  // namespace tavik
