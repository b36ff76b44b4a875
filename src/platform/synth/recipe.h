#pragma once
// A sound recipe read into plain data: what synth.cpp renders. The language is described in
// docs/sound-recipes.md; every time here is already in seconds and every pitch in hertz.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::synth {

enum class Wave { sine, triangle, saw, square, noise };

// How a pitch moves from one frequency to another: evenly in semitones (exp) or in hertz (lin).
enum class Curve { exp, lin };

struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.8;  // level held after the decay, 0..1
  double release = 0.05;
};

// One sounding pitch. A note of a `notes` line takes the voice's `gate` and `sweep` when it
// renders; a `tone` is held for its whole length and carries its own glide.
struct Note {
  double start = 0;   // seconds from the start of the sound
  double length = 0;  // seconds of its time slot (a note's release rings on after it)
  double from_hz = 440;
  double to_hz = 440;
  double glide = 0;  // seconds to go from from_hz to to_hz
  Curve curve = Curve::exp;
  double velocity = 1;
  bool from_notes = false;
  int line = 0;
};

struct Voice {
  std::string name;
  int line = 0;
  Wave wave = Wave::square;
  double width = 0.5;  // share of the cycle a square wave is high
  Envelope env;
  double volume = 1;
  double gate = 1;  // share of a note's length it is held before the release
  double vibrato_rate = 0, vibrato_depth = 0, vibrato_delay = 0;  // Hz, semitones, seconds
  double tremolo_rate = 0, tremolo_depth = 0;                     // Hz, 0..1
  bool has_sweep = false;
  double sweep_from = 0, sweep_to = 0, sweep_time = 0;  // semitones, semitones, seconds
  Curve sweep_curve = Curve::exp;
  double lowpass = 0, highpass = 0;  // cut-off in Hz, 0 when off
  double echo_delay = 0, echo_feedback = 0, echo_mix = 0;
  std::vector<Note> notes;
  double cursor = 0;      // beats: where the next note of a `notes` line starts
  double note_beats = 1;  // length of a note that gives none: the last one given
};

struct Recipe {
  bool loop = false;
  double tempo = 120;  // beats per minute
  int meter = 4;       // beats per bar
  double length = 0;   // seconds; 0 lets a one-shot end when its last sound has died away
  double level_db = -16;
  std::vector<Voice> voices;

  double beat_seconds() const { return 60.0 / tempo; }
};

// Reads a recipe. On a fault it returns nothing and `error` says "line N: what is wrong".
std::optional<Recipe> parse_recipe(std::string_view text, std::string& error);

}  // namespace tavik::synth
