// The save script: a saved game comes back equal; a name gets the extension once; a snapshot
// with any fault is refused whole and changes nothing.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "online/save_game.h"
#include "tests/online/online_world.h"

namespace tavik::test {
namespace {

namespace fs = std::filesystem;
using K = Kind;

// Both dialogs return the same preset answer and keep the filter they were given, so a test can
// check each filter with files.filters.back(). Only the dialogs are scripted: file_exists asks the
// real disk, and the saved games are real files in the scratch folder.
class ScriptedFiles : public SaveFiles {
 public:
  std::string answer;
  std::vector<std::string> filters;
  std::string save_dialog(const std::string&, const std::string& filter) override {
    filters.push_back(filter);
    return answer;
  }
  std::string open_dialog(const std::string&, const std::string& filter) override {
    filters.push_back(filter);
    return answer;
  }
  bool file_exists(const std::string& path) override { return fs::exists(path); }
};

// The process id in the folder's name keeps test processes running at the same time out of each
// other's files. The folder is emptied before each test as well as after it, since a run that
// crashed may have left files under a reused id.
struct SaveGame : OnlineWorld {
  fs::path dir;
  ScriptedFiles files;
  SaveGame() {
    dir = fs::temp_directory_path() / ("tavik-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SaveGame() override { fs::remove_all(dir); }
  // A run under way: ground, bananas, a board with rows, timers running, something frozen.
  void play() {
    // The listing reply below answers no posted request: a getscore entity reads any listing that
    // arrives, whatever its request number.
    open({{K::road1, 200, 515}, {K::road, 200, 575}, {K::banana, 500, 300}, {K::creater, 0, 0}});
    w().state.score = 77;
    w().state.playername = "Ann B";
    Entity* board = w().spawn(K::getscore, 500, 500);
    http.answer(1, 200, R"({"rows":[{"player":"Ann B","score":412}]})");
    frame_with_replies();
    ASSERT_EQ(board->text.at(0), "Ann B");
    w().spawn(K::leaderboard, 0, 0);
    w().freeze_kind(K::banana);
    frames(3);
  }
  // The answer must be set before saveload runs, because the dialog is asked during that call. The
  // third argument picks the direction: 0 here saves, 1 in load() loads.
  bool save_as(const std::string& answer) {
    files.answer = answer;
    return saveload(w(), files, 0, ".sav");
  }
  bool load(const std::string& answer) {
    files.answer = answer;
    return saveload(w(), files, 1, ".sav");
  }
};

TEST_F(SaveGame, ALoadedGameEqualsTheSavedOne) {
  play();
  // No frame runs between this snapshot and the save, so the text kept here describes the same
  // moment as the file.
  const std::string saved = game_snapshot(w());
  ASSERT_TRUE(save_as((dir / "run").string()));
  EXPECT_EQ(files.filters.back(), "SaveGame(*.sav)|*.sav");
  frames(20);
  w().state.score = 5;
  w().spawn(K::banana, 900, 100);
  // Unless the world has really moved on, the equality after loading would prove nothing.
  ASSERT_NE(game_snapshot(w()), saved);
  ASSERT_TRUE(load((dir / "run.sav").string()));
  EXPECT_EQ(files.filters.back(), "Save games|*.sav");
  EXPECT_EQ(game_snapshot(w()), saved);
  // These values are read from the world itself, because a value missing from the snapshot format
  // would be missing on both sides of the comparison above.
  EXPECT_EQ(w().state.playername, "Ann B");
  EXPECT_EQ(w().first_of(K::getscore)->text.at(0), "Ann B");
  // The count takes in only awake bananas. Zero therefore shows two things: the one spawned after
  // the save is gone, and the saved one came back frozen.
  EXPECT_EQ(w().count(K::banana), 0) << "the banana is still frozen";
  // It plays on from there.
  frames(5);
  EXPECT_EQ(w().count(K::leaderboard), 1);
  // New entities get ids past the restored ones.
  EXPECT_GT(w().spawn(K::banana, 0, 0)->id, w().entities().front()->id);
}

TEST_F(SaveGame, TheNameGetsTheExtensionOnceAndABareExtensionSavesNothing) {
  play();
  struct Case {
    std::string answer;  // relative to the scratch folder; "" is a cancelled dialog
    std::string written;
  };
  // The extension counts only with its dot: "csav" ends in the right letters but still becomes
  // "csav.sav", while "b.sav" stays as it is.
  const Case cases[] = {{"a", "a.sav"}, {"b.sav", "b.sav"}, {"csav", "csav.sav"}, {"x", "x.sav"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(save_as((dir / c.answer).string())) << c.answer;
    EXPECT_TRUE(fs::exists(dir / c.written)) << c.answer;
  }
  EXPECT_FALSE(fs::exists(dir / "b.sav.sav"));
  EXPECT_FALSE(save_as(""));
  EXPECT_FALSE(save_as(".sav"));
  EXPECT_FALSE(fs::exists(".sav"));
  EXPECT_FALSE(load(""));
  EXPECT_FALSE(load((dir / "missing.sav").string()));
  size_t files_now = 0;
  // A leftover temporary file adds 100, so one of them would give 104 and could not pass for a
  // saved game. The 4 expected are the four names above.
  for (auto& e : fs::directory_iterator(dir)) files_now += e.path().extension() == ".tmp" ? 100 : 1;
  EXPECT_EQ(files_now, 4u) << "no temporary file is left";
}

TEST_F(SaveGame, ASnapshotWithAnyFaultIsRefusedWholeAndChangesNothing) {
  play();
  const std::string good = game_snapshot(w());
  // Only the first match is replaced. If the searched text is missing, the check fails by name and
  // the unchanged snapshot is returned, so a change in the format cannot quietly empty a case.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"not JSON", "garbage \x01\xff"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"another game", replaced("\"tavik-run game\"", "\"other game\"")},
      {"a later version", replaced("\"version\": 1", "\"version\": 2")},
      {"an unknown room", replaced("\"room\": \"room0\"", "\"room\": \"room99\"")},
      {"an unknown kind", replaced("\"kind\": \"road1\"", "\"kind\": \"road99\"")},
      {"an unknown image", replaced("\"sprite\": \"road1\"", "\"sprite\": \"nothing\"")},
      {"a missing state value", replaced("\"score\": 77,", "")},
      {"a state value of text", replaced("\"score\": 77", "\"score\": \"77\"")},
      {"short fields", replaced("\"fields\": \"", "\"fields\": \"00")},
      {"five timers", replaced("\"timers\": [\n", "\"timers\": [\n0,")},
      {"an id twice", replaced("\"id\": 2,", "\"id\": 1,")},
      {"an endless position", replaced("\"x\": 500", "\"x\": 1e999")},
      {"an array", "[1,2,3]"},
      {"too large", std::string(17 * 1024 * 1024, ' ')},
  };
  for (auto& [what, text] : cases) {
    std::string error;
    EXPECT_FALSE(restore_game_snapshot(w(), text, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
    // All cases run on one world, so the comparison follows each of them: a partly applied
    // snapshot is reported at its own case.
    EXPECT_EQ(game_snapshot(w()), good) << what;
  }
  std::string error;
  // The untouched text is accepted by the same world, so the refusals above come from the faults
  // put in and not from the snapshot they were built on.
  EXPECT_TRUE(restore_game_snapshot(w(), good, error)) << error;
}

}  // namespace
}  // namespace tavik::test
