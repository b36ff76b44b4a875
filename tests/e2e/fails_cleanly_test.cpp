// Bad input and failed outputs end the game binary with a one-line message and a non-zero
// status; none crashes, and none is reported as success.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "tests/e2e/scratch.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
  static const fs::path dir = tavik::test::scratch_dir("fails");
  return dir;
}

using tavik::test::slurp;

struct Outcome {
  int status;  // -1 when the binary did not exit by itself (a crash or an abort)
  std::string err, out;
};

// Runs the binary; `out` is where its standard output goes, `env` goes in front of the command.
Outcome run(const std::string& args, const std::string& out = "", const std::string& env = "") {
  fs::path err = scratch() / "stderr.txt", std_out = out.empty() ? scratch() / "stdout.txt" : fs::path(out);
  std::string cmd = env + " " + TAVIK_BINARY + " " + args + " 2> " + err.string() + " > " + std_out.string();
  int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(err), out.empty() ? slurp(std_out) : ""};
}

TEST(FailsCleanly, BadInputAndFailedWritesEndWithAStatusAndOneLineNamingTheProblem) {
  const bool have_full = fs::is_character_file("/dev/full");
  const fs::path folder = scratch() / "a-folder";
  fs::create_directories(folder);
  const fs::path nan_input = scratch() / "nan.txt";
  std::ofstream(nan_input) << "3 down nan 100\n";
  const fs::path inf_input = scratch() / "inf.txt";
  std::ofstream(inf_input) << "3 move 100 inf\n";
  // A recipe that asks for hours of sound, in a copy of the assets.
  const fs::path assets = scratch() / "assets";
  fs::remove_all(assets);
  fs::copy(TAVIK_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
  std::ofstream(assets / "sounds" / "banana_collect.snd") << "sound oneshot\nvoice a\nnotes C4:60s *256\n";
  const std::string long_word(100000, 'x');
  const std::string png = (scratch() / "x.png").string();

  struct Case {
    Case(std::string a, int s, std::string n, bool full = false, std::string o = "", std::string e = "")
        : args(std::move(a)), status(s), names(std::move(n)), needs_full(full), out(std::move(o)), env(std::move(e)) {}
    std::string args;
    int status;
    std::string names;  // a piece of the message
    bool needs_full;    // writes to /dev/full
    std::string out, env;
  };
  const Case cases[] = {
      // Outputs that cannot be written.
      {"--headless --frames 300 --trace /dev/full", 4, "trace file /dev/full", true},
      {"--headless --frames 20 --screenshot 10:/dev/full", 4, "picture file /dev/full", true},
      {"--headless --frames 20 --screenshot 10:/nonexistent/x.png", 4, "/nonexistent/x.png"},
      {"--headless --frames 3 --dump-at 1", 4, "standard output", true, "/dev/full"},
      // Frames that never come, and lists with a hole.
      {"--headless --frames 5 --screenshot 0:" + png, 2, "F from 1"},
      {"--headless --frames 5 --dump-at 0", 2, "from 1"},
      {"--headless --frames 5 --dump-at 1,", 2, "--dump-at"},
      {"--headless --frames 5 --dump-at 1,,2", 2, "--dump-at"},
      {"--headless --frames 5 --dump-at 6", 2, "past the last frame, 5"},
      {"--headless --frames 5 --screenshot 6:" + png, 2, "past the last frame, 5"},
      {"--headless --dump-at 601", 2, "past the last frame, 600"},
      // State values outside what --set accepts.
      {"--headless --frames 1 --set s=-1", 2, "--set s takes 0 to 1000000000"},
      {"--headless --frames 1 --set score=2147483647", 2, "--set score takes"},
      {"--headless --frames 1 --set secondtime=1000000001", 2, "--set secondtime takes"},
      {"--headless --frames 1 --set mts=2147483647", 2, "--set mts takes"},
      {"--headless --frames 1 --set fortime3=-1", 2, "--set fortime3 takes 0 to 1000000"},
      // Input files that are not scripts.
      {"--headless --frames 5 --input " + folder.string(), 2, folder.string()},
      {"--headless --frames 5 --input " + nan_input.string(), 2, "line 1"},
      {"--headless --frames 5 --input " + inf_input.string(), 2, "line 1"},
      // A huge bad word is quoted cut.
      {"--headless --room " + long_word, 2, "unknown room 'xxx"},
      {"--headless --scoreboard http://a/" + long_word, 2, "--scoreboard needs"},
      // A line break inside an argument stays inside the one line.
      {"--headless --room 'room\n0'", 2, "unknown room 'room?0'"},
      {"--headless --frames 1 --set 'sc\rore=1'", 2, "unknown game-state value 'sc?ore'"},
      // A broken sound recipe stops the start-up, naming the recipe and its line.
      {"--headless --frames 1", 3, "banana_collect.snd: line 3", false, "", "TAVIK_ASSETS=" + assets.string()},
      // The bounds themselves are accepted.
      {"--headless --frames 600 --dump-at 600 --set score=1000000000 --set s=1000000000", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.substr(0, 120));
    if (c.needs_full && !have_full) continue;
    Outcome r = run(c.args, c.out, c.env);
    EXPECT_EQ(r.status, c.status) << r.err.substr(0, 300);
    if (c.status == 0) continue;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err.substr(0, 300);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 300u);
  }
}

// A player name that is not UTF-8 still gives a dump line of valid JSON text.
TEST(FailsCleanly, APlayerNameThatIsNotUtf8IsReplacedInTheDump) {
  Outcome r = run("--headless --frames 2 --dump-at 2 --set 'playername=A\xff\xc3(B\xe2\x82\xac'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"playername\":\"A\xef\xbf\xbd\xef\xbf\xbd(B\xe2\x82\xac\""), std::string::npos)
      << r.out.substr(0, 300);
}

}  // namespace
