// Reads the text of a sound recipe into a Recipe (the language is in docs/sound-recipes.md).
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <stdexcept>

#include "platform/synth/recipe.h"

namespace tavik::synth {
namespace {

// A fault in the recipe; parse_recipe puts the line number in front of the message.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A word quoted in a message, cut when it is long.
std::string quoted(std::string_view s) {
  constexpr size_t keep = 60;
  return "'" + std::string(s.substr(0, keep)) + (s.size() > keep ? "...'" : "'");
}

// The longest sound the game has is a loop of a few bars; a minute is far past it, and keeps a
// slip such as "C4:60s *256" from asking for hours of samples.
constexpr double longest_sound = 60;
constexpr size_t most_notes = 20000;

void check_room(const Voice& v, const Note& n) {
  if (n.start + n.length > longest_sound + 1e-9) {
    char at[96];
    std::snprintf(at, sizeof at, "voice %s plays past %g s, the longest a sound may last", quoted(v.name).c_str(),
                  longest_sound);
    throw Fault(at);
  }
  if (v.notes.size() >= most_notes)
    throw Fault("voice " + quoted(v.name) + " plays more than " + std::to_string(most_notes) + " notes");
}

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Reads the number at the front of `s`; `rest` gets what follows it (a unit, say).
std::optional<double> leading_number(std::string_view s, std::string_view& rest) {
  double value = 0;
  const char* first = s.data();
  if (!s.empty() && s[0] == '+') ++first;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  rest = s.substr(static_cast<size_t>(end - s.data()));
  return value;
}

double number(std::string_view word, std::string_view what, double lo, double hi) {
  std::string_view rest;
  auto value = leading_number(word, rest);
  if (!value || !rest.empty())
    throw Fault(what.empty() ? "bad number " + quoted(word)
                             : std::string(what) + " must be a number, not " + quoted(word));
  if (*value < lo || *value > hi) {
    char range[96];
    std::snprintf(range, sizeof range, " must be from %g to %g, not %s", lo, hi, std::string(word).c_str());
    throw Fault(std::string(what) + range);
  }
  return *value;
}

enum class Unit { seconds, beats };

// A time: a number with an optional unit (s, ms, b or beats, bar or bars); a bare number is in
// `plain` units. Returns seconds.
double time_of(std::string_view word, std::string_view what, Unit plain, const Recipe& r, double hi_seconds) {
  std::string_view unit;
  auto value = leading_number(word, unit);
  if (!value) throw Fault(std::string(what) + " must be a time, not " + quoted(word));
  double seconds;
  if (unit.empty()) {
    seconds = plain == Unit::seconds ? *value : *value * r.beat_seconds();
  } else if (unit == "s") {
    seconds = *value;
  } else if (unit == "ms") {
    seconds = *value / 1000;
  } else if (unit == "b" || unit == "beat" || unit == "beats") {
    seconds = *value * r.beat_seconds();
  } else if (unit == "bar" || unit == "bars") {
    seconds = *value * r.meter * r.beat_seconds();
  } else {
    throw Fault("unknown time unit " + quoted(unit) + " in " + quoted(word) + " (use s, ms, b or bars)");
  }
  if (seconds < 0 || seconds > hi_seconds) throw Fault(std::string(what) + " " + quoted(word) + " is out of range");
  return seconds;
}

// A note name such as C4, F#5 or Bb3 (C4 is middle C), or a frequency such as 440hz.
double pitch_of(std::string_view word) {
  if (word.size() > 2 && word.substr(word.size() - 2) == "hz") {
    return number(word.substr(0, word.size() - 2), "a frequency", 1, 40000);
  }
  static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (word.empty() || word[0] < 'A' || word[0] > 'G') throw Fault("unknown note " + quoted(word));
  int semitone = steps[word[0] - 'A'];
  size_t i = 1;
  if (i < word.size() && word[i] == '#') semitone += 1, ++i;
  else if (i < word.size() && word[i] == 'b') semitone -= 1, ++i;
  int octave = 0;
  auto [end, ec] = std::from_chars(word.data() + i, word.data() + word.size(), octave);
  if (ec != std::errc() || end != word.data() + word.size() || octave < -1 || octave > 9) {
    throw Fault("unknown note " + quoted(word));
  }
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

// A `tone` pitch: a note name, a frequency with "hz", or a bare number of hertz.
double tone_pitch(std::string_view word) {
  std::string_view rest;
  if (leading_number(word, rest) && rest.empty()) return number(word, "a frequency", 1, 40000);
  return pitch_of(word);
}

Curve curve_of(std::string_view word) {
  if (word == "exp") return Curve::exp;
  if (word == "lin") return Curve::lin;
  throw Fault("unknown curve " + quoted(word) + " (use exp or lin)");
}

class Parser {
 public:
  Recipe recipe;

  void line(const std::vector<std::string_view>& w) {
    std::string_view key = w[0];
    if (key == "sound") return sound(w);
    if (key == "tempo" || key == "meter" || key == "length" || key == "level") return header(w);
    if (key == "voice") return voice(w);
    Voice& v = current(key);
    if (key == "wave") return wave(v, w);
    if (key == "env") {
      args(w, 4, 4);
      v.env = {number(w[1], "attack", 0, 10), number(w[2], "decay", 0, 10), number(w[3], "sustain", 0, 1),
               number(w[4], "release", 0, 10)};
    } else if (key == "volume") {
      args(w, 1, 1);
      v.volume = number(w[1], "volume", 0, 4);
    } else if (key == "gate") {
      args(w, 1, 1);
      v.gate = number(w[1], "gate", 0.05, 1);
    } else if (key == "vibrato") {
      args(w, 2, 3);
      v.vibrato_rate = number(w[1], "vibrato rate", 0, 50);
      v.vibrato_depth = number(w[2], "vibrato depth", 0, 12);
      v.vibrato_delay = w.size() > 3 ? time_of(w[3], "vibrato delay", Unit::seconds, recipe, 10) : 0;
    } else if (key == "tremolo") {
      args(w, 2, 2);
      v.tremolo_rate = number(w[1], "tremolo rate", 0, 200);
      v.tremolo_depth = number(w[2], "tremolo depth", 0, 1);
    } else if (key == "sweep") {
      args(w, 3, 4);
      v.has_sweep = true;
      v.sweep_from = number(w[1], "sweep start", -96, 96);
      v.sweep_to = number(w[2], "sweep end", -96, 96);
      v.sweep_time = time_of(w[3], "sweep time", Unit::seconds, recipe, 30);
      v.sweep_curve = w.size() > 4 ? curve_of(w[4]) : Curve::exp;
    } else if (key == "lowpass" || key == "highpass") {
      args(w, 1, 1);
      (key == "lowpass" ? v.lowpass : v.highpass) = number(w[1], "cut-off", 10, 20000);
    } else if (key == "echo") {
      args(w, 2, 3);
      v.echo_delay = time_of(w[1], "echo delay", Unit::seconds, recipe, 2);
      if (v.echo_delay < 0.01) throw Fault("echo delay must be at least 10 ms");
      v.echo_feedback = number(w[2], "echo feedback", 0, 0.9);
      v.echo_mix = w.size() > 3 ? number(w[3], "echo mix", 0, 1) : 0.5;
    } else if (key == "notes") {
      notes(v, w);
    } else if (key == "tone") {
      tone(v, w);
    } else {
      throw Fault("unknown word " + quoted(key));
    }
  }

  // Checks that need the whole recipe; `last_line` is where the recipe ends.
  void finish(int last_line) {
    auto fault_at = [](int n, const std::string& m) { return Fault("line " + std::to_string(n) + ": " + m); };
    if (!has_sound) throw fault_at(1, "the recipe must say 'sound loop' or 'sound oneshot'");
    if (recipe.voices.empty()) throw fault_at(last_line, "the recipe has no voice");
    for (const Voice& v : recipe.voices) {
      if (v.notes.empty()) throw fault_at(v.line, "voice " + quoted(v.name) + " plays nothing");
    }
    if (!recipe.loop) return;
    if (recipe.length <= 0) throw fault_at(1, "a loop must give its length in bars, such as 'length 8 bars'");
    for (const Voice& v : recipe.voices) {
      for (const Note& n : v.notes) {
        if (n.start + n.length > recipe.length + 1e-6) {
          throw fault_at(n.line, "voice " + quoted(v.name) + " plays past the end of the loop");
        }
      }
    }
  }

 private:
  bool has_sound = false;

  static void args(const std::vector<std::string_view>& w, size_t lo, size_t hi) {
    size_t n = w.size() - 1;
    if (n < lo || n > hi) {
      std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
      throw Fault(quoted(w[0]) + " takes " + want + (hi == 1 ? " value" : " values") + ", not " + std::to_string(n));
    }
  }

  Voice& current(std::string_view key) {
    if (recipe.voices.empty()) throw Fault(quoted(key) + " comes before the first 'voice'");
    return recipe.voices.back();
  }

  void sound(const std::vector<std::string_view>& w) {
    args(w, 1, 1);
    if (has_sound) throw Fault("the recipe says 'sound' twice");
    if (w[1] != "loop" && w[1] != "oneshot")
      throw Fault("unknown sound kind " + quoted(w[1]) + " (use loop or oneshot)");
    has_sound = true;
    recipe.loop = w[1] == "loop";
  }

  void header(const std::vector<std::string_view>& w) {
    if (!recipe.voices.empty()) throw Fault(quoted(w[0]) + " must come before the first voice");
    std::string_view key = w[0];
    if (key == "tempo") {
      args(w, 1, 1);
      recipe.tempo = number(w[1], "tempo", 20, 400);
    } else if (key == "meter") {
      args(w, 1, 1);
      recipe.meter = static_cast<int>(number(w[1], "meter", 1, 16));
      if (recipe.meter != number(w[1], "meter", 1, 16)) throw Fault("meter must be a whole number of beats");
    } else if (key == "level") {
      args(w, 1, 1);
      recipe.level_db = number(w[1], "level", -40, -3);
    } else {
      args(w, 1, 2);
      std::string joined(w[1]);
      if (w.size() > 2) joined += w[2];
      recipe.length = time_of(joined, "length", Unit::seconds, recipe, 60);
      if (recipe.length <= 0) throw Fault("length must be more than zero");
      double bars = recipe.length / (recipe.meter * recipe.beat_seconds());
      if (recipe.loop && std::abs(bars - std::round(bars)) > 1e-6) {
        throw Fault("a loop must last whole bars, not " + quoted(joined));
      }
    }
  }

  void voice(const std::vector<std::string_view>& w) {
    args(w, 1, 1);
    if (!has_sound) throw Fault("'sound loop' or 'sound oneshot' must come before the first voice");
    Voice v;
    v.name = w[1];
    recipe.voices.push_back(v);
    recipe.voices.back().line = line_number;
  }

  static void wave(Voice& v, const std::vector<std::string_view>& w) {
    args(w, 1, 2);
    std::string_view name = w[1];
    if (name == "sine") v.wave = Wave::sine;
    else if (name == "triangle") v.wave = Wave::triangle;
    else if (name == "saw") v.wave = Wave::saw;
    else if (name == "square") v.wave = Wave::square;
    else if (name == "noise") v.wave = Wave::noise;
    else throw Fault("unknown waveform " + quoted(name));
    if (w.size() > 2) {
      if (v.wave != Wave::square) throw Fault("only a square wave takes a pulse width");
      v.width = number(w[2], "pulse width", 0.01, 0.99);
    }
  }

  // notes PITCH[:LENGTH][@VELOCITY] ... [*TIMES]; lengths are in beats and carry on to the
  // following notes, on this line and the next ones; '|' marks a bar line and must fall on one.
  void notes(Voice& v, const std::vector<std::string_view>& w) {
    size_t end = w.size();
    int times = 1;
    if (end > 1 && w[end - 1][0] == '*') {
      times = static_cast<int>(number(w[end - 1].substr(1), "repeat count", 1, 256));
      --end;
    }
    if (end < 2) throw Fault("'notes' lists no notes");
    for (int t = 0; t < times; ++t) {
      for (size_t i = 1; i < end; ++i) note(v, w[i], v.note_beats);
    }
  }

  void note(Voice& v, std::string_view word, double& beats) {
    if (word == "|") {
      double bar = v.cursor / recipe.meter;
      if (std::abs(bar - std::round(bar)) > 1e-6) {
        char at[64];
        std::snprintf(at, sizeof at, "bar line at beat %g is not at the start of a bar", v.cursor);
        throw Fault(at);
      }
      return;
    }
    std::string_view pitch = word;
    double velocity = 1;
    if (size_t at = pitch.find('@'); at != std::string_view::npos) {
      velocity = number(pitch.substr(at + 1), "velocity", 0, 2);
      pitch = pitch.substr(0, at);
    }
    if (size_t colon = pitch.find(':'); colon != std::string_view::npos) {
      beats = time_of(pitch.substr(colon + 1), "note length", Unit::beats, recipe, 60) / recipe.beat_seconds();
      if (beats <= 0) throw Fault("note length must be more than zero in " + quoted(word));
      pitch = pitch.substr(0, colon);
    }
    if (pitch.empty()) throw Fault("note " + quoted(word) + " has no pitch");
    if (pitch != "r") {
      // A chord is several pitches joined by '+', all starting together.
      size_t from = 0;
      while (true) {
        size_t plus = pitch.find('+', from);
        double hz = pitch_of(pitch.substr(from, plus == std::string_view::npos ? plus : plus - from));
        Note n;
        n.start = v.cursor * recipe.beat_seconds();
        n.length = beats * recipe.beat_seconds();
        n.from_hz = n.to_hz = hz;
        n.velocity = velocity;
        n.from_notes = true;
        n.line = line_number;
        check_room(v, n);
        v.notes.push_back(n);
        if (plus == std::string_view::npos) break;
        from = plus + 1;
      }
    }
    v.cursor += beats;
  }

  // tone START LENGTH FROM [TO [exp|lin]] [@VELOCITY]: one pitch gliding over its whole length.
  void tone(Voice& v, std::vector<std::string_view> w) {
    Note n;
    if (w.size() > 1 && w.back()[0] == '@') {
      n.velocity = number(w.back().substr(1), "velocity", 0, 2);
      w.pop_back();
    }
    args(w, 3, 5);
    n.start = time_of(w[1], "tone start", Unit::seconds, recipe, 60);
    n.length = time_of(w[2], "tone length", Unit::seconds, recipe, 60);
    if (n.length <= 0) throw Fault("tone length must be more than zero");
    n.from_hz = tone_pitch(w[3]);
    n.to_hz = w.size() > 4 ? tone_pitch(w[4]) : n.from_hz;
    n.curve = w.size() > 5 ? curve_of(w[5]) : Curve::exp;
    n.glide = n.length;
    n.line = line_number;
    check_room(v, n);
    v.notes.push_back(n);
  }

 public:
  int line_number = 0;
};

}  // namespace

std::optional<Recipe> parse_recipe(std::string_view text, std::string& error) {
  Parser parser;
  try {
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(pos, end - pos);
      ++parser.line_number;
      // A comment starts with a '#' at the start of a word (the '#' of F#4 is a sharp).
      for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
          line = line.substr(0, i);
          break;
        }
      }
      auto words = split_words(line);
      if (!words.empty()) {
        try {
          parser.line(words);
        } catch (const Fault& f) {
          throw Fault("line " + std::to_string(parser.line_number) + ": " + f.what());
        }
      }
      pos = end + 1;
    }
    parser.finish(parser.line_number);
  } catch (const Fault& f) {
    error = f.what();
    return std::nullopt;
  }
  return std::move(parser.recipe);
}

}  // namespace tavik::synth
