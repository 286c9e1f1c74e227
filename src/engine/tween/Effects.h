#pragma once

#include <functional>

namespace engine::tween {

// An offset curve over linear progress (0..1), added on top of a tween's motion. Every curve
// the library makes is 0 at both ends, so a tween still starts and ends where it should.
using EffectCurve = std::function<float(float)>;
// Makes an effect curve from an amplitude and a bounce count.
using EffectGenerator = std::function<EffectCurve(float amplitude, int bounce)>;

// The effect choices, numbered as the app's editor values number them.
enum class EffectType { None = 0, Spring = 1, Wave = 2, Explosion = 3 };

namespace effects {
// A damped oscillation: `bounce` full swings whose amplitude falls from `amplitude` to 0.
EffectCurve Spring(float amplitude, int bounce);
// An even oscillation: `bounce` full swings of `amplitude`, faded in and out.
EffectCurve Wave(float amplitude, int bounce);
// One fast push out to `amplitude` that settles back by the end (bounce is not used).
EffectCurve Explosion(float amplitude, int bounce = 0);
}  // namespace effects

// The curve of an effect choice; empty (no effect) for None or an unknown value.
EffectCurve MakeEffect(EffectType type, float amplitude, int bounce);

}  // namespace engine::tween
