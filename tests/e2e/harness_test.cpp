// The game binary's command line, run as a tool would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/scratch.h"

namespace {

namespace fs = std::filesystem;

// Starts the binary through the shell with various options and checks its exit status, its
// messages and the files it writes. run() sends both output streams to fixed files in one scratch
// folder and returns the status with the error text. Standard output stays in stdout.txt until the
// next run() overwrites it, so a test that needs it must read it first. The broken-asset checks
// call std::system themselves, because they put an environment variable in front of the command.
struct Outcome {
  int status;
  std::string err;
};

// The static makes scratch_dir run once, on the first call, so all paths built in this process
// share one folder.
fs::path scratch() {
  static const fs::path dir = tavik::test::scratch_dir("e2e");
  return dir;
}

Outcome run(const std::string& args) {
  fs::path err = scratch() / "stderr.txt";
  std::string cmd =
      std::string(TAVIK_BINARY) + " " + args + " 2> " + err.string() + " > " + (scratch() / "stdout.txt").string();
  int rc = std::system(cmd.c_str());
  std::ifstream in(err);
  std::stringstream ss;
  ss << in.rdbuf();
  // std::system returns a wait status, not the exit code, so it has to be unpacked. A shell that
  // did not exit normally gives -1, which equals none of the statuses the tests expect.
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ss.str()};
}

using tavik::test::slurp;

TEST(Harness, AHeadlessRunWritesTraceDumpAndPictureAndRepeatsByteForByte) {
  fs::path t1 = scratch() / "t1.jsonl", t2 = scratch() / "t2.jsonl", png = scratch() / "s.png";
  // Both runs take this same line and differ only in the trace path. They also write the same
  // picture file, so the one read below comes from the second run.
  std::string common = "--headless --room room0 --frames 300 --dump-at 300 --screenshot 150:" + png.string();
  Outcome a = run(common + " --trace " + t1.string());
  ASSERT_EQ(a.status, 0) << a.err;
  Outcome b = run(common + " --trace " + t2.string());
  ASSERT_EQ(b.status, 0) << b.err;
  std::string trace = slurp(t1);
  EXPECT_EQ(trace, slurp(t2));
  EXPECT_NE(trace.find("\"ev\":\"room\",\"name\":\"room0\""), std::string::npos);
  EXPECT_NE(trace.find("{\"f\":300,\"ev\":\"state\",\"room\":\"room0\",\"state\":{\"score\":"), std::string::npos);
  // An 840 x 600 PNG: the size stands in the header.
  std::string pic = slurp(png);
  // The PNG signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts
  // at 16 and the height at 20, ending at byte 24. ASSERT stops the test before be32 could read
  // past a shorter file.
  ASSERT_GT(pic.size(), 24u);
  // Each byte goes through unsigned char because a plain char may be signed, and a byte of 0x80 or
  // more would then spread its sign over the higher bits. Example: the bytes 0, 0, 3, 72 give 3 *
  // 256 + 72 = 840.
  auto be32 = [&](size_t at) {
    return (unsigned char)pic[at] << 24 | (unsigned char)pic[at + 1] << 16 | (unsigned char)pic[at + 2] << 8 |
           (unsigned char)pic[at + 3];
  };
  EXPECT_EQ(be32(16), 840u);
  EXPECT_EQ(be32(20), 600u);
}

// `--help` and the README's command-line table name the same options, each once, and both give
// the same exit statuses.
TEST(Harness, HelpAndTheReadmeTableNameTheSameOptions) {
  Outcome help = run("--help");
  ASSERT_EQ(help.status, 0);
  const std::string text = slurp(scratch() / "stdout.txt"), readme = slurp(TAVIK_SOURCE_DIR "/README.md");
  // Collects the option names from lines that begin with `lead` and two dashes. The lead differs
  // by document: two spaces in the help, a table bar and a backtick in the README.
  auto options = [](const std::string& doc, const std::string& lead) {
    std::vector<std::string> out;
    std::istringstream in(doc);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(lead + "--", 0) == 0) {
        size_t at = lead.size();
        // The name ends at the first space or backtick, so "--frames N" gives "--frames". If
        // neither follows, the end is npos and substr takes the rest of the line.
        out.push_back(line.substr(at, line.find_first_of(" `", at) - at));
      }
    // Sorting makes the order in the two documents irrelevant, and it puts repeats side by side,
    // which adjacent_find below needs.
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> in_help = options(text, "  "), in_readme = options(readme, "| `");
  // Without a lower bound, two empty lists would compare equal and pass if the layout of both
  // documents changed.
  EXPECT_GE(in_help.size(), 14u);
  EXPECT_EQ(in_help, in_readme);
  EXPECT_EQ(std::adjacent_find(in_help.begin(), in_help.end()), in_help.end());
  for (const char* status : {"0 on a normal end", "2 ", "3 ", "4 "}) {
    EXPECT_NE(text.find(status), std::string::npos) << status;
    EXPECT_NE(readme.find(status), std::string::npos) << status;
  }
}

// The social layer's answers come from --social, the last repeating, and every poll, login and
// Graph post shows in the trace in the frame of its call. Without the option every poll reads
// IDLE and nothing is posted.
TEST(Harness, SocialAnswersComeFromTheCommandLineAndEveryCallShowsInTheTrace) {
  fs::path in = scratch() / "share.txt", t = scratch() / "social.jsonl";
  // The idle runner dies; the revive offer's close, then the game-over screen's share button.
  std::ofstream(in) << "300 down 560 150\n301 up\n320 down 550 530\n321 up\n";
  // Plays the same taps with the given social option and keeps only the social events, in trace
  // order. Each call overwrites the trace file, so the lines are copied out before the next run.
  auto social_lines = [&](const std::string& option) {
    Outcome r = run("--headless --room room0 --frames 400 --input " + in.string() + option + " --trace " + t.string());
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> out;
    std::istringstream lines(slurp(t));
    for (std::string l; std::getline(lines, l);)
      if (l.find("\"ev\":\"social\"") != std::string::npos) out.push_back(l);
    return out;
  };
  // The poll at frame 321 takes the first answer, IDLE, and a login follows; the poll at 351 takes
  // AUTHORISED and the post goes out in that frame. That makes four lines: status, login, status,
  // graph.
  std::vector<std::string> shared = social_lines(" --social IDLE,AUTHORISED");
  ASSERT_EQ(shared.size(), 4u);
  const std::string graph =
      R"({"f":351,"ev":"social","op":"graph","path":"me/feed","method":"POST","fields":[["picture",)";
  // Only the start of the line is compared, up to where the picture's value begins. The line is
  // then removed so that the other three can be compared whole.
  EXPECT_EQ(shared[3].substr(0, graph.size()), graph);
  shared.pop_back();
  EXPECT_EQ(shared,
            (std::vector<std::string>{R"({"f":321,"ev":"social","op":"status","status":"IDLE"})",
                                      R"({"f":321,"ev":"social","op":"login","permissions":["publish_stream"]})",
                                      R"({"f":351,"ev":"social","op":"status","status":"AUTHORISED"})"}));
  const std::vector<std::string> idle = social_lines("");
  // The loop below would pass on an empty list, so this makes sure that there are calls to check.
  ASSERT_GE(idle.size(), 3u);
  for (const std::string& l : idle) {
    EXPECT_EQ(l.find("\"op\":\"graph\""), std::string::npos) << l;
    if (l.find("\"op\":\"status\"") != std::string::npos) {
      EXPECT_NE(l.find("\"status\":\"IDLE\""), std::string::npos) << l;
    }
  }
}

TEST(Harness, BadArgumentsAndBadInputExitWithTwoAndOneLineNamingTheProblem) {
  fs::path bad = scratch() / "bad-input.txt";
  std::ofstream(bad) << "# a comment\n5 down 100 100\n7 jump\n";
  fs::path outside = scratch() / "outside.txt";
  // The x of 900 lies beyond the 840-pixel width of the picture.
  std::ofstream(outside) << "3 down 900 100\n";
  struct Case {
    std::string args;
    std::string names;
  };
  for (const Case& c :
       {Case{"--bogus", "--bogus"}, Case{"--frames ten", "ten"}, Case{"--room nowhere", "nowhere"},
        Case{"--set nothing=3", "nothing"}, Case{"--set score=lots", "lots"}, Case{"--screenshot 5", "F:PATH"},
        Case{"--headless --input " + bad.string(), "line 3"}, Case{"--headless --input " + outside.string(), "line 1"},
        Case{"--headless --input /no/such/file", "/no/such/file"},
        Case{"--headless --scoreboard http://x/path", "http://x/path"}, Case{"--headless --social ,", "--social"},
        Case{"--headless --frames 1 --scoreboard", "--scoreboard"}}) {
    Outcome r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
  }
  // The scoreboard's address from the environment is checked like the option's.
  ::setenv("TAVIK_SCOREBOARD", "ftp://board.example", 1);
  // The child process inherits this process's environment, which is how the variable reaches the
  // binary. It is unset before the checks, as later runs from this process would otherwise inherit
  // it.
  Outcome env = run("--headless --frames 1");
  ::unsetenv("TAVIK_SCOREBOARD");
  EXPECT_EQ(env.status, 2);
  EXPECT_NE(env.err.find("TAVIK_SCOREBOARD"), std::string::npos) << env.err;
}

TEST(Harness, SetValuesAndStatsAndABrokenAssetFolder) {
  fs::path t = scratch() / "set.jsonl";
  Outcome r = run("--headless --frames 2 --set score=5000 --set s=60 --dump-at 1 --stats --trace " + t.string());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string trace = slurp(t);
  EXPECT_NE(trace.find("\"score\":5000"), std::string::npos);
  EXPECT_NE(trace.find("\"s\":60"), std::string::npos);
  EXPECT_NE(r.err.find("frames per second"), std::string::npos);
  // The target room's creations already see the set values: a muted start keeps the switch muted.
  r = run("--headless --room room0 --frames 1 --set soundoff=1 --dump-at 1 --trace " + t.string());
  ASSERT_EQ(r.status, 0) << r.err;
  trace = slurp(t);
  EXPECT_NE(trace.find("\"soundoff\":1"), std::string::npos);
  EXPECT_NE(trace.find("\"ff\":1"), std::string::npos) << trace.substr(trace.find("\"state\""), 300);
  fs::path empty = scratch() / "no-assets";
  // The images folder exists but is empty, so the start-up fails on an asset that is absent and
  // not on the folder itself.
  fs::create_directories(empty / "images");
  std::string cmd = "TAVIK_ASSETS=" + empty.string() + " ";
  fs::path err = scratch() / "asset-err.txt";
  int rc = std::system((cmd + TAVIK_BINARY + " --headless --frames 1 2> " + err.string()).c_str());
  EXPECT_EQ(WEXITSTATUS(rc), 3);
  EXPECT_NE(slurp(err).find("missing asset"), std::string::npos);
  // A broken image file stops the start-up too, naming the image.
  fs::path broken = scratch() / "broken-assets";
  // fs::copy with only the recursive option reports an error when a target file already exists, so
  // a copy left from before has to go first.
  fs::remove_all(broken);
  fs::copy(TAVIK_SOURCE_DIR "/assets", broken, fs::copy_options::recursive);
  // Opening the file for writing empties it first, so the text replaces the whole image. Only the
  // copy is changed; the source assets stay as they are.
  std::ofstream(broken / "images" / "world" / "banana.svg") << "not an image";
  rc = std::system(
      ("TAVIK_ASSETS=" + broken.string() + " " + TAVIK_BINARY + " --headless --frames 1 2> " + err.string()).c_str());
  EXPECT_EQ(WEXITSTATUS(rc), 3);
  EXPECT_NE(slurp(err).find("image 'banana'"), std::string::npos) << slurp(err);
}

}  // namespace
