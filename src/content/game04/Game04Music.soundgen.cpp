// The reels game's music, made by the sound generator (tools/soundgen), which finds this
// file in the game's pack folder by its name.

#include "GameMusic.h"
#include "Harmony.h"
#include "game/minigames/reels/ReelsNames.h"

namespace soundgen {

namespace {

// Rolling reels: a temple in the hills; a sliding zither over open fifths, temple blocks,
// taiko and a gong at the top of the loop (its tail wraps into the loop's end).
Score Temple() {
  Score s(92, 4, 8, 505);
  for (int bar = 0; bar < 8; ++bar) {
    const double b0 = bar * 4.0;
    const double root = bar % 4 == 3 ? NoteMidi("A2") : NoteMidi("D3");
    for (double at : {0.0, 1.5, 2.0, 3.0}) {
      s.Add(Inst::Pluck, b0 + at, 0.9, root, 0.4f, 0.3f);
      s.Add(Inst::Pluck, b0 + at + 0.02, 0.9, root + 7, 0.3f, 0.3f);
    }
    for (int beat = 0; beat < 4; ++beat) {
      s.Add(Inst::WoodBlock, b0 + beat, 0.1, beat % 2 ? NoteMidi("E6") : NoteMidi("A6"), 0.3f,
            0.3f);
    }
    s.Add(Inst::Tom, b0, 0.3, NoteMidi("D2"), 0.7f, 0.3f);
    s.Add(Inst::Tom, b0 + 2.5, 0.3, NoteMidi("D2"), 0.45f, 0.3f);
    s.Add(Inst::Tom, b0 + 3, 0.3, NoteMidi("A2"), 0.5f, 0.3f);
    if (bar % 4 == 0) s.Add(Inst::Gong, b0, 1, NoteMidi("D3"), 0.35f, 0.4f);
  }
  s.Line(Inst::Zither, 0,
         "A4:1 B4:.5 D5:.5 E5:1 D5:1  B4:1 A4:.5 F#4:.5 A4:2  D5:1 E5:.5 F#5:.5 A5:1 F#5:1 "
         "E5:1 D5:.5 B4:.5 D5:2  F#5:1 A5:.5 B5:.5 A5:1 F#5:.5 E5:.5  D5:1 B4:1 A4:2 "
         "B4:.5 D5:.5 E5:1 F#5:.5 E5:.5 D5:1  D5:3 r:1",
         0.75f, 0.35f);
  return s;
}

}  // namespace

GameMusic Game04Music() {
  return {minigames::reels::kPack, minigames::reels::kMusicClip, Temple, 2.0};
}

}  // namespace soundgen
