#pragma once

#include <cstdint>

#include "Dsp.h"

// Note renderers shared by the music and the jingles. Each returns the note with its own
// tail, starting at its onset; the caller mixes it in.
namespace soundgen {

enum class Inst {
  // pitched
  Pluck,       // plucked string, warm
  Harp,        // plucked string, bright and long
  Zither,      // plucked string with a small upward slide into the note
  Bell,        // FM bell with an inharmonic glow
  MusicBox,    // small high tine
  Marimba,     // wooden bar
  Organ,       // fairground pipe organ with vibrato
  Pad,         // detuned saws behind a low pass, slow attack
  Bass,        // round sine bass
  Brass,       // saw with an opening filter
  Whistle,     // sine with vibrato and breath
  Chip,        // 25% pulse
  ChipSquare,  // 50% pulse
  // unpitched (the pitch tunes some of them)
  Kick,
  Snare,
  Hat,
  Shaker,
  WoodBlock,
  Cowbell,
  Tom,
  Gong,
  FingerCymbal,
  FrameDrum,
  Clap,
};

struct NoteSpec {
  Inst inst;
  double midi;     // pitch (drums use it as a tuning)
  double seconds;  // how long the note is held
  float velocity;  // 0..1
  std::uint32_t seed;
};

Buffer RenderNote(const NoteSpec& note);

}  // namespace soundgen
