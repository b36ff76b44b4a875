#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::synth {

constexpr int sample_rate = 44100;

// A rendered sound: mono 16-bit samples at sample_rate.
struct Rendered {
  std::vector<int16_t> samples;
  bool loop = false;   // the recipe is made to loop seamlessly
  double tempo = 120;  // the recipe's beats per minute; a loop lasts whole bars of it
  int meter = 4;       // beats per bar
};

// Renders one sound recipe (the language is in docs/sound-recipes.md).
// A malformed recipe gives no sound and an `error` that names the line.
std::optional<Rendered> render(std::string_view recipe, std::string& error);

}  // namespace tavik::synth
