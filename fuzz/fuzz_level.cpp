// A chunk file of the level table: read, put in place of its chunk among the real ones, laid out
// as both copies and checked. A bad file fails with a LevelError naming its line, nothing else.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/level/level_checks.h"
#include "tools/level/level_table.h"

using namespace tavik::level;

namespace {
const std::array<ChunkSource, chunk_count>& real_chunks() {
  static const std::array<ChunkSource, chunk_count> chunks = [] {
    std::array<ChunkSource, chunk_count> c;
    for (int k = 1; k <= chunk_count; ++k) {
      std::ifstream f(std::string(TAVIK_SOURCE_DIR "/data/level/") + chunk_file_name(k), std::ios::binary);
      std::stringstream ss;
      ss << f.rdbuf();
      c[k - 1] = parse_chunk(chunk_file_name(k), ss.str());
    }
    return c;
  }();
  return chunks;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    ChunkSource src = parse_chunk("fuzz.lvl", text);
    if (src.chunk < 1 || src.chunk > chunk_count) return 0;
    auto chunks = real_chunks();
    chunks[src.chunk - 1] = src;
    LevelTable t = assemble(chunks);
    CheckReport report = check_level(t);
    (void)report.text();
    (void)to_json_lines(t);
  } catch (const LevelError& e) {
    if (std::string(e.what()).rfind("fuzz.lvl:", 0) != 0) std::abort();
  }
  return 0;
}
