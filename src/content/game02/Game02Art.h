// Names of the pictures of the pack "Game02" (the lottery machine), drawn by tools/artgen. The
// generator and this list are checked against each other by the artgen tests.
#pragma once

#include <array>
#include <string_view>

#include "content/ArtNames.h"

namespace content::game02 {

struct Art {
  static constexpr std::string_view LOTTERY_BASE = "Lottery_base";  // page background
  static constexpr std::string_view BALL =
      "Lottery_ball";  // numbered ball, number disc in the middle
  static constexpr std::string_view ROW =
      "Lottery_row";  // list row, white to take the rows' colours
  static constexpr std::string_view BUBBLE = "Lottery_bubble";    // the host's speech bubble
  static constexpr std::string_view LIST_PANEL = "Lottery_list";  // welcome panel
  static constexpr std::string_view RESULT_PANEL = "Lottery_result";
  static constexpr std::string_view INPUT = "Lottery_input";  // the count field
  static constexpr std::string_view WARNING = "Lottery_warning";
  static constexpr std::string_view CLOSE = "Lottery_close";  // the warning's close button
  static constexpr std::string_view CLOSE_LIGHT = "Lottery_close_light";
  static constexpr std::string_view START = "Lottery_start";
  static constexpr std::string_view START_LIGHT = "Lottery_start_light";
  static constexpr std::string_view SKIP = "Lottery_skip";
  static constexpr std::string_view SKIP_LIGHT = "Lottery_skip_light";
};

// The machine, 480 x 640, all frames on one canvas. Shooting: frame 0 is the machine at rest.
inline constexpr std::array<std::string_view, 5> kShootFrames{
    "Lottery_shoot_0", "Lottery_shoot_1", "Lottery_shoot_2", "Lottery_shoot_3", "Lottery_shoot_4"};
// Churning, a loop.
inline constexpr std::array<std::string_view, 4> kChurnFrames{"Lottery_churn_0", "Lottery_churn_1",
                                                              "Lottery_churn_2", "Lottery_churn_3"};
// The hint beside the count field, a loop.
inline constexpr std::array<std::string_view, 4> kHintFrames{"Lottery_hint_0", "Lottery_hint_1",
                                                             "Lottery_hint_2", "Lottery_hint_3"};

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN. The host (top hat, microphone) talking,
// a loop.
inline constexpr std::array<std::array<std::string_view, 4>, 5> kHostFrames{{
    {"LotteryHost_Lumo_0", "LotteryHost_Lumo_1", "LotteryHost_Lumo_2", "LotteryHost_Lumo_3"},
    {"LotteryHost_桔子_0", "LotteryHost_桔子_1", "LotteryHost_桔子_2", "LotteryHost_桔子_3"},
    {"LotteryHost_栗子_0", "LotteryHost_栗子_1", "LotteryHost_栗子_2", "LotteryHost_栗子_3"},
    {"LotteryHost_撲滿豬_0", "LotteryHost_撲滿豬_1", "LotteryHost_撲滿豬_2",
     "LotteryHost_撲滿豬_3"},
    {"LotteryHost_小7_0", "LotteryHost_小7_1", "LotteryHost_小7_2", "LotteryHost_小7_3"},
}};

// Every picture of the pack.
inline constexpr std::array<std::string_view, 55> kSprites{
    Art::LOTTERY_BASE,
    Art::BALL,
    Art::ROW,
    Art::BUBBLE,
    Art::LIST_PANEL,
    Art::RESULT_PANEL,
    Art::INPUT,
    Art::WARNING,
    Art::CLOSE,
    Art::CLOSE_LIGHT,
    Art::START,
    Art::START_LIGHT,
    Art::SKIP,
    Art::SKIP_LIGHT,
    kShootFrames[0],
    kShootFrames[1],
    kShootFrames[2],
    kShootFrames[3],
    kShootFrames[4],
    kChurnFrames[0],
    kChurnFrames[1],
    kChurnFrames[2],
    kChurnFrames[3],
    kHintFrames[0],
    kHintFrames[1],
    kHintFrames[2],
    kHintFrames[3],
    GameButtonArt::AGAIN,
    GameButtonArt::AGAIN_LIGHT,
    GameButtonArt::HOME,
    GameButtonArt::HOME_LIGHT,
    GameButtonArt::SHARE,
    GameButtonArt::SHARE_LIGHT,
    GameButtonArt::CONFIRM,
    GameButtonArt::CONFIRM_LIGHT,
    kHostFrames[0][0],
    kHostFrames[0][1],
    kHostFrames[0][2],
    kHostFrames[0][3],
    kHostFrames[1][0],
    kHostFrames[1][1],
    kHostFrames[1][2],
    kHostFrames[1][3],
    kHostFrames[2][0],
    kHostFrames[2][1],
    kHostFrames[2][2],
    kHostFrames[2][3],
    kHostFrames[3][0],
    kHostFrames[3][1],
    kHostFrames[3][2],
    kHostFrames[3][3],
    kHostFrames[4][0],
    kHostFrames[4][1],
    kHostFrames[4][2],
    kHostFrames[4][3],
};

}  // namespace content::game02
