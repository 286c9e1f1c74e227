/*
 * Turns a clip name into a finished music loop. The welcome tune is composed here as notes on a
 * Score, while game tunes come from the score functions listed by GameMusics(). MakeMusic renders
 * whichever matches, then brings it to the common music loudness. A name that matches nothing
 * yields an empty buffer, which callers must check for.
 */
#include "Music.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "GameMusic.h"
#include "Harmony.h"
#include "Score.h"

namespace soundgen {

namespace {

// Welcome: bright and light, a strummed pluck, bell tune, soft bass and shaker.
Score Welcome() {
  // 120 bpm, 4 beats a bar and 12 bars make 48 beats, or 24 seconds.
  Score s(120, 4, 12, 101);
  const auto chords =
      Progression({"C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "Dm"});
  // Chord for the second half of a bar; empty keeps the bar's first chord. Only the last two bars
  // change: Em to Am, then Dm to G.
  const std::array<std::string_view, 12> second = {"", "", "", "", "",   "",
                                                   "", "", "", "", "Am", "G"};
  for (int bar = 0; bar < 12; ++bar) {
    const double b0 = bar * 4.0;
    for (int half = 0; half < 2; ++half) {
      const Chord& c = half == 1 && !second[bar].empty() ? ParseChord(second[bar])
                                                         : chords[static_cast<std::size_t>(bar)];
      const double h0 = b0 + half * 2.0;
      // Strum: down on the beat, up on the "and" after it.
      for (auto [at, len, vel] : {std::tuple{0.0, 1.0, 0.5f}, {1.5, 0.5, 0.35f}}) {
        // Spreads the chord's notes 0.02 beats apart, 10 ms at this tempo. The last strum starts
        // at beat 47.5, so its later notes end just past 48 and wrap to the loop's start.
        double offset = 0;
        for (double n : c.Notes(4)) {
          s.Add(Inst::Pluck, h0 + at + offset, len, n, vel, 0.2f);
          offset += 0.02;
        }
      }
      s.Add(Inst::Bass, h0, 0.9, c.Root(2), 0.55f);
      s.Add(Inst::Bass, h0 + 1, 0.4, c.Fifth(2), 0.4f);
    }
    s.Add(Inst::Kick, b0, 0.2, 0, 0.5f);
    s.Add(Inst::Kick, b0 + 2.5, 0.2, 0, 0.35f);
    s.Add(Inst::Clap, b0 + 1, 0.2, 0, 0.25f, 0.2f);
    s.Add(Inst::Clap, b0 + 3, 0.2, 0, 0.25f, 0.2f);
    // Eighth notes, with the odd ones louder to stress the off-beats.
    for (int e = 0; e < 8; ++e) s.Add(Inst::Shaker, b0 + e * 0.5, 0.1, 0, e % 2 ? 0.2f : 0.12f);
  }
  // The lengths must total 48 beats, four per bar, to stay aligned with the chords.
  s.Line(Inst::Bell, 0,
         "E5:1 G5:1 C6:1.5 B5:.5  A5:1 E5:1 C5:2  F5:1 A5:1 C6:1 A5:1  G5:1.5 F5:.5 E5:1 D5:1 "
         "E5:1 G5:1 C6:1.5 D6:.5  E6:1 C6:1 A5:2  F5:1 A5:1 D6:1 C6:1  B5:2 G5:2 "
         "A5:1 C6:1 F6:1 E6:1  D6:1 B5:1 G5:2  G5:1 E5:1 A5:1 C6:1  D6:1 F5:1 G5:1 B5:1",
         0.45f, 0.35f);
  return s;
}

}  // namespace

Buffer MakeMusic(std::string_view name) {
  Buffer loop;
  if (name == "Bgm1") loop = Welcome().Render(1.2);
  // The empty check makes the first match win and skips rendering the rest.
  for (const GameMusic& game : GameMusics())
    if (loop.empty() && game.clip == name) loop = game.score().Render(game.reverbSeconds);
  if (!loop.empty()) Normalise(loop, kMusicLufs, DbGain(-3), true);
  return loop;
}

}  // namespace soundgen
