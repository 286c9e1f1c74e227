#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "core/EAudio.h"
#include "core/Enums.h"
#include "core/IAdvertisementManager.h"
#include "core/ViewBehavior.h"
#include "engine/Assets.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "game/framework/CharacterModel.h"
#include "ui/UIImageAnimation.h"

// A mascot's frames on the character page. Frames named in a pack are read from it when the
// mascot is first shown, so opening the page reads one mascot's pictures, not all of them.
class ChooseCharacterAni : public CharacterData {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> m_ChooseCharacter;
  engine::Pack* m_FramePack = nullptr;
  std::vector<std::string> m_FrameNames;

  const std::vector<std::shared_ptr<engine::Sprite>>& ChooseCharacter() {
    if (m_ChooseCharacter.empty() && m_FramePack)
      for (const std::string& name : m_FrameNames)
        if (auto sprite = m_FramePack->FindSprite(name)) m_ChooseCharacter.push_back(sprite);
    return m_ChooseCharacter;
  }
};

// The character page: one mascot at a time with its name and voice; previous, next, confirm.
class CharacterManager : public View::ViewBehavior {
 public:
  enum class EDistance { LEFT = 0, RIGHT = 1, CHECK = 2 };
  struct NeedStringName {
    static constexpr const char* CHARACTER_PREFAB = "CharacterPrefab";
  };
  static constexpr float kCycleSeconds = 1.5f;

  // Set by the page's template.
  std::vector<CustomButton*> m_ListButton;  // position = EDistance
  engine::Node* m_CreateTransfrom = nullptr;
  std::vector<ChooseCharacterAni> m_CharacterData;  // in ECharacter order
  engine::Text* m_ViewCharacterName = nullptr;
  // The language switch (its label is the text table's name of the language in use).
  CustomButton* m_LanguageButton = nullptr;

  std::shared_ptr<UIImageAnimation> m_Animation;
  engine::Image* characterImage = nullptr;
  int m_iCharacterNumber = -1;
  std::vector<std::string> m_ListCharacterName;
  // The banner at the top of the page, while the page is up.
  std::shared_ptr<AdvertisementClass> m_TopAdvertisement;

  static int GetMaxCharacterNum();
  static EAudio GetAudio(int index);

  void Restart() override { PlayAnimationTool(m_iCharacterNumber); }
  void ChangeCharacter(EDistance distance);
  void ChangeCharacter(int index);
  // Chinese to English or back: the table of the other language from now on (this page's
  // words at once, every page after it), kept for later runs.
  void SwitchLanguage();

 protected:
  void WakeUp() override;
  void Finish() override;
  void OnDestroyObj() override {}

 private:
  void Create();
  void LoadNames();
  ECharacter GetCharacter();
  void SetCharacter(ECharacter character);
  void SetAddListener();
  void AddListener(CustomButton& button, int position);
  void PlayAnimationTool(int index);
  void StopAnimation();
  void PlayAudio(int index);
  bool leaving_ = false;
};
