// The recipe language: what a recipe means in samples, and how faults are reported.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "audio_checks.h"
#include "platform/synth/synth.h"

namespace tavik::synth {
namespace {

using testing::joins_smoothly;
using testing::peak;
using testing::rms;

Rendered must_render(const std::string& recipe) {
  std::string error;
  auto sound = render(recipe, error);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value. After a fault the caller goes on with an empty sound.
  EXPECT_TRUE(sound) << error;
  return sound ? *sound : Rendered{};
}

// Frequency of a steady tone from its upward zero crossings between two times.
double measured_hz(const Rendered& r, double from_s, double to_s) {
  // The window has to lie inside the sound, as b is not cut to the number of samples. The loop
  // starts one past a because each step also looks at the sample before it.
  size_t a = static_cast<size_t>(from_s * sample_rate), b = static_cast<size_t>(to_s * sample_rate);
  size_t first = 0, last = 0;
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i) {
    // Strictly below zero and then at or above it, so a sample of exactly zero cannot count the
    // same crossing twice.
    if (r.samples[i - 1] < 0 && r.samples[i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  // The crossings enclose one cycle fewer than their number: 5 crossings of a 200 Hz tone span 4
  // cycles, or 0.02 s, and 4 / 0.02 gives 200. With fewer than two there is no span to divide by,
  // hence 0.
  return crossings < 2 ? 0 : (crossings - 1) * sample_rate / static_cast<double>(last - first);
}

TEST(SynthRecipe, NotesSoundAtTheirPitch) {
  struct Case {
    const char* note;
    double hz;
  } cases[] = {{"A4", 440}, {"C4", 261.63}, {"F#5", 739.99}, {"Bb3", 233.08}, {"C2", 65.41}, {"300hz", 300}};
  for (const Case& c : cases) {
    Rendered r = must_render(std::string("sound oneshot\nvoice v\n wave sine\n notes ") + c.note + ":2\n");
    // The tolerance of 0.3 percent is about a twentieth of a semitone, so a note one key off fails
    // by far. The window from 0.2 to 0.9 s keeps clear of the start and end of the one-second
    // note.
    EXPECT_NEAR(measured_hz(r, 0.2, 0.9), c.hz, c.hz * 0.003) << c.note;
  }
}

TEST(SynthRecipe, NotesFollowOneAnotherAtTheTempo) {
  // At 120 beats a minute a beat is half a second: the rest and the first note take 1.5 s.
  Rendered r = must_render(
      "sound oneshot\ntempo 120\nvoice v\n wave sine\n env 0 0 1 0.01\n"
      "notes r:1 A4:2 C5:1\n");
  size_t first = 0;
  while (r.samples[first] == 0) ++first;
  EXPECT_NEAR(first / double(sample_rate), 0.5, 0.002);
  // A4 sounds from 0.5 to 1.5 s and C5 from 1.5 to 2 s; both windows stay 0.1 s away from the
  // changes, so no reading mixes two pitches.
  EXPECT_NEAR(measured_hz(r, 0.6, 1.4), 440, 2);
  EXPECT_NEAR(measured_hz(r, 1.6, 1.9), 523.25, 3);
  // Four beats of 0.5 s plus the release of 0.01 s.
  EXPECT_NEAR(r.samples.size() / double(sample_rate), 2.01, 0.01);
  // A repeat count plays the line again after itself.
  Rendered twice = must_render("sound oneshot\nvoice v\n wave sine\n env 0 0 1 0.01\n notes A4:1 r:1 *2\n");
  // Without a tempo line a beat is also half a second. Note, rest and note take 1.5 s and the
  // release adds 0.01; the rest that closes the second pass does not lengthen the sound.
  EXPECT_NEAR(twice.samples.size() / double(sample_rate), 1.51, 0.01);
}

TEST(SynthRecipe, ToneGlidesFromStartToEndPitch) {
  for (const char* curve : {"exp", "lin"}) {
    Rendered r = must_render(std::string("sound oneshot\nvoice v\n wave sine\n env 0 0 1 0.01\n tone 0 1 200 800 ") +
                             curve + "\n");
    // The pitch already moves within the window, so the reading is an average: the linear glide is
    // at 212 Hz after 0.02 s. The wide tolerances here and at the end allow for that.
    EXPECT_NEAR(measured_hz(r, 0.0, 0.04), 200, 20) << curve;
    EXPECT_NEAR(measured_hz(r, 0.96, 1.0), 800, 40) << curve;
    // Halfway, an even glide in semitones is at 400 Hz, one even in hertz at 500 Hz.
    EXPECT_NEAR(measured_hz(r, 0.47, 0.53), curve == std::string("exp") ? 400 : 500, 20) << curve;
  }
}

TEST(SynthRecipe, LoopLastsWholeBarsAndJoinsWithoutAClick) {
  // The last note's release and the echo ring past the end and must wrap into the start.
  Rendered r = must_render(
      "sound loop\ntempo 100\nmeter 3\nlength 2 bars\n"
      "voice lead\n wave square 0.3\n env 0.01 0.1 0.7 0.4\n lowpass 3000\n echo 0.3 0.5\n"
      " notes C5:1 E5 G5 | A5:3\n"
      "voice pad\n wave saw\n env 0.3 0 1 0.5\n notes C4+E4:6\n");
  EXPECT_TRUE(r.loop);
  // Two bars of 3 beats at 0.6 s each make 3.6 s exactly. Unlike a oneshot, a loop is not
  // lengthened by the last release, or it would drift off the beat when repeated.
  EXPECT_EQ(r.samples.size(), size_t(std::lround(6 * 0.6 * sample_rate)));
  EXPECT_TRUE(joins_smoothly(r.samples));
  // The same tone cut off in the middle of a cycle is what the check must catch.
  Rendered cut = must_render("sound oneshot\nlength 0.1013\nvoice v\n wave sine\n env 0 0 1 0.5\n notes A4:1\n");
  // Removes the last 5 ms. About 0.0963 s of tone remain, some 42.4 cycles of 440 Hz, so the wave
  // stops well above zero and jumps back to its start.
  cut.samples.resize(cut.samples.size() - sample_rate / 200);  // drop the fade-out
  EXPECT_FALSE(joins_smoothly(cut.samples));
}

TEST(SynthRecipe, LevelSetsLoudnessAndPeaksStayUnderFullScale) {
  Rendered quiet = must_render("sound oneshot\nlevel -30\nvoice v\n wave sine\n notes A4:2\n");
  Rendered loud = must_render("sound oneshot\nlevel -20\nvoice v\n wave sine\n notes A4:2\n");
  // The recipes differ only in level, so their loudness should differ by the same 10 dB, a ratio
  // of about 3.16 in rms.
  EXPECT_NEAR(20 * std::log10(rms(loud.samples) / rms(quiet.samples)), 10, 0.5);
  // A very loud level is held back so that nothing clips.
  Rendered held = must_render("sound oneshot\nlevel -3\nvoice a\n wave saw\n volume 4\n notes C3+E3+G3:2\n");
  EXPECT_LT(peak(held.samples), 32767 * 0.9);
  // The lower bound matters as well: holding back the peaks must not make the sound needlessly
  // quiet. Together the two checks pin the peak between 80 and 90 percent of full scale.
  EXPECT_GT(peak(held.samples), 32767 * 0.8);
}

TEST(SynthRecipe, RendersTheSameSamplesEveryTime) {
  const std::string recipe =
      "sound oneshot\nvoice hiss\n wave noise\n env 0 0.2 0 0.1\n notes 9000hz:1 2000hz\n"
      "voice buzz\n wave square 0.2\n vibrato 6 0.5\n tremolo 8 0.5\n notes C4:2\n";
  // Both calls render from scratch. Noise that carried its state over from one call to the next
  // would make the second result differ.
  EXPECT_EQ(must_render(recipe).samples, must_render(recipe).samples);
}

TEST(SynthRecipe, FaultsNameTheirLine) {
  // C4 without a length keeps the 1 ms before it, so this is 100 notes repeated 256 times: 25600
  // notes in 25.6 s. That breaks the limit on notes while staying under the 60 s limit, which
  // would otherwise be reported instead.
  std::string many_notes = "sound oneshot\nvoice v\n notes C4:1ms";
  for (int i = 0; i < 99; ++i) many_notes += " C4";
  many_notes += " *256\n";
  // A single word of about a million characters, to show that a message quotes only the beginning
  // of an overlong word.
  const std::string long_word = "sound oneshot\nvoice v\n wave " + std::string(1 << 20, 'x') + "\n";
  // The last two rows point into the strings built above, which must stay alive and unchanged
  // while the table is in use.
  struct Case {
    const char* recipe;
    const char* error;
  } cases[] = {
      {"sound oneshot\nvoice v\n wave sqare\n notes C4\n", "line 3: unknown waveform 'sqare'"},
      {"sound oneshot\nvoice v\n notes C4 H4\n", "line 3: unknown note 'H4'"},
      {"sound oneshot\nvoice v\n notes C4:x\n", "line 3: note length must be a time"},
      {"sound oneshot\nvoice v\n notes C4:2q\n", "line 3: unknown time unit 'q'"},
      {"sound oneshot\nvoice v\n env 0.1 0.1 0.5\n notes C4\n", "line 3: 'env' takes 4 values, not 3"},
      {"sound oneshot\nvoice v\n env 0.1 0.1 1.5 0.1\n notes C4\n", "line 3: sustain must be from 0 to 1"},
      {"sound oneshot\nvoice v\n wave sine 0.3\n notes C4\n", "line 3: only a square wave takes a pulse width"},
      {"sound oneshot\nvoice v\n sweep 12 0 0.1 curvy\n notes C4\n", "line 3: unknown curve 'curvy'"},
      {"sound oneshot\nvoice v\n notes C4:3 | D4\n", "line 3: bar line at beat 3"},
      {"sound oneshot\nvoice v\n notes C4\n flange 3\n", "line 4: unknown word 'flange'"},
      {"sound oneshot\nwave sine\n", "line 2: 'wave' comes before the first 'voice'"},
      {"sound oneshot\nvoice v\n notes C4\ntempo 90\n", "line 4: 'tempo' must come before the first voice"},
      {"# no kind\nvoice v\n notes C4\n", "line 2: 'sound loop' or 'sound oneshot' must come before"},
      {"sound oneshot\nsound loop\n", "line 2: the recipe says 'sound' twice"},
      {"sound forever\n", "line 1: unknown sound kind 'forever'"},
      {"sound loop\nvoice v\n notes C4\n", "line 1: a loop must give its length in bars"},
      {"sound loop\nlength 2.5 beats\n", "line 2: a loop must last whole bars"},
      {"sound loop\nlength 1 bar\nvoice v\n notes C4:2\n notes D4:3\n", "line 5: voice 'v' plays past the end"},
      {"sound oneshot\nvoice v\n wave sine\n", "line 2: voice 'v' plays nothing"},
      {"sound oneshot\n\n", "line 2: the recipe has no voice"},
      {"sound oneshot\nvoice v\n tone 0 0.5 300 900 sideways\n", "line 3: unknown curve 'sideways'"},
      {"sound oneshot\nvoice v\n volume 0\n notes C4\n", "line 1: the recipe renders silence"},
      // Bounds that keep a slip from asking for hours of samples.
      {"sound oneshot\nvoice a\nnotes C4:60s *256\n", "line 3: voice 'a' plays past 60 s"},
      {"sound oneshot\nvoice v\n notes C4:50s\n notes D4:11s\n", "line 4: voice 'v' plays past 60 s"},
      {"sound oneshot\nvoice v\n tone 50 20 300\n", "line 3: voice 'v' plays past 60 s"},
      {many_notes.c_str(), "line 3: voice 'v' plays more than 20000 notes"},
      {long_word.c_str(), "line 3: unknown waveform 'xxxxxxxxxx"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(render(c.recipe, error)) << c.recipe;
    // Looking for the text at position 0 only makes this a test for a prefix, so a row may give
    // just the start of a message, as the overlong word does.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error.substr(0, 200) << "\nfor:\n"
                                           << std::string(c.recipe).substr(0, 200);
    EXPECT_LT(error.size(), 200u);
  }
}

}  // namespace
}  // namespace tavik::synth
