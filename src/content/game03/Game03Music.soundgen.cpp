// The lamp game's music, made by the sound generator (tools/soundgen), which finds this
// file in the game's pack folder by its name.
#include <array>

#include "GameMusic.h"
#include "Harmony.h"
#include "game/minigames/lamp/LampNames.h"

namespace soundgen {

namespace {

// Magic lamp: night and purple; a breathy flute in a Hijaz mode over a drone, harp
// arpeggios, a soft doum-tek frame drum and finger cymbals.
Score NightLamp() {
  Score s(76, 4, 8, 404);
  const auto chords = Progression({"D", "Eb", "D", "Cm", "Gm", "Eb", "D", "D"});
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 4.0;
    for (double n : c.Notes(3)) s.Add(Inst::Pad, b0, 4.0, n, 0.28f, 0.5f);
    s.Add(Inst::Pad, b0, 4.0, NoteMidi("D2"), 0.3f, 0.3f);
    // Harp: up through the chord and back.
    const std::vector<double> tones = c.Notes(4);
    const std::array<double, 8> arp = {tones[0],      tones[1],      tones[2], tones[0] + 12,
                                       tones[2] + 12, tones[0] + 12, tones[2], tones[1]};
    for (std::size_t i = 0; i < arp.size(); ++i) {
      s.Add(Inst::Harp, b0 + 0.5 * static_cast<double>(i), 0.5, arp[i], 0.28f, 0.5f);
    }
    // Maqsum: doum tek - tek doum - tek -.
    for (auto [at, doum] :
         {std::pair{0.0, true}, {0.5, false}, {1.5, false}, {2.0, true}, {3.0, false}}) {
      s.Add(Inst::FrameDrum, b0 + at, 0.2, doum ? NoteMidi("A2") : NoteMidi("A4"),
            doum ? 0.45f : 0.25f, 0.2f);
    }
    if (bar % 2 == 0) s.Add(Inst::FingerCymbal, b0, 0.2, NoteMidi("C7"), 0.15f, 0.5f);
  }
  s.Line(Inst::Whistle, 0,
         "A4:1.5 Bb4:.5 A4:1 F#4:1  G4:1 Bb4:1 Eb5:2  D5:1.5 C5:.5 Bb4:1 A4:1  G4:1 Eb4:1 C5:2 "
         "Bb4:1.5 A4:.5 G4:1 Bb4:1  C5:1 Bb4:.5 A4:.5 G4:2  F#4:1 G4:.5 A4:.5 Bb4:1 A4:1  D4:3 "
         "r:1",
         0.35f, 0.6f);
  return s;
}

}  // namespace

GameMusic Game03Music() {
  return {minigames::lamp::kPack, minigames::lamp::kMusicClip, NightLamp, 2.5};
}

}  // namespace soundgen
