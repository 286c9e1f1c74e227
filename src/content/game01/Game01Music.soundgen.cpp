// The dart game's music, made by the sound generator (tools/soundgen), which finds this
// file in the game's pack folder by its name.

#include "GameMusic.h"
#include "Harmony.h"
#include "game/minigames/dart/DartNames.h"

namespace soundgen {

namespace {

// Dart wheel: a fairground waltz on a pipe organ, oom-pah-pah.
Score Fairground() {
  Score s(160, 3, 16, 202);
  const auto chords = Progression(
      {"F", "F", "C7", "C7", "C7", "C7", "F", "F", "F", "F7", "Bb", "Bb", "F", "C7", "F", "F"});
  for (int bar = 0; bar < 16; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 3.0;
    s.Add(Inst::Bass, b0, 0.8, bar % 2 ? c.Fifth(2) - 12 : c.Root(2), 0.7f);
    for (int beat = 1; beat < 3; ++beat) {
      for (double n : c.Notes(4)) s.Add(Inst::Organ, b0 + beat, 0.35, n, 0.22f, 0.15f);
      s.Add(Inst::Hat, b0 + beat, 0.1, 0, 0.25f);
    }
    s.Add(Inst::Kick, b0, 0.2, 0, 0.35f);
  }
  constexpr std::string_view kTune =
      "C5:1 F5:1 A5:1  C6:2 A5:1  Bb5:1 G5:1 E5:1  G5:2 E5:1  Bb4:1 E5:1 G5:1  Bb5:2 G5:1 "
      "A5:1 F5:1 C5:1  F5:2 r:1  A5:1 C6:1 F6:1  Eb6:2 C6:1  D6:1 Bb5:1 F5:1  D5:2 F5:1 "
      "C6:1 A5:1 F5:1  G5:1 Bb5:1 E5:1  F5:3  A4:1 C5:1 E5:1";
  s.Line(Inst::Organ, 0, kTune, 0.5f, 0.2f);
  return s;
}

}  // namespace

GameMusic Game01Music() {
  return {minigames::dart::kPack, minigames::dart::kMusicClip, Fairground, 1.0};
}

}  // namespace soundgen
