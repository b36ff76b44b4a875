// Renders a sound recipe to samples: each voice plays its notes into a buffer of its own, runs
// it through its filters and echo, and the voices are mixed and brought to the recipe's level.
#include "platform/synth/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/synth/recipe.h"

namespace tavik::synth {
namespace {

constexpr double two_pi = 6.283185307179586;
// The loudest sample may reach about -1.1 dBFS.
constexpr double peak_limit = 0.88;
// Shorter attacks and releases than these would click.
constexpr double min_attack = 0.001;
constexpr double min_release = 0.004;
// Loudness is measured over windows of a tenth of a second.
constexpr size_t loudness_window = sample_rate / 10;

// A sine by table, phase in cycles.
class SineTable {
 public:
  SineTable() {
    for (size_t i = 0; i <= size; ++i) table_[i] = static_cast<float>(std::sin(two_pi * i / size));
  }
  double operator()(double phase) const {
    double x = phase * size;
    auto i = static_cast<size_t>(x);
    double f = x - i;
    i &= size - 1;
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  static constexpr size_t size = 4096;
  std::array<float, size + 1> table_{};
};

const SineTable& sine() {
  static const SineTable table;
  return table;
}

// The noise stream (xorshift); every voice starts from the same fixed seed.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }

 private:
  uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// Smooths the corner of a square or saw step to keep high notes from sounding harsh.
double blep(double t, double dt, double inv_dt) {
  if (t < dt) {
    t *= inv_dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) * inv_dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Attack rises straight; decay and release fall fast at first, then slower, and reach zero.
struct Shape {
  double attack, decay, sustain, release, hold, release_level;

  Shape(const Envelope& e, double hold_seconds)
      : attack(std::max(e.attack, min_attack)),
        decay(e.decay),
        sustain(e.sustain),
        release(std::max(e.release, min_release)),
        hold(hold_seconds),
        release_level(held(hold_seconds)) {}

  double held(double t) const {
    if (t < attack) return t * (1 / attack);
    if (t < attack + decay) {
      double k = 1 - (t - attack) * (1 / decay);
      return sustain + (1 - sustain) * k * k;
    }
    return sustain;
  }
  double at(double t) const {
    if (t < hold) return held(t);
    double k = 1 - (t - hold) * (1 / release);
    return k > 0 ? release_level * k * k : 0;
  }
  double seconds() const { return hold + release; }
};

double hold_of(const Voice& v, const Note& n) { return n.length * (n.from_notes ? v.gate : 1); }

// Plays one note into `out` (which is long enough to hold all of it).
void play(const Voice& v, const Note& n, Noise& noise, std::vector<double>& out) {
  Shape env(v.env, hold_of(v, n));
  double from = n.from_hz, to = n.to_hz, glide = n.glide;
  Curve curve = n.curve;
  if (n.from_notes && v.has_sweep) {
    from = n.from_hz * std::exp2(v.sweep_from / 12);
    to = n.from_hz * std::exp2(v.sweep_to / 12);
    glide = v.sweep_time;
    curve = v.sweep_curve;
  }
  const double ratio_log = std::log2(to / from);
  const auto start = static_cast<size_t>(std::lround(n.start * sample_rate));
  const auto count = static_cast<size_t>(std::ceil(env.seconds() * sample_rate));
  const SineTable& sin_of = sine();
  double phase = 0, held_noise = noise.next(), hz = from, dt = 0, inv_dt = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) * (1.0 / sample_rate);
    // The pitch moves smoothly enough to be worked out every 16 samples (a third of a millisecond).
    if (i % 16 == 0) {
      hz = to;
      if (t < glide) {
        double u = t / glide;
        hz = curve == Curve::exp ? from * std::exp2(ratio_log * u) : from + (to - from) * u;
      }
      if (v.vibrato_depth > 0 && t > v.vibrato_delay) {
        double since = t - v.vibrato_delay;
        double depth = v.vibrato_depth * std::min(1.0, since / 0.15);
        hz *= std::exp2(depth * sin_of(v.vibrato_rate * since) / 12);
      }
      dt = std::min(hz / sample_rate, 0.5);
      inv_dt = 1 / dt;
    }
    double s = 0;
    switch (v.wave) {
      case Wave::sine: s = sin_of(phase); break;
      case Wave::triangle: s = 4 * std::abs(phase - 0.5) - 1; break;
      case Wave::saw: s = 2 * phase - 1 - blep(phase, dt, inv_dt); break;
      case Wave::square: {
        double p2 = phase + 1 - v.width;
        p2 -= std::floor(p2);
        s = (phase < v.width ? 1 : -1) + blep(phase, dt, inv_dt) - blep(p2, dt, inv_dt) - (2 * v.width - 1);
        break;
      }
      case Wave::noise: s = held_noise; break;
    }
    double amp = env.at(t) * n.velocity;
    if (v.tremolo_depth > 0) amp *= 1 - v.tremolo_depth * (0.5 - 0.5 * sin_of(v.tremolo_rate * t + 0.25));
    out[start + i] += s * amp;
    // A noise voice picks a new value once per cycle of its pitch: low pitches rumble, high hiss.
    phase += hz * (1.0 / sample_rate);
    if (phase >= 1) {
      phase -= std::floor(phase);
      held_noise = noise.next();
    }
  }
}

// A voice's filters and echo, stepping one sample at a time.
class Chain {
 public:
  explicit Chain(const Voice& v)
      : lowpass_(v.lowpass > 0 ? 1 - std::exp(-two_pi * v.lowpass / sample_rate) : 0),
        highpass_(v.highpass > 0 ? 1 - std::exp(-two_pi * v.highpass / sample_rate) : 0),
        feedback_(v.echo_feedback),
        mix_(v.echo_mix),
        delay_(v.echo_delay > 0 ? static_cast<size_t>(std::lround(v.echo_delay * sample_rate)) : 0, 0.0) {}

  bool active() const { return lowpass_ > 0 || highpass_ > 0 || !delay_.empty(); }

  double step(double x) {
    if (highpass_ > 0) {
      hp_state_ += highpass_ * (x - hp_state_);
      x -= hp_state_;
    }
    if (lowpass_ > 0) x = lp_state_ += lowpass_ * (x - lp_state_);
    if (!delay_.empty()) {
      double echoed = delay_[at_];
      delay_[at_] = x + feedback_ * echoed;
      if (++at_ == delay_.size()) at_ = 0;
      x += mix_ * echoed;
    }
    return x;
  }

  // Seconds until the echo has died away below a thousandth.
  static double tail_seconds(const Voice& v) {
    if (v.echo_delay <= 0 || v.echo_mix <= 0) return 0;
    double repeats = 1;
    if (v.echo_feedback > 0) repeats += std::ceil(std::log(1e-3 / v.echo_mix) / std::log(v.echo_feedback));
    return v.echo_delay * std::max(1.0, repeats);
  }

 private:
  double lowpass_, highpass_, feedback_, mix_;
  std::vector<double> delay_;
  size_t at_ = 0;
  double hp_state_ = 0, lp_state_ = 0;
};

// Renders one voice. For a loop the buffer is exactly one loop long: whatever rings past the
// end (releases, echoes, filter tails) wraps into the start, as it does when the loop repeats.
std::vector<double> render_voice(const Recipe& r, const Voice& v, size_t loop_samples) {
  double end = 0;
  for (const Note& n : v.notes) {
    end = std::max(end, n.start + hold_of(v, n) + std::max(v.env.release, min_release));
  }
  const double tail = Chain::tail_seconds(v);
  std::vector<double> raw(static_cast<size_t>(std::ceil((end + (r.loop ? 0 : tail)) * sample_rate)) + 2, 0.0);
  Noise noise;
  for (const Note& n : v.notes) play(v, n, noise, raw);

  Chain chain(v);
  if (!chain.active() && !r.loop) return raw;
  if (!r.loop) {
    for (double& x : raw) x = chain.step(x);
    return raw;
  }
  std::vector<double> looped(loop_samples, 0.0);
  for (size_t i = 0, at = 0; i < raw.size(); ++i, at = at + 1 == loop_samples ? 0 : at + 1) looped[at] += raw[i];
  if (!chain.active()) return looped;
  // Settle the filters and echo on the loop's own past, as after many repeats: run them over
  // the last stretch before the start (the echo's tail and a tenth of a second more).
  const auto warm = static_cast<size_t>(std::lround((tail + 0.1) * sample_rate));
  for (size_t k = 0, at = loop_samples - warm % loop_samples; k < warm; ++k) {
    if (at == loop_samples) at = 0;
    chain.step(looped[at++]);
  }
  for (double& x : looped) x = chain.step(x);
  return looped;
}

double loudest_window_rms(const std::vector<double>& mix) {
  size_t window = std::min(loudness_window, mix.size());
  double best = 0;
  for (size_t from = 0; from + window <= mix.size(); from += std::max<size_t>(1, window / 2)) {
    double sum = 0;
    for (size_t i = from; i < from + window; ++i) sum += mix[i] * mix[i];
    best = std::max(best, std::sqrt(sum / window));
  }
  return best;
}

}  // namespace

std::optional<Rendered> render(std::string_view text, std::string& error) {
  auto recipe = parse_recipe(text, error);
  if (!recipe) return std::nullopt;
  const Recipe& r = *recipe;

  const auto loop_samples = static_cast<size_t>(std::lround(r.length * sample_rate));
  std::vector<double> mix(r.loop ? loop_samples : 0, 0.0);
  for (const Voice& v : r.voices) {
    std::vector<double> voice = render_voice(r, v, loop_samples);
    if (voice.size() > mix.size()) mix.resize(voice.size(), 0.0);
    for (size_t i = 0; i < voice.size(); ++i) mix[i] += voice[i] * v.volume;
  }
  if (!r.loop && r.length > 0) mix.resize(loop_samples, 0.0);

  double peak = 0;
  for (double x : mix) peak = std::max(peak, std::abs(x));
  double loudness = loudest_window_rms(mix);
  if (peak < 1e-9 || loudness < 1e-9) {
    error = "line 1: the recipe renders silence";
    return std::nullopt;
  }
  const double gain = std::min(std::pow(10.0, r.level_db / 20) / loudness, peak_limit / peak);

  Rendered out;
  out.loop = r.loop;
  out.tempo = r.tempo;
  out.meter = r.meter;
  size_t length = mix.size();
  if (!r.loop) {
    // A one-shot ends where its sound has died away, with a short fade so it ends without a click.
    while (length > 1 && std::abs(mix[length - 1] * gain) < 0.5 / 32768) --length;
    size_t fade = std::min<size_t>(length, sample_rate / 200);
    for (size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<double>(i) / fade;
  }
  out.samples.resize(length);
  for (size_t i = 0; i < length; ++i) {
    out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767));
  }
  return out;
}

}  // namespace tavik::synth
