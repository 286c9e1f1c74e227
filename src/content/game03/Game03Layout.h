// Layout of the magic lamp page (reference pixels, local to the middle panel: origin at the
// screen's centre, y up) and the durations of its animations.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

namespace content::game03 {

// The lamp stands on the dune left of centre, so the smoke from its spout rises over the
// middle of the screen, where the announcement shows the character; the result buttons,
// aligned right, stay clear of it. Pictures stand at their own size on whole pixels, where
// they draw fastest.
inline constexpr engine::Vec2 kLampCentre{-155, -300};
inline constexpr engine::Vec2 kLampSize{384, 256};
// The spout's tip: (174, 34) from the lamp's centre on its picture.
inline constexpr engine::Vec2 kSpout{kLampCentre.x + 174, kLampCentre.y + 34};
// The smoke's picture (600 x 760) grows out of the spout from its narrow end, 36 px above its
// bottom.
inline constexpr engine::Vec2 kSmokeSize{600, 760};
inline constexpr engine::Vec2 kSmokePivot{0.5f, 36.0f / 760.0f};
// The hand asking to rub, over the lamp's lid.
inline constexpr engine::Vec2 kPromptCentre{-165, -115};
inline constexpr engine::Vec2 kPromptSize{240, 220};
inline constexpr float kHalfScreenHeight = 640;
// The character coming out of the smoke is the size of its pictures.
inline constexpr engine::Vec2 kCharacterSize{400, 440};

inline constexpr float kPromptPulse = 0.55f;
inline constexpr float kPromptScale = 1.12f;
inline constexpr float kRubbing = 1.5f;
inline constexpr int kRubStrokes = 2;
// The burst's frames end last: their end brings the character.
inline constexpr float kSmokeBurst = 1.1f;
inline constexpr int kSmokeHoldFrames = 6;  // the whole cloud after the three growing ones
inline constexpr float kSmokeFade = 0.3f;
inline constexpr float kCharacterFade = 0.8f;

void RegisterTemplates(engine::Assets& assets);

}  // namespace content::game03
