/*
 * Writes the running game out as a JSON document and puts such a document back. Reading goes
 * through small checking helpers that throw a Fault with the reason; the restore function catches
 * it and turns it into its error text. Everything is first built in local objects, and the world
 * changes only in the one restore call at the end. The dialog-driven function on top moves the
 * text between the world and a file.
 */
#include "online/save_game.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace tavik {

namespace {

using nlohmann::json;

// Both this text and the version below are compared for equality on restore, so changing either
// makes existing saves unreadable.
constexpr const char* snapshot_kind = "tavik-run game";
constexpr int snapshot_version = 1;
// These limits are applied on reading. The entity count is tested before the first entity is
// built, and the file size before the text is parsed.
constexpr size_t most_entities = 20000;
constexpr size_t most_texts = 16;
constexpr size_t longest_text = 256;
constexpr size_t largest_file = 16 * 1024 * 1024;

using FieldBytes = std::array<unsigned char, Entity::fields_size>;

// Two lowercase digits per byte, high half first: the byte 31 becomes "1f".
std::string hex_of(const FieldBytes& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Accepts just what hex_of writes: exactly two digits per byte, lowercase. On failure the output
// may be partly filled, so the caller must discard it.
bool bytes_of(const std::string& hex, FieldBytes& out) {
  if (hex.size() != out.size() * 2) return false;
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  for (size_t i = 0; i < out.size(); ++i) {
    int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  return true;
}

// Carries the reason for a refusal from the nested readers up to restore_game_snapshot, which puts
// it into its error text.
struct Fault {
  std::string why;
};

// The result refers into the document passed in, so that document must outlive it.
const json& need(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) throw Fault{std::string("no \"") + key + "\""};
  return *it;
}

double real(const json& j, const char* key) {
  const json& v = need(j, key);
  if (!v.is_number()) throw Fault{std::string("\"") + key + "\" is not a number"};
  double d = v.get<double>();
  if (!std::isfinite(d)) throw Fault{std::string("\"") + key + "\" is not finite"};
  return d;
}

// Both bounds are inclusive. A number written with a fraction is refused even when it is 3.0,
// because the parser stores it as floating point.
long long whole(const json& v, const std::string& what, long long lo, long long hi) {
  if (!v.is_number_integer()) throw Fault{what + " is not a whole number"};
  long long n = v.get<long long>();
  if (n < lo || n > hi) throw Fault{what + " is out of range"};
  return n;
}

// Builds one entity apart from the world, which is used only to look up images. The id set is
// shared by all calls for one document, so an id used by two entities is caught on the second.
std::unique_ptr<Entity> read_entity(const World& w, const json& j, std::set<EntityId>& ids) {
  if (!j.is_object()) throw Fault{"an entity is not an object"};
  auto e = std::make_unique<Entity>();
  e->id = whole(need(j, "id"), "an id", 1, (1LL << 53));
  if (!ids.insert(e->id).second) throw Fault{"id " + std::to_string(e->id) + " twice"};
  const json& kind = need(j, "kind");
  auto k = kind.is_string() ? kind_from_name(kind.get<std::string>()) : std::nullopt;
  if (!k) throw Fault{"an unknown kind"};
  e->kind = *k;
  e->x = real(j, "x");
  e->y = real(j, "y");
  const double vx = real(j, "vx"), vy = real(j, "vy");
  // A still entity has no velocity to tell its direction, so the saved direction is set at speed
  // 0. For a moving one "direction" is not read. The velocities are assigned afterwards so that
  // they end up as the saved numbers whatever set_motion does to them.
  if (vx == 0 && vy == 0) e->set_motion(real(j, "direction"), 0);
  e->vx = vx;
  e->vy = vy;
  e->gravity = real(j, "gravity");
  e->anim_speed = real(j, "anim_speed");
  e->anim_frame = real(j, "anim_frame");
  const json& sprite = need(j, "sprite");
  if (!sprite.is_string()) throw Fault{"a sprite is not a name"};
  const std::string sprite_name = sprite.get<std::string>();
  // An empty name is a valid "no image"; the same result for any other name means the image is
  // unknown and the entity is refused.
  e->sprite = sprite_name.empty() ? no_image : w.image(sprite_name);
  if (!sprite_name.empty() && e->sprite == no_image)
    throw Fault{"an unknown image '" + sprite_name.substr(0, 60) + "'"};
  const json& timers = need(j, "timers");
  if (!timers.is_array() || timers.size() != e->timer.size()) throw Fault{"timers are not four numbers"};
  for (size_t t = 0; t < e->timer.size(); ++t)
    e->timer[t] = static_cast<int>(whole(timers[t], "a timer", -(1 << 30), 1 << 30));
  const json& frozen = need(j, "frozen");
  if (!frozen.is_boolean()) throw Fault{"\"frozen\" is not true or false"};
  e->frozen = frozen.get<bool>();
  const json& texts = need(j, "text");
  if (!texts.is_array() || texts.size() > most_texts) throw Fault{"too many texts"};
  for (const json& t : texts) {
    if (!t.is_string() || t.get_ref<const std::string&>().size() > longest_text) throw Fault{"a text is too long"};
    e->text.push_back(t.get<std::string>());
  }
  const json& fields = need(j, "fields");
  FieldBytes bytes{};
  if (!fields.is_string() || !bytes_of(fields.get<std::string>(), bytes)) throw Fault{"the fields are broken"};
  // The fields return as raw bytes, so the memory layout of every kind's field struct is part of
  // the file format. Reordering or resizing members gives old saves a different meaning unless
  // snapshot_version changes too.
  e->fields<FieldBytes>() = bytes;
  return e;
}

}  // namespace

std::string game_snapshot(const World& w) {
  json state = json::object();
  for (std::string_view name : GameState::names()) state[std::string(name)] = *w.state.find(name);
  json entities = json::array();
  for (const auto& e : w.entities()) {
    if (!e->alive) continue;
    entities.push_back({{"id", e->id},
                        {"kind", kind_name(e->kind)},
                        {"x", e->x},
                        {"y", e->y},
                        {"vx", e->vx},
                        {"vy", e->vy},
                        {"direction", e->move_direction()},
                        {"gravity", e->gravity},
                        {"anim_speed", e->anim_speed},
                        {"anim_frame", e->anim_frame},
                        {"sprite", w.image_name(e->sprite)},
                        {"timers", e->timer},
                        {"frozen", e->frozen},
                        {"text", e->text},
                        {"fields", hex_of(e->fields<FieldBytes>())}});
  }
  json doc = {{"game", snapshot_kind},
              {"version", snapshot_version},
              {"room", room_name(w.current_room())},
              {"screen_tilt", w.screen_tilt},
              {"state", state},
              {"playername", w.state.playername},
              {"entities", entities}};
  // With the replace handler, text that is not valid UTF-8 gets a replacement character; the
  // default handler would throw and the save would fail.
  return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

bool restore_game_snapshot(World& w, const std::string& text, std::string& error) {
  if (text.size() > largest_file) return error = "the file is too large for a saved game", false;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return error = "not a saved game: no JSON document", false;
  try {
    const json& kind = need(doc, "game");
    if (!kind.is_string() || kind.get<std::string>() != snapshot_kind) throw Fault{"not a saved game of Tavik Run"};
    if (whole(need(doc, "version"), "the version", 0, 1 << 30) != snapshot_version)
      throw Fault{"a version this game cannot read"};
    const json& room = need(doc, "room");
    auto r = room.is_string() ? room_from_name(room.get<std::string>()) : std::nullopt;
    if (!r) throw Fault{"an unknown room"};
    const double tilt = real(doc, "screen_tilt");
    const json& state = need(doc, "state");
    // This works together with the name lookup below: object keys are unique, so with the right
    // count and no unknown key, no value can be missing.
    if (!state.is_object() || state.size() != GameState::names().size()) throw Fault{"the game state is incomplete"};
    GameState saved;
    for (auto& [name, value] : state.items()) {
      int* slot = saved.find(name);
      if (!slot) throw Fault{"an unknown game-state value"};
      *slot = static_cast<int>(whole(value, "a game-state value", INT32_MIN, INT32_MAX));
    }
    const json& player = need(doc, "playername");
    if (!player.is_string() || player.get_ref<const std::string&>().size() > longest_text)
      throw Fault{"a broken player name"};
    saved.playername = player.get<std::string>();
    const json& list = need(doc, "entities");
    if (!list.is_array() || list.size() > most_entities) throw Fault{"too many entities"};
    std::vector<std::unique_ptr<Entity>> entities;
    std::set<EntityId> ids;
    for (const json& j : list) entities.push_back(read_entity(w, j, ids));
    // The first change to the world. Ownership of the entities passes to it, and all checks in
    // this function must stay above this line.
    w.restore(*r, std::move(entities), saved, tilt);
    return true;
  } catch (const Fault& f) {
    error = "not a saved game: " + f.why;
  } catch (const json::exception&) {
    error = "not a saved game: a value of the wrong type";
  }
  return false;
}

bool saveload(World& w, SaveFiles& files, int mode, const std::string& extension) {
  if (mode == 0) {
    std::string name = files.save_dialog("", "SaveGame(*" + extension + ")|*" + extension);
    if (name.empty()) return false;
    // With extension ".sav", "run" becomes "run.sav" and "run.sav" stays as it is. A name that is
    // nothing but the extension is refused below.
    const bool has_extension = name.size() >= extension.size() &&
                               name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    if (!has_extension) name += extension;
    if (name == extension) return false;
    const std::string temp = name + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) return false;
      out << game_snapshot(w);
      // Flushing before the test brings out write errors that would otherwise wait in the buffer
      // until the stream closes, after the decision to rename.
      out.flush();
      if (!out) {
        std::remove(temp.c_str());
        return false;
      }
    }
    if (std::rename(temp.c_str(), name.c_str()) != 0) {
      std::remove(temp.c_str());
      return false;
    }
    return true;
  }
  const std::string name = files.open_dialog("", "Save games|*" + extension);
  if (name.empty() || !files.file_exists(name)) return false;
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::string text;
  char buf[65536];
  // The last, short read fails but still delivers bytes, hence the second condition: a file of
  // 70000 bytes comes as 65536, then 4464, and the next read gives 0 and ends the loop.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    if (text.size() > largest_file) return false;
  }
  // The reason stays here; the caller learns only that nothing was restored.
  std::string error;
  return restore_game_snapshot(w, text, error);
}

}  // namespace tavik
