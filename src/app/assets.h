#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/images.h"
#include "model/registry.h"
#include "model/rooms.h"
#include "platform/sdl_audio.h"

namespace tavik {

// What the game reads from its asset folder before the first frame: the kinds table, the image
// manifests and the sound recipes.
struct GameAssets {
  Registry registry;
  ImageBank images;
  std::unique_ptr<SoundBank> sounds;
};

// Loads and checks the assets; 0, or 3 after a one-line message on a missing or broken asset.
int load_assets(const std::string& assets_dir, GameAssets& out);

// Every image a kind, a handler or a room names that no manifest lists or whose file is missing.
std::vector<std::string> image_problems(const Registry& reg, const ImageBank& images, const RoomTable& rooms);

}  // namespace tavik
