// Layout of the reels page (reference pixels, anchored to the top centre of the middle
// panel, y up) and its templates.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

namespace content::game04 {

// The god stands behind the reel's upper edge, the token lies on the altar below it.
inline constexpr engine::Vec2 kGodPos{0, -300};
inline constexpr engine::Vec2 kGodSize{400, 440};
inline constexpr engine::Vec2 kReelPos{0, -491};
inline constexpr int kReelFont = 60;
inline constexpr engine::Vec2 kTokenSize{220, 160};
inline constexpr engine::Vec2 kTokenRest{0, -801};
inline constexpr engine::Vec2 kThrowFrom{0, -1010};
inline constexpr engine::Vec2 kThrowTo{0, -801};
inline constexpr engine::Vec2 kVerdictPos{215, -760};
inline constexpr engine::Vec2 kButtonPos{0, -1120};
inline constexpr engine::Vec2 kButtonSize{320, 124};
// The small reels of the option grid and their labels.
inline constexpr engine::Vec2 kOptionReelSize{72, 139};
inline constexpr engine::Vec2 kOptionLabelSize{250, 90};
inline constexpr int kOptionLabelFont = 40;

void RegisterTemplates(engine::Assets& assets);

}  // namespace content::game04
