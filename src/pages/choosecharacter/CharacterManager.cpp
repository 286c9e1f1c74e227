/*
 * Runs the page where the player picks a character. WakeUp builds the picture, names and
 * listeners, then starts the animation, music and top advertisement; Finish takes the animation
 * and advertisement down again. Button presses arrive as an EDistance: left and right step through
 * the characters, and the check stores the choice and leaves. The current index,
 * m_iCharacterNumber, ties together the name, the animation and the music. Once leaving_ is set,
 * steps and language switches are ignored.
 */
#include "pages/choosecharacter/CharacterManager.h"

#include "core/DataManager.h"
#include "core/EnumFactory.h"
#include "core/IAudioManager.h"
#include "core/IToolbar.h"
#include "core/IViewManager.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

int CharacterManager::GetMaxCharacterNum() {
  return EnumCount<ECharacter>();
}

EAudio CharacterManager::GetAudio(int index) {
  switch (index) {
    case 0:
      return EAudio::LUMO;
    case 1:
      return EAudio::ORANGE;
    case 2:
      return EAudio::CHESTNUT;
    case 3:
      return EAudio::PIG;
    case 4:
      return EAudio::SEVEN;
    // An index without a case of its own plays LUMO, so a new character needs a case here to get
    // its own music.
    default:
      return EAudio::LUMO;
  }
}

void CharacterManager::WakeUp() {
  // Comes first: it sets the image and the current index that the animation and music below use.
  Create();
  SetAddListener();
  m_ToolbarData.g_bBack = false;
  m_ToolbarData.g_bGame = false;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);
  PlayAnimationTool(m_iCharacterNumber);
  PlayAudio(m_iCharacterNumber);
  if (m_ViewManager)
    m_TopAdvertisement = m_ViewManager->AddAllAdvertisement(EAdvertisementLocation::TOP);
}

void CharacterManager::Finish() {
  StopAnimation();
  if (m_ViewManager && m_TopAdvertisement) m_ViewManager->RemoveAdvertisement(m_TopAdvertisement);
  // Dropping the handle makes a second Finish skip the removal.
  m_TopAdvertisement.reset();
}

void CharacterManager::Create() {
  if (m_CreateTransfrom && m_EpageResourcePack) {
    if (auto tpl =
            m_EpageResourcePack->GetObject<engine::Template>(NeedStringName::CHARACTER_PREFAB))
      if (engine::Node* made = tpl->Instantiate(*m_CreateTransfrom))
        characterImage = made->GetComponentInChildren<engine::Image>(true);
  }
  // The names must be loaded before ChangeCharacter, which reads the list by index.
  LoadNames();
  ChangeCharacter(static_cast<int>(GetCharacter()));
}

void CharacterManager::LoadNames() {
  ECharacterFactory names;
  Model::StringManager* strings = SingletonManager::Instance().StringManager();
  m_ListCharacterName.clear();
  // One entry is pushed per character even without a string table, so an index below
  // GetMaxCharacterNum is also valid in this list.
  for (int i = 0; i < GetMaxCharacterNum(); ++i)
    m_ListCharacterName.push_back(strings ? strings->GetString(names.GetStringKey(i)) : "");
}

void CharacterManager::SwitchLanguage() {
  if (leaving_) return;
  Model::DataManager* data = SingletonManager::Instance().DataManager();
  if (!data) return;
  const ELanguage next =
      data->GetInfo<ELanguage>() == ELanguage::ENGLISH ? ELanguage::CHINESE : ELanguage::ENGLISH;
  // Must come before LoadNames, which would otherwise read the texts of the old language.
  data->SetInfo<ELanguage>(next);
  data->KeepLanguage(next);
  engine::Log::Info("language: " + ELanguageFactory::GetCode(next) +
                    " (chosen on the character page)");
  LoadNames();
  // The label is set directly because ChangeCharacter returns early when the index stays the same.
  if (m_ViewCharacterName && m_iCharacterNumber >= 0 &&
      m_iCharacterNumber < static_cast<int>(m_ListCharacterName.size()))
    m_ViewCharacterName->SetText(m_ListCharacterName[static_cast<size_t>(m_iCharacterNumber)]);
}

ECharacter CharacterManager::GetCharacter() {
  return m_ViewManager->GetInformation<ECharacter>();
}

void CharacterManager::SetCharacter(ECharacter character) {
  m_ViewManager->SetInformation<ECharacter>(character);
}

// Changes only the index and the shown name; callers start the animation and music themselves. An
// index out of range or already current changes nothing.
void CharacterManager::ChangeCharacter(int index) {
  if (index < 0 || index >= GetMaxCharacterNum() || index == m_iCharacterNumber) return;
  m_iCharacterNumber = index;
  if (m_ViewCharacterName)
    m_ViewCharacterName->SetText(m_ListCharacterName[static_cast<size_t>(index)]);
}

void CharacterManager::ChangeCharacter(EDistance distance) {
  // The page is on its way out: nothing more to change or store.
  if (leaving_) return;
  const int current = m_iCharacterNumber;
  const int n = GetMaxCharacterNum();
  switch (distance) {
    case EDistance::CHECK:
      SetCharacter(static_cast<ECharacter>(current));
      // Set before the page change, so a further press during it cannot store or navigate again.
      leaving_ = true;
      m_ViewManager->GoNextPage(true);
      return;
    case EDistance::RIGHT: {
      // Wraps past the end: with n = 5, index 4 gives 5 > 4, so 0; from 2 it gives 3.
      int next = current + 1 > n - 1 ? 0 : current + 1;
      ChangeCharacter(next);
      PlayAudio(next);
      break;
    }
    case EDistance::LEFT: {
      // Wraps the other way: with n = 5, index 0 gives -1, so 4.
      int next = current - 1 < 0 ? n - 1 : current - 1;
      ChangeCharacter(next);
      PlayAudio(next);
      break;
    }
  }
  PlayAnimationTool(m_iCharacterNumber);
}

void CharacterManager::SetAddListener() {
  // The slot in m_ListButton is the button's meaning, as it is cast to EDistance, so reordering
  // the list changes what the buttons do. An empty slot is skipped without shifting the others.
  for (size_t i = 0; i < m_ListButton.size(); ++i)
    if (m_ListButton[i]) AddListener(*m_ListButton[i], static_cast<int>(i));
  if (m_LanguageButton) m_LanguageButton->AddListener([this] { SwitchLanguage(); });
}

void CharacterManager::AddListener(CustomButton& button, int position) {
  button.AddListener([this, position] {
    // Buttons placed after the CHECK position only restart the current animation.
    if (position > static_cast<int>(EDistance::CHECK)) {
      PlayAnimationTool(m_iCharacterNumber);
      return;
    }
    ChangeCharacter(static_cast<EDistance>(position));
  });
  if (position != static_cast<int>(EDistance::CHECK)) button.SetAudio(EAudio::CHOOSE);
}

// The previous mascot's flip-book comes off the driver, so no old tween stays registered.
void CharacterManager::StopAnimation() {
  UIAnimatorManager::Remove(m_Animation);
  m_Animation.reset();
}

void CharacterManager::PlayAnimationTool(int index) {
  // Stops the old animation before the range check, so a character without data shows none
  // running.
  StopAnimation();
  if (index < 0 || index >= static_cast<int>(m_CharacterData.size())) {
    engine::Log::Warning("角色頁: 沒有角色 " + std::to_string(index) + " 的動畫");
    return;
  }
  m_Animation = UIAnimatorManager::ImageSprite(
      characterImage, m_CharacterData[static_cast<size_t>(index)].ChooseCharacter(), kCycleSeconds);
  UIAnimatorManager::SetLoop(m_Animation);
  UIAnimatorManager::Play(m_Animation);
}

void CharacterManager::PlayAudio(int index) {
  if (m_AudioManager) m_AudioManager->PlayMusic(GetAudio(index), nullptr);
}
