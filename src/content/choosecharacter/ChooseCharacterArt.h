// Pictures of the pack "ChooseCharacter", drawn by tools/artgen. The mascots' loops on this
// page are the idle frames of the pack "Public" (kCharacterArt in ArtNames.h).
#pragma once

#include <array>
#include <string_view>

namespace content {

struct ChooseCharacterArt {
  static constexpr std::string_view PACK = "ChooseCharacter";
  static constexpr std::string_view PREVIOUS = "Btn_Previous";  // 136 x 136
  static constexpr std::string_view PREVIOUS_PRESSED = "Btn_Previous_pressed";
  static constexpr std::string_view NEXT = "Btn_Next";  // 136 x 136
  static constexpr std::string_view NEXT_PRESSED = "Btn_Next_pressed";
  static constexpr std::string_view CONFIRM = "Btn_Confirm";  // 360 x 128
  static constexpr std::string_view CONFIRM_PRESSED = "Btn_Confirm_pressed";
  static constexpr std::string_view NAME_PLATE = "Name_plate";  // 440 x 112, room for the name
  static constexpr std::string_view STAGE = "Stage";         // 520 x 190, the mascot stands on it
  static constexpr std::string_view TITLE = "Title_ribbon";  // 600 x 150, room for a title
  // 160 x 84, a globe at the left, the language's name on the rest.
  static constexpr std::string_view LANGUAGE = "Btn_Language";
  static constexpr std::string_view LANGUAGE_PRESSED = "Btn_Language_pressed";
};

inline constexpr auto kChooseCharacterSprites = std::to_array<std::string_view>({
    ChooseCharacterArt::PREVIOUS,
    ChooseCharacterArt::PREVIOUS_PRESSED,
    ChooseCharacterArt::NEXT,
    ChooseCharacterArt::NEXT_PRESSED,
    ChooseCharacterArt::CONFIRM,
    ChooseCharacterArt::CONFIRM_PRESSED,
    ChooseCharacterArt::NAME_PLATE,
    ChooseCharacterArt::STAGE,
    ChooseCharacterArt::TITLE,
    ChooseCharacterArt::LANGUAGE,
    ChooseCharacterArt::LANGUAGE_PRESSED,
});

}  // namespace content
