/*
 * Holds the curves that reshape linear progress and maps an EasingType to one of them, as a plain
 * function pointer or wrapped in an Easing.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::tween {
namespace easing {

float Linear(float t) {
  return t;
}
float QuadIn(float t) {
  return t * t;
}
float QuadOut(float t) {
  return 1 - (1 - t) * (1 - t);
}
float CubicIn(float t) {
  return t * t * t;
}
float CubicOut(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}
float PolyIn(float t) {
  return t * t * t * t;
}
// Mirror image of PolyIn: at t = 0.5, u is 0.5 and the result is 1 - 0.0625 = 0.9375.
float PolyOut(float t) {
  float u = 1 - t;
  return 1 - u * u * u * u;
}
float Sine(float t) {
  return 0.5f - 0.5f * std::cos(t * kPi);
}
float Tangent(float t) {
  // The argument runs from -pi/4 to pi/4, where the tangent is -1 and 1, so the halves add up to 0
  // and 1 at the ends.
  return 0.5f + 0.5f * std::tan((2 * t - 1) * kPi / 4);
}
float CircIn(float t) {
  // Past 1 the root's argument would turn negative (t = 1.1 gives 1 - 1.21) and the result would
  // be NaN.
  float c = std::clamp(t, 0.0f, 1.0f);
  return 1 - std::sqrt(1 - c * c);
}
float CircOut(float t) {
  float u = 1 - std::clamp(t, 0.0f, 1.0f);
  return std::sqrt(1 - u * u);
}

}  // namespace easing

EasingFn EasingFunction(EasingType type) {
  switch (type) {
    case EasingType::Linear:
      return easing::Linear;
    case EasingType::QuadIn:
      return easing::QuadIn;
    case EasingType::QuadOut:
      return easing::QuadOut;
    case EasingType::CubicIn:
      return easing::CubicIn;
    case EasingType::CubicOut:
      return easing::CubicOut;
    case EasingType::PolyIn:
      return easing::PolyIn;
    case EasingType::PolyOut:
      return easing::PolyOut;
    case EasingType::Sine:
      return easing::Sine;
    case EasingType::Tangent:
      return easing::Tangent;
    case EasingType::CircIn:
      return easing::CircIn;
    case EasingType::CircOut:
      return easing::CircOut;
  }
  return easing::Linear;
}

Easing MakeEasing(EasingType type) {
  return Easing(EasingFunction(type));
}

}  // namespace engine::tween
