// Layout of the dart page (reference pixels, local to the middle panel: origin at the
// screen's centre, y up) and its templates.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

namespace content::game01 {

// The wheel sits between the bunting and the booth counter of the background.
inline constexpr engine::Vec2 kWheelCentre{0, 70};
inline constexpr engine::Vec2 kFrameSize{640, 640};
inline constexpr engine::Vec2 kSectorSize{575, 575};  // twice the sector radius 287.5
inline constexpr int kLabelFont = 30;
// The thinnest sector (degrees) its label and the whole dart fit in: weights 1 and 10 of two
// options still fit (32.7 degrees).
inline constexpr float kLeastSectorAngle = 30;
// The dart hovers under the wheel, point up, above the shoot button.
inline constexpr engine::Vec2 kDartStart{0, -380};
inline constexpr engine::Vec2 kDartSize{120, 240};
inline constexpr engine::Vec2 kShootPos{0, -570};
inline constexpr engine::Vec2 kShootSize{280, 124};
inline constexpr float kDartAppear = 0.35f;
inline constexpr float kDelayTime = 0.9f;

inline constexpr const char* kSectorTemplate = "Sector";

void RegisterTemplates(engine::Assets& assets);

}  // namespace content::game01
