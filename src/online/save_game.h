#pragma once
#include <string>

#include "model/world.h"

// The save script: a snapshot of the running game (its room, the room's entities and the game
// state) saved to and restored from a file chosen in a dialog. No handler calls it: nothing is
// stored between launches unless a caller runs it.
namespace tavik {

// The platform's file side of the save script.
class SaveFiles {
 public:
  virtual ~SaveFiles() = default;
  // The name chosen in a save or open dialog; empty when cancelled.
  virtual std::string save_dialog(const std::string& default_name, const std::string& filter) = 0;
  virtual std::string open_dialog(const std::string& default_name, const std::string& filter) = 0;
  virtual bool file_exists(const std::string& path) = 0;
};

// The running game as one JSON document, version 1.
std::string game_snapshot(const World& w);

// Checks a snapshot whole (header, version, known room, kinds, state names and images, bounded
// counts and sizes, well-formed values) and only then puts it in place; false with `error`,
// and the game untouched, on any fault.
bool restore_game_snapshot(World& w, const std::string& text, std::string& error);

// Mode 0 saves: asks for a name, adds the extension when the name does not end with it, and
// writes the snapshot to a temporary file that is then renamed over the name. Any other mode
// loads: asks for a name and restores the game from that file when it exists. True when a game
// was saved or restored.
bool saveload(World& w, SaveFiles& files, int mode, const std::string& extension);

}  // namespace tavik
