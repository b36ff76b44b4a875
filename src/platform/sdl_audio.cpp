#include "platform/sdl_audio.h"

#include <fstream>
#include <sstream>

namespace tavik {

bool SoundBank::load(const std::string& folder, std::string& error) {
  for (int i = 0; i < sound_count; ++i) {
    std::string name = sound_name(static_cast<Sound>(i));
    std::string path = folder + "/" + name + ".snd";
    std::ifstream in(path);
    if (!in) {
      error = "sound '" + name + "': cannot read " + path;
      return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    auto rendered = synth::render(ss.str(), why);
    if (!rendered) {
      error = "sound '" + name + "': " + path + ": " + why;
      return false;
    }
    sounds[static_cast<size_t>(i)] = std::move(*rendered);
  }
  return true;
}

MixerAudio::MixerAudio(const SoundBank& bank) {
  playing_.fill(-1);
  if (Mix_OpenAudio(synth::sample_rate, AUDIO_S16SYS, 1, 1024) != 0) return;
  Mix_AllocateChannels(channels);
  for (int i = 0; i < sound_count; ++i) {
    const auto& samples = bank.sounds[static_cast<size_t>(i)].samples;
    if (samples.empty()) continue;
    chunks_[static_cast<size_t>(i)] = Mix_QuickLoad_RAW(
        reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())), static_cast<Uint32>(samples.size() * 2));
  }
  ok_ = true;
}

MixerAudio::~MixerAudio() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  for (auto* c : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

int MixerAudio::start(Sound s, int loops) {
  Mix_Chunk* chunk = chunks_[static_cast<size_t>(s)];
  if (!ok_ || !chunk) return -1;
  int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch >= 0 && ch < channels) {
    playing_[static_cast<size_t>(ch)] = static_cast<int>(s);
    looping_[static_cast<size_t>(ch)] = loops != 0;
  }
  return ch;
}

void MixerAudio::play(Sound s) { start(s, 0); }

void MixerAudio::loop(Sound s) {
  for (int ch = 0; ch < channels; ++ch)
    if (playing_[static_cast<size_t>(ch)] == static_cast<int>(s) && looping_[static_cast<size_t>(ch)] &&
        Mix_Playing(ch))
      return;
  start(s, -1);
}

void MixerAudio::stop(Sound s) {
  if (!ok_) return;
  for (int ch = 0; ch < channels; ++ch)
    if (playing_[static_cast<size_t>(ch)] == static_cast<int>(s)) {
      Mix_HaltChannel(ch);
      playing_[static_cast<size_t>(ch)] = -1;
    }
}

void MixerAudio::stop_all() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  playing_.fill(-1);
}

}  // namespace tavik
