// The family's palette and line weights, shared by mascots and the interface kit.
#pragma once

#include "Svg.h"

namespace artgen::palette {

inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kInk = Color::Hex(0x4A3B52);
inline constexpr Color kCoral = Color::Hex(0xFF7A6B);
inline constexpr Color kSunflower = Color::Hex(0xFFC94A);
inline constexpr Color kMint = Color::Hex(0x6BD4B1);
inline constexpr Color kSky = Color::Hex(0x6BB8FF);
inline constexpr Color kLilac = Color::Hex(0xB49CFF);
inline constexpr Color kBlush = Color::Hex(0xFFB3C7);
inline constexpr Color kOrange = Color::Hex(0xFF9F43);
inline constexpr Color kBrown = Color::Hex(0x9C6644);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kPaper = Color::Hex(0xFFFDF7);

// Every outline is the fill pulled towards ink: darker, never black, and one family.
inline Color OutlineOf(Color fill) {
  return fill.Mix(kInk, 0.55);
}

// One outline weight for everything at reference size.
inline constexpr double kOutline = 6;
// The soft highlight: white at this opacity.
inline constexpr double kHighlight = 0.45;

}  // namespace artgen::palette
