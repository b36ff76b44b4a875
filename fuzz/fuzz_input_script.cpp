// Scripted input files: a parse that succeeds gives events on the screen, in frame order, which
// the scripted pointer turns into frames.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  tavik::InputScript script;
  std::string error;
  if (!tavik::parse_input_script(text, script, error)) {
    if (error.rfind("input line ", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  tavik::ScriptedPointer pointer;
  for (auto& [frame, events] : script) {
    if (frame < 1) std::abort();
    tavik::PointerInput in = pointer.frame(&events);
    if (in.x < 0 || in.x > tavik::screen_width || in.y < 0 || in.y > tavik::screen_height) std::abort();
  }
  return 0;
}
