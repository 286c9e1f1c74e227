// Costume layers and the game poses built from them. A game's pose is the character's
// pose with a few fields changed and a layer or two.
#pragma once

#include "Mascot.h"

namespace artgen::costume {

// Props and hats, each drawn with the rig's points.
void Dart(Svg& svg, Pt hand, double angleDeg);
void ConeHat(Svg& svg, Pt top, Color a, Color b);
// A thumb over whatever the hand holds, so it reads as gripped.
void Thumb(Svg& svg, const Rig& rig, int hand);

// The character holding a dart up, ready to throw, in a fairground hat.
Pose DartHolder(const Character& who);

}  // namespace artgen::costume
