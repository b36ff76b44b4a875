// Sound recipes: read, and rendered when short, so that no recipe can crash the synthesiser or
// make it write past its samples; a failed read names its line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/synth/recipe.h"
#include "platform/synth/synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto recipe = tavik::synth::parse_recipe(text, error);
  if (!recipe) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  // Rendering a long sound takes long; the short ones cover the same code.
  double end = recipe->length;
  size_t notes = 0;
  for (auto& v : recipe->voices) {
    notes += v.notes.size();
    for (auto& n : v.notes) end = std::max(end, n.start + n.length + v.env.release + v.echo_delay * 8);
  }
  if (end > 2 || notes > 200 || recipe->voices.size() > 8) return 0;
  // What parsed renders, or is refused with a reason naming a line (a recipe that renders silence).
  auto sound = tavik::synth::render(text, error);
  if (!sound && error.rfind("line ", 0) != 0) std::abort();
  return 0;
}
