// Layout of the horse race page (reference pixels, local to the middle panel: origin at the
// screen's centre, y up) and its templates.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

namespace content::game06 {

// The track's top edge sits on the grass under the stand; lane 0's centre is then y = 0.
inline constexpr float kTrackTop = 70;
inline constexpr float kTrackCentreY = kTrackTop - 340;
// The start piece is moved right so its line lies just before the standing horses' noses.
inline constexpr float kStartPieceLeft = 46;
inline constexpr int kMiddlePieces = 6;
// The horses' noses are at screen x 219.5 standing and 719.5 at the leader's limit; the goal line
// (360 into its piece) meets the leader's nose when the track has run its 4,250.
inline constexpr float kLeaderNoseAtLimit = 719.5f;
inline constexpr float kGoalPieceLeft = 4250 + kLeaderNoseAtLimit - 360;

// Horse x = 0 is screen x 164; each horse at its pictures' own 111 x 80 (copied, not
// scaled), its hooves in the lane.
inline constexpr engine::Vec2 kHorseField{164 - 360, 10};
inline constexpr engine::Vec2 kHorseSize{111, 80};

// Lane labels at the left edge, over the stalls.
inline constexpr engine::Vec2 kLaneLabels{56 - 360, 0};
inline constexpr engine::Vec2 kLaneLabelSize{104, 46};
// The lane name's room inside its plate (a stretched size delta).
inline constexpr engine::Vec2 kLaneTextInset{-14, -6};
inline constexpr int kLaneFont = 24;

// Over the stand: the start button while waiting; the announcer and the board in a race.
inline constexpr engine::Vec2 kStartPos{0, 250};
inline constexpr engine::Vec2 kStartSize{300, 124};
inline constexpr engine::Vec2 kAnnouncerPos{-190, 300};
inline constexpr engine::Vec2 kAnnouncerSize{260, 260};
// The ranking board hangs from its top; a row a horse, 34 apart from 16 below the top.
inline constexpr engine::Vec2 kRankingTop{180, 480};
inline constexpr float kRankingWidth = 320;
inline constexpr float kRankingMargin = 16;
inline constexpr float kRankRowPitch = 34;
inline constexpr float kRankRowHeight = 30;
inline constexpr int kRankLabels = 10;
inline constexpr int kRankFont = 22;
inline constexpr float RankingHeight(int rows) {
  return 2 * kRankingMargin + kRankRowPitch * static_cast<float>(rows);
}

inline constexpr const char* kHorseTemplate = "Horse";

void RegisterTemplates(engine::Assets& assets);

}  // namespace content::game06
