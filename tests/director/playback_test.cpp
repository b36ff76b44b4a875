// A run room's director plays the compiled level table: the first chunk's spawns, exactly and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assembly.h"
#include "director/chunks.h"
#include "director/schedule.h"
#include "model/registry.h"
#include "model/world.h"

namespace tavik {
namespace {

// Keeps the spawn lines of the trace.
class SpawnTrace : public Trace {
 public:
  void write(int64_t, std::string_view body) override {
    if (body.find("\"ev\":\"spawn\"") != std::string_view::npos) spawns.emplace_back(body);
  }
  std::vector<std::string> spawns;
};

TEST(Playback, TheFirstChunkSpawnsExactlyTheTableInOrder) {
  Registry reg;
  register_all(reg);
  // Only what the director lays: the pieces' own companions are left out of this run.
  for (int k = 0; k < kind_count; ++k)
    if (static_cast<Kind>(k) != Kind::creater) reg.edit(static_cast<Kind>(k)).on_create = nullptr;
  RoomTable rooms;
  rooms[static_cast<size_t>(Room::room0)].placed = {{Kind::creater, 0, 0}};
  rooms[static_cast<size_t>(Room::room0)].view_left = -200;
  World w(reg, rooms, Services{});
  SpawnTrace trace;
  w.start(Room::room0);
  trace.spawns.clear();
  w.trace = &trace;
  // Chunk 1's end step comes on tick 114: frame 5 + 16 * 113.
  for (int f = 0; f < 5 + 16 * 113; ++f) w.frame({});

  std::vector<std::string> expected;
  const StepList& first = level_schedule().first;
  for (size_t s = 0; s < first.size; ++s) {
    const Step& step = first.steps[s];
    if (step.time > level::end_of(1)) continue;
    for (uint32_t a = step.first; a < step.first + step.count; ++a) {
      const Action& act = first.actions[a];
      if (act.op != Op::spawn) continue;
      expected.push_back(std::string(kind_name(act.kind)) + " " + std::to_string(act.x) + " " + std::to_string(act.y));
    }
  }
  std::vector<std::string> actual;
  for (const std::string& line : trace.spawns) {
    auto field = [&](const std::string& key) {
      size_t at = line.find("\"" + key + "\":") + key.size() + 3;
      size_t end = line.find_first_of(",}", at);
      std::string v = line.substr(at, end - at);
      if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
      return v;
    };
    actual.push_back(field("kind") + " " + field("x") + " " + field("y"));
  }
  ASSERT_GT(expected.size(), 300u);
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(w.state.secondtime, level::end_of(1));
  EXPECT_EQ(w.state.bg, 1);
}

}  // namespace
}  // namespace tavik
