/*
 * Synthesises single notes: RenderNote converts the pitch to hertz, puts a floor under the held
 * time and passes the values to the renderer for that sound. The renderers keep no state between
 * calls, and their noise comes from an Rng seeded inside the call, so equal arguments give equal
 * samples. Pitched voices size their buffer as the held time plus a tail of their own, while the
 * drums have fixed lengths.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

double Time(std::size_t i) {
  return static_cast<double>(i) / kSampleRate;
}

// Plucked string: a noise burst circulating in a tuned delay line that loses highs and
// level each period. slideSemis bends into the note from below over the first 60 ms.
Buffer PluckString(double hz, double held, double ring, float brightness, float velocity,
                   double slideSemis, std::uint32_t seed) {
  Rng rng(seed);
  const std::size_t n = Samples(held + ring);
  Buffer y(n, 0.0f);
  // Gain per trip round the line. The level falls by 60 dB over 1.6 times the note's full length,
  // which counts as at least 0.3 s. With 220 Hz, held 0.5 and ring 0.35 that is 1.36 s or about
  // 299 periods, so loss is about 0.977.
  const double loss = std::pow(10.0, -3.0 / (std::max(ring + held, 0.3) * 1.6 * hz));
  const std::size_t burst = Samples(1.0 / hz) + 1;
  float lp = 0;
  // Reads the string's past between samples, since a period need not be a whole number of them.
  // Before the start there is silence, so during the first period only the burst sounds.
  const auto at = [&](double pos) -> float {
    if (pos < 0) return 0;
    const auto i = static_cast<std::size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    const float a = y[i];
    const float b = i + 1 < n ? y[i + 1] : a;
    return a + frac * (b - a);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const double t = Time(i);
    const double semis = slideSemis * std::max(0.0, 1.0 - t / 0.06);
    // Averaging two neighbours below adds half a sample of delay, which the 0.5 takes off again to
    // keep the pitch true. The slide lengthens the period: with slideSemis 1 the string starts a
    // semitone flat, is half a semitone flat at 30 ms and in tune from 60 ms.
    const double delay = kSampleRate / (hz * std::pow(2.0, -semis / 12.0)) - 0.5;
    float excite = 0;
    // The burst fills one period of the line; after that the string lives on what it feeds back.
    // lp is a one-pole low pass: brightness 1 would pass the raw noise, and smaller values give a
    // duller pluck.
    if (i < burst) {
      lp += brightness * (rng.Bipolar() - lp);
      excite = lp * velocity;
    }
    const double back = static_cast<double>(i) - delay;
    // The average is the loop's low pass, so highs die sooner than the fundamental.
    const float fed = 0.5f * (at(back) + at(back - 1.0));
    y[i] = excite + static_cast<float>(loss) * fed;
  }
  // A finger damps the string after the held time.
  const std::size_t damp = Samples(held);
  // The fade is a straight line from 1 at the held time down to 1/fade on the last sample. It runs
  // after the synthesis loop, so it scales the output without changing what the string feeds back.
  const std::size_t fade = n - std::min(n, damp);
  for (std::size_t i = damp; i < n; ++i) {
    y[i] *= static_cast<float>(n - i) / static_cast<float>(std::max<std::size_t>(fade, 1));
  }
  return y;
}

// Sine carrier whose phase is pushed by a second sine at ratio times its frequency. The push
// shrinks with indexDecay, so the note starts rich and turns towards a pure tone: index 2.2 with a
// decay of 0.5 s is down to about 0.81 after half a second. A ratio that is not whole, such as
// 3.5, puts the side tones off the harmonic series.
Buffer Fm(double hz, double ratio, double index, double indexDecay, double decay, double length,
          float velocity) {
  Buffer y(Samples(length));
  double pc = 0, pm = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const double idx = index * std::exp(-t / indexDecay);
    const double mod = idx * std::sin(kTwoPi * pm);
    y[i] =
        velocity * AttackDecay(t, 0.002, decay) * static_cast<float>(std::sin(kTwoPi * pc + mod));
    pc += hz / kSampleRate;
    pm += hz * ratio / kSampleRate;
    // Phases count cycles, so dropping the whole part leaves the sine unchanged and keeps the
    // numbers small on long notes.
    pc -= std::floor(pc);
    pm -= std::floor(pm);
  }
  return y;
}

// One sine of a struck sound: its frequency as a multiple of the note's, its level, and its decay
// time in seconds.
struct Partial {
  double ratio, gain, decay;
};

// Sum of decaying sine partials (bars, tines, metal).
template <std::size_t N>
Buffer Partials(double hz, const std::array<Partial, N>& partials, double attack, double length,
                float velocity) {
  Buffer y(Samples(length));
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    // A partial at or above half the sample rate would fold back as a false tone, so it is left
    // out with some margin. High notes lose upper partials this way.
    if (f >= 0.45 * kSampleRate) continue;
    for (std::size_t i = 0; i < y.size(); ++i) {
      const double t = Time(i);
      y[i] += static_cast<float>(velocity * p.gain * AttackDecay(t, attack, p.decay) *
                                 std::sin(kTwoPi * f * t));
    }
  }
  return y;
}

Buffer Noise(double length, std::uint32_t seed) {
  Rng rng(seed);
  Buffer y(Samples(length));
  for (float& x : y) x = rng.Bipolar();
  return y;
}

Buffer Organ(double hz, double held, float velocity) {
  constexpr std::array<std::pair<double, double>, 5> kPipes = {
      {{1, 1.0}, {2, 0.5}, {3, 0.3}, {4, 0.18}, {6, 0.08}}};
  Buffer y(Samples(held + 0.1));
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.6 * t);
    double v = 0;
    for (auto [ratio, gain] : kPipes) {
      if (hz * ratio < 0.45 * kSampleRate) v += gain * std::sin(kTwoPi * hz * ratio * vib * t);
    }
    // Attack and hold together last for the held time, and the 0.08 s release fits the 0.1 s tail.
    // RenderNote may pass a held time of 0.01 s, shorter than the attack, so the hold is floored
    // at 0. The pipe gains add up to 2.06, hence the 0.5.
    y[i] = velocity * AttackHoldRelease(t, 0.012, std::max(0.0, held - 0.012), 0.08) *
           static_cast<float>(0.5 * v);
  }
  return y;
}

Buffer Pad(double hz, double held, float velocity) {
  // The attack takes at most half the held time, so held - attack stays positive without the floor
  // the other voices need: 0.4 s held gives 0.2 s of each.
  const double attack = std::min(0.3, held * 0.5);
  Buffer y(Samples(held + 0.6));
  std::array<Osc, 3> osc;
  // Detune in hundredths of a semitone. At 440 Hz the saws run at about 437.97, 440 and 441.78 Hz
  // and beat slowly against each other.
  constexpr std::array<double, 3> kCents = {-8, 0, 7};
  for (std::size_t k = 0; k < osc.size(); ++k) {
    osc[k].SetHz(hz * std::pow(2.0, kCents[k] / 1200.0));
  }
  Biquad lp = Biquad::LowPass(700 + 700 * velocity, 0.7);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    float v = 0;
    for (Osc& o : osc) v += o.Saw();
    y[i] = velocity * AttackHoldRelease(t, attack, held - attack, 0.6) * lp.Process(v / 3.0f);
  }
  return y;
}

Buffer Bass(double hz, double held, float velocity) {
  Buffer y(Samples(held + 0.08));
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const double v = std::sin(kTwoPi * hz * t) + 0.35 * std::sin(kTwoPi * 2 * hz * t);
    const double env = AttackHoldRelease(t, 0.006, std::max(0.0, held - 0.006), 0.07) *
                       (0.6 + 0.4 * std::exp(-t / 0.25));
    // tanh rounds off the peaks and adds harmonics; dividing by tanh(1.2) maps v = 1 back to 1.
    y[i] = velocity * static_cast<float>(env * std::tanh(1.2 * v) / std::tanh(1.2));
  }
  return y;
}

Buffer Brass(double hz, double held, float velocity) {
  Buffer y(Samples(held + 0.1));
  Osc a, b;
  Biquad lp;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const double vib = 1.0 + (t > 0.15 ? 0.005 * std::sin(kTwoPi * 5.2 * t) : 0.0);
    a.SetHz(hz * vib);
    b.SetHz(hz * vib * 1.004);
    // The cutoff is updated once in 16 samples, and i = 0 is among them, so lp is set before its
    // first use. For 440 Hz at velocity 0.5 it opens from 660 Hz to about 1890 Hz at 50 ms, then
    // sinks a little. Louder notes open wider.
    if (i % 16 == 0) {
      const double open = std::min(1.0, t / 0.05) * (0.7 + 0.3 * std::exp(-t / 0.2));
      lp.SetLowPass(std::min(hz * (1.5 + 6.0 * open * velocity), 9000.0), 0.9);
    }
    const float v = lp.Process(0.5f * (a.Saw() + b.Saw()));
    y[i] = velocity * AttackHoldRelease(t, 0.025, std::max(0.0, held - 0.025), 0.09) * v;
  }
  return y;
}

Buffer Whistle(double hz, double held, float velocity, std::uint32_t seed) {
  Rng rng(seed);
  Buffer y(Samples(held + 0.06));
  Biquad breath = Biquad::BandPass(hz * 2, 4.0);
  double phase = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    // The note starts 0.6 of a semitone flat and glides up with a time constant of 25 ms. Because
    // the pitch moves, the phase is summed sample by sample instead of being taken from t.
    const double scoop = std::pow(2.0, -0.6 * std::exp(-t / 0.025) / 12.0);
    const double vib = 1.0 + 0.012 * std::sin(kTwoPi * 6.5 * t) * std::min(1.0, t / 0.1);
    phase += hz * scoop * vib / kSampleRate;
    phase -= std::floor(phase);
    const float tone = static_cast<float>(std::sin(kTwoPi * phase));
    const float air = breath.Process(rng.Bipolar());
    y[i] = velocity * AttackHoldRelease(t, 0.02, std::max(0.0, held - 0.02), 0.05) *
           (tone + 0.25f * air);
  }
  return y;
}

Buffer Chip(double hz, double held, float velocity, double duty) {
  Buffer y(Samples(held + 0.03));
  Osc o;
  o.SetHz(hz);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const float env = AttackHoldRelease(t, 0.002, std::max(0.0, held - 0.002), 0.03) *
                      static_cast<float>(0.7 + 0.3 * std::exp(-t / 0.08));
    y[i] = 0.45f * velocity * env * o.Pulse(duty);
  }
  return y;
}

Buffer Kick(float velocity) {
  Buffer y(Samples(0.4));
  double phase = 0;
  // The fixed seed gives every kick the same click; only the velocity changes it.
  Rng rng(0x4b1c);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    // The pitch drops from 158 Hz towards 48 Hz and passes about 88.5 Hz after 35 ms.
    const double hz = 48 + 110 * std::exp(-t / 0.035);
    phase += hz / kSampleRate;
    const float click = t < 0.003 ? 0.3f * rng.Bipolar() : 0.0f;
    y[i] = velocity *
           (AttackDecay(t, 0.001, 0.35) * static_cast<float>(std::sin(kTwoPi * phase)) + click);
  }
  return y;
}

Buffer Snare(float velocity, std::uint32_t seed) {
  // The buffer first holds raw noise and is then overwritten in place, each sample being read
  // before it is replaced.
  Buffer y = Noise(0.25, seed);
  Biquad hp = Biquad::HighPass(1500, 0.7);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const float noise = hp.Process(y[i]) * AttackDecay(t, 0.001, 0.18);
    const float tone = static_cast<float>(std::sin(kTwoPi * 185 * t)) * AttackDecay(t, 0.001, 0.1);
    y[i] = velocity * (0.7f * noise + 0.5f * tone);
  }
  return y;
}

// The filter comes by value, so its running state belongs to this hit alone. It runs on the steady
// noise, and the envelope is applied to its output.
Buffer FilteredNoiseHit(double length, Biquad filter, double attack, double decay, float velocity,
                        std::uint32_t seed) {
  Buffer y = Noise(length, seed);
  for (std::size_t i = 0; i < y.size(); ++i) {
    y[i] = velocity * filter.Process(y[i]) * AttackDecay(Time(i), attack, decay);
  }
  return y;
}

Buffer Tom(double hz, float velocity, std::uint32_t seed) {
  Buffer y(Samples(0.45));
  Rng rng(seed);
  Biquad lp = Biquad::LowPass(hz * 4, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    // The drum head starts at 1.35 times its pitch and relaxes to it, so a 100 Hz tom begins at
    // 135 Hz.
    phase += hz * (1.0 + 0.35 * std::exp(-t / 0.05)) / kSampleRate;
    const float body = static_cast<float>(std::sin(kTwoPi * phase)) * AttackDecay(t, 0.001, 0.4);
    const float skin = lp.Process(rng.Bipolar()) * AttackDecay(t, 0.001, 0.06);
    y[i] = velocity * (body + 0.4f * skin);
  }
  return y;
}

Buffer Cowbell(float velocity) {
  Buffer y(Samples(0.3));
  Osc a, b;
  a.SetHz(562);
  b.SetHz(845);
  Biquad bp = Biquad::BandPass(700, 2.5);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    // Two decays in one: a short knock over a quieter ring with five times the decay time.
    const float env = 0.6f * AttackDecay(t, 0.001, 0.06) + 0.4f * AttackDecay(t, 0.001, 0.3);
    y[i] = velocity * env * bp.Process(0.5f * (a.Pulse(0.5) + b.Pulse(0.5)));
  }
  return y;
}

Buffer Clap(float velocity, std::uint32_t seed) {
  Buffer y = Noise(0.2, seed);
  Biquad bp = Biquad::BandPass(1200, 1.2);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    float env = 0;
    // Three quick slaps 11 ms apart, then a longer tail from 30 ms at 0.6 of the level. Taking the
    // largest instead of the sum keeps overlapping slaps from piling up. AttackDecay is handed
    // negative times for slaps still to come, -6 ms for the second one at t = 5 ms, so it has to
    // accept them.
    for (double at : {0.0, 0.011, 0.022}) env = std::max(env, AttackDecay(t - at, 0.001, 0.02));
    env = std::max(env, 0.6f * AttackDecay(t - 0.03, 0.001, 0.12));
    y[i] = velocity * env * bp.Process(y[i]);
  }
  return y;
}

}  // namespace

// Kick, Snare, Hat, Shaker, Cowbell and Clap ignore midi, and the held time matters only to the
// pitched voices. Velocity is not clamped here, so callers must keep it within 0..1.
Buffer RenderNote(const NoteSpec& note) {
  const double hz = MidiHz(note.midi);
  // A zero or negative length still sounds, as a 10 ms note.
  const double held = std::max(note.seconds, 0.01);
  const float v = note.velocity;
  switch (note.inst) {
    case Inst::Pluck:
      return PluckString(hz, held, 0.35, 0.5f, v, 0.0, note.seed);
    case Inst::Harp:
      return PluckString(hz, held, 0.9, 0.85f, v, 0.0, note.seed);
    case Inst::Zither:
      return PluckString(hz, held, 0.7, 0.7f, v, 1.0, note.seed);
    case Inst::Bell:
      return Fm(hz, 3.5, 2.2, 0.5, 1.6, held + 1.4, v * 0.8f);
    case Inst::MusicBox:
      return Partials<3>(hz, {{{1, 0.8, 1.1}, {3, 0.25, 0.35}, {5.4, 0.1, 0.12}}}, 0.001,
                         held + 1.0, v);
    case Inst::Marimba:
      return Partials<3>(hz, {{{1, 0.9, 0.55}, {4, 0.25, 0.12}, {9.8, 0.06, 0.04}}}, 0.002,
                         std::max(held, 0.15) + 0.45, v);
    case Inst::Organ:
      return Organ(hz, held, v);
    case Inst::Pad:
      return Pad(hz, held, v);
    case Inst::Bass:
      return Bass(hz, held, v);
    case Inst::Brass:
      return Brass(hz, held, v);
    case Inst::Whistle:
      return Whistle(hz, held, v, note.seed);
    case Inst::Chip:
      return Chip(hz, held, v, 0.25);
    case Inst::ChipSquare:
      return Chip(hz, held, v, 0.5);
    case Inst::Kick:
      return Kick(v);
    case Inst::Snare:
      return Snare(v, note.seed);
    case Inst::Hat:
      return FilteredNoiseHit(0.09, Biquad::HighPass(7000, 0.7), 0.0005, 0.05, v * 0.8f, note.seed);
    case Inst::Shaker:
      return FilteredNoiseHit(0.12, Biquad::BandPass(5500, 1.0), 0.015, 0.07, v, note.seed);
    case Inst::WoodBlock:
      return Partials<2>(hz, {{{1, 0.9, 0.07}, {2.7, 0.3, 0.03}}}, 0.0005, 0.12, v);
    case Inst::Cowbell:
      return Cowbell(v);
    case Inst::Tom:
      return Tom(hz, v, note.seed);
    case Inst::Gong:
      // The partials at 1 and 1.003 beat against each other: at D3, about 147 Hz, that is a slow
      // swell roughly every 2.3 s.
      return Partials<7>(hz,
                         {{{1, 0.7, 4.0},
                           {1.003, 0.5, 3.5},
                           {1.48, 0.35, 3.0},
                           {1.97, 0.3, 2.5},
                           {2.44, 0.2, 2.0},
                           {3.1, 0.12, 1.5},
                           {4.3, 0.06, 1.0}}},
                         0.02, 4.0, v);
    case Inst::FingerCymbal:
      return Partials<4>(hz,
                         {{{1, 0.5, 1.6}, {1.58, 0.35, 1.2}, {2.31, 0.25, 0.9}, {3.4, 0.15, 0.6}}},
                         0.0005, 1.6, v);
    case Inst::FrameDrum: {
      Buffer body = Partials<2>(hz, {{{1, 0.9, 0.3}, {1.6, 0.25, 0.1}}}, 0.001, 0.35, v);
      const Buffer slap =
          FilteredNoiseHit(0.08, Biquad::BandPass(hz * 6, 1.5), 0.0005, 0.04, v, note.seed);
      // The 0.08 s slap ends well inside the 0.35 s body, and it is mixed in from the first sample
      // at half level.
      AddClipped(body, slap, 0, 0.5f);
      return body;
    }
    case Inst::Clap:
      return Clap(v, note.seed);
  }
  // The switch has no default, so a compiler can warn when a new Inst lacks a case. A value
  // outside the enum ends here with an empty buffer.
  return {};
}

}  // namespace soundgen
