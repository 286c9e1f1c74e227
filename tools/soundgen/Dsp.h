#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

// Small building blocks of the synthesiser. Everything is plain float maths on one thread,
// so the same binary writes the same bytes every run.
namespace soundgen {

inline constexpr int kSampleRate = 22050;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<float>;

inline std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}
inline double MidiHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
inline float DbGain(double db) {
  return static_cast<float>(std::pow(10.0, db / 20.0));
}

// xorshift with a fixed seed per use, so noise is the same on every machine.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  float Bipolar() { return static_cast<float>(Next() >> 8) / 8388608.0f - 1.0f; }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

 private:
  std::uint32_t state_;
};

// Direct-form biquad; coefficients after the usual cookbook formulas.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);
  static Biquad HighShelf(double hz, double q, double gainDb);

  // Retunes without losing state (for sweeps).
  void SetLowPass(double hz, double q);
  void SetBandPass(double hz, double q);

  float Process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// Band-limited step correction for square and saw oscillators.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Phase accumulator with sine, saw, pulse and triangle outputs.
class Osc {
 public:
  void SetHz(double hz) { dt_ = hz / kSampleRate; }
  double Phase() const { return phase_; }
  float Sine() { return Step(std::sin(kTwoPi * phase_)); }
  float Saw() { return Step(2.0 * phase_ - 1.0 - PolyBlep(phase_, dt_)); }
  float Pulse(double duty) {
    double t2 = phase_ + 1.0 - duty;
    t2 -= std::floor(t2);
    const double v = (phase_ < duty ? 1.0 : -1.0) + PolyBlep(phase_, dt_) - PolyBlep(t2, dt_);
    return Step(v);
  }
  float Triangle() { return Step(1.0 - 4.0 * std::abs(phase_ - 0.5)); }

 private:
  float Step(double v) {
    phase_ += dt_;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
  }
  double phase_ = 0, dt_ = 0;
};

// Attack / exponential decay envelope, in seconds; decay is the time to fall by 60 dB.
float AttackDecay(double t, double attack, double decay);
// Linear attack, hold at 1, linear release; zero outside [0, attack + hold + release].
float AttackHoldRelease(double t, double attack, double hold, double release);

// Adds src into dst starting at offset, wrapping around the end: what a loop needs, so
// tails that run past the end sound again from the start.
void AddWrapped(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);
// Adds src into dst at offset, dropping what runs past the end.
void AddClipped(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);

// Runs a stateful per-sample process over a loop as if it had been playing forever: a
// first pass warms the state up, the second pass writes.
template <typename F>
void ProcessLoop(Buffer& buffer, F&& process) {
  for (float x : buffer) (void)process(x);
  for (float& x : buffer) x = process(x);
}

// A small room: parallel combs into all-passes. Loops go through ProcessLoop.
class Reverb {
 public:
  explicit Reverb(double decaySeconds, float damping = 0.3f);
  float Process(float x);

 private:
  struct Line {
    std::vector<float> data;
    std::size_t at = 0;
    float feedback = 0;
    float low = 0;
  };
  std::vector<Line> combs_;
  std::vector<Line> allPasses_;
  float damping_;
};

// Integrated loudness in LUFS (K-weighted, gated; whole clip as one block when short).
double Loudness(const Buffer& buffer);
// Look-ahead peak limiter: turns the level down just around peaks above ceiling, so a
// clip with sharp hits can still be loud. A loop is limited as a loop.
void Limit(Buffer& buffer, float ceiling, bool loop);
// Brings the clip to the target loudness, limiting peaks to peakLimit; clips made mostly
// of peaks may stay a little under the target.
void Normalise(Buffer& buffer, double targetLufs, float peakLimit, bool loop);
float Peak(const Buffer& buffer);

// Short linear ramps at both ends of a one-shot, so it starts and ends at rest.
void FadeEnds(Buffer& buffer, double inSeconds, double outSeconds);

}  // namespace soundgen
