#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/framework/GameView.h"
#include "game/minigames/horse/HorsePanelControl.h"
#include "game/minigames/horse/RankingControl.h"
#include "game/minigames/horse/TrackControl.h"
#include "ui/UIImageAnimation.h"

namespace Game {

// The horse race: a horse per option in its own lane. Start sets them running with speeds
// drawn every half second; the track scrolls once the leader reaches its limit, the board
// shows the running order and the mascot announces. The horse in front when the track has
// scrolled its length wins: nothing is drawn in advance.
class Game06View : public GameView {
 public:
  struct Value {
    static constexpr const char* CHARACTER_SPRITE_NAME = "賽馬主播-";
    static constexpr int CHARACTER_SPRITE_LENGTH = 5;
    // The result frame's paper: inside its rim, below the medal, above the ribbon.
    static constexpr float RIGHT = 44;
    static constexpr float LEFT = 44;
    static constexpr float TOP = 56;
    static constexpr float BOTTOM = 96;
    static constexpr float ANNOUNCER_CYCLE = 1.0f;
  };
  struct TemplateNames {
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* OPTION_TEXT_PANEL = "OptionTextPanel";
    static constexpr const char* RACE_TEXT = "RaceText";
    static constexpr const char* GAME_PANEL = "GamePanel";
    static constexpr const char* TOP_PANEL = "TopPanel";
    static constexpr const char* BOTTON_PANEL = "BottonPanel";
    static constexpr const char* CHARACTER = "Character";
    static constexpr const char* HORSE_RESULT = "Horse_result";
    static constexpr const char* RACE_BASE = "Race_base";
  };

  // The announcer's frame numbers of a character.
  static std::array<std::string, 5> GetCharacterSpriteResourceIndex(ECharacter character);

  // ---- what the page shows, for tests and the fairness player ----
  CustomButton* StartButton() const { return m_StartButton.Get(); }
  HorsePanelControl* Field() const { return m_HorsePanelControl.Get(); }
  RankingControl* Ranking() const { return m_RankingControl.Get(); }
  TrackControl* GetTrack() const { return m_TrackControl.Get(); }
  engine::Node* Announcer() const { return m_Character.Get(); }
  const std::vector<engine::Text*>& LaneLabels() const { return m_ListOptionText; }
  const std::shared_ptr<UIImageAnimation>& AnnouncerAnimation() const {
    return m_CharacterAnimation;
  }
  // Times the race objects were built during this visit.
  int Builds() const { return builds_; }

 protected:
  void PrepareOption() override;
  void PrepareGame() override;
  void StartGame() override;
  void UpdateGame() override;
  void OnDestroyObj() override;
  std::string GetResult() override { return m_sResult; }
  engine::Node* GetCustomPopup() override { return nullptr; }

 private:
  void InitObject();
  void InitResultUIObject();
  void StartHorseButtonLinstener();
  void EndHorseRace(const std::vector<int>& order);

  std::shared_ptr<UIImageAnimation> m_CharacterAnimation;
  std::vector<engine::Text*> m_ListOptionText;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrCharacterSprites;
  std::string m_sResult;
  engine::Ref<TrackControl> m_TrackControl;
  engine::Ref<engine::Node> m_OptionTextTran;
  engine::Ref<engine::Node> m_GamePanel;
  engine::Ref<engine::Node> m_Character;
  engine::Ref<CustomButton> m_StartButton;
  engine::Ref<HorsePanelControl> m_HorsePanelControl;
  engine::Ref<RankingControl> m_RankingControl;
  engine::Vec2 m_TalkPos{0, -90};
  engine::Vec2 m_CharacterPos{0, -364};
  int builds_ = 0;
};

}  // namespace Game
