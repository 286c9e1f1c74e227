// Names of the pictures that tools/artgen draws at build time, by pack. The generator and
// this list are checked against each other by the artgen tests.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/ConstClass.h"
#include "game/minigames/dart/DartNames.h"
#include "game/minigames/lamp/LampNames.h"
#include "game/minigames/lottery/LotteryNames.h"

namespace content {

struct CharacterArtNames {
  std::string_view portrait;             // still picture, pack "Public"
  std::array<std::string_view, 6> idle;  // bob and blink loop, pack "Public"
  std::array<std::string_view, 4> talk;  // mouth loop, pack "Public"
  std::string_view dartHolder;           // holding a dart, in the dart's pack
};

struct ArtPacks {
  static constexpr std::string_view PUBLIC = ResourceName::GAME_PUBLIC_PACK;
  static constexpr std::string_view DART = minigames::dart::kPack;
  static constexpr std::string_view LOTTERY = minigames::lottery::kPack;
  static constexpr std::string_view LAMP = minigames::lamp::kPack;
};

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN.
inline constexpr std::array<CharacterArtNames, 5> kCharacterArt{{
    {"Character_picLumo",
     {"Character_idleLumo_0", "Character_idleLumo_1", "Character_idleLumo_2",
      "Character_idleLumo_3", "Character_idleLumo_4", "Character_idleLumo_5"},
     {"Character_talkLumo_0", "Character_talkLumo_1", "Character_talkLumo_2",
      "Character_talkLumo_3"},
     "DartHolder_Lumo"},
    {"Character_pic桔子",
     {"Character_idle桔子_0", "Character_idle桔子_1", "Character_idle桔子_2",
      "Character_idle桔子_3", "Character_idle桔子_4", "Character_idle桔子_5"},
     {"Character_talk桔子_0", "Character_talk桔子_1", "Character_talk桔子_2",
      "Character_talk桔子_3"},
     "DartHolder_桔子"},
    {"Character_pic栗子",
     {"Character_idle栗子_0", "Character_idle栗子_1", "Character_idle栗子_2",
      "Character_idle栗子_3", "Character_idle栗子_4", "Character_idle栗子_5"},
     {"Character_talk栗子_0", "Character_talk栗子_1", "Character_talk栗子_2",
      "Character_talk栗子_3"},
     "DartHolder_栗子"},
    {"Character_pic撲滿豬",
     {"Character_idle撲滿豬_0", "Character_idle撲滿豬_1", "Character_idle撲滿豬_2",
      "Character_idle撲滿豬_3", "Character_idle撲滿豬_4", "Character_idle撲滿豬_5"},
     {"Character_talk撲滿豬_0", "Character_talk撲滿豬_1", "Character_talk撲滿豬_2",
      "Character_talk撲滿豬_3"},
     "DartHolder_撲滿豬"},
    {"Character_pic小7",
     {"Character_idle小7_0", "Character_idle小7_1", "Character_idle小7_2", "Character_idle小7_3",
      "Character_idle小7_4", "Character_idle小7_5"},
     {"Character_talk小7_0", "Character_talk小7_1", "Character_talk小7_2", "Character_talk小7_3"},
     "DartHolder_小7"},
}};

// The shared interface kit, pack "Public".
struct KitSprites {
  static constexpr std::string_view COVER = "封面";
  static constexpr std::string_view PAGE_BASE = "Character_base";
  static constexpr std::string_view CARD_BACK = "Card01";
  static constexpr std::string_view CARD_FRONT = "Card02";
  static constexpr std::string_view BACK = "Btn_Back";
  static constexpr std::string_view BACK_PRESSED = "Btn_Back_pressed";
  static constexpr std::string_view HOME = "Btn_Home";
  static constexpr std::string_view HOME_PRESSED = "Btn_Home_pressed";
  static constexpr std::string_view AGAIN = "Btn_Again";
  static constexpr std::string_view AGAIN_PRESSED = "Btn_Again_pressed";
  static constexpr std::string_view SHARE = "Btn_Share";
  static constexpr std::string_view SHARE_PRESSED = "Btn_Share_pressed";
  static constexpr std::string_view SAVE = "Btn_Save";
  static constexpr std::string_view SAVE_PRESSED = "Btn_Save_pressed";
  static constexpr std::string_view SAVE_DISABLED = "Btn_Save_disabled";
  // The shipped banner rows name these by their key.
  static constexpr std::string_view BANNER01 = "Banner01";
  static constexpr std::string_view BANNER02 = "Banner02";
  static constexpr std::string_view BANNER03 = "Banner03";
  static constexpr std::string_view SPEECH_BUBBLE = "SpeechBubble";
  static constexpr std::string_view TOAST = "Toast";
  // Where a no-repeat round stands, on a game page (220 x 72, a dot at its left).
  static constexpr std::string_view ROUND_PILL = "Round_pill";
  static constexpr std::string_view MASK = "Mask";
  static constexpr std::string_view DIALOG = "Dialog_panel";
  static constexpr std::string_view BUTTON = "Button";
  static constexpr std::string_view BUTTON_PRESSED = "Button_pressed";
  static constexpr std::string_view PANEL = "Panel";
  static constexpr std::string_view PANEL_PRESSED = "Panel_pressed";
  static constexpr std::string_view LOADING_WORD = "Loading_word";
  static constexpr std::string_view WHITE = "White";
};

inline constexpr std::array<std::string_view, 29> kKitSprites{
    KitSprites::COVER,         KitSprites::PAGE_BASE,      KitSprites::CARD_BACK,
    KitSprites::CARD_FRONT,    KitSprites::BACK,           KitSprites::BACK_PRESSED,
    KitSprites::HOME,          KitSprites::HOME_PRESSED,   KitSprites::AGAIN,
    KitSprites::AGAIN_PRESSED, KitSprites::SHARE,          KitSprites::SHARE_PRESSED,
    KitSprites::SAVE,          KitSprites::SAVE_PRESSED,   KitSprites::SPEECH_BUBBLE,
    KitSprites::TOAST,         KitSprites::MASK,           KitSprites::DIALOG,
    KitSprites::BUTTON,        KitSprites::BUTTON_PRESSED, KitSprites::PANEL,
    KitSprites::PANEL_PRESSED, KitSprites::LOADING_WORD,   KitSprites::WHITE,
    KitSprites::SAVE_DISABLED, KitSprites::BANNER01,       KitSprites::BANNER02,
    KitSprites::BANNER03,      KitSprites::ROUND_PILL,
};

// Every game pack draws these in its own colours: the toolbar pictures its page puts on the
// shared toolbar (home takes the "Back_button" pair) and the option confirm button.
struct GameButtonArt {
  static constexpr std::string_view AGAIN = "Again_button";
  static constexpr std::string_view AGAIN_LIGHT = "Again_button_light";
  static constexpr std::string_view HOME = "Back_button";
  static constexpr std::string_view HOME_LIGHT = "Back_button_light";
  static constexpr std::string_view SHARE = "Share_button";
  static constexpr std::string_view SHARE_LIGHT = "Share_button_light";
  static constexpr std::string_view CONFIRM = "Game_button01";
  static constexpr std::string_view CONFIRM_LIGHT = "Game_button01_light";
};

// The six toolbar pictures alone, for the packs whose game has no option cards.
inline constexpr std::array<std::string_view, 6> kGameToolbarArt{
    GameButtonArt::AGAIN,      GameButtonArt::AGAIN_LIGHT, GameButtonArt::HOME,
    GameButtonArt::HOME_LIGHT, GameButtonArt::SHARE,       GameButtonArt::SHARE_LIGHT};

// Two name lists as one, for a pack's list of everything it holds.
template <std::size_t A, std::size_t B>
constexpr std::array<std::string_view, A + B> JoinNames(const std::array<std::string_view, A>& a,
                                                        const std::array<std::string_view, B>& b) {
  std::array<std::string_view, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// The app icon, relative to the assets folder.
inline constexpr std::string_view kIconSvg = "icon/dilly.svg";
inline constexpr std::string_view kIconPng = "icon/dilly-256.png";

}  // namespace content
