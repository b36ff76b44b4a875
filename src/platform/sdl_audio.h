#pragma once
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/services.h"
#include "platform/synth/synth.h"

namespace tavik {

// The game's sounds: their recipes, read and checked at start, and rendered when a window
// needs them (on threads of their own, so the window opens at once; a headless run renders none).
class SoundBank {
 public:
  ~SoundBank();
  // Reads and parses every recipe of `folder`; false with `error` naming the sound and line.
  bool load(const std::string& folder, std::string& error);
  // Starts rendering every sound in the background, the looped ones (the musics) first.
  void render_in_background(int threads);
  // Renders every sound now; false with `error` naming the first that failed.
  bool render_all(std::string& error);
  // Whether sound `s` has been rendered (then `sound(s)` may be read from any thread).
  bool ready(Sound s) const { return ready_[static_cast<size_t>(s)].load(std::memory_order_acquire); }
  const synth::Rendered& sound(Sound s) const { return sounds_[static_cast<size_t>(s)]; }
  // The first sound that failed to render, or empty.
  std::string failure() const;

 private:
  bool render_one(size_t i, std::string& error);
  std::array<std::string, sound_count> recipes_;
  std::array<std::string, sound_count> paths_;
  std::array<bool, sound_count> looped_{};
  std::array<synth::Rendered, sound_count> sounds_;
  std::array<std::atomic<bool>, sound_count> ready_{};
  mutable std::mutex failure_lock_;
  std::string failure_;  // the first sound that failed in the background
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

// Plays sounds through SDL2_mixer: voices may overlap; a loop already playing is not started twice.
// A sound still being rendered is left out; a loop asked for meanwhile starts once it is ready.
class MixerAudio : public Audio {
 public:
  explicit MixerAudio(const SoundBank& bank);
  ~MixerAudio() override;
  bool ok() const { return ok_; }
  // Why the sound device could not be opened.
  const std::string& why_not() const { return why_not_; }
  // Takes in the sounds rendered since the last call; call once a frame.
  void poll();

  void play(Sound s) override;
  void loop(Sound s) override;
  void stop(Sound s) override;
  void stop_all() override;

 private:
  int start(Sound s, int loops);
  Mix_Chunk* chunk(Sound s);
  static constexpr int channels = 32;
  const SoundBank& bank_;
  bool ok_ = false;
  std::string why_not_;
  std::array<Mix_Chunk*, sound_count> chunks_{};
  std::array<bool, sound_count> pending_loop_{};  // looped before it was rendered
  std::array<int, channels> playing_{};           // sound on each channel, or -1
  std::array<bool, channels> looping_{};
};

}  // namespace tavik
