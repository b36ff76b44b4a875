#pragma once
// Measurements of rendered sounds shared by the synth tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tavik::synth::testing {

inline double rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t x : s) sum += static_cast<double>(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

inline int peak(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t x : s) p = std::max(p, std::abs(static_cast<int>(x)));
  return p;
}

// True when playing `s` over and over has no click where the end meets the start: the step
// from the last sample to the first is no bigger than the steps around it.
inline bool joins_smoothly(const std::vector<int16_t>& s) {
  const size_t n = s.size(), near = std::min<size_t>(200, n / 2);
  auto step = [&](size_t i) { return std::abs(s[(i + 1) % n] - s[i % n]); };
  int neighbours = 0;
  for (size_t k = 1; k <= near; ++k) neighbours = std::max({neighbours, step(n - 1 - k), step(k - 1)});
  return step(n - 1) <= 1.5 * neighbours + 64;
}

}  // namespace tavik::synth::testing
