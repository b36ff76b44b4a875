#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/types.h"

namespace tavik {

// A caption written onto an image when it is rasterised (button labels, prices).
struct ImageLabel {
  double x = 0, y = 0;  // in frame pixels; the anchor depends on `align`
  Font font = Font::font0;
  int size = 24;
  unsigned colour = 0xffffff;
  char align = 'l';  // 'l' left, 'c' centre
  std::string text;
};

// One image of the manifest: an SVG strip of `frames` equal sub-images side by side.
struct ImageInfo {
  std::string name;
  std::string file;  // relative to the images folder
  int frame_w = 0, frame_h = 0, frames = 1;
  double origin_x = 0, origin_y = 0;
  Box box;                                                        // in frame pixels, before the origin is taken off
  std::vector<std::pair<std::string, std::string>> colour_swaps;  // "8a5a2b" -> "c0392b"
  std::vector<ImageLabel> labels;

  // The hit box relative to the entity's position.
  Box hit_box() const { return {box.x1 - origin_x, box.y1 - origin_y, box.x2 - origin_x, box.y2 - origin_y}; }
};

// The images the game knows, read from the manifests.
class ImageBank {
 public:
  // Parses one manifest text; returns false with `error` naming the line.
  bool parse(const std::string& text, const std::string& source, std::string& error);
  // Reads every *.manifest file of a folder, in name order.
  bool load_folder(const std::string& folder, std::string& error);
  // Where the image files of parsed manifests lie (load_folder sets it).
  void set_folder(std::string folder) { folder_ = std::move(folder); }

  ImageId find(std::string_view name) const;
  const ImageInfo& info(ImageId id) const { return images_[static_cast<size_t>(id)]; }
  int size() const { return static_cast<int>(images_.size()); }
  const std::string& folder() const { return folder_; }

 private:
  std::vector<ImageInfo> images_;
  std::unordered_map<std::string, ImageId> by_name_;
  std::string folder_;
};

}  // namespace tavik
