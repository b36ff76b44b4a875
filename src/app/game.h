#pragma once
#include <string>

#include "app/options.h"

namespace tavik {

// Runs the whole game as the options say; returns the exit status.
// 0 normal end, 2 bad arguments or input file, 3 a missing or broken asset.
int run_game(const Options& options, const std::string& assets_dir);

// Checks that every image and sound the game names exists in the manifests and asset folders.
// Returns the problems found, one line each.
std::vector<std::string> check_assets(const std::string& assets_dir);

// Writes the state dump of the end of a frame as one JSON line.
std::string state_dump(const World& w);

}  // namespace tavik
