// Chords for the music scores: the welcome loop's here, the games' in their pack folders.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Score.h"

namespace soundgen {

struct Chord {
  double root;  // midi of the root in octave 3
  std::vector<double> intervals;

  double Root(int octave) const { return root + 12.0 * (octave - 3); }
  // Root position from the given octave.
  std::vector<double> Notes(int octave) const {
    std::vector<double> notes;
    for (double i : intervals) notes.push_back(Root(octave) + i);
    return notes;
  }
  double Fifth(int octave) const { return Root(octave) + 7; }
};

// "C", "Am", "G7", "F#m", "Bb", "Cm7".
inline Chord ParseChord(std::string_view name) {
  std::size_t len = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
  Chord c{NoteMidi(std::string(name.substr(0, len)) + "3"), {0, 4, 7}};
  std::string_view quality = name.substr(len);
  if (!quality.empty() && quality.front() == 'm') {
    c.intervals[1] = 3;
    quality.remove_prefix(1);
  }
  if (quality == "7") c.intervals.push_back(10);
  return c;
}

inline std::vector<Chord> Progression(std::initializer_list<std::string_view> names) {
  std::vector<Chord> chords;
  for (std::string_view n : names) chords.push_back(ParseChord(n));
  return chords;
}

}  // namespace soundgen
