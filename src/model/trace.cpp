#include "model/trace.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tavik {

void Trace::write(int64_t frame, std::string_view body) {
  if (!out_) return;
  std::fprintf(out_, "{\"f\":%lld%.*s}\n", static_cast<long long>(frame), static_cast<int>(body.size()), body.data());
}

// A JSON string of `s`; bytes that are not UTF-8 (a player name typed in another encoding)
// become U+FFFD, so every line stays valid JSON.
std::string json_string(std::string_view s) {
  return nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string json_number(double v) {
  if (!std::isfinite(v)) return "null";
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace tavik
