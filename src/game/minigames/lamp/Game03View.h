#pragma once

#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/framework/GameView.h"
#include "game/minigames/lamp/Game03CharacterData.h"

class UIAnimationMono;

namespace Game {

// The magic lamp: the options as cards, then a lamp and a prompt to rub it. The result is drawn
// when a play starts, before any tap; the tap only runs the show: rubbing, a burst of smoke
// with a vibration, the character coming out of the smoke, and the announcement.
class Game03View : public GameView {
 public:
  struct Value {
    static constexpr long VIBRATE = 1500;  // milliseconds
    static constexpr float RIGHT = 60;
    static constexpr float LEFT = 60;
    static constexpr float TOP = 15;
    static constexpr float BOTTOM = 75;
  };
  struct TemplateNames {
    static constexpr const char* TALK_NAKE = "對話框";
    static constexpr const char* MAGIC_BASE = "Magic _base";
    static constexpr const char* MAGIC_LAMP = "MagicLamp";
    static constexpr const char* MAGIC_EFFECT = "Magic_Effect";
    static constexpr const char* FRICTION = "Friction";
    static constexpr const char* DIRECTION = "Direction";
    static constexpr const char* CHARACTER = "Character";
  };
  // Where the announcement puts its bubble and its character (top centre of the screen); the
  // character's template stands on the same place, so the overlay takes over without a jump.
  static constexpr engine::Vec2 kTalkRect{0, -90};
  static constexpr engine::Vec2 kCharacterRect{0, -313};

  enum class Phase { Cards, Prompt, Rubbing, Smoke, Character, Result };

  // The prompt's click.
  void DirectionButton();

  // ---- what the page shows, for tests and the fairness player ----
  Phase CurrentPhase() const { return phase_; }
  // The option drawn for the current play (fixed when the play starts).
  const std::string& DrawnResult() const { return m_sResult; }
  engine::Node* Lamp() const { return m_MagicLamp.Get(); }
  CustomButton* Prompt() const { return m_DirectionButton.Get(); }
  engine::Node* Rubbing() const { return m_Friction.Get(); }
  engine::Node* Smoke() const { return m_MagicEffect.Get(); }
  engine::Node* CharacterNode() const { return m_Character.Get(); }

 protected:
  void PrepareOption() override;
  void PrepareGame() override;
  void StartGame() override;
  void OnDestroyObj() override;
  std::string GetResult() override { return m_sResult; }
  engine::Node* GetCustomPopup() override { return nullptr; }

 private:
  void GetCharacterData(const std::string& modelName, ECharacter character);
  bool HasPresentOption() const;
  void RandomResult();
  void FrictionEnd();
  void MagicEffectEnd();
  void CharacterAniEnd();
  void FirctionCallBack(UIAnimationMono* mono);
  void MagicEffectCallBack(UIAnimationMono* mono);
  void CharacterAniCallBack(UIAnimationMono* mono);
  // Plays the component and hands its tween to the page (removed when the page is left).
  void PlayTracked(UIAnimationMono* mono);
  engine::Ref<engine::Node> Make(const char* name);

  const Game03CharacterData* m_Game03CharacterData = nullptr;
  std::string m_sResult;
  engine::Ref<engine::Node> m_MagicLamp;
  engine::Ref<engine::Node> m_Friction;
  engine::Ref<engine::Node> m_Direction;
  engine::Ref<CustomButton> m_DirectionButton;
  engine::Ref<engine::Node> m_MagicEffect;
  engine::Ref<engine::Node> m_Character;
  engine::Color m_White{1, 1, 1, 0};
  engine::Vec2 m_TalkRect = kTalkRect;
  engine::Vec2 m_CharacterRect = kCharacterRect;
  Phase phase_ = Phase::Cards;
};

}  // namespace Game
