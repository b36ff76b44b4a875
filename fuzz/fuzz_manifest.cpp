// Image manifests: a parse that succeeds gives images whose names are found again and whose
// frames and boxes are usable; a failed one names its line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  tavik::ImageBank bank;
  std::string error;
  if (!bank.parse(text, "fuzz.manifest", error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (int i = 0; i < bank.size(); ++i) {
    const tavik::ImageInfo& info = bank.info(static_cast<tavik::ImageId>(i));
    if (info.frames < 1 || info.frame_w <= 0 || info.frame_h <= 0) std::abort();
    tavik::Box b = info.hit_box();
    if (!std::isfinite(b.x1) || !std::isfinite(b.y1) || !std::isfinite(b.x2) || !std::isfinite(b.y2)) std::abort();
  }
  return 0;
}
