/*
 * Checks an SVG file by plain text search, without parsing its XML: it must be readable, hold an
 * opening tag, end with the closing one and be large enough. The first failed test sets `why` and
 * ends the check; on success `why` is left alone.
 */
#include "platform/svg_check.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tavik {

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string attribute(const std::string& tag, const std::string& name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    // The name must follow white space and lead to "=", so a search for "width" passes over
    // "stroke-width". An unquoted or unclosed value reads as empty.
    bool starts = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t at = pos + name.size();
    while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
    if (starts && at < tag.size() && tag[at] == '=') {
      ++at;
      while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
      if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
        size_t close = tag.find(tag[at], at + 1);
        if (close != std::string::npos) return tag.substr(at + 1, close - at - 1);
      }
      return {};
    }
    pos = at;
  }
  return {};
}

// A length in pixels ("840" or "840px"); false for other units or none.
bool pixels(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  std::string unit(end);
  // "12.5px" passes, while "100%" and "10pt" fail on the unit left after the number.
  return end != text.c_str() && std::isfinite(out) && (unit.empty() || unit == "px");
}

}  // namespace

bool check_svg_file(const std::string& path, int need_w, int need_h, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  if (text.empty()) {
    why = path + " is empty";
    return false;
  }
  size_t open = text.find("<svg");
  size_t open_end = open == std::string::npos ? open : text.find('>', open);
  if (open == std::string::npos || open_end == std::string::npos) {
    why = path + " is not an SVG document";
    return false;
  }
  size_t last = text.find_last_not_of(" \t\r\n");
  // `last` is the index of the final ">", so the six characters of the closing tag start at `last
  // - 5`. Testing `last < 5` first keeps that subtraction from wrapping below zero.
  if (last == std::string::npos || last < 5 || text.compare(last - 5, 6, "</svg>") != 0) {
    why = path + " is cut short: the document does not end with </svg>";
    return false;
  }
  const std::string tag = text.substr(open, open_end - open);
  double w = 0, h = 0;
  // One unusable length is enough for the view box to replace both: width="100%" with viewBox
  // "0,0,840,600" gives 840 x 600.
  if (!pixels(attribute(tag, "width"), w) || !pixels(attribute(tag, "height"), h)) {
    std::string view_box = attribute(tag, "viewBox");
    for (char& c : view_box)
      if (c == ',') c = ' ';
    std::istringstream box(view_box);
    double x0, y0;
    if (!(box >> x0 >> y0 >> w >> h)) {
      why = path + " gives no size in pixels (width and height, or a view box)";
      return false;
    }
  }
  // The rasteriser rounds the size up to whole pixels.
  int iw = static_cast<int>(std::ceil(w)), ih = static_cast<int>(std::ceil(h));
  // Larger images pass. A width of 839.2 becomes 840 and meets a need of 840, while 838.9 becomes
  // 839 and fails.
  if (iw < need_w || ih < need_h) {
    why = path + " is " + std::to_string(iw) + "x" + std::to_string(ih) + ", smaller than the " +
          std::to_string(need_w) + "x" + std::to_string(need_h) + " its manifest line needs";
    return false;
  }
  return true;
}

}  // namespace tavik
