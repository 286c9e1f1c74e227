// Chunky stroke lettering for the few words drawn as pictures (the rasteriser has no text).
#pragma once

#include <string_view>

#include "Svg.h"

namespace artgen {

struct LetterStyle {
  double capHeight;  // px
  double weight;     // stroke width in px
  Color fill;
  Color outline;
  double outlineWidth;
  double shadow = 0;  // px drop of a soft ink shadow, 0 for none
};

// Width in px of `word` drawn with `style`, stroke ends included.
double LetteringWidth(std::string_view word, const LetterStyle& style);
// Draws `word` with its baseline at `origin.y`, the first letter's ink starting at `origin.x`.
// Letters: D L a d g i l n o y ? ! . (unknown characters are skipped as a space).
void Lettering(Svg& svg, std::string_view word, Pt origin, const LetterStyle& style);

}  // namespace artgen
