// Golden replays: scripted tapes played through the game binary, pinned to a hash of their state
// dumps. A change of behaviour anywhere in the game shows here as a changed hash. When a change is
// meant, the failure prints the new hash and where the trace was written, to look it over and
// pin the new value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: enough to tell two dumps apart, and the same on every machine.
uint64_t fnv1a(const std::string& s) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

struct Replay {
  const char* name;
  const char* args;  // besides the tape, the frames and the dumps
  int frames;
  uint64_t hash;  // of the state dump lines, in frame order
};

std::string hex(uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

TEST(GoldenReplay, TapesGiveThePinnedStateDumps) {
  const Replay replays[] = {
      {"run_room", "--room room0 --set score=100", 1100, 0x50f8d09b7eaf117cull},
      {"menu_to_run", "", 700, 0xab2facbac3e4bafbull},
  };
  fs::path dir = fs::temp_directory_path() / ("tavik-replay-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const Replay& r : replays) {
    std::string dumps;
    for (int f = 10; f <= r.frames; f += 10) dumps += (dumps.empty() ? "" : ",") + std::to_string(f);
    fs::path trace = dir / (std::string(r.name) + ".jsonl");
    std::string cmd = std::string(TAVIK_BINARY) + " --headless " + r.args + " --frames " + std::to_string(r.frames) +
                      " --input " + TAVIK_SOURCE_DIR + "/tests/e2e/tapes/" + r.name + ".txt --dump-at " + dumps +
                      " --trace " + trace.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(trace);
    std::string line, state;
    int count = 0;
    while (std::getline(in, line))
      if (line.find("\"ev\":\"state\"") != std::string::npos) {
        state += line + "\n";
        ++count;
      }
    EXPECT_EQ(count, r.frames / 10) << r.name;
    EXPECT_EQ(hex(fnv1a(state)), hex(r.hash)) << r.name << ": the state dumps changed; trace in " << trace.string();
  }
}

}  // namespace
