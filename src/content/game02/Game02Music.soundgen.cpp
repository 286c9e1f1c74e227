// The lottery game's music, made by the sound generator (tools/soundgen), which finds this
// file in the game's pack folder by its name.

#include "GameMusic.h"
#include "Harmony.h"
#include "game/minigames/lottery/LotteryNames.h"

namespace soundgen {

namespace {

// Lottery machine: a quick carnival samba with marimba, surdo, shaker, agogo and whistle.
Score Carnival() {
  Score s(126, 4, 12, 303);
  const auto chords = Progression({"G", "G", "C", "D", "G", "Em", "C", "G", "C", "D", "G", "D7"});
  for (int bar = 0; bar < 12; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 4.0;
    // Bass: root, a push before the bar's middle, fifth.
    s.Add(Inst::Bass, b0, 0.7, c.Root(2), 0.6f);
    s.Add(Inst::Bass, b0 + 1.5, 0.4, c.Root(2), 0.45f);
    s.Add(Inst::Bass, b0 + 2, 0.7, c.Fifth(2) - 12, 0.55f);
    s.Add(Inst::Bass, b0 + 3.5, 0.4, c.Root(2), 0.45f);
    // Surdo: the deep drum answers on 2 and 4.
    s.Add(Inst::Tom, b0 + 1, 0.3, 38, 0.75f);
    s.Add(Inst::Tom, b0 + 3, 0.3, 36, 0.9f);
    s.Add(Inst::Kick, b0, 0.2, 0, 0.4f);
    for (int i = 0; i < 16; ++i) {
      s.Add(Inst::Shaker, b0 + i * 0.25, 0.1, 0, i % 4 == 2 ? 0.35f : 0.16f);
    }
    // Agogo-like cowbell figure.
    for (double at : {0.0, 0.75, 1.5, 2.5, 3.0}) s.Add(Inst::Cowbell, b0 + at, 0.1, 0, 0.18f);
    // Off-beat chord stabs on the marimba.
    for (double at : {0.5, 1.75, 2.5, 3.75}) {
      for (double n : c.Notes(4)) s.Add(Inst::Marimba, b0 + at, 0.25, n, 0.2f, 0.1f);
    }
    if (bar % 4 == 0) {
      s.Add(Inst::Whistle, b0, 0.2, NoteMidi("E7"), 0.18f);
      s.Add(Inst::Whistle, b0 + 0.5, 0.2, NoteMidi("E7"), 0.18f);
    }
  }
  s.Line(Inst::Marimba, 0,
         "D5:.5 G5:.5 r:.5 B5:.5 r:.5 A5:.5 G5:1  B5:.5 D6:.5 r:.5 B5:1 A5:.5 G5:1 "
         "E5:.5 G5:.5 r:.5 C6:.5 r:.5 B5:.5 A5:1  F#5:.5 A5:.5 r:.5 D6:1 C6:.5 A5:1 "
         "D5:.5 G5:.5 r:.5 B5:.5 r:.5 A5:.5 G5:1  G5:.5 B5:.5 r:.5 E6:1 D6:.5 B5:1 "
         "C6:.5 B5:.5 A5:1 D6:.5 C6:.5 A5:1  G5:1.5 D5:.5 G5:2 "
         "E6:.5 E6:.5 r:.5 D6:.5 C6:1 G5:1  F#6:.5 F#6:.5 r:.5 E6:.5 D6:1 A5:1 "
         "B5:.5 D6:.5 G6:.5 D6:.5 B5:.5 G5:.5 A5:.5 B5:.5  C6:.5 A5:.5 F#5:.5 A5:.5 D6:1 C6:.5 "
         "A5:.5",
         0.6f, 0.15f);
  return s;
}

}  // namespace

GameMusic Game02Music() {
  return {minigames::lottery::kPack, minigames::lottery::kMusicClip, Carnival, 0.9};
}

}  // namespace soundgen
