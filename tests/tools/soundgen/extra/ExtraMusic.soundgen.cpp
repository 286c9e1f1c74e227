// A game that src/ does not know: its music file, as its pack folder would hold it.
#include "GameMusic.h"
#include "Harmony.h"

namespace soundgen {

namespace {

Score Extra() {
  Score s(100, 4, 4, 707);
  const auto chords = Progression({"C", "G", "Am", "F"});
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    for (double n : c.Notes(4)) s.Add(Inst::Pluck, bar * 4.0, 1.0, n, 0.4f, 0.2f);
    s.Add(Inst::Bass, bar * 4.0, 1.0, c.Root(2), 0.5f);
  }
  return s;
}

}  // namespace

GameMusic ExtraMusic() {
  return {"ExtraPack", "Extra_bgm", Extra, 1.0};
}

}  // namespace soundgen
