#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"

int main(int argc, char** argv) {
  // Images and sounds are large blocks made on worker threads and freed elsewhere; given back to
  // the system at once, they do not linger in the threads' heaps.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  std::vector<std::string> args(argv + 1, argv + argc);
  tavik::Options options;
  std::string error;
  if (!tavik::parse_options(args, options, error)) {
    std::fprintf(stderr, "tavik-run: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(tavik::usage_text(), stdout);
    return 0;
  }
  const char* assets = std::getenv("TAVIK_ASSETS");
  return tavik::run_game(options, assets ? assets : TAVIK_ASSETS_DIR);
}
