/*
 * Renders the game's sounds from text recipes into sample buffers and plays those buffers through
 * SDL_mixer. load() must run first, since it fills the recipes and loop flags that rendering
 * reads; render_one() then publishes each finished sound through its ready_ flag. MixerAudio wraps
 * the samples in chunks without copying them, so the SoundBank has to outlive it. A loop asked for
 * before its sound is rendered waits in pending_loop_ until poll() starts it.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include <unistd.h>

#include <fcntl.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/synth/recipe.h"

namespace tavik {

// Threads look at stopping_ between sounds, so the join can wait for the render each one is busy
// with.
SoundBank::~SoundBank() {
  stopping_ = true;
  for (auto& t : threads_) t.join();
}

bool SoundBank::load(const std::string& folder, std::string& error) {
  for (size_t i = 0; i < sound_count; ++i) {
    std::string name = sound_name(static_cast<Sound>(i));
    paths_[i] = folder + "/" + name + ".snd";
    std::ifstream in(paths_[i]);
    if (!in) {
      error = "sound '" + name + "': cannot read " + paths_[i];
      return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    recipes_[i] = ss.str();
    std::string why;
    auto recipe = synth::parse_recipe(recipes_[i], why);
    if (!recipe) {
      error = "sound '" + name + "': " + paths_[i] + ": " + why;
      return false;
    }
    looped_[i] = recipe->loop;
  }
  return true;
}

bool SoundBank::render_one(size_t i, std::string& error) {
  std::string why;
  auto rendered = synth::render(recipes_[i], why);
  if (!rendered) {
    error = "sound '" + std::string(sound_name(static_cast<Sound>(i))) + "': " + paths_[i] + ": " + why;
    return false;
  }
  sounds_[i] = std::move(*rendered);
  // Pairs with the acquire load in ready(): a thread that sees true also sees the complete
  // samples. It must stay after the move above.
  ready_[i].store(true, std::memory_order_release);
  return true;
}

bool SoundBank::render_all(std::string& error) {
  for (size_t i = 0; i < sound_count; ++i)
    if (!ready_[i] && !render_one(i, error)) return false;
  return true;
}

void SoundBank::render_in_background(int threads) {
  // The musics take longest and are wanted first (the menu loops its music at once).
  std::vector<size_t> order;
  // Pass 0 takes the looped sounds and pass 1 the others, each in index order: flags 0, 1, 0, 1
  // give the order 1, 3, 0, 2.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < sound_count; ++i) {
      if (looped_[i] == (pass == 0)) order.push_back(i);
    }
  // Each increment gives a thread a position of its own, so no two render the same sound. The
  // counter is shared by pointer because the threads go on after this call returns.
  auto next = std::make_shared<std::atomic<size_t>>(0);
  for (int t = 0; t < threads; ++t)
    threads_.emplace_back([this, order, next] {
      for (size_t k; !stopping_ && (k = (*next)++) < order.size();) {
        size_t i = order[k];
        std::string error;
        if (!render_one(i, error)) {
          std::lock_guard<std::mutex> hold(failure_lock_);
          if (failure_.empty()) failure_ = error;
        }
      }
    });
}

std::string SoundBank::failure() const {
  std::lock_guard<std::mutex> hold(failure_lock_);
  return failure_;
}

namespace {

// Runs `open` with the standard error stream shut: the sound libraries below SDL print their
// own complaints there when there is no sound device; the game says it in one line instead.
template <typename F>
auto quietly(F&& open) {
  // Descriptor 2 itself is redirected, which also catches output of C libraries. The flushes keep
  // buffered text on its own side of the switch.
  std::fflush(stderr);
  int saved = dup(2);
  int null = ::open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, 2);
  auto result = open();
  std::fflush(stderr);
  if (saved >= 0) {
    dup2(saved, 2);
    close(saved);
  }
  if (null >= 0) close(null);
  return result;
}

}  // namespace

MixerAudio::MixerAudio(const SoundBank& bank) : bank_(bank) {
  // Zero is a valid sound index, so an unused channel needs -1.
  playing_.fill(-1);
  // The chunks are our samples as they are (mono, 16-bit, 44100 Hz), so the device is opened in
  // exactly that format and SDL converts for the hardware.
  bool opened = quietly([] {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(synth::sample_rate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
  });
  if (!opened) {
    why_not_ = SDL_GetError();
    return;
  }
  Mix_AllocateChannels(channels);
  ok_ = true;
}

MixerAudio::~MixerAudio() {
  if (!ok_) return;
  // Playback stops first, since the channels read from the chunks freed next.
  Mix_HaltChannel(-1);
  for (auto* c : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

// Makes the chunk on first use; null means the sound is not rendered yet or has no samples. The
// chunk points into the bank's own buffer, and its length is in bytes, two for each sample.
Mix_Chunk* MixerAudio::chunk(Sound s) {
  auto i = static_cast<size_t>(s);
  if (!chunks_[i] && bank_.ready(s)) {
    const auto& samples = bank_.sound(s).samples;
    if (samples.empty()) return nullptr;
    chunks_[i] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                                   static_cast<Uint32>(samples.size() * 2));
  }
  return chunks_[i];
}

void MixerAudio::poll() {
  if (!ok_) return;
  for (size_t i = 0; i < sound_count; ++i)
    if (pending_loop_[i] && chunk(static_cast<Sound>(i))) {
      pending_loop_[i] = false;
      loop(static_cast<Sound>(i));
    }
}

// Returns the channel, or -1 when nothing was started. loops counts repeats: 0 plays once, -1
// repeats without end.
int MixerAudio::start(Sound s, int loops) {
  Mix_Chunk* c = ok_ ? chunk(s) : nullptr;
  if (!c) return -1;
  int ch = Mix_PlayChannel(-1, c, loops);
  if (ch >= 0 && ch < channels) {
    playing_[static_cast<size_t>(ch)] = static_cast<int>(s);
    looping_[static_cast<size_t>(ch)] = loops != 0;
  }
  return ch;
}

void MixerAudio::play(Sound s) { start(s, 0); }

void MixerAudio::loop(Sound s) {
  if (!ok_) return;
  if (!chunk(s)) {
    pending_loop_[static_cast<size_t>(s)] = true;
    return;
  }
  // An entry in playing_ stays behind when a sound ends by itself, so it counts only together with
  // Mix_Playing().
  for (int ch = 0; ch < channels; ++ch)
    if (playing_[static_cast<size_t>(ch)] == static_cast<int>(s) && looping_[static_cast<size_t>(ch)] &&
        Mix_Playing(ch))
      return;
  start(s, -1);
}

void MixerAudio::stop(Sound s) {
  if (!ok_) return;
  pending_loop_[static_cast<size_t>(s)] = false;
  for (int ch = 0; ch < channels; ++ch)
    if (playing_[static_cast<size_t>(ch)] == static_cast<int>(s)) {
      Mix_HaltChannel(ch);
      playing_[static_cast<size_t>(ch)] = -1;
    }
}

void MixerAudio::stop_all() {
  if (!ok_) return;
  // Otherwise poll() would later start loops asked for before the stop.
  pending_loop_.fill(false);
  Mix_HaltChannel(-1);
  playing_.fill(-1);
}

}  // namespace tavik
