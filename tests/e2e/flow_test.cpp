// The whole flow of rooms from launch, played by the game binary from scripted taps: every screen
// leads where it should, and the trace shows each room entry in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the game binary on recorded taps and judges it by the trace it writes. play() builds the
// command from a tape name, extra options, a frame count and the frames to dump, then parses the
// trace line by line into a Played, whose helpers search the events. A test can only look into
// frames it listed in `dumps`, since dump() fails for others. The state and entity checks rest on
// those dumps, and the order of screens on the room events.
struct Played {
  std::vector<json> events;
  std::vector<std::string> rooms;  // entered, in order
  // The state dump of frame f.
  const json& dump(int f) const {
    for (const json& e : events)
      if (e["ev"] == "state" && e["f"] == f) return e;
    // ADD_FAILURE records the failure but does not leave the function, so something must still be
    // returned. The object is static because the caller gets a reference that outlives this call.
    static const json none;
    ADD_FAILURE() << "no dump of frame " << f;
    return none;
  }
  int spawned(const std::string& kind) const {
    int n = 0;
    // The kind is read only after the event proves to be a spawn: on a const json, operator[] must
    // not be given a key that is absent.
    for (const json& e : events) n += e["ev"] == "spawn" && e["kind"] == kind;
    return n;
  }
  // The frame of the first event that holds all of `fields`, or -1.
  long first(const json& fields) const {
    for (const json& e : events) {
      bool all = true;
      // A field the event lacks counts as a mismatch, while extra fields in the event are ignored.
      // Adding "f" to the query ties the match to one frame.
      for (auto& [k, v] : fields.items()) all = all && e.contains(k) && e[k] == v;
      if (all) return e["f"].get<long>();
    }
    return -1;
  }
};

Played play(const std::string& tape, const std::string& args, int frames, const std::string& dumps) {
  fs::path dir = fs::temp_directory_path() / ("tavik-flow-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path trace = dir / (tape + ".jsonl");
  std::string cmd = std::string(TAVIK_BINARY) + " --headless " + args + " --frames " + std::to_string(frames) +
                    " --input " + TAVIK_SOURCE_DIR + "/tests/e2e/tapes/" + tape + ".txt --dump-at " + dumps +
                    " --trace " + trace.string() + " 2>/dev/null";
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a failed
  // run is noted with its command and the trace is still read.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  Played p;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    p.events.push_back(json::parse(line));
    if (p.events.back()["ev"] == "room") p.rooms.push_back(p.events.back()["name"]);
  }
  return p;
}

using Rooms = std::vector<std::string>;

TEST(Flow, LaunchToARunThenDeathGameOverAndHome) {
  Played p = play("flow_game_over_home", "", 500, "499");
  EXPECT_EQ(p.rooms, (Rooms{"startup", "menu", "rhelp", "gangnam", "room0", "menu"}));
  EXPECT_EQ(p.spawned("nevergiveup"), 1);
  EXPECT_EQ(p.spawned("oops"), 1);
  EXPECT_GT(p.first({{"ev", "sound"}, {"op", "play"}, {"name", "dance"}}), 0);
  // The menu silences the run music that the closed offer started again, and plays its own.
  const long home = p.first({{"ev", "room"}, {"name", "menu"}, {"f", 485}});
  // The menu was already entered during launch, so a query without "f" would find that earlier
  // entry. With it, the result is 485 or -1.
  EXPECT_EQ(home, 485);
  EXPECT_EQ(p.first({{"ev", "sound"}, {"op", "stop"}, {"name", "play_bg1"}, {"f", 485}}), home);
  EXPECT_EQ(p.first({{"ev", "sound"}, {"op", "loop"}, {"name", "menu_bg1"}, {"f", 485}}), home);
  const json& end = p.dump(499);
  EXPECT_EQ(end["room"], "menu");
  EXPECT_EQ(end["state"]["d"], 1);
}

TEST(Flow, TheSecondCharacterBoughtInTheShopLeadsHomeToItsOwnMenuDanceAndRun) {
  Played p = play("flow_second_character", "--set score=2000", 840, "500,839");
  EXPECT_EQ(p.rooms, (Rooms{"startup", "menu", "rhelp", "gangnam", "room0", "menu1", "gangnam1", "room10"}));
  EXPECT_EQ(p.spawned("heromonkey_respawn"), 1);
  EXPECT_EQ(p.dump(500)["state"]["score"], 2000 - 1000);
  const json& end = p.dump(839);
  EXPECT_EQ(end["state"]["d1"], 1);
  bool runner = false;
  for (const json& e : end["entities"]) runner = runner || e["kind"] == "heromonkey";
  EXPECT_TRUE(runner) << "the second character runs in its own run room";
}

TEST(Flow, TheMenuSettingsAndBackKeepTheGameState) {
  Played p = play("flow_menu_settings", "--set score=777 --set soundoff=1", 60, "29,60");
  EXPECT_EQ(p.rooms, (Rooms{"startup", "menu", "menu"}));
  EXPECT_EQ(p.spawned("settings2"), 1);
  // Compares the whole state, so a change in any value between the two dumps fails. The two checks
  // below pin the values themselves, which equal dumps alone would not prove.
  EXPECT_EQ(p.dump(29)["state"], p.dump(60)["state"]);
  EXPECT_EQ(p.dump(60)["state"]["soundoff"], 1);
  EXPECT_EQ(p.dump(60)["state"]["score"], 777);
}

TEST(Flow, PauseCreditsAndCloseLeadToTheMainMenuWithTheMuteKept) {
  Played p = play("flow_pause_credits", "", 300, "299");
  EXPECT_EQ(p.rooms, (Rooms{"startup", "menu", "rhelp", "gangnam", "room0", "menu"}));
  // Each step follows the last by 6 frames: 250, 256, 262, then the menu at 268. first() gives the
  // earliest match, so a screen that appears too soon fails as well.
  EXPECT_EQ(p.first({{"ev", "spawn"}, {"kind", "settings"}}), 250);
  EXPECT_EQ(p.first({{"ev", "spawn"}, {"kind", "musicoff"}}), 256);
  EXPECT_EQ(p.first({{"ev", "spawn"}, {"kind", "credits"}}), 262);
  EXPECT_EQ(p.first({{"ev", "room"}, {"name", "menu"}, {"f", 268}}), 268);
  const json& end = p.dump(299);
  EXPECT_EQ(end["state"]["soundoff"], 1);
  EXPECT_EQ(end["state"]["ff"], 1) << "the switch keeps its state in the new room";
}

}  // namespace
