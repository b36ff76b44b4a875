#pragma once
#include <SDL_mixer.h>

#include <array>
#include <string>
#include <vector>

#include "model/services.h"
#include "platform/synth/synth.h"

namespace tavik {

// The rendered sounds of the game, from their recipes.
struct SoundBank {
  std::array<synth::Rendered, sound_count> sounds;
  // Renders every recipe of `folder`; false with `error` naming the sound and line.
  bool load(const std::string& folder, std::string& error);
};

// Plays sounds through SDL2_mixer: voices may overlap; a loop already playing is not started twice.
class MixerAudio : public Audio {
 public:
  explicit MixerAudio(const SoundBank& bank);
  ~MixerAudio() override;
  bool ok() const { return ok_; }

  void play(Sound s) override;
  void loop(Sound s) override;
  void stop(Sound s) override;
  void stop_all() override;

 private:
  int start(Sound s, int loops);
  static constexpr int channels = 32;
  bool ok_ = false;
  std::array<Mix_Chunk*, sound_count> chunks_{};
  std::array<int, channels> playing_{};  // sound on each channel, or -1
  std::array<bool, channels> looping_{};
};

}  // namespace tavik
