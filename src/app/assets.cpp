/*
 * Loads a run's assets in stages and stops at the first one that fails, printing one line and
 * giving status 3. The registry has to be filled first, because the image check walks its kinds
 * and needed images against the loaded manifests. After the names come the image files' contents,
 * then the sound recipes. A failed load leaves `out` partly filled.
 */
#include "app/assets.h"

#include <cstdio>
#include <filesystem>

#include "app/assembly.h"
#include "model/rooms.h"
#include "platform/svg_check.h"

namespace tavik {

std::vector<std::string> image_problems(const Registry& reg, const ImageBank& images, const RoomTable& rooms) {
  std::vector<std::string> problems;
  for (int i = 0; i < kind_count; ++i) {
    const KindDef& d = reg.kind(static_cast<Kind>(i));
    // An empty image name marks a kind that needs none; the pointer itself is read here, so it
    // must not be null.
    if (*d.image && images.find(d.image) == no_image)
      problems.push_back("kind '" + std::string(kind_name(static_cast<Kind>(i))) + "' names image '" + d.image +
                         "', which no manifest lists");
  }
  for (const std::string& name : reg.needed_images())
    if (images.find(name) == no_image) problems.push_back("image '" + name + "' is used but no manifest lists it");
  for (int r = 0; r < room_count; ++r)
    if (const char* b = rooms[static_cast<size_t>(r)].backdrop; b && images.find(b) == no_image)
      problems.push_back("room '" + std::string(room_name(static_cast<Room>(r))) + "' names backdrop '" + b +
                         "', which no manifest lists");
  for (int id = 0; id < images.size(); ++id) {
    const ImageInfo& info = images.info(id);
    std::string path = images.folder() + "/" + info.file;
    std::error_code ec;
    // With `ec` passed, a path that cannot be looked up counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
      problems.push_back("image '" + info.name + "': missing file " + path.substr(0, 300));
  }
  return problems;
}

// Every image file is a whole SVG document of at least its manifest's size; none is rasterised here.
std::string broken_image(const ImageBank& images) {
  for (ImageId id = 0; id < images.size(); ++id) {
    const ImageInfo& info = images.info(id);
    std::string why;
    // The width covers all frames in a row, so 4 frames of 32 by 48 need a file at least 128 wide
    // and 48 high.
    if (!check_svg_file(images.folder() + "/" + info.file, info.frame_w * info.frames, info.frame_h, why))
      return "image '" + info.name + "': " + why;
  }
  return {};
}

int load_assets(const std::string& assets_dir, GameAssets& out) {
  register_all(out.registry);
  std::string error;
  if (!out.images.load_folder(assets_dir + "/images", error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }
  // The whole list is built but just its first entry is printed, to keep to one line.
  if (auto problems = image_problems(out.registry, out.images, game_rooms()); !problems.empty()) {
    std::fprintf(stderr, "tavik-run: missing asset: %s\n", problems.front().c_str());
    return 3;
  }
  if (std::string broken = broken_image(out.images); !broken.empty()) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", broken.c_str());
    return 3;
  }
  // The recipes are read and checked here; only a window renders them, in the background.
  out.sounds = std::make_unique<SoundBank>();
  if (!out.sounds->load(assets_dir + "/sounds", error)) {
    std::fprintf(stderr, "tavik-run: broken asset: %s\n", error.c_str());
    return 3;
  }
  return 0;
}

}  // namespace tavik
