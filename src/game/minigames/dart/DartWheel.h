#pragma once

#include <vector>

namespace Game {

// The wheel's sectors sized by weight: each option's share of 360 degrees is its weight's
// share, but no sector is thinner than `least` degrees (a label and the whole dart must fit
// in it); a wheel that would need a thinner one gives its thin sectors `least` and shares the
// rest by weight among the others.
std::vector<float> SectorAngles(const std::vector<int>& weights, float least);

// Whether the weights' sectors all have at least `least` degrees, sized by weight alone.
bool WheelFits(const std::vector<int>& weights, float least);

}  // namespace Game
