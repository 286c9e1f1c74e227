/*
 * Builds each sound effect as a mono float buffer from oscillators, filtered noise and rendered
 * instrument notes. MakeEffect looks a clip name up in a table, runs the maker it finds with the
 * requested set, and normalises the result as a one-shot or a loop. Each maker branches on the set
 * and mixes its layers by adding into one buffer, so notes may overlap freely. Randomness comes
 * from generators with fixed seeds, so the order of the draws is part of the sound. Makers of
 * loops must also join end to start, by wrapping tails, using whole cycles per loop or filtering
 * through ProcessLoop.
 */
#include "Effects.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "Instruments.h"
#include "Score.h"
#include "content/SoundNames.h"

namespace soundgen {

namespace {

constexpr float kPeakLimit = 0.89f;  // -1 dBFS

template <typename F>
Buffer Synth(double seconds, F&& f) {
  Buffer y(Samples(seconds));
  for (std::size_t i = 0; i < y.size(); ++i) y[i] = f(static_cast<double>(i) / kSampleRate);
  return y;
}

double Time(std::size_t i) {
  return static_cast<double>(i) / kSampleRate;
}

// Noise like an old sound chip: a random +-1 held for 1/hz seconds; hz sets its "pitch".
class ChipNoise {
 public:
  explicit ChipNoise(std::uint32_t seed) : rng_(seed) {}
  float Next(double hz) {
    // At 7000 Hz the phase grows by about 0.317 a sample, so a new value is drawn roughly every
    // three samples. A rate above kSampleRate would give no more than one draw a sample.
    phase_ += hz / kSampleRate;
    if (phase_ >= 1.0) {
      phase_ -= std::floor(phase_);
      // One random bit picks the sign. Two draws in a row may agree, so a level can last longer
      // than one period.
      value_ = (rng_.Next() & 0x100u) ? 1.0f : -1.0f;
    }
    return value_;
  }

 private:
  Rng rng_;
  double phase_ = 0;
  float value_ = 1;
};

// A chip-style pulse voice: one note with pitch steps, optional vibrato, hard envelope.
struct ChipNote {
  // May be fractional: AddChip adds the pitch offsets to it before converting to Hz.
  double midi;
  // Both in seconds. The 2 ms attack and 40 ms release come on top of held, so a note sounds for
  // held + 0.042 s.
  double at, held;
  double duty = 0.25;
  double vibrato = 0;  // semitones
  double glide = 0;    // semitones from the note, fading out over the first 80 ms
};

// Mixes one pulse note into y from n.at on. Whatever runs past the end of y is cut, so the caller
// picks a buffer long enough for the release.
void AddChip(Buffer& y, const ChipNote& n, float gain) {
  Osc o;
  const std::size_t start = Samples(n.at);
  for (std::size_t i = start; i < y.size(); ++i) {
    const double t = Time(i - start);
    const float env = AttackHoldRelease(t, 0.002, n.held, 0.04);
    // The envelope reaches zero at held + 0.042, so stopping at held + 0.05 cuts nothing audible
    // and saves walking the rest of the buffer.
    if (t > n.held + 0.05) break;
    const double semis =
        n.glide * std::max(0.0, 1.0 - t / 0.08) + n.vibrato * std::sin(kTwoPi * 9.0 * t);
    o.SetHz(MidiHz(n.midi + semis));
    // Under the envelope the level sinks from 1.0 towards 0.7 with a 100 ms time constant, which
    // gives the start of a note a little more weight.
    y[i] += gain * env * static_cast<float>(0.7 + 0.3 * std::exp(-t / 0.1)) * o.Pulse(n.duty);
  }
}

void AddNote(Buffer& y, Inst inst, double at, double held, std::string_view note, float velocity,
             std::uint32_t seed = 1) {
  AddClipped(y, RenderNote({inst, NoteMidi(note), held, velocity, seed}), Samples(at));
}

// A copy of the buffer delayed and quieter, added on top (a small echo).
void Echo(Buffer& y, double delay, float gain) {
  const std::size_t d = Samples(delay);
  // Runs from the end backwards so that y[i - d] is still the dry sample, which gives exactly one
  // repeat. Going forwards would feed echoes into later echoes. The test compares i before the
  // decrement, so the last index handled is d and i - d never goes below zero; a buffer no longer
  // than the delay is left alone.
  for (std::size_t i = y.size(); i-- > d;) y[i] += gain * y[i - d];
}

// Loops made from random noise go through this low pass as a loop, so the seam is as
// smooth as any other point.
void SmoothLoop(Buffer& y, double hz) {
  // The same filter serves both passes of ProcessLoop, so the writing pass begins with the state
  // left by the end of the loop.
  Biquad lp = Biquad::LowPass(hz, 0.7);
  ProcessLoop(y, [&](float x) { return lp.Process(x); });
}

// ---- clicks and small interface sounds ----

Buffer Button(SoundSet set) {
  if (set == SoundSet::Default) {
    Osc o;
    Rng rng(11);
    return Synth(0.07, [&](double t) {
      // The pitch drops from 2400 Hz towards 900 Hz; after 20 ms it is near 1452 Hz.
      o.SetHz(900 + 1500 * std::exp(-t / 0.02));
      // The noise is drawn only during the first 2 ms, so changing this limit also changes how
      // many values are taken from rng.
      const float tick = t < 0.002 ? 0.3f * rng.Bipolar() : 0.0f;
      return AttackDecay(t, 0.001, 0.045) * o.Sine() + tick;
    });
  }
  Buffer y(Samples(0.06));
  AddChip(y, {NoteMidi("C6"), 0, 0.015, 0.5}, 0.8f);
  AddChip(y, {NoteMidi("G6"), 0.02, 0.015, 0.5}, 0.8f);
  return y;
}

Buffer Choose(SoundSet set) {
  constexpr double kLength = 0.3;
  // A squared half sine: 0 at both ends and 1 at 0.15 s. The clip therefore starts and stops at
  // rest and needs no FadeEnds.
  const auto swell = [](double t) {
    const double s = std::sin(std::numbers::pi * t / kLength);
    return static_cast<float>(s * s);
  };
  if (set == SoundSet::Default) {
    Rng rng(12);
    Biquad bp;
    Osc o;
    return Synth(kLength, [&](double t) {
      // Climbs by equal ratios from 500 Hz to 3500 Hz, passing about 1323 Hz halfway, so the sweep
      // sounds even to the ear. The sine below follows it from 550 Hz to 1450 Hz.
      const double f = 500 * std::pow(7.0, t / kLength);
      // A default Biquad passes its input unchanged, so the filter has to be tuned before its
      // first Process call.
      bp.SetBandPass(f, 2.0);
      o.SetHz(f * 0.3 + 400);
      return swell(t) * (bp.Process(rng.Bipolar()) * 2.0f + 0.12f * o.Sine());
    });
  }
  ChipNoise noise(12);
  Osc o;
  return Synth(kLength, [&](double t) {
    o.SetHz(400 * std::pow(4.0, t / kLength));
    return swell(t) * (0.35f * noise.Next(2000 + 7000 * t / kLength) + 0.25f * o.Pulse(0.25));
  });
}

Buffer Card(SoundSet set) {
  if (set == SoundSet::Default) {
    Rng rng(13);
    Biquad snap = Biquad::BandPass(2500, 1.5);
    Biquad air = Biquad::BandPass(1200, 1.0);
    return Synth(0.2, [&](double t) {
      const float n = rng.Bipolar();
      // The second snap is the same kind of envelope shifted by 60 ms, which needs AttackDecay to
      // give 0 for negative times.
      const float snaps = AttackDecay(t, 0.0005, 0.04) + 0.8f * AttackDecay(t - 0.06, 0.0005, 0.05);
      // Half a sine over 120 ms, peaking just as the second snap begins. The min holds the
      // argument at pi afterwards; without it the sine would go negative and the whoosh would
      // return upside down.
      const float whoosh = static_cast<float>(std::sin(std::numbers::pi * std::min(t / 0.12, 1.0)));
      return 1.5f * snaps * snap.Process(n) + 0.6f * whoosh * air.Process(n);
    });
  }
  Buffer y(Samples(0.2));
  ChipNoise noise(13);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    y[i] = 0.4f * (AttackDecay(t, 0.0005, 0.02) + AttackDecay(t - 0.06, 0.0005, 0.02)) *
           noise.Next(7000);
  }
  AddChip(y, {NoteMidi("A6"), 0, 0.02, 0.125}, 0.5f);
  AddChip(y, {NoteMidi("E7"), 0.06, 0.03, 0.125}, 0.5f);
  return y;
}

Buffer Edit(SoundSet set) {
  Buffer y(Samples(0.18));
  if (set == SoundSet::Default) {
    // The first element spells out std::pair so that the type of the whole list can be deduced;
    // the later ones may then be plain braces. The same pattern is used in other makers.
    for (auto [at, hz] : {std::pair{0.0, 1320.0}, {0.07, 1760.0}}) {
      Osc o;
      const std::size_t start = Samples(at);
      for (std::size_t i = start; i < y.size(); ++i) {
        const double t = Time(i - start);
        // Each blip slides up by 15% in its first 10 ms, the first from 1320 to 1518 Hz and the
        // second from 1760 to 2024 Hz, then stays there.
        o.SetHz(hz * (1.0 + 0.15 * std::min(t / 0.01, 1.0)));
        y[i] += AttackDecay(t, 0.001, 0.06) * o.Sine();
      }
    }
    return y;
  }
  AddChip(y, {NoteMidi("E6"), 0, 0.03, 0.5}, 0.7f);
  AddChip(y, {NoteMidi("B6"), 0.07, 0.04, 0.5}, 0.7f);
  return y;
}

// ---- game effects ----

Buffer Smoke(SoundSet set) {
  if (set == SoundSet::Default) {
    Rng rng(14);
    Biquad lp;
    return Synth(0.9, [&](double t) {
      // The cutoff falls from 3250 Hz towards 250 Hz, so the cloud gets duller as it fades. At
      // 0.25 s it is near 1354 Hz.
      lp.SetLowPass(250 + 3000 * std::exp(-t / 0.25), 0.8);
      const float poof = static_cast<float>(std::sin(kTwoPi * 90 * t)) * AttackDecay(t, 0.005, 0.2);
      return AttackDecay(t, 0.03, 0.8) * 1.6f * lp.Process(rng.Bipolar()) + 0.4f * poof;
    });
  }
  ChipNoise noise(14);
  return Synth(0.9, [&](double t) {
    return 0.5f * AttackDecay(t, 0.01, 0.8) * noise.Next(300 + 6000 * std::exp(-t / 0.3));
  });
}

Buffer Result(SoundSet set) {
  Buffer y(Samples(1.4));
  constexpr std::array<std::string_view, 4> kArp = {"C5", "E5", "G5", "C6"};
  if (set == SoundSet::Default) {
    for (std::size_t i = 0; i < kArp.size(); ++i) {
      const double at = 0.12 * static_cast<double>(i);
      // Notes start 0.12 s apart and are held 0.11 s, so each is let go just before the next. The
      // last, at 0.36 s, is held long, and the chord and bass below start with it.
      const double held = i + 1 == kArp.size() ? 0.7 : 0.11;
      AddNote(y, Inst::Brass, at, held, kArp[i], 0.7f);
      AddClipped(y, RenderNote({Inst::Bell, NoteMidi(kArp[i]) + 12, held, 0.3f, 1}), Samples(at));
    }
    for (std::string_view n : {"G4", "C5", "E5"}) AddNote(y, Inst::Brass, 0.36, 0.7, n, 0.35f);
    AddNote(y, Inst::Bass, 0.36, 0.7, "C3", 0.6f);
  } else {
    for (std::size_t i = 0; i < kArp.size(); ++i) {
      const double at = 0.12 * static_cast<double>(i);
      const double held = i + 1 == kArp.size() ? 0.6 : 0.1;
      AddChip(y, {NoteMidi(kArp[i]), at, held, 0.5, i + 1 == kArp.size() ? 0.15 : 0.0}, 0.5f);
    }
    AddChip(y, {NoteMidi("C3"), 0.36, 0.6, 0.5}, 0.4f);
    // Runs through the three notes twice, from 0.40 s to 0.70 s in steps of 60 ms, over the held
    // last note.
    for (int i = 0; i < 6; ++i) {
      constexpr std::array<std::string_view, 3> kSparkle = {"C7", "E7", "G7"};
      AddChip(y, {NoteMidi(kSparkle[i % 3]), 0.4 + 0.06 * i, 0.04, 0.125}, 0.2f);
    }
  }
  // Comes after all mixing, so that the tails still sounding at the end of the buffer are faded
  // together.
  FadeEnds(y, 0.001, 0.25);
  return y;
}

// The lottery balls tumbling: a drum-roll of clacks over a low rumble, as a loop.
Buffer Ball(SoundSet set) {
  constexpr double kLoop = 1.0;
  constexpr int kHits = 20;
  Buffer y(Samples(kLoop), 0.0f);
  // Supplies timing, velocity and pitch, drawn in that order before the sets part ways. Both sets
  // therefore share the same rhythm, and an extra draw would shift every later hit.
  Rng rng(17);
  for (int h = 0; h < kHits; ++h) {
    // Half a step in, so the loop starts between two hits.
    const double at = (h + 0.5) * kLoop / kHits + 0.005 * rng.Bipolar();
    const float vel = 0.5f + 0.5f * rng.Unit();
    const double pitch = 1800 + 800 * rng.Unit();
    Buffer hit(Samples(0.05));
    if (set == SoundSet::Default) {
      // Each hit has its own seed, so the clacks differ from one another while every run gives the
      // same twenty.
      Rng n(100 + h);
      Biquad bp = Biquad::BandPass(3000, 1.2);
      for (std::size_t i = 0; i < hit.size(); ++i) {
        const double t = Time(i);
        hit[i] = vel * (bp.Process(n.Bipolar()) * AttackDecay(t, 0.0005, 0.03) +
                        0.4f * static_cast<float>(std::sin(kTwoPi * pitch * t)) *
                            AttackDecay(t, 0.0005, 0.015));
      }
    } else {
      ChipNoise n(100 + h);
      for (std::size_t i = 0; i < hit.size(); ++i) {
        hit[i] = 0.4f * vel * n.Next(pitch * 3) * AttackDecay(Time(i), 0.0005, 0.03);
      }
    }
    // The last hit starts between 0.97 and 0.98 s and lasts 0.05 s, so 20 to 30 ms of it land at
    // the start of the loop. The first starts no earlier than 0.02 s, which keeps the offset from
    // going negative.
    AddWrapped(y, hit, Samples(at));
  }
  if (set == SoundSet::Default) {
    Buffer rumble(y.size());
    Rng n(18);
    for (float& x : rumble) x = n.Bipolar();
    Biquad lp = Biquad::LowPass(180, 0.7);
    ProcessLoop(rumble, [&](float x) { return lp.Process(x); });
    AddWrapped(y, rumble, 0, 1.2f);
  } else {
    Osc low;
    low.SetHz(55);  // 55 whole periods a loop
    for (float& x : y) x += 0.08f * low.Pulse(0.5);
    // Filters hits and hum together, after everything has been added, so the wrapped tails are
    // smoothed too.
    SmoothLoop(y, 6000);
  }
  return y;
}

Buffer BallOut(SoundSet set) {
  Osc o;
  if (set == SoundSet::Default) {
    Rng rng(19);
    return Synth(0.25, [&](double t) {
      // Falls from 1330 Hz towards 330 Hz with a 20 ms time constant, which makes the pop.
      o.SetHz(330 + 1000 * std::exp(-t / 0.02));
      const float click = t < 0.003 ? 0.15f * rng.Bipolar() : 0.0f;
      return AttackDecay(t, 0.001, 0.2) * o.Sine() + click;
    });
  }
  return Synth(0.25, [&](double t) {
    // Pitch in semitone steps, the way a chip would do it.
    const double midi = std::round(57 + 24 * std::exp(-t / 0.03));
    // Starts on note 81, 880 Hz, and ends on 57, 220 Hz. The unrounded value moves by less than
    // 0.04 semitone a sample, so no step is skipped.
    o.SetHz(MidiHz(midi));
    return 0.5f * AttackDecay(t, 0.001, 0.15) * o.Pulse(0.5);
  });
}

Buffer Board(SoundSet set) {
  Osc o;
  if (set == SoundSet::Default) {
    Rng rng(20);
    Biquad lp = Biquad::LowPass(600, 0.7);
    return Synth(0.35, [&](double t) {
      // The thud drops from 125 Hz towards 55 Hz. A short burst of dull noise and a 420 Hz knock
      // are laid over it below.
      o.SetHz(55 + 70 * std::exp(-t / 0.03));
      const float wood =
          static_cast<float>(std::sin(kTwoPi * 420 * t)) * AttackDecay(t, 0.0005, 0.08);
      return AttackDecay(t, 0.001, 0.3) * o.Sine() +
             0.8f * AttackDecay(t, 0.001, 0.05) * lp.Process(rng.Bipolar()) + 0.3f * wood;
    });
  }
  ChipNoise noise(20);
  return Synth(0.35, [&](double t) {
    o.SetHz(50 + 100 * std::exp(-t / 0.03));
    return AttackDecay(t, 0.001, 0.28) * o.Triangle() +
           0.35f * AttackDecay(t, 0.001, 0.06) * noise.Next(1500);
  });
}

Buffer Dart(SoundSet set) {
  constexpr double kPeak = 0.28;
  const auto env = [](double t) {
    // Rises as a square to 1 at kPeak, then dies away with a 30 ms time constant. Both halves give
    // 1 at kPeak, so there is no jump, and by the end at 0.4 s about 0.018 is left.
    return static_cast<float>(t < kPeak ? (t / kPeak) * (t / kPeak)
                                        : std::exp(-(t - kPeak) / 0.03));
  };
  if (set == SoundSet::Default) {
    Rng rng(21);
    Biquad bp;
    return Synth(0.4, [&](double t) {
      // The band falls from 5700 Hz towards 700 Hz while the level rises, so it has come down to
      // about 1470 Hz when the sound is loudest.
      bp.SetBandPass(700 + 5000 * std::exp(-t / 0.15), 3.0);
      return 3.0f * env(t) * bp.Process(rng.Bipolar());
    });
  }
  ChipNoise noise(21);
  Osc o;
  return Synth(0.4, [&](double t) {
    o.SetHz(600 + 1200 * std::exp(-t / 0.15));
    return env(t) * (0.4f * noise.Next(1500 + 7500 * std::exp(-t / 0.15)) + 0.15f * o.Pulse(0.25));
  });
}

// The disc sliding on the table: a friction hiss that swells twice a loop and a faint
// ringing rim; every modulation runs a whole number of cycles per loop.
Buffer Dish(SoundSet set) {
  constexpr double kLoop = 1.2;
  Buffer y(Samples(kLoop));
  // Taken from the rounded sample count and not from kLoop, so that whole multiples of it fit the
  // buffer exactly. Here 26460 samples give about 0.833 Hz.
  const double cycle = 1.0 / (static_cast<double>(y.size()) / kSampleRate);  // one per loop
  if (set == SoundSet::Default) {
    Rng rng(22);
    Buffer hiss(y.size());
    for (float& x : hiss) x = rng.Bipolar();
    Biquad bp = Biquad::BandPass(700, 1.5);
    ProcessLoop(hiss, [&](float x) { return bp.Process(x); });
    Buffer scrape(y.size());
    // Carries on with the same generator, so scrape gets different noise from hiss.
    for (float& x : scrape) x = rng.Bipolar();
    Biquad lp = Biquad::LowPass(150, 0.7);
    ProcessLoop(scrape, [&](float x) { return lp.Process(x); });
    // Snaps the rim tone to a whole number of cycles per loop, here 1416. Without the rounding,
    // another pitch or loop length could leave a phase jump at the seam.
    const double rim = std::round(1180 / cycle) * cycle;
    for (std::size_t i = 0; i < y.size(); ++i) {
      const double t = Time(i);
      const double swell = 0.6 + 0.4 * std::sin(kTwoPi * 2 * cycle * t);
      // A phase offset in radians, up to about 2.83 here. Dividing by cycle makes the pitch swing
      // 0.2% of rim, about 2.4 Hz, whatever the loop length. It is back at zero at the end of the
      // loop, so the rim tone still joins up.
      const double wobble = 0.002 * rim / cycle * std::sin(kTwoPi * cycle * t);
      const double ring = std::sin(kTwoPi * rim * t + wobble);
      y[i] = static_cast<float>(swell * (1.5 * hiss[i] + 0.06 * ring) + 0.8 * scrape[i]);
    }
    return y;
  }
  ChipNoise noise(22);
  Osc o;
  o.SetHz(std::round(220 / cycle) * cycle);
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double t = Time(i);
    const double swell = 0.6 + 0.4 * std::sin(kTwoPi * 2 * cycle * t);
    // Sweeps between 0.2 and 0.5 once per loop, so the pulse has the same width on both sides of
    // the seam.
    const double duty = 0.35 + 0.15 * std::sin(kTwoPi * cycle * t);
    y[i] = static_cast<float>(swell * (0.3 * noise.Next(1200) + 0.15 * o.Pulse(duty)));
  }
  // The held noise does not repeat with the loop, so its end and start may differ in sign; the
  // filter rounds off that step.
  SmoothLoop(y, 4000);
  return y;
}

// Hooves on turf: two gallop strides (three beats each) a loop.
Buffer Horse(SoundSet set) {
  constexpr double kLoop = 1.2;
  Buffer y(Samples(kLoop), 0.0f);
  std::uint32_t seed = 23;
  for (double stride : {0.0, 0.6}) {
    for (auto [at, vel] : {std::pair{0.0, 0.6f}, {0.1, 0.7f}, {0.2, 1.0f}}) {
      Buffer hoof(Samples(0.15));
      if (set == SoundSet::Default) {
        Rng n(++seed);
        Biquad lp = Biquad::LowPass(900, 0.7);
        double phase = 0;
        for (std::size_t i = 0; i < hoof.size(); ++i) {
          const double t = Time(i);
          // The frequency changes during the hit, from 142.5 Hz towards 95 Hz, so it is summed
          // into a phase. Multiplying the current frequency by t would bend the pitch wrongly.
          phase += 95 * (1 + 0.5 * std::exp(-t / 0.01)) / kSampleRate;
          hoof[i] =
              vel * (static_cast<float>(std::sin(kTwoPi * phase)) * AttackDecay(t, 0.001, 0.12) +
                     0.7f * lp.Process(n.Bipolar()) * AttackDecay(t, 0.001, 0.04) +
                     0.25f * static_cast<float>(std::sin(kTwoPi * 600 * t)) *
                         AttackDecay(t, 0.0005, 0.02));
        }
      } else {
        ChipNoise n(++seed);
        Osc o;
        for (std::size_t i = 0; i < hoof.size(); ++i) {
          const double t = Time(i);
          o.SetHz(80 + 80 * std::exp(-t / 0.015));
          hoof[i] = vel * (0.8f * o.Triangle() * AttackDecay(t, 0.001, 0.1) +
                           0.3f * n.Next(2500) * AttackDecay(t, 0.001, 0.03));
        }
      }
      // With these times the last hoof ends at 0.98 s, inside the 1.2 s loop. Wrapping matters
      // once a beat is moved later or made longer.
      AddWrapped(y, hoof, Samples(0.03 + stride + at));  // the loop starts between strides
    }
  }
  if (set == SoundSet::Google) SmoothLoop(y, 5000);
  return y;
}

// The token lands and bounces a few times, each bounce shorter and softer.
Buffer RandomToken(SoundSet set) {
  Buffer y(Samples(0.5));
  constexpr std::array<std::pair<double, float>, 5> kBounces = {
      {{0.0, 1.0f}, {0.14, 0.5f}, {0.24, 0.3f}, {0.30, 0.18f}, {0.34, 0.1f}}};
  int k = 0;
  for (auto [at, vel] : kBounces) {
    if (set == SoundSet::Default) {
      Buffer clack(Samples(0.16));
      Rng n(30 + k);
      for (std::size_t i = 0; i < clack.size(); ++i) {
        const double t = Time(i);
        double v = 0;
        // Partials at 520, about 1435 and 2808 Hz. The higher ones are weaker, being divided by
        // their ratio, and die sooner, so the clack starts bright and ends nearly pure.
        for (auto [ratio, decay] : {std::pair{1.0, 0.16}, {2.76, 0.06}, {5.4, 0.02}}) {
          v += std::sin(kTwoPi * 520 * ratio * t) * AttackDecay(t, 0.0005, decay) / ratio;
        }
        clack[i] = vel * (static_cast<float>(v) + (t < 0.002 ? 0.15f * n.Bipolar() : 0.0f));
      }
      // The last bounce starts at 0.34 s and lasts 0.16 s, which exactly fills the 0.5 s buffer; a
      // later bounce would lose its tail.
      AddClipped(y, clack, Samples(at));
    } else {
      // k counts the bounces, so each one is two semitones higher than the one before.
      AddChip(y, {NoteMidi("A5") + 2 * k, at, 0.02, 0.5}, 0.6f * vel);
    }
    ++k;
  }
  FadeEnds(y, 0.0005, 0.05);
  return y;
}

// Paper reels unrolling: a ratchet that slows down under a rustle of paper.
Buffer Reel(SoundSet set) {
  constexpr double kLength = 0.9;
  Buffer y(Samples(kLength));
  std::vector<double> ticks;
  for (double t = 0; t < kLength - 0.1;) {
    ticks.push_back(t);
    // The step is one over the current tick rate: about 36 ms at the start and 56 ms at 0.45 s. As
    // t stays below 0.8 here, the rate stays above 10 a second, so the divisor cannot reach zero
    // and the loop ends.
    t += 1.0 / (28.0 - 20.0 * t / kLength);
  }
  Rng rng(25);
  if (set == SoundSet::Default) {
    for (double at : ticks) {
      Buffer tick(Samples(0.02));
      // A new filter for each tick starts from rest, so no ringing carries over from the last one.
      // The noise runs on from the shared rng, so the ticks differ.
      Biquad bp = Biquad::BandPass(3500, 2.0);
      for (std::size_t i = 0; i < tick.size(); ++i) {
        const double t = Time(i);
        tick[i] =
            bp.Process(rng.Bipolar()) * AttackDecay(t, 0.0003, 0.006) * 2.0f +
            0.3f * static_cast<float>(std::sin(kTwoPi * 1500 * t)) * AttackDecay(t, 0.0003, 0.01);
      }
      AddClipped(y, tick, Samples(at));
    }
    Biquad hp = Biquad::HighPass(2000, 0.7);
    float flutter = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
      // Eases from 0 towards the 0.5 average of Unit, with a time constant of 500 samples, about
      // 23 ms. The factor below thus climbs from 0.5 to around 13 and then drifts slightly.
      flutter += 0.002f * (rng.Unit() - flutter);
      y[i] += 0.35f * AttackHoldRelease(Time(i), 0.05, 0.6, 0.25) * hp.Process(rng.Bipolar()) *
              (0.5f + 25.0f * flutter);
    }
  } else {
    for (double at : ticks) AddChip(y, {NoteMidi("B7"), at, 0.004, 0.5}, 0.35f);
    Osc o;
    for (std::size_t i = 0; i < y.size(); ++i) {
      const double t = Time(i);
      o.SetHz(800 - 500 * t / kLength);
      y[i] += 0.12f * AttackHoldRelease(t, 0.02, 0.6, 0.25) * o.Pulse(0.125);
    }
  }
  FadeEnds(y, 0.0005, 0.05);
  return y;
}

Buffer Right(SoundSet set) {
  if (set == SoundSet::Default) {
    Buffer y(Samples(1.0));
    for (auto [at, note, vel] : {std::tuple{0.0, "E6", 1.0f}, {0.09, "B6", 0.5f}}) {
      const double hz = MidiHz(NoteMidi(note));
      const std::size_t start = Samples(at);
      for (std::size_t i = start; i < y.size(); ++i) {
        const double t = Time(i - start);
        double v = 0;
        for (auto [ratio, gain, decay] :
             {std::tuple{1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {2.76, 0.2, 0.3}, {5.4, 0.08, 0.1}}) {
          // Leaves out partials above about 9922 Hz, since those past half the sample rate would
          // fold back as false tones. The 5.4 partial of B6, near 10670 Hz, is dropped; that of
          // E6, near 7120 Hz, stays.
          if (hz * ratio < 0.45 * kSampleRate) {
            v += gain * std::sin(kTwoPi * hz * ratio * t) * AttackDecay(t, 0.001, decay);
          }
        }
        y[i] += vel * static_cast<float>(v);
      }
    }
    FadeEnds(y, 0.0005, 0.1);
    return y;
  }
  Buffer y(Samples(0.6));
  AddChip(y, {NoteMidi("C6"), 0, 0.08, 0.5}, 0.6f);
  AddChip(y, {NoteMidi("G6"), 0.09, 0.35, 0.5, 0.1}, 0.6f);
  FadeEnds(y, 0.0005, 0.1);
  return y;
}

Buffer Wrong(SoundSet set) {
  if (set == SoundSet::Default) {
    Osc a, b;
    Biquad lp = Biquad::LowPass(1400, 0.7);
    return Synth(0.5, [&](double t) {
      // The pitch changes while the first note is being released: its envelope falls from 0.17 to
      // 0.19 s, and the second note starts at 0.19 s.
      const double hz = t < 0.18 ? MidiHz(NoteMidi("C3")) : MidiHz(NoteMidi("Bb2"));
      a.SetHz(hz);
      // A detune of 1.2% makes the two saws beat slowly, about 1.6 times a second on C3.
      b.SetHz(hz * 1.012);
      const float wobble = static_cast<float>(0.75 + 0.25 * std::sin(kTwoPi * 30 * t));
      const float env =
          AttackHoldRelease(t, 0.01, 0.16, 0.02) + AttackHoldRelease(t - 0.19, 0.01, 0.2, 0.09);
      return env * wobble * lp.Process(0.5f * (a.Saw() + b.Saw()));
    });
  }
  Osc o;
  return Synth(0.45, [&](double t) {
    o.SetHz(98);
    // Repeats every 40 ms: full level for 30 ms, then 0.3 for 10 ms.
    const float stutter = std::fmod(t, 0.04) < 0.03 ? 1.0f : 0.3f;
    return 0.45f * stutter * AttackHoldRelease(t, 0.005, 0.38, 0.06) * o.Pulse(0.25);
  });
}

Buffer Start(SoundSet set) {
  Buffer y(Samples(1.4));
  constexpr std::array<std::pair<std::string_view, double>, 4> kCall = {
      {{"G4", 0.12}, {"C5", 0.12}, {"E5", 0.12}, {"G5", 0.55}}};
  if (set == SoundSet::Default) {
    Rng rng(27);
    Biquad lp = Biquad::LowPass(3000, 0.7);
    // Writes straight into y, so this length must not exceed that of the buffer.
    for (std::size_t i = 0; i < Samples(0.3); ++i) {
      const double t = Time(i);
      y[i] += 1.2f * AttackDecay(t, 0.0005, 0.12) * lp.Process(rng.Bipolar()) +
              0.5f * static_cast<float>(std::sin(kTwoPi * 60 * t)) * AttackDecay(t, 0.001, 0.08);
    }
    double at = 0.25;
    // The call starts at 0.25 s, under the tail of the opening crash, and its notes follow at
    // 0.39, 0.53 and 0.67 s. The short ones are held 0.12 s, a little less than the 0.14 s step.
    for (auto [note, held] : kCall) {
      AddNote(y, Inst::Brass, at, held, note, 0.8f);
      at += 0.14;
    }
  } else {
    ChipNoise noise(27);
    for (std::size_t i = 0; i < Samples(0.3); ++i) {
      const double t = Time(i);
      y[i] += 0.6f * AttackDecay(t, 0.0005, 0.15) * noise.Next(800 + 3200 * std::exp(-t / 0.05));
    }
    double at = 0.25;
    for (auto [note, held] : kCall) {
      // Only the long last note passes the 0.3 s test and gets vibrato.
      AddChip(y, {NoteMidi(note), at, held, 0.5, held > 0.3 ? 0.2 : 0.0}, 0.5f);
      at += 0.14;
    }
  }
  FadeEnds(y, 0.0005, 0.2);
  return y;
}

// ---- character voices: a short cheerful jingle each, in the character's own timbre ----

Buffer Lumo(SoundSet set) {
  Buffer y(Samples(1.3));
  constexpr std::array<std::string_view, 4> kNotes = {"G5", "B5", "D6", "G6"};
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    const double at = 0.11 * static_cast<double>(i);
    const bool last = i + 1 == kNotes.size();
    if (set == SoundSet::Default) {
      AddNote(y, Inst::Bell, at, last ? 0.3 : 0.1, kNotes[i], last ? 0.9f : 0.7f);
      // A faint music box doubles each bell an octave up and 20 ms late, so it shimmers behind the
      // bell's attack.
      AddClipped(y, RenderNote({Inst::MusicBox, NoteMidi(kNotes[i]) + 12, 0.1, 0.15f, 1}),
                 Samples(at + 0.02));
    } else {
      AddChip(y, {NoteMidi(kNotes[i]), at, last ? 0.35 : 0.08, 0.125, last ? 0.15 : 0.0}, 0.5f);
    }
  }
  // Must come before FadeEnds, so the repeats are faded as well. The 0.09 s delay is shorter than
  // the 0.11 s between notes, so each echo starts just ahead of the next note.
  if (set == SoundSet::Google) Echo(y, 0.09, 0.4f);
  FadeEnds(y, 0.0005, 0.3);
  return y;
}

Buffer OrangeVoice(SoundSet set) {
  Buffer y(Samples(0.9));
  constexpr std::array<std::pair<std::string_view, double>, 6> kNotes = {
      {{"E5", 0.0}, {"G#5", 0.08}, {"B5", 0.16}, {"E6", 0.24}, {"B5", 0.42}, {"E6", 0.5}}};
  std::uint32_t seed = 40;
  for (auto [note, at] : kNotes) {
    if (set == SoundSet::Default) {
      // The 0.45 s limit separates the last note, at 0.5 s, from the others. Each pluck gets its
      // own seed, 41 to 46.
      AddNote(y, Inst::Harp, at, at < 0.45 ? 0.25 : 0.4, note, 0.8f, ++seed);
    } else {
      AddChip(y, {NoteMidi(note), at, at < 0.45 ? 0.05 : 0.25, 0.25}, 0.5f);
    }
  }
  FadeEnds(y, 0.0005, 0.2);
  return y;
}

Buffer Chestnut(SoundSet set) {
  Buffer y(Samples(1.1));
  constexpr std::array<std::string_view, 5> kNotes = {"C4", "E4", "G4", "E4", "C5"};
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    const double at = 0.14 * static_cast<double>(i);
    const bool last = i + 1 == kNotes.size();
    if (set == SoundSet::Default) {
      AddNote(y, Inst::Marimba, at, last ? 0.4 : 0.12, kNotes[i], 0.8f);
    } else {
      // Written out here because AddChip plays pulse waves only and this voice is a triangle.
      Osc o;
      const std::size_t start = Samples(at);
      o.SetHz(MidiHz(NoteMidi(kNotes[i])));
      for (std::size_t s = start; s < y.size(); ++s) {
        const double t = Time(s - start);
        y[s] += 0.6f * AttackHoldRelease(t, 0.003, last ? 0.35 : 0.1, 0.03) * o.Triangle();
      }
    }
  }
  if (set == SoundSet::Default) {
    Biquad lp = Biquad::LowPass(1800, 0.7);  // soft: no hard wood on top
    for (float& x : y) x = lp.Process(x);
  }
  FadeEnds(y, 0.0005, 0.2);
  return y;
}

Buffer Pig(SoundSet set) {
  Buffer y(Samples(1.0));
  // oink, oink, oiiink: each note slides down like a snort.
  constexpr std::array<std::tuple<std::string_view, double, double>, 3> kOinks = {
      {{"F3", 0.0, 0.12}, {"F3", 0.2, 0.12}, {"C4", 0.45, 0.35}}};
  if (set == SoundSet::Default) {
    Biquad lp = Biquad::LowPass(700, 0.8);
    Biquad nose = Biquad::BandPass(900, 3.0);
    // All three oinks are gathered here first, so that a single pass through the two filters, side
    // by side, shapes the whole clip.
    Buffer raw(y.size());
    for (auto [note, at, held] : kOinks) {
      Osc o;
      const std::size_t start = Samples(at);
      for (std::size_t s = start; s < raw.size(); ++s) {
        const double t = Time(s - start);
        if (t > held + 0.05) break;
        // Together with the + 2 below, short oinks slide from 2 semitones above the note to 2
        // below. The long one starts 2 above, is 4 above halfway and lands on the note itself.
        const double bend = held > 0.2 ? 3.0 * std::sin(std::numbers::pi * t / held) - 2 * t / held
                                       : -4.0 * t / held;
        o.SetHz(MidiHz(NoteMidi(note) + 2 + bend));
        raw[s] += AttackHoldRelease(t, 0.01, held, 0.04) * o.Pulse(0.5);
      }
    }
    for (std::size_t i = 0; i < y.size(); ++i) {
      const float x = raw[i];
      y[i] = lp.Process(x) + 0.25f * nose.Process(x);
    }
  } else {
    for (auto [note, at, held] : kOinks) {
      double pc = 0, pm = 0;
      const double hz = MidiHz(NoteMidi(note));
      const std::size_t start = Samples(at);
      for (std::size_t s = start; s < y.size(); ++s) {
        const double t = Time(s - start);
        if (t > held + 0.05) break;
        const double f = hz * std::pow(2.0, (2.0 - 4.0 * t / held) / 12.0);
        pc += f / kSampleRate;
        // Carrier and modulator run at the same frequency, so the sidebands fall on multiples of f
        // and the tone keeps a clear pitch.
        pm += f / kSampleRate;
        // The modulation depth falls from 3.8 towards 0.8, so each oink starts harsh and mellows.
        const double index = 3.0 * std::exp(-t / 0.08) + 0.8;
        y[s] += AttackHoldRelease(t, 0.01, held, 0.04) *
                static_cast<float>(std::sin(kTwoPi * pc + index * std::sin(kTwoPi * pm)));
      }
    }
  }
  FadeEnds(y, 0.0005, 0.1);
  return y;
}

Buffer Seven(SoundSet set) {
  Buffer y(Samples(1.0));
  constexpr std::array<std::string_view, 3> kRun = {"G6", "C7", "E7"};
  if (set == SoundSet::Default) {
    for (std::size_t i = 0; i < kRun.size(); ++i) {
      AddNote(y, Inst::Whistle, 0.1 * static_cast<double>(i), 0.08, kRun[i], 0.8f,
              50 + static_cast<std::uint32_t>(i));
    }
    // The referee's trill on the top note.
    Buffer trill = RenderNote({Inst::Whistle, NoteMidi("G7"), 0.45, 0.9f, 60});
    // Swings the level between 0.1 and 1.0 eighteen times a second. It is applied to the separate
    // note, before mixing, so the run is left steady.
    for (std::size_t i = 0; i < trill.size(); ++i) {
      trill[i] *= static_cast<float>(0.55 + 0.45 * std::sin(kTwoPi * 18 * Time(i)));
    }
    AddClipped(y, trill, Samples(0.32));
  } else {
    for (std::size_t i = 0; i < kRun.size(); ++i) {
      AddChip(y, {NoteMidi(kRun[i]) - 12, 0.1 * static_cast<double>(i), 0.07, 0.5}, 0.5f);
    }
    // The pitch wavers by 0.6 semitone here, where the other set pulses the volume.
    AddChip(y, {NoteMidi("G6"), 0.32, 0.45, 0.5, 0.6}, 0.5f);
  }
  FadeEnds(y, 0.0005, 0.15);
  return y;
}

}  // namespace

Buffer MakeEffect(std::string_view name, SoundSet set) {
  using Maker = Buffer (*)(SoundSet);
  // Names are compared byte for byte, so the uneven spaces, as in the Edit entry, are part of the
  // key. Keep the count equal to the number of rows: a larger one would add rows with an empty
  // name and a null maker, which an empty request would match and call.
  constexpr std::array<std::pair<std::string_view, Maker>, 22> kMakers = {{
      {"Button_sound effect", Button},
      {"Chose_sound effect", Choose},
      {"Card_sound effect", Card},
      {"Smoke_sound effect", Smoke},
      {"Result_sound effect", Result},
      {"Ball_sound effect", Ball},
      {"BallOut_sound effect", BallOut},
      {"Board_sound effect", Board},
      {"Dart_sound effect", Dart},
      {"Dish_sound effect", Dish},
      {"Edit _sound effect", Edit},
      {"Horse_sound effect", Horse},
      {"Random_sound effect", RandomToken},
      {"Reel_sound effect", Reel},
      {"Right_sound effect", Right},
      {"Start_sound effect", Start},
      {"Wrong_sound effect", Wrong},
      {"Character_Lumosound effect", Lumo},
      {"Character_桔子sound effect", OrangeVoice},
      {"Character_栗子 sound effect", Chestnut},
      {"Character_撲滿豬sound effect", Pig},
      {"Character_小7 sound effect", Seven},
  }};
  const auto it = std::find_if(kMakers.begin(), kMakers.end(),
                               [&](const auto& entry) { return entry.first == name; });
  if (it == kMakers.end()) return {};
  Buffer clip = it->second(set);
  // Decided by the shared name list and not by the maker, so a new loop has to be added there too,
  // or its peaks will be limited as those of a one-shot.
  const bool loop =
      std::find(content::kLoopingEffectClipNames.begin(), content::kLoopingEffectClipNames.end(),
                name) != content::kLoopingEffectClipNames.end();
  // Comes last and sets the final level, so the gains inside a maker mainly set the balance
  // between its layers.
  Normalise(clip, kEffectLufs, kPeakLimit, loop);
  return clip;
}

}  // namespace soundgen
