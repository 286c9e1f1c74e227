/*
 * Holds the values and names that separate parts of the app must agree on, along with the request
 * a page makes of the toolbar. Pack and template names are matched as text, so changing one here
 * also means changing where it is registered.
 */
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// Constants shared across the app.
struct ConstClass {
  static constexpr float SPLASH = 3.0f;
  static constexpr float LONG_PRESS = 1.5f;
  static constexpr int SEC_TO_MIN = 1000;
  static constexpr int MAX_OPTION = 10;
  static constexpr float RESULT_ANIMATION = 0.5f;
  static constexpr float BACKGROUND_VOL = 0.3f;
  static constexpr float CLIP_VOL = 0.25f;
  // The outer game buttons end 118 + 52 = 170 from the middle. Shifted by 153 they reach 323,
  // still inside the 360 that is half of a 720 wide screen.
  static constexpr float RIGHT_OFFSET = 153;
  static constexpr float LEFT_OFFSET = -153;
  static constexpr float DOWN_OFFSET = -61;
  static constexpr float TOAST_COLD_DOWN = 1.5f;
};

// Pack names.
struct ResourceName {
  static constexpr const char* GAME_PUBLIC_PACK = "Public";
  static constexpr const char* JSON = "Json";
  static constexpr const char* AUDIO_PACK = "AudioSource";
  // The two sets of sound effects and voices.
  static constexpr const char* AUDIO_DEFAULT_PACK = "Audio_Default";
  static constexpr const char* AUDIO_GOOGLE_PACK = "Audio_Google";
  static constexpr const char* FONT = "TextFont";
};

// Templates of the game pages.
struct GameViewName {
  static constexpr const char* POPUP_VIEW = "PopupView";
  static constexpr const char* OPTION_LIST_VIEW = "OptionListView";
  static constexpr const char* OPTION_BUTTON_VIEW = "OptionButtonView";
  static constexpr const char* DIALOG_VIEW = "DialogView";
  static constexpr const char* OPTION_LIST_VIEW2 = "OptionListView2";
};

struct TextFontName {
  static constexpr const char* FONT_NAME = "字體rounded-mgenplus-1cp-l";
};

// What a page asks of the toolbar.
struct SetToolbar {
  // A request left at its defaults asks for neither the back button nor the game buttons, and
  // carries no pictures.
  bool g_bBack = false;
  bool g_bGame = false;
  std::shared_ptr<engine::Sprite> backSprite;
  std::shared_ptr<engine::Sprite> backPressedSprite;
};
