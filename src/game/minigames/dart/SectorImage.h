#pragma once

#include <vector>

#include "engine/Image.h"

namespace Game {

// A sector picture without a sprite drawn as a wedge of the circle of its rectangle in flat
// colour. It fills like a radial-360 picture (from the top, clockwise, by the fill amount)
// but stays round instead of reaching the rectangle's corners, and draws much faster than a
// textured fan.
class SectorImage : public engine::Image {
 public:
  void Populate(std::vector<engine::Batch>& out) override;
};

}  // namespace Game
