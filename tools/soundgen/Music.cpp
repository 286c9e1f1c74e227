/*
 * Composes the music loops as code. Each tune function fills a Score with an accompaniment bar by
 * bar, in all but Temple from a list of chord names, and then adds one melody written as text.
 * MakeMusic picks the tune by name, renders it with a reverb time of its own and brings it to the
 * common loudness. Positions and lengths are in beats and pitches are midi numbers. Each melody's
 * lengths add up to the bars of its score, so tune and accompaniment meet again at the loop's
 * seam.
 */
#include "Music.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "Score.h"

namespace soundgen {

namespace {

// A root and the semitone steps above it. The stored root is Root(3), and an octave is 12: C is
// 48, so Root(2) is 36 and Root(4) is 60.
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
  // Assumes a perfect fifth, which each chord from ParseChord has.
  double Fifth(int octave) const { return Root(octave) + 7; }
};

// "C", "Am", "G7", "F#m", "Bb", "Cm7".
Chord ParseChord(std::string_view name) {
  // The second character belongs to the root only if it is # or b, so F#m splits into F# and m,
  // but Am into A and m.
  std::size_t len = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
  // The added 3 is the octave that Chord::root expects. A root that is no note name throws in
  // NoteMidi.
  Chord c{NoteMidi(std::string(name.substr(0, len)) + "3"), {0, 4, 7}};
  std::string_view quality = name.substr(len);
  // m lowers the third from 4 to 3, and what is left may be a 7. Cm7 gives 0, 3, 7, 10 and G7
  // gives 0, 4, 7, 10. Other endings add no note.
  if (!quality.empty() && quality.front() == 'm') {
    c.intervals[1] = 3;
    quality.remove_prefix(1);
  }
  if (quality == "7") c.intervals.push_back(10);
  return c;
}

// The tunes index the result by bar number without a check, so a list needs one chord for each bar
// of its score.
std::vector<Chord> Progression(std::initializer_list<std::string_view> names) {
  std::vector<Chord> chords;
  for (std::string_view n : names) chords.push_back(ParseChord(n));
  return chords;
}

// Welcome: bright and light, a strummed pluck, bell tune, soft bass and shaker.
Score Welcome() {
  // Tempo, beats per bar, bars and seed: 48 beats at 120 a minute make a loop of 24 s.
  Score s(120, 4, 12, 101);
  const auto chords =
      Progression({"C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "Dm"});
  // Chord for the second half of a bar, empty where the first one stays. Counting from 0, bar 10
  // goes from Em to Am and bar 11 from Dm to G.
  const std::array<std::string_view, 12> second = {"", "", "", "", "",   "",
                                                   "", "", "", "", "Am", "G"};
  for (int bar = 0; bar < 12; ++bar) {
    const double b0 = bar * 4.0;
    for (int half = 0; half < 2; ++half) {
      // One branch makes a new Chord, so the result is a temporary in both cases, and a copy when
      // the stored chord is used. The reference keeps it alive to the end of this pass.
      const Chord& c = half == 1 && !second[bar].empty() ? ParseChord(second[bar])
                                                         : chords[static_cast<std::size_t>(bar)];
      const double h0 = b0 + half * 2.0;
      // Strum: down on the beat, up on the "and" after it.
      for (auto [at, len, vel] : {std::tuple{0.0, 1.0, 0.5f}, {1.5, 0.5, 0.35f}}) {
        double offset = 0;
        // Each string sounds 0.02 beats after the one before, 10 ms at this tempo, so the chord is
        // spread instead of struck at once.
        for (double n : c.Notes(4)) {
          s.Add(Inst::Pluck, h0 + at + offset, len, n, vel, 0.2f);
          offset += 0.02;
        }
      }
      s.Add(Inst::Bass, h0, 0.9, c.Root(2), 0.55f);
      s.Add(Inst::Bass, h0 + 1, 0.4, c.Fifth(2), 0.4f);
    }
    // Kick, Clap and Shaker ignore pitch and length, so those arguments are only fillers here.
    s.Add(Inst::Kick, b0, 0.2, 0, 0.5f);
    s.Add(Inst::Kick, b0 + 2.5, 0.2, 0, 0.35f);
    s.Add(Inst::Clap, b0 + 1, 0.2, 0, 0.25f, 0.2f);
    s.Add(Inst::Clap, b0 + 3, 0.2, 0, 0.25f, 0.2f);
    // Odd eighths, the off-beats, are the louder ones.
    for (int e = 0; e < 8; ++e) s.Add(Inst::Shaker, b0 + e * 0.5, 0.1, 0, e % 2 ? 0.2f : 0.12f);
  }
  // Adjacent literals are joined as they stand, so the space at the end of each piece matters:
  // without it D5:1 and E5:1 would run together into one token and NoteMidi would throw. The
  // lengths add up to 48 beats, the 12 bars of the score.
  s.Line(Inst::Bell, 0,
         "E5:1 G5:1 C6:1.5 B5:.5  A5:1 E5:1 C5:2  F5:1 A5:1 C6:1 A5:1  G5:1.5 F5:.5 E5:1 D5:1 "
         "E5:1 G5:1 C6:1.5 D6:.5  E6:1 C6:1 A5:2  F5:1 A5:1 D6:1 C6:1  B5:2 G5:2 "
         "A5:1 C6:1 F6:1 E6:1  D6:1 B5:1 G5:2  G5:1 E5:1 A5:1 C6:1  D6:1 F5:1 G5:1 B5:1",
         0.45f, 0.35f);
  return s;
}

// Dart wheel: a fairground waltz on a pipe organ, oom-pah-pah.
Score Fairground() {
  Score s(160, 3, 16, 202);
  const auto chords = Progression(
      {"F", "F", "C7", "C7", "C7", "C7", "F", "F", "F", "F7", "Bb", "Bb", "F", "C7", "F", "F"});
  for (int bar = 0; bar < 16; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 3.0;
    // Odd bars take the fifth from below the root, for F 36 under 41, so the bass swings between
    // two notes even while the chord stays.
    s.Add(Inst::Bass, b0, 0.8, bar % 2 ? c.Fifth(2) - 12 : c.Root(2), 0.7f);
    for (int beat = 1; beat < 3; ++beat) {
      for (double n : c.Notes(4)) s.Add(Inst::Organ, b0 + beat, 0.35, n, 0.22f, 0.15f);
      s.Add(Inst::Hat, b0 + beat, 0.1, 0, 0.25f);
    }
    s.Add(Inst::Kick, b0, 0.2, 0, 0.35f);
  }
  // The last bar, A4 C5 E5, is a pickup to the C5 that opens the tune, which carries the melody
  // across the seam.
  constexpr std::string_view kTune =
      "C5:1 F5:1 A5:1  C6:2 A5:1  Bb5:1 G5:1 E5:1  G5:2 E5:1  Bb4:1 E5:1 G5:1  Bb5:2 G5:1 "
      "A5:1 F5:1 C5:1  F5:2 r:1  A5:1 C6:1 F6:1  Eb6:2 C6:1  D6:1 Bb5:1 F5:1  D5:2 F5:1 "
      "C6:1 A5:1 F5:1  G5:1 Bb5:1 E5:1  F5:3  A4:1 C5:1 E5:1";
  s.Line(Inst::Organ, 0, kTune, 0.5f, 0.2f);
  return s;
}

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
    // The second answer is two semitones lower than the first and louder.
    s.Add(Inst::Tom, b0 + 3, 0.3, 36, 0.9f);
    s.Add(Inst::Kick, b0, 0.2, 0, 0.4f);
    for (int i = 0; i < 16; ++i) {
      // The accent falls on the third sixteenth of each beat, halfway through it.
      s.Add(Inst::Shaker, b0 + i * 0.25, 0.1, 0, i % 4 == 2 ? 0.35f : 0.16f);
    }
    // Agogo-like cowbell figure.
    for (double at : {0.0, 0.75, 1.5, 2.5, 3.0}) s.Add(Inst::Cowbell, b0 + at, 0.1, 0, 0.18f);
    // Off-beat chord stabs on the marimba.
    for (double at : {0.5, 1.75, 2.5, 3.75}) {
      for (double n : c.Notes(4)) s.Add(Inst::Marimba, b0 + at, 0.25, n, 0.2f, 0.1f);
    }
    // Two short calls open bars 0, 4 and 8.
    if (bar % 4 == 0) {
      s.Add(Inst::Whistle, b0, 0.2, NoteMidi("E7"), 0.18f);
      s.Add(Inst::Whistle, b0 + 0.5, 0.2, NoteMidi("E7"), 0.18f);
    }
  }
  // The rests push notes onto the off-beats. They count towards the 48 beats like notes, so
  // removing one would shift the rest of the tune.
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

// Magic lamp: night and purple; a breathy flute in a Hijaz mode over a drone, harp
// arpeggios, a soft doum-tek frame drum and finger cymbals.
Score NightLamp() {
  Score s(76, 4, 8, 404);
  const auto chords = Progression({"D", "Eb", "D", "Cm", "Gm", "Eb", "D", "D"});
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 4.0;
    for (double n : c.Notes(3)) s.Add(Inst::Pad, b0, 4.0, n, 0.28f, 0.5f);
    // The drone stays on D2 through every chord, including Eb and Cm, which do not contain it.
    s.Add(Inst::Pad, b0, 4.0, NoteMidi("D2"), 0.3f, 0.3f);
    // Harp: up through the chord and back.
    const std::vector<double> tones = c.Notes(4);
    // Eight half-beat notes fill the bar: D gives 62, 66, 69, 74, 81, 74, 69, 66. This needs at
    // least three tones, which ParseChord always supplies.
    const std::array<double, 8> arp = {tones[0],      tones[1],      tones[2], tones[0] + 12,
                                       tones[2] + 12, tones[0] + 12, tones[2], tones[1]};
    for (std::size_t i = 0; i < arp.size(); ++i) {
      s.Add(Inst::Harp, b0 + 0.5 * static_cast<double>(i), 0.5, arp[i], 0.28f, 0.5f);
    }
    // Maqsum: doum tek - tek doum - tek -.
    for (auto [at, doum] :
         {std::pair{0.0, true}, {0.5, false}, {1.5, false}, {2.0, true}, {3.0, false}}) {
      // Pitch separates the strokes: the tek at A4 is two octaves above the doum at A2, and the
      // slap's filter in RenderNote moves with it.
      s.Add(Inst::FrameDrum, b0 + at, 0.2, doum ? NoteMidi("A2") : NoteMidi("A4"),
            doum ? 0.45f : 0.25f, 0.2f);
    }
    if (bar % 2 == 0) s.Add(Inst::FingerCymbal, b0, 0.2, NoteMidi("C7"), 0.15f, 0.5f);
  }
  // The final rest completes the 32 beats. Line does not compare the total with the score, so an
  // edit here has to keep the sum.
  s.Line(Inst::Whistle, 0,
         "A4:1.5 Bb4:.5 A4:1 F#4:1  G4:1 Bb4:1 Eb5:2  D5:1.5 C5:.5 Bb4:1 A4:1  G4:1 Eb4:1 C5:2 "
         "Bb4:1.5 A4:.5 G4:1 Bb4:1  C5:1 Bb4:.5 A4:.5 G4:2  F#4:1 G4:.5 A4:.5 Bb4:1 A4:1  D4:3 "
         "r:1",
         0.35f, 0.6f);
  return s;
}

// Rolling reels: a temple in the hills; a sliding zither over open fifths, temple blocks,
// taiko and a gong at the top of the loop (its tail wraps into the loop's end).
Score Temple() {
  Score s(92, 4, 8, 505);
  for (int bar = 0; bar < 8; ++bar) {
    const double b0 = bar * 4.0;
    // Bars 3 and 7 drop to A2 and the others stay on D3. The plucks add only root + 7, the open
    // fifth, with no third to make the harmony major or minor.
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
    // The gong rings for 4 s whatever length is given, and enters at bars 0 and 4.
    if (bar % 4 == 0) s.Add(Inst::Gong, b0, 1, NoteMidi("D3"), 0.35f, 0.4f);
  }
  // The tune keeps to the five notes D, E, F#, A and B, and the zither slides into each from a
  // semitone below.
  s.Line(Inst::Zither, 0,
         "A4:1 B4:.5 D5:.5 E5:1 D5:1  B4:1 A4:.5 F#4:.5 A4:2  D5:1 E5:.5 F#5:.5 A5:1 F#5:1 "
         "E5:1 D5:.5 B4:.5 D5:2  F#5:1 A5:.5 B5:.5 A5:1 F#5:.5 E5:.5  D5:1 B4:1 A4:2 "
         "B4:.5 D5:.5 E5:1 F#5:.5 E5:.5 D5:1  D5:3 r:1",
         0.75f, 0.35f);
  return s;
}

// Disc and candles: a slow music-box waltz in A minor over a warm pad, candle-lit.
Score Candles() {
  Score s(84, 3, 12, 606);
  const auto chords = Progression({"Am", "F", "C", "G", "Am", "Dm", "E", "E", "F", "G", "Am", "E"});
  for (int bar = 0; bar < 12; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 3.0;
    for (double n : c.Notes(3)) s.Add(Inst::Pad, b0, 3.0, n, 0.2f, 0.5f);
    const std::vector<double> tones = c.Notes(3);
    // Root, fifth, then the third an octave up, one per beat: Am gives 45, 64 and 72, a wide
    // spread around the pad's 57, 60, 64.
    s.Add(Inst::Harp, b0, 1, c.Root(2), 0.35f, 0.5f);
    s.Add(Inst::Harp, b0 + 1, 1, tones[2], 0.22f, 0.5f);
    s.Add(Inst::Harp, b0 + 2, 1, tones[1] + 12, 0.22f, 0.5f);
  }
  // Both G#5 notes fall in bars with an E chord, whose third they are. The total is 36 beats, 12
  // bars of 3.
  s.Line(Inst::MusicBox, 0,
         "E5:1 A5:1 B5:1  C6:2 A5:1  G5:1 E5:1 G5:1  D5:2 G5:1  A5:1 C6:1 E6:1  D6:2 F5:1 "
         "E5:1 G#5:1 B5:1  B5:3  A5:1 C6:1 A5:1  B5:1 D6:1 B5:1  C6:1 B5:1 A5:1  G#5:2 B4:1",
         0.6f, 0.6f);
  return s;
}

// Horse race: a galop on the turf; brass tune, staccato oom-pa and hooves on the toms.
Score Gallop() {
  Score s(144, 4, 12, 707);
  const auto chords = Progression({"D", "D", "G", "D", "D", "A", "D", "A", "G", "D", "A7", "D"});
  for (int bar = 0; bar < 12; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double b0 = bar * 4.0;
    for (int beat = 0; beat < 4; ++beat) {
      const double at = b0 + beat;
      // Root on the first and third beat, the fifth below it on the other two: 38 and 33 for D.
      s.Add(Inst::Bass, at, 0.35, beat % 2 ? c.Fifth(2) - 12 : c.Root(2), 0.6f);
      if (beat % 2) {
        for (double n : c.Notes(4)) s.Add(Inst::Brass, at, 0.3, n, 0.16f, 0.1f);
      }
      // Hooves: one long, two short, on every beat.
      s.Add(Inst::Tom, at, 0.1, NoteMidi("A2"), 0.5f);
      // The two short steps are a fifth higher than the long one, so the hooves stay apart by
      // pitch as well as by time.
      s.Add(Inst::Tom, at + 0.5, 0.1, NoteMidi("E3"), 0.3f);
      s.Add(Inst::Tom, at + 0.75, 0.1, NoteMidi("E3"), 0.35f);
      s.Add(Inst::Hat, at + 0.5, 0.1, 0, 0.25f);
    }
    // A pickup on the last quarter of the beat leads into the next bar, and in bar 11 back to the
    // start of the loop.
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

// Only the tune asked for is built. The number given to Render is the reverb time: the three slow
// pieces have 2 s or more, the quick ones at most 1.2 s.
Buffer MakeMusic(std::string_view name) {
  Buffer loop;
  if (name == "Bgm1") {
    loop = Welcome().Render(1.2);
  } else if (name == "Game01") {
    loop = Fairground().Render(1.0);
  } else if (name == "Game02") {
    loop = Carnival().Render(0.9);
  } else if (name == "Game03") {
    loop = NightLamp().Render(2.5);
  } else if (name == "Game04") {
    loop = Temple().Render(2.0);
  } else if (name == "Game05") {
    loop = Candles().Render(2.2);
  } else if (name == "Game06") {
    loop = Gallop().Render(0.8);
  }
  // An unknown name leaves the loop empty, with no loudness to measure, and main reports it as a
  // clip without a recipe.
  if (!loop.empty()) Normalise(loop, kMusicLufs, DbGain(-3), true);
  return loop;
}

}  // namespace soundgen
