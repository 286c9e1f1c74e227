#pragma once

// The kinds of tween a UIAnimationMono can build.
enum class ECustomAnimationType {
  MOVE = 0,
  SCALE = 1,
  ROTATION = 2,
  IMAGE = 3,
  GROUP = 4,
  IMAGESPRITE = 5,
};
