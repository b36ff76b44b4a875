#pragma once
#include <cstdint>
#include <initializer_list>

namespace tavik {

// The game's one seedable random stream (SplitMix64 seeding a xoshiro256**), the same on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next();
  // Uniform in [a, b).
  double real(double a, double b);
  // Uniform whole number in [0, n).
  uint64_t below(uint64_t n);
  int pick(std::initializer_list<int> values) { return values.size() ? *(values.begin() + below(values.size())) : 0; }

 private:
  uint64_t s_[4];
};

}  // namespace tavik
