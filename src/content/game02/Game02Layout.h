// Layout of the lottery page (reference pixels, local to the middle panel: origin at the
// screen's centre, y up) and its templates.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

namespace content::game02 {

// The welcome and result panels fill the stage under the canopy.
inline constexpr engine::Vec2 kPanelPos{0, -10};
inline constexpr engine::Vec2 kPanelSize{640, 900};
inline constexpr engine::Vec2 kListPos{0, 40};  // inside a panel
inline constexpr engine::Vec2 kListSize{600, 576};
inline constexpr engine::Vec2 kResultListPos{0, -20};
inline constexpr engine::Vec2 kResultListSize{600, 672};
inline constexpr engine::Vec2 kRowSize{600, 88};  // the picture's own size: no scaling per frame
inline constexpr float kRowSpacing = 8;
inline constexpr int kRowFont = 30;
inline constexpr engine::Vec2 kInputPos{-60, -340};
inline constexpr engine::Vec2 kInputSize{320, 104};
inline constexpr int kInputFont = 40;
inline constexpr engine::Vec2 kHintPos{180, -340};
inline constexpr engine::Vec2 kHintSize{160, 120};
inline constexpr engine::Vec2 kStartPos{0, -545};
inline constexpr engine::Vec2 kStartSize{320, 120};
// The machine stands right of centre, the host in front of it on the left.
inline constexpr engine::Vec2 kMachinePos{60, 120};
inline constexpr engine::Vec2 kMachineSize{480, 640};
inline constexpr engine::Vec2 kBallPos{200, -250};
inline constexpr engine::Vec2 kBallSize{200, 200};
inline constexpr int kBallFont = 64;
inline constexpr engine::Vec2 kCharacterPos{-190, -390};
inline constexpr engine::Vec2 kCharacterSize{300, 300};
inline constexpr engine::Vec2 kTalkPos{150, 260};  // from the character
inline constexpr engine::Vec2 kTalkSize{440, 240};
inline constexpr int kTalkFont = 46;
inline constexpr engine::Vec2 kSkipPos{220, -560};
inline constexpr engine::Vec2 kSkipSize{240, 104};
inline constexpr engine::Vec2 kWarningSize{560, 360};
inline constexpr int kWarningFont = 32;
inline constexpr engine::Vec2 kCloseSize{100, 100};

inline constexpr const char* kRowTemplate = "LotteryRow";
inline constexpr const char* kWarningTemplate = "LotteryWarning";

void RegisterTemplates(engine::Assets& assets);

}  // namespace content::game02
