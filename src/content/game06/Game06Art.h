// Names of the pictures of the pack "Game06" that tools/artgen draws at build time. The
// artgen tests check them against what the generator writes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/ArtNames.h"
#include "game/minigames/horse/HorseNames.h"

namespace content::game06 {

inline constexpr std::string_view kArtPack = minigames::horse::kPack;

// The result frame, the stand, the track pieces, the ranking board; the toolbar is
// the shared GameButtonArt set.
struct Game06Sprites {
  static constexpr std::string_view RESULT_BUBBLE = "Horse_result";
  static constexpr std::string_view BACKGROUND = "Race_base";
  static constexpr std::string_view TRACK = "Race_track";
  static constexpr std::string_view TRACK_START = "Race_track_start";
  static constexpr std::string_view TRACK_GOAL = "Race_track_goal";
  static constexpr std::string_view LANE_LABEL = "Race_label";
  static constexpr std::string_view START = "Race_start";
  static constexpr std::string_view START_PRESSED = "Race_start_light";
};

// The ranking board of n horses (2..10): n medal rows and nothing more.
inline constexpr std::array<std::string_view, 9> kRankingBoards{
    "Race_ranking_2", "Race_ranking_3", "Race_ranking_4", "Race_ranking_5", "Race_ranking_6",
    "Race_ranking_7", "Race_ranking_8", "Race_ranking_9", "Race_ranking_10"};

// Horse i (0..9) stands in "賽馬-" 3i+1 and gallops in 3i+2, 3i+3; the second five wear a
// dark striped cloth.
inline constexpr int kHorseCount = 10;
inline constexpr std::array<std::string_view, 30> kHorseSprites{
    "賽馬-01", "賽馬-02", "賽馬-03", "賽馬-04", "賽馬-05", "賽馬-06", "賽馬-07", "賽馬-08",
    "賽馬-09", "賽馬-10", "賽馬-11", "賽馬-12", "賽馬-13", "賽馬-14", "賽馬-15", "賽馬-16",
    "賽馬-17", "賽馬-18", "賽馬-19", "賽馬-20", "賽馬-21", "賽馬-22", "賽馬-23", "賽馬-24",
    "賽馬-25", "賽馬-26", "賽馬-27", "賽馬-28", "賽馬-29", "賽馬-30",
};

// Track pieces are 720 x 680: ten lanes 60 px apart between two 40 px rails; "Race_track"
// tiles sideways, the start piece opens the run, the goal's line is at x = 340..380.
inline constexpr int kTrackPieceWidth = 720;
inline constexpr int kTrackPieceHeight = 680;
inline constexpr int kTrackRail = 40;
inline constexpr int kLaneSpacing = 60;
inline constexpr int kGoalLineX = 360;

// The announcer frames of one character, "賽馬主播-" and its numbers, looped in 1 s.
using AnnouncerArt = std::array<std::string_view, 5>;

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN.
inline constexpr std::array<AnnouncerArt, 5> kCharacterArt{{
    {"賽馬主播-16", "賽馬主播-17", "賽馬主播-18", "賽馬主播-19", "賽馬主播-20"},
    {"賽馬主播-06", "賽馬主播-07", "賽馬主播-08", "賽馬主播-09", "賽馬主播-10"},
    {"賽馬主播-11", "賽馬主播-12", "賽馬主播-13", "賽馬主播-14", "賽馬主播-15"},
    {"賽馬主播-21", "賽馬主播-22", "賽馬主播-23", "賽馬主播-24", "賽馬主播-25"},
    {"賽馬主播-01", "賽馬主播-02", "賽馬主播-03", "賽馬主播-04", "賽馬主播-05"},
}};

// Every picture of the pack but the toolbar, then everything.
inline constexpr auto kGame06OwnArt = [] {
  std::array<std::string_view, 8 + 9 + 30 + 5 * 5> out{};
  std::size_t i = 0;
  for (std::string_view n :
       {Game06Sprites::RESULT_BUBBLE, Game06Sprites::BACKGROUND, Game06Sprites::TRACK,
        Game06Sprites::TRACK_START, Game06Sprites::TRACK_GOAL, Game06Sprites::LANE_LABEL,
        Game06Sprites::START, Game06Sprites::START_PRESSED}) {
    out[i++] = n;
  }
  for (std::string_view b : kRankingBoards) out[i++] = b;
  for (std::string_view f : kHorseSprites) out[i++] = f;
  for (const AnnouncerArt& frames : kCharacterArt) {
    for (std::string_view f : frames) out[i++] = f;
  }
  return out;
}();
inline constexpr auto kGame06Art = JoinNames(kGame06OwnArt, kGameToolbarArt);

}  // namespace content::game06
