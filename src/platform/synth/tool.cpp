// tavik-synth: renders sound recipes to WAV files for listening.
//   tavik-synth RECIPE.snd OUT.wav     renders one recipe
//   tavik-synth --bench FOLDER         renders every .snd of FOLDER and prints how long it took
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/synth/synth.h"

namespace {

bool read_text(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

void put_u32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put_u16(std::ofstream& out, uint16_t v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>(v >> 8));
}

bool write_wav(const std::string& path, const tavik::synth::Rendered& sound) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto bytes = static_cast<uint32_t>(sound.samples.size() * 2);
  out.write("RIFF", 4);
  put_u32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, tavik::synth::sample_rate);
  put_u32(out, tavik::synth::sample_rate * 2);
  put_u16(out, 2);
  put_u16(out, 16);
  out.write("data", 4);
  put_u32(out, bytes);
  for (int16_t s : sound.samples) put_u16(out, static_cast<uint16_t>(s));
  return static_cast<bool>(out);
}

int bench(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".snd") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts(files.size());
  for (size_t i = 0; i < files.size(); ++i) read_text(files[i], texts[i]);
  double total_audio = 0;
  auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < files.size(); ++i) {
    std::string error;
    auto sound = tavik::synth::render(texts[i], error);
    if (!sound) {
      std::fprintf(stderr, "%s: %s\n", files[i].string().c_str(), error.c_str());
      return 1;
    }
    total_audio += static_cast<double>(sound->samples.size()) / tavik::synth::sample_rate;
  }
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("rendered %zu recipes (%.1f s of sound) in %.3f s\n", files.size(), total_audio, took);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--bench") return bench(argv[2]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavik-synth RECIPE.snd OUT.wav\n       tavik-synth --bench FOLDER\n");
    return 2;
  }
  std::string text, error;
  if (!read_text(argv[1], text)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  auto sound = tavik::synth::render(text, error);
  if (!sound) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!write_wav(argv[2], *sound)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %.3f s%s\n", argv[2], static_cast<double>(sound->samples.size()) / tavik::synth::sample_rate,
              sound->loop ? ", loops" : "");
  return 0;
}
