// Layout of the magic lamp page (reference pixels, local to the middle panel: origin at the
// screen's centre, y up) and the durations of its animations.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

namespace content::game03 {

// The lamp stands on the dune left of centre, so the smoke from its spout rises over the
// middle of the screen, where the announcement shows the character; the result buttons,
// aligned right, stay clear of it. Drawn at 5/6 of its 480 x 320 canvas.
inline constexpr engine::Vec2 kLampCentre{-165, -300};
inline constexpr engine::Vec2 kLampSize{400, 267};
// The spout's tip on the lamp's canvas, from its centre (y up, canvas pixels).
inline constexpr engine::Vec2 kSpoutOnCanvas{217, 42};
inline constexpr float kLampScale = 400.0f / 480.0f;
inline constexpr engine::Vec2 kSpout{kLampCentre.x + kSpoutOnCanvas.x * kLampScale,
                                     kLampCentre.y + kSpoutOnCanvas.y* kLampScale};
// The smoke's picture (600 x 760) grows out of the spout from its narrow end.
inline constexpr engine::Vec2 kSmokeSize{600, 760};
inline constexpr engine::Vec2 kSmokePivot{0.5f, 36.0f / 760.0f};
// The hand asking to rub, over the lamp's lid.
inline constexpr engine::Vec2 kPromptCentre{-175, -110};
inline constexpr engine::Vec2 kPromptSize{240, 220};
inline constexpr float kHalfScreenHeight = 640;
// The character coming out of the smoke is the size of its pictures.
inline constexpr engine::Vec2 kCharacterSize{400, 440};

inline constexpr float kPromptPulse = 0.55f;
inline constexpr float kPromptScale = 1.12f;
inline constexpr float kRubbing = 1.5f;
inline constexpr int kRubStrokes = 2;
// The smoke's fade ends last: its end brings the character.
inline constexpr float kSmokeFade = 1.1f;
inline constexpr float kSmokeGrow = 0.9f;
inline constexpr float kSmokeStartScale = 0.2f;
inline constexpr float kCharacterFade = 0.8f;
inline constexpr float kPuffFade = 0.7f;

void RegisterTemplates(engine::Assets& assets);

}  // namespace content::game03
