#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Dsp.h"
#include "Instruments.h"

// A loop of notes on a beat grid, rendered into a buffer of whole bars. Notes that ring
// past the end wrap around to the start, so the loop joins without a jump.
namespace soundgen {

class Score {
 public:
  Score(double bpm, int beatsPerBar, int bars, std::uint32_t seed);

  void Add(Inst inst, double beat, double beats, double midi, float velocity, float reverb = 0);
  // A line in a small notation from startBeat: "C5:1 Eb5:.5 r:.5 [C4 E4 G4]:2" (note or
  // chord, then its length in beats; r is a rest). Returns the beat after the line.
  double Line(Inst inst, double startBeat, std::string_view text, float velocity, float reverb = 0);

  double Beats() const { return static_cast<double>(beatsPerBar_) * bars_; }
  int BeatsPerBar() const { return beatsPerBar_; }
  int Bars() const { return bars_; }

  // The mixed loop; the reverb runs as if the loop had always been playing.
  Buffer Render(double reverbSeconds) const;

 private:
  struct Event {
    Inst inst;
    double beat, beats, midi;
    float velocity, reverb;
  };
  double bpm_;
  int beatsPerBar_, bars_;
  std::uint32_t seed_;
  std::vector<Event> events_;
};

// "C4" -> 60, "F#3" -> 54, "Bb5" -> 82.
double NoteMidi(std::string_view name);

}  // namespace soundgen
