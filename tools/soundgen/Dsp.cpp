/*
 * Provides the signal processing for generated sounds: filters, envelopes, mixing, reverb and the
 * final levelling. Biquad and Reverb carry state from sample to sample, so each stream needs its
 * own object, fed in order. The envelopes are plain functions of time, and the rest work on whole
 * buffers. Normalise comes at the end of the chain: it measures with Loudness, scales, and calls
 * Limit, in rounds. Where a loop flag is passed, the end of the buffer is treated as running into
 * its start.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

struct Cookbook {
  double cosW, alpha;
};
// The frequency is held just under half the sample rate, where sin(w0) is still positive; beyond
// that alpha would turn negative and the filter unstable. q must be above zero.
Cookbook Prepare(double hz, double q) {
  const double w0 = kTwoPi * std::min(hz, 0.49 * kSampleRate) / kSampleRate;
  return {std::cos(w0), std::sin(w0) / (2.0 * q)};
}

}  // namespace

// Dividing by a0 here lets the callers pass their formulas unscaled. Just the coefficients change,
// so a filter can be retuned between samples.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
  const auto [c, a] = Prepare(hz, q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::SetBandPass(double hz, double q) {
  const auto [c, a] = Prepare(hz, q);
  Set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::LowPass(double hz, double q) {
  Biquad f;
  f.SetLowPass(hz, q);
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  Biquad f;
  const auto [c, a] = Prepare(hz, q);
  f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  Biquad f;
  f.SetBandPass(hz, q);
  return f;
}

// Low frequencies keep gain 1 and the top reaches A squared, which is why the exponent divides by
// 40 and not 20: for 4 dB, A is 1.259 and its square 1.585.
Biquad Biquad::HighShelf(double hz, double q, double gainDb) {
  Biquad f;
  const auto [c, a] = Prepare(hz, q);
  const double A = std::pow(10.0, gainDb / 40.0);
  const double s = 2 * std::sqrt(A) * a;
  f.Set(A * ((A + 1) + (A - 1) * c + s), -2 * A * ((A - 1) + (A + 1) * c),
        A * ((A + 1) + (A - 1) * c - s), (A + 1) - (A - 1) * c + s, 2 * ((A - 1) - (A + 1) * c),
        (A + 1) - (A - 1) * c - s);
  return f;
}

// One decay time after the attack the level is exp(-6.907755), about 0.001. It never reaches zero
// by formula, so decay must be above zero and the buffer's end cuts the tail. An attack of 0 skips
// the ramp and its division.
float AttackDecay(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-6.907755 * (t - attack) / decay));
}

// Time is rebased at each stage. With attack 0.1, hold 0.2 and release 0.4, t = 0.5 leaves 0.2 of
// the release, so the level is 0.5.
float AttackHoldRelease(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  t -= attack;
  if (t < hold) return 1;
  t -= hold;
  if (t < release) return static_cast<float>(1.0 - t / release);
  return 0;
}

// What runs past the end lands at the start, so a tail carries over the seam of a loop. A source
// longer than the target goes round more than once.
void AddWrapped(Buffer& dst, const Buffer& src, std::size_t offset, float gain) {
  if (dst.empty()) return;
  std::size_t at = offset % dst.size();
  for (float x : src) {
    dst[at] += gain * x;
    if (++at == dst.size()) at = 0;
  }
}

void AddClipped(Buffer& dst, const Buffer& src, std::size_t offset, float gain) {
  for (std::size_t i = 0; i < src.size() && offset + i < dst.size(); ++i) {
    dst[offset + i] += gain * src[i];
  }
}

Reverb::Reverb(double decaySeconds, float damping) : damping_(damping) {
  // Mutually prime lengths (in samples at 22050 Hz) so the echoes do not pile up.
  constexpr std::array<std::size_t, 6> kCombs = {557, 593, 641, 677, 709, 757};
  constexpr std::array<std::size_t, 2> kAllPasses = {277, 109};
  for (std::size_t n : kCombs) {
    Line line;
    line.data.assign(n, 0.0f);
    // Longer lines get less feedback per trip, so all combs fall to a thousandth in decaySeconds.
    // For 557 samples at 22050 Hz and 1 s this gives about 0.84.
    line.feedback = static_cast<float>(
        std::pow(10.0, -3.0 * static_cast<double>(n) / kSampleRate / decaySeconds));
    combs_.push_back(std::move(line));
  }
  for (std::size_t n : kAllPasses) {
    Line line;
    line.data.assign(n, 0.0f);
    line.feedback = 0.5f;
    allPasses_.push_back(std::move(line));
  }
}

float Reverb::Process(float x) {
  float sum = 0;
  for (Line& c : combs_) {
    const float out = c.data[c.at];
    // A one-pole low pass inside the feedback path: the higher the damping, the sooner the treble
    // dies away. Zero turns it off.
    c.low = out + damping_ * (c.low - out);
    c.data[c.at] = x + c.feedback * c.low;
    if (++c.at == c.data.size()) c.at = 0;
    sum += out;
  }
  sum /= static_cast<float>(combs_.size());
  // The all-passes run in series, each fed the last one's output, and thicken the echoes without
  // colouring the sound. The input itself is not mixed in, so a single click stays silent for the
  // first 557 samples.
  for (Line& a : allPasses_) {
    const float delayed = a.data[a.at];
    const float out = delayed - a.feedback * sum;
    a.data[a.at] = sum + a.feedback * out;
    if (++a.at == a.data.size()) a.at = 0;
    sum = out;
  }
  return sum;
}

double Loudness(const Buffer& buffer) {
  // K-weighting: a high shelf for the head, a high pass for the ear's low-end roll-off.
  Biquad shelf = Biquad::HighShelf(1681.974450955533, 0.7071752369554196, 3.999843853973347);
  Biquad high = Biquad::HighPass(38.13547087602444, 0.5003270373238773);
  std::vector<double> sq(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const double y = high.Process(shelf.Process(buffer[i]));
    sq[i] = y * y;
  }
  const std::size_t block = Samples(0.4);
  const std::size_t step = Samples(0.1);
  std::vector<double> blocks;
  // A sound too short for one full block is measured as a whole, so there is at least one block to
  // gate.
  if (sq.size() <= block) {
    double s = 0;
    for (double v : sq) s += v;
    blocks.push_back(sq.empty() ? 0.0 : s / static_cast<double>(sq.size()));
  } else {
    for (std::size_t start = 0; start + block <= sq.size(); start += step) {
      double s = 0;
      for (std::size_t i = start; i < start + block; ++i) s += sq[i];
      blocks.push_back(s / static_cast<double>(block));
    }
  }
  // The floor keeps silence finite, at about -120.7, instead of minus infinity.
  const auto lufs = [](double ms) { return -0.691 + 10.0 * std::log10(std::max(ms, 1e-12)); };
  const auto gatedMean = [&](double gate) {
    double s = 0;
    int n = 0;
    for (double b : blocks) {
      if (lufs(b) > gate) {
        s += b;
        ++n;
      }
    }
    return n ? s / n : 0.0;
  };
  // Two gates: the first drops near silence, the second whatever lies 10 below the mean of the
  // rest. Blocks at -20 and -50 average about -23, so the gate sits at -33 and the result is -20,
  // not -23.
  const double relative = lufs(gatedMean(-70.0)) - 10.0;
  return lufs(gatedMean(std::max(-70.0, relative)));
}

float Peak(const Buffer& buffer) {
  float peak = 0;
  for (float x : buffer) peak = std::max(peak, std::abs(x));
  return peak;
}

void Limit(Buffer& buffer, float ceiling, bool loop) {
  const std::size_t n = buffer.size();
  if (n == 0 || Peak(buffer) <= ceiling) return;
  const std::size_t ahead = Samples(0.0015);
  // The gain each sample needs; the look-ahead samples past the end wrap for a loop.
  std::vector<float> need(n + ahead, 1.0f);
  for (std::size_t i = 0; i < n + ahead; ++i) {
    if (i >= n && !loop) break;
    const float a = std::abs(buffer[i % n]);
    need[i] = a > ceiling ? ceiling / a : 1.0f;
  }
  // Seen that many samples early...
  std::vector<float> early(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The lowest gain needed from here to the end of the look-ahead, so the gain starts to fall
    // before the peak arrives.
    early[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(i),
                                 need.begin() + static_cast<std::ptrdiff_t>(i + ahead + 1));
  }
  // ...dropping at once and recovering over about 50 ms...
  const float recover = 1.0f - std::exp(-1.0f / static_cast<float>(Samples(0.05)));
  std::vector<float> held(n);
  float g = 1.0f;
  // A loop runs twice: the second pass starts with the gain the end left behind, so the seam has
  // no jump.
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      g = std::min(early[i], g + (1.0f - g) * recover);
      held[i] = g;
    }
  }
  // ...and averaged over the look-ahead, which keeps it at or under what each sample needs.
  std::vector<double> sum(n + ahead + 1, 0.0);
  for (std::size_t i = 0; i < n + ahead; ++i) {
    // Shifted by the look-ahead so that the running sums average held[i - ahead] to held[i].
    // Before the start a loop takes values from its end, and a one-shot counts as gain 1.
    const float h = i < ahead ? (loop ? held[(i + n - ahead) % n] : 1.0f) : held[i - ahead];
    sum[i + 1] = sum[i] + h;
  }
  for (std::size_t i = 0; i < n; ++i) {
    buffer[i] *= static_cast<float>((sum[i + ahead + 1] - sum[i]) / static_cast<double>(ahead + 1));
  }
}

void Normalise(Buffer& buffer, double targetLufs, float peakLimit, bool loop) {
  // Limiting lowers the loudness again, so it is measured anew each round. Six rounds bound the
  // work, and a very peaky sound may end short of the target.
  for (int round = 0; round < 6; ++round) {
    const double off = targetLufs - Loudness(buffer);
    if (std::abs(off) < 0.2) break;
    const float gain = DbGain(off);
    for (float& x : buffer) x *= gain;
    Limit(buffer, peakLimit, loop);
  }
  // The limiter's smoothing may leave a hair over the ceiling; never let it through.
  const float peak = Peak(buffer);
  // Also catches a buffer that was on target from the outset and so never went through Limit. Here
  // the ceiling wins over the loudness.
  if (peak > peakLimit) {
    for (float& x : buffer) x *= peakLimit / peak;
  }
}

void FadeEnds(Buffer& buffer, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(buffer.size(), Samples(inSeconds));
  const std::size_t out = std::min(buffer.size(), Samples(outSeconds));
  // The outermost samples become exactly 0; a fade of 4 samples gives 0, 0.25, 0.5, 0.75. A fade
  // of no length skips its loop and the division, and fades that overlap multiply.
  for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) {
    buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / out;
  }
}

}  // namespace soundgen
