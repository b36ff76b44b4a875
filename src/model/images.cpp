/*
 * Builds the image table from a folder's text manifests. load_folder hands the manifests one by
 * one to parse, which adds a row per image and hangs captions on images already listed. An image's
 * id is its index in images_, and by_name_ maps names to ids. The first bad line ends the load
 * with its source and line number in the error text; rows accepted before it stay in the bank.
 */
#include "model/images.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavik {

namespace {

bool parse_hex_colour(const std::string& s, unsigned& out) {
  // The length and digit checks come first so that stoul can neither throw nor accept a sign or an
  // 0x prefix; ff8000 gives 16744448.
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  out = static_cast<unsigned>(std::stoul(s, nullptr, 16));
  return true;
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool ImageBank::parse(const std::string& text, const std::string& source, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = source + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a Windows line end, which would turn a blank line into
    // an image row and stick to a caption's text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    std::string head;
    words >> head;
    if (head == "label") {
      std::string image, font, colour, align;
      ImageLabel label;
      if (!(words >> image >> label.x >> label.y >> font >> label.size >> colour >> align))
        return fail("a caption needs: label image x y font size colour align text");
      // The image's own row must come earlier, in this manifest or in one already parsed.
      auto it = by_name_.find(image);
      if (it == by_name_.end()) return fail("caption for unknown image '" + image + "'");
      if (font == "font0") label.font = Font::font0;
      else if (font == "font1") label.font = Font::font1;
      else return fail("unknown font '" + font + "'");
      if (!parse_hex_colour(colour, label.colour)) return fail("bad colour '" + colour + "'");
      if (align != "l" && align != "c") return fail("align must be l or c");
      label.align = align[0];
      // The caption is the whole rest of the line, so it may hold spaces and '#'; only leading
      // blanks are dropped.
      std::getline(words, label.text);
      size_t start = label.text.find_first_not_of(" \t");
      label.text = start == std::string::npos ? "" : label.text.substr(start);
      if (label.text.empty()) return fail("caption without text");
      if (label.size <= 0 || label.size > 400) return fail("bad caption size");
      images_[static_cast<size_t>(it->second)].labels.push_back(label);
      continue;
    }
    ImageInfo info;
    info.name = head;
    if (!(words >> info.file >> info.frame_w >> info.frame_h >> info.frames >> info.origin_x >> info.origin_y >>
          info.box.x1 >> info.box.y1 >> info.box.x2 >> info.box.y2))
      return fail(
          "an image line needs: name file frame_w frame_h frames origin_x origin_y box_x1 box_y1 box_x2 box_y2");
    if (info.frame_w <= 0 || info.frame_h <= 0 || info.frames <= 0)
      return fail("frame size and count must be positive");
    if (info.frame_w > 4096 || info.frame_h > 4096 || info.frames > 256) return fail("image too large");
    // Equal corners pass, so a box such as 0 0 0 0 is accepted.
    if (info.box.x2 < info.box.x1 || info.box.y2 < info.box.y1) return fail("hit box corners out of order");
    // Two dots in a row are refused anywhere in the path, even inside a name such as a..png.
    if (info.file.find("..") != std::string::npos || (!info.file.empty() && info.file[0] == '/'))
      return fail("image file must lie inside the images folder");
    std::string option;
    while (words >> option) {
      if (option.rfind("swap=", 0) == 0) {
        std::string list = option.substr(5);
        size_t pos = 0;
        // With swap=FF0000:00ff00,0000FF:ffffff the loop stores two pairs in lower case. A
        // trailing comma leaves pos equal to the size, so one more pass sees an empty item and
        // reports it.
        while (pos <= list.size()) {
          size_t comma = list.find(',', pos);
          std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
          size_t colon = item.find(':');
          unsigned dummy;
          if (colon == std::string::npos || !parse_hex_colour(item.substr(0, colon), dummy) ||
              !parse_hex_colour(item.substr(colon + 1), dummy))
            return fail("bad colour swap '" + item + "'");
          info.colour_swaps.emplace_back(lower(item.substr(0, colon)), lower(item.substr(colon + 1)));
          if (comma == std::string::npos) break;
          pos = comma + 1;
        }
      } else {
        return fail("unknown option '" + option + "'");
      }
    }
    if (by_name_.count(info.name)) return fail("image '" + info.name + "' is listed twice");
    // The id is taken before the push, while the size is still the index the new image will get.
    by_name_[info.name] = static_cast<ImageId>(images_.size());
    images_.push_back(std::move(info));
  }
  return true;
}

bool ImageBank::load_folder(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  folder_ = folder;
  std::vector<fs::path> manifests;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".manifest") manifests.push_back(entry.path());
  // On failure the iterator starts at its end and sets ec instead of throwing, so the loop finds
  // nothing and the error shows up here.
  if (ec) {
    error = folder + ": cannot read the images folder";
    return false;
  }
  // Directory order is unspecified; sorting keeps the ids the same from run to run and lets a
  // later manifest caption an earlier one's images.
  std::sort(manifests.begin(), manifests.end());
  for (auto& path : manifests) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    if (!parse(ss.str(), path.filename().string(), error)) return false;
  }
  // A folder without manifests also succeeds and adds nothing.
  return true;
}

ImageId ImageBank::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? no_image : it->second;
}

}  // namespace tavik
