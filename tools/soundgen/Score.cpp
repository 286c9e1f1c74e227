/*
 * Holds a piece as a list of note events and mixes it into one loop. Line reads a melody from text
 * and stores its notes through Add; Render then plays the whole list through RenderNote. Time
 * stays in beats until Render turns it into seconds, so the tempo is applied in one place.
 * Malformed notes or lengths throw std::invalid_argument.
 */
#include "Score.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Digits may be missing before the point: .5 leaves whole at 0 and gives 0.5, while 1.5 gives 1 +
// 0.1 * 5. An empty length is 0 beats.
double ParseBeats(std::string_view s) {
  // std::from_chars for double is not everywhere yet; lengths are short decimals.
  double whole = 0, frac = 0, scale = 0.1;
  bool afterPoint = false;
  for (char c : s) {
    if (c == '.') {
      afterPoint = true;
    } else if (c >= '0' && c <= '9') {
      if (afterPoint) {
        frac += scale * (c - '0');
        scale /= 10;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else {
      throw std::invalid_argument("bad length: " + std::string(s));
    }
  }
  return whole + frac;
}

}  // namespace

double NoteMidi(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument("bad note: " + std::string(name));
  }
  int pc = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++pc;
    ++at;
  } else if (name[at] == 'b') {
    --pc;
    ++at;
  }
  int octave = 0;
  const auto [end, ec] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  // The octave must use up the rest of the name, so A# without a number throws, as does D5x.
  if (ec != std::errc() || end != name.data() + name.size()) {
    throw std::invalid_argument("bad note: " + std::string(name));
  }
  // A4 is 12 * 5 + 9 = 69. The octave goes with the letter, before the accidental: Cb4 is 59, the
  // same as B3.
  return 12.0 * (octave + 1) + pc;
}

Score::Score(double bpm, int beatsPerBar, int bars, std::uint32_t seed)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars), seed_(seed) {}

void Score::Add(Inst inst, double beat, double beats, double midi, float velocity, float reverb) {
  events_.push_back({inst, beat, beats, midi, velocity, reverb});
}

double Score::Line(Inst inst, double startBeat, std::string_view text, float velocity,
                   float reverb) {
  double beat = startBeat;
  while (!(text = Trim(text)).empty()) {
    std::size_t end;
    // Spaces inside brackets separate the notes of a chord, so the token ends at the first space
    // after the bracket. [C4 E4 G4]:2 adds three notes on one beat and then moves on by 2.
    if (text.front() == '[') {
      end = text.find(']');
      end = text.find(' ', end);
    } else {
      end = text.find(' ');
    }
    std::string_view token = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    const std::size_t colon = token.rfind(':');
    if (colon == std::string_view::npos) {
      throw std::invalid_argument("note without length: " + std::string(token));
    }
    const double beats = ParseBeats(token.substr(colon + 1));
    std::string_view notes = token.substr(0, colon);
    if (notes != "r") {
      if (notes.front() == '[') notes = notes.substr(1, notes.size() - 2);
      while (!(notes = Trim(notes)).empty()) {
        const std::size_t space = notes.find(' ');
        Add(inst, beat, beats, NoteMidi(notes.substr(0, space)), velocity, reverb);
        notes = space == std::string_view::npos ? std::string_view{} : notes.substr(space);
      }
    }
    beat += beats;
  }
  return beat;
}

Buffer Score::Render(double reverbSeconds) const {
  const double secondsPerBeat = 60.0 / bpm_;
  Buffer dry(Samples(Beats() * secondsPerBeat), 0.0f);
  Buffer wet(dry.size(), 0.0f);
  // The file starts a moment before the downbeat, so its first sample is not a note's
  // attack but the quiet end of the previous bar.
  const std::size_t preRoll = Samples(0.02);
  std::uint32_t index = 0;
  for (const Event& e : events_) {
    const Buffer note =
        RenderNote({e.inst, e.midi, e.beats * secondsPerBeat, e.velocity, seed_ * 7919u + ++index});
    const std::size_t at = preRoll + Samples(e.beat * secondsPerBeat);
    AddWrapped(dry, note, at);
    if (e.reverb > 0) AddWrapped(wet, note, at, e.reverb);
  }
  // The sends are summed first, each scaled by its event's reverb, so one room serves the whole
  // score.
  Reverb room(reverbSeconds);
  ProcessLoop(wet, [&](float x) { return room.Process(x); });
  for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i];
  // Remove any DC the way a loop would: a high pass that has always been running.
  Biquad dc = Biquad::HighPass(25, 0.7);
  ProcessLoop(dry, [&](float x) { return dc.Process(x); });
  return dry;
}

}  // namespace soundgen
