// The game's sound recipes in assets/sounds: one per sound of the game, each renders to a
// sound that is audible, does not clip, and (for loops) repeats without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio_checks.h"
#include "platform/synth/synth.h"

namespace tavik::synth {
namespace {

const std::filesystem::path sounds_dir = TAVIK_SOURCE_DIR "/assets/sounds";

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names of SOUND(name) lines in the game's list of sounds.
std::vector<std::string> game_sound_names() {
  std::vector<std::string> names;
  std::istringstream in(read_text(TAVIK_SOURCE_DIR "/src/model/sounds.def"));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("SOUND(", 0) == 0) names.push_back(line.substr(6, line.find(')') - 6));
  }
  return names;
}

// The sounds the game starts as loops; music loops are the first four.
const std::set<std::string> music = {"play_bg1", "menu_bg1", "help_and_setting_page", "upgrade_page"};
const std::set<std::string> effect_loops = {
    "booster_no_loop", "zx2",    "magnet_sound", "glider_no_loop", "eaglesounds",  "bike_sound",   "car_sound",
    "rhino1",          "rhino2", "dragon_fly",   "rope_no_loop",   "boat_running", "gorilla_sound"};

TEST(GameSounds, EverySoundOfTheGameHasARecipeAndNoOtherDoes) {
  std::vector<std::string> names = game_sound_names();
  ASSERT_EQ(names.size(), 27u);
  std::set<std::string> expected(names.begin(), names.end()), found;
  for (const auto& entry : std::filesystem::directory_iterator(sounds_dir)) {
    if (entry.path().extension() == ".snd") found.insert(entry.path().stem().string());
  }
  EXPECT_EQ(found, expected);
}

class GameSound : public ::testing::TestWithParam<std::string> {};

TEST_P(GameSound, RendersAudiblyWithoutClippingAndLoopsCleanly) {
  const std::string name = GetParam();
  const std::string recipe = read_text(sounds_dir / (name + ".snd"));
  ASSERT_FALSE(recipe.empty()) << name << " has no recipe";
  std::string error;
  auto sound = render(recipe, error);
  ASSERT_TRUE(sound) << name << ".snd " << error;
  const std::vector<int16_t>& s = sound->samples;
  const double seconds = s.size() / double(sample_rate);

  EXPECT_GT(testing::rms(s), 600) << name << " is too quiet";
  EXPECT_LT(testing::peak(s), 32767 * 0.9) << name << " clips";

  const bool loops = music.count(name) || effect_loops.count(name);
  ASSERT_EQ(sound->loop, loops) << name;
  if (loops) {
    double bars = seconds * sound->tempo / 60 / sound->meter;
    EXPECT_NEAR(bars, std::round(bars), 1.5 / sample_rate) << name << " does not last whole bars";
    EXPECT_TRUE(testing::joins_smoothly(s)) << name << " clicks where it loops";
    if (music.count(name)) {
      EXPECT_GE(seconds, 8) << name;
      EXPECT_LE(seconds, 16) << name;
    } else {
      EXPECT_GE(seconds, 0.5) << name;
      EXPECT_LE(seconds, 2) << name;
    }
  } else {
    // The dance tune covers the 120-frame dance at 30 frames a second; the others are short.
    EXPECT_GE(seconds, name == "dance" ? 4.0 : 0.05) << name;
    EXPECT_LE(seconds, name == "dance" ? 10.0 : 3.0) << name;
  }

  std::string again_error;
  auto again = render(recipe, again_error);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->samples, s) << name << " renders differently each time";
}

INSTANTIATE_TEST_SUITE_P(AllSounds, GameSound, ::testing::ValuesIn(game_sound_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace tavik::synth
