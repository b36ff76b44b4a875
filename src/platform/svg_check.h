#pragma once
#include <string>

namespace tavik {

// Checks an image file without rasterising it: it must be a whole SVG document (its root
// element closed at the end) whose size in pixels, read as the rasteriser reads it (width and
// height, else the view box), holds at least `need_w` x `need_h`. False with `why`.
bool check_svg_file(const std::string& path, int need_w, int need_h, std::string& why);

}  // namespace tavik
