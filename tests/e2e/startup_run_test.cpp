// Start-up of the game binary: what a saved picture shows, and broken images found before any
// frame, in a headless run and in a window (SDL's dummy video and audio drivers stand in for a screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/scratch.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
  static const fs::path dir = tavik::test::scratch_dir("start");
  return dir;
}

using tavik::test::slurp;

struct Outcome {
  int status;
  std::string err;
};

Outcome run(const std::string& env, const std::string& args) {
  fs::path err = scratch() / "stderr.txt";
  std::string cmd = env + " " + TAVIK_BINARY + " " + args + " 2> " + err.string() + " > /dev/null";
  int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(err)};
}

const std::string window_env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(Startup, APictureShowsTheMenuLandingShakeAsThePlayerSeesIt) {
  // The small picture lands around frame 12 and tilts the screen by a random amount: two seeds
  // give two tilts. Once the shake is over, the two pictures are the same.
  auto shot = [&](int seed, int frame) {
    fs::path png = scratch() / ("shake-" + std::to_string(seed) + "-" + std::to_string(frame) + ".png");
    Outcome r = run("", "--headless --frames 22 --seed " + std::to_string(seed) + " --screenshot " +
                            std::to_string(frame) + ":" + png.string());
    EXPECT_EQ(r.status, 0) << r.err;
    return slurp(png);
  };
  std::string a = shot(1, 12), b = shot(2, 12);
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(shot(1, 21), shot(2, 21));
}

TEST(Startup, BrokenImagesEndTheStartWithThreeInAHeadlessRunAndInAWindow) {
  struct Case {
    const char* what;
    std::string svg;        // written over the banana's file, when not empty
    std::string file_name;  // the banana's file in the manifest, when not empty
    const char* says;
  };
  const std::string good = slurp(TAVIK_SOURCE_DIR "/assets/images/world/banana.svg");
  ASSERT_NE(good.find("</svg>"), std::string::npos);
  const Case cases[] = {
      {"an empty file", std::string(), "", "is empty"},
      {"a cut file", good.substr(0, good.size() / 2), "", "cut short"},
      {"a picture smaller than its frames", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"></svg>",
       "", "smaller than"},
      {"a file name too long for the file system", "", std::string(300, 'b') + ".svg", "missing file"},
  };
  for (const Case& c : cases) {
    fs::path assets = scratch() / "assets";
    fs::remove_all(assets);
    fs::copy(TAVIK_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    if (!c.file_name.empty()) {
      fs::path manifest = assets / "images" / "world.manifest";
      std::string text = slurp(manifest);
      size_t at = text.find("world/banana.svg");
      ASSERT_NE(at, std::string::npos);
      text.replace(at, std::string("world/banana.svg").size(), c.file_name);
      std::ofstream(manifest) << text;
    } else {
      std::ofstream(assets / "images" / "world" / "banana.svg", std::ios::binary) << c.svg;
    }
    for (const std::string& mode : {std::string("--headless"), std::string("")}) {
      Outcome r = run("TAVIK_ASSETS=" + assets.string() + " " + (mode.empty() ? window_env : ""), mode + " --frames 2");
      EXPECT_EQ(r.status, 3) << c.what << (mode.empty() ? " in a window" : " headless") << ": " << r.err;
      EXPECT_NE(r.err.find("image 'banana'"), std::string::npos) << c.what << ": " << r.err;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    }
  }
}

TEST(Startup, AWindowWithoutASoundDeviceSaysSoInOneLineAndPlays) {
  fs::path png = scratch() / "window.png";
  Outcome r = run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none", "--frames 12 --screenshot 10:" + png.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("plays without sound"), r.err.rfind("plays without sound")) << r.err;
  EXPECT_NE(r.err.find("plays without sound"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // The picture of a window shows the menu's images, made ready before its first frame.
  EXPECT_GT(slurp(png).size(), 10000u);
}

}  // namespace
