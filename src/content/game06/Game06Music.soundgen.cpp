// The horse game's music, made by the sound generator (tools/soundgen), which finds this
// file in the game's pack folder by its name.

#include "GameMusic.h"
#include "Harmony.h"
#include "game/minigames/horse/HorseNames.h"

namespace soundgen {

namespace {

// Horse race: a galop on the turf; brass tune, staccato oom-pa and hooves on the toms.
Score Gallop() {
  Score s(144, 4, 12, 707);
  const auto chords = Progression({"D", "D", "G", "D", "D", "A", "D", "A", "G", "D", "A7", "D"});
  for (int bar = 0; bar < 12; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 4.0;
    for (int beat = 0; beat < 4; ++beat) {
      const double at = b0 + beat;
      s.Add(Inst::Bass, at, 0.35, beat % 2 ? c.Fifth(2) - 12 : c.Root(2), 0.6f);
      if (beat % 2) {
        for (double n : c.Notes(4)) s.Add(Inst::Brass, at, 0.3, n, 0.16f, 0.1f);
      }
      // Hooves: one long, two short, on every beat.
      s.Add(Inst::Tom, at, 0.1, NoteMidi("A2"), 0.5f);
      s.Add(Inst::Tom, at + 0.5, 0.1, NoteMidi("E3"), 0.3f);
      s.Add(Inst::Tom, at + 0.75, 0.1, NoteMidi("E3"), 0.35f);
      s.Add(Inst::Hat, at + 0.5, 0.1, 0, 0.25f);
    }
    s.Add(Inst::Snare, b0 + 3.75, 0.1, 0, 0.3f);
  }
  s.Line(Inst::Brass, 0,
         "A4:.5 D5:.5 F#5:.5 A5:.5 A5:1 F#5:1  A5:.5 B5:.5 A5:.5 F#5:.5 D5:2 "
         "B5:1 G5:.5 B5:.5 D6:1 B5:1  A5:1 F#5:.5 A5:.5 D6:2 "
         "F#5:.5 F#5:.5 F#5:.5 G5:.5 A5:1 F#5:1  E5:.5 E5:.5 E5:.5 F#5:.5 G5:1 E5:1 "
         "F#5:.5 A5:.5 D6:.5 A5:.5 F#5:1 D5:1  E5:1 C#5:1 A4:2 "
         "G5:.5 A5:.5 B5:.5 G5:.5 D6:1 B5:1  A5:.5 B5:.5 A5:.5 F#5:.5 D5:1 A4:1 "
         "C#5:.5 E5:.5 G5:.5 E5:.5 A5:1 C#6:1  D6:1 A5:1 D5:1 r:1",
         0.5f, 0.15f);
  return s;
}

}  // namespace

GameMusic Game06Music() {
  return {minigames::horse::kPack, minigames::horse::kMusicClip, Gallop, 0.8};
}

}  // namespace soundgen
