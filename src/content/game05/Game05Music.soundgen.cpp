// The disc game's music, made by the sound generator (tools/soundgen), which finds this
// file in the game's pack folder by its name.

#include "GameMusic.h"
#include "Harmony.h"
#include "game/minigames/disc/DiscNames.h"

namespace soundgen {

namespace {

// Disc and candles: a slow music-box waltz in A minor over a warm pad, candle-lit.
Score Candles() {
  Score s(84, 3, 12, 606);
  const auto chords = Progression({"Am", "F", "C", "G", "Am", "Dm", "E", "E", "F", "G", "Am", "E"});
  for (int bar = 0; bar < 12; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 3.0;
    for (double n : c.Notes(3)) s.Add(Inst::Pad, b0, 3.0, n, 0.2f, 0.5f);
    const std::vector<double> tones = c.Notes(3);
    s.Add(Inst::Harp, b0, 1, c.Root(2), 0.35f, 0.5f);
    s.Add(Inst::Harp, b0 + 1, 1, tones[2], 0.22f, 0.5f);
    s.Add(Inst::Harp, b0 + 2, 1, tones[1] + 12, 0.22f, 0.5f);
  }
  s.Line(Inst::MusicBox, 0,
         "E5:1 A5:1 B5:1  C6:2 A5:1  G5:1 E5:1 G5:1  D5:2 G5:1  A5:1 C6:1 E6:1  D6:2 F5:1 "
         "E5:1 G#5:1 B5:1  B5:3  A5:1 C6:1 A5:1  B5:1 D6:1 B5:1  C6:1 B5:1 A5:1  G#5:2 B4:1",
         0.6f, 0.6f);
  return s;
}

}  // namespace

GameMusic Game05Music() {
  return {minigames::disc::kPack, minigames::disc::kMusicClip, Candles, 2.2};
}

}  // namespace soundgen
