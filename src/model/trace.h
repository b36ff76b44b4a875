#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace tavik {

// The JSON Lines trace of a run: one event a line, each with its frame number.
class Trace {
 public:
  Trace() = default;
  explicit Trace(std::FILE* out) : out_(out) {}
  virtual ~Trace() = default;
  // `body` is the rest of the JSON object after "f", starting with ',"ev":'.
  virtual void write(int64_t frame, std::string_view body);

 private:
  std::FILE* out_ = nullptr;
};

// JSON helpers for trace lines.
std::string json_string(std::string_view s);
std::string json_number(double v);

}  // namespace tavik
