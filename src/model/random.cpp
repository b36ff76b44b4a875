/*
 * Expands one seed into four state words and steps them on each draw; real and below both draw
 * through next, so an added or dropped call shifts all later results.
 */
#include "model/random.h"

namespace tavik {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  for (auto& v : s_) v = splitmix(seed);
}

uint64_t Random::next() {
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::real(double a, double b) {
  double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return a + (b - a) * unit;
}

uint64_t Random::below(uint64_t n) {
  // For n = 10 the limit ends in 610, so the six highest values, which would favour remainders 0
  // to 5, are drawn again.
  if (n == 0) return 0;
  // Rejection keeps the choice exactly uniform.
  uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  uint64_t v;
  do v = next();
  while (v >= limit);
  return v % n;
}

}  // namespace tavik
