// The game's command line: arguments separated by NUL bytes. Whatever they are, parsing ends with
// options or with one line naming the problem.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  tavik::Options o;
  std::string error;
  bool ok = tavik::parse_options(args, o, error);
  if (ok == !error.empty()) std::abort();                          // an error is named exactly when parsing fails
  if (!ok && error.find('\n') != std::string::npos) std::abort();  // and in one line
  if (error.size() > 300) std::abort();  // a long argument is quoted cut
  return 0;
}
