#pragma once
// A run room for the rides and effects: the kinds take the hit boxes their art was drawn to, and
// the world's spawns, removals and sounds are kept in order.
#include <cstdlib>
#include <string>
#include <vector>

#include "model/images.h"
#include "tests/runner/run_world.h"

namespace tavik::test {

// The world's events as short lines: "spawn kind x y", "destroy kind", "loop sound", ...
class EventLog : public Trace {
 public:
  void write(int64_t, std::string_view body) override {
    const std::string ev = field(body, "ev");
    if (ev == "spawn")
      lines.push_back("spawn " + field(body, "kind") + " " + field(body, "x") + " " + field(body, "y"));
    else if (ev == "destroy") lines.push_back("destroy " + field(body, "kind"));
    else if (ev == "sound") lines.push_back(field(body, "op") + " " + field(body, "name"));
  }
  // The position of `line` in the log at or after `from`, or -1.
  int find(const std::string& line, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }
  bool has(const std::string& line) const { return find(line) >= 0; }
  std::string all() const {
    std::string s;
    for (auto& l : lines) s += l + "; ";
    return s;
  }
  std::vector<std::string> lines;

 private:
  static std::string field(std::string_view body, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    size_t at = body.find(key);
    if (at == std::string_view::npos) return "";
    at += key.size();
    if (body[at] == '"') {
      size_t end = body.find('"', at + 1);
      return std::string(body.substr(at + 1, end - at - 1));
    }
    size_t end = body.find_first_of(",}", at);
    return std::string(body.substr(at, end - at));
  }
};

inline const ImageBank& art_boxes() {
  static const ImageBank bank = [] {
    ImageBank b;
    std::string error;
    if (!b.load_folder(std::string(TAVIK_SOURCE_DIR) + "/assets/images", error)) std::abort();
    return b;
  }();
  return bank;
}

struct RideWorld : RunWorld {
  EventLog log;
  RideWorld() { images = &art_boxes(); }
  World& make_logged() {
    make();
    log.lines.clear();
    w().trace = &log;
    return w();
  }
  // Entities are freed at the end of the frame that removes them: tests hold their ids.
  EntityId put(Kind k, double x, double y) { return w().spawn(k, x, y)->id; }
  Entity* get(EntityId id) {
    for (auto& e : w().entities())
      if (e->id == id && e->alive) return e.get();
    return nullptr;
  }
  bool alive(EntityId id) { return get(id) != nullptr; }
  static std::string at(Kind k, double x, double y) {
    auto num = [](double v) { return json_number(v); };
    return std::string("spawn ") + kind_name(k) + " " + num(x) + " " + num(y);
  }
};

}  // namespace tavik::test
