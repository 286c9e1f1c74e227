#pragma once

#include <functional>

namespace engine::tween {

// A function from linear progress (0..1) to eased progress (0 at 0, 1 at 1).
using Easing = std::function<float(float)>;

// The eleven easing choices, numbered as the app's editor values number them.
enum class EasingType {
  Linear = 0,
  QuadIn = 1,
  QuadOut = 2,
  CubicIn = 3,
  CubicOut = 4,
  PolyIn = 5,
  PolyOut = 6,
  Sine = 7,
  Tangent = 8,
  CircIn = 9,
  CircOut = 10,
};

namespace easing {
float Linear(float t);
float QuadIn(float t);
float QuadOut(float t);
float CubicIn(float t);
float CubicOut(float t);
float PolyIn(float t);   // t^4
float PolyOut(float t);  // 1 - (1 - t)^4
float Sine(float t);     // sine in-out
float Tangent(float t);  // fast at both ends, slow in the middle
float CircIn(float t);
float CircOut(float t);
}  // namespace easing

// The function of an easing choice; linear for an unknown value.
Easing MakeEasing(EasingType type);
using EasingFn = float (*)(float);
EasingFn EasingFunction(EasingType type);

}  // namespace engine::tween
