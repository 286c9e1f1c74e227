/*
 * Fills the game page from the catalog: an entry whose template is in the page's pack becomes a
 * button, and a tap hands its game to the view manager and asks for the next page. The toolbar is
 * set first, then the buttons, then the mascot, which is read from the character the view manager
 * holds and again on Restart. One flag, not cleared here, lets the page answer a single tap.
 */
#include "pages/choosegame/GameChoose.h"

#include "audio/CustomButton.h"
#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/IToolbar.h"
#include "core/IViewManager.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "engine/Asset.h"
#include "engine/Text.h"
#include "model/StringManager.h"

void GameChoose::WakeUp() {
  InitToolbar();
  Create();
  ChooseCharacter();
}

void GameChoose::InitToolbar() {
  m_ToolbarData.g_bBack = true;
  m_ToolbarData.g_bGame = false;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);
}

std::string GameChoose::GameName(EGame game) {
  Model::StringManager* strings = SingletonManager::Instance().StringManager();
  if (!strings) return {};
  std::string text = strings->GetString(EGameFactory().GetGameDescriptionKey(game));
  for (const char* colon : {"：", ":"}) {
    // The full-width colon is looked for first, so it decides the cut even when a plain one comes
    // earlier; "Dice: roll" has only the plain one and gives "Dice".
    size_t at = text.find(colon);
    if (at != std::string::npos) return text.substr(0, at);
  }
  return text;
}

void GameChoose::Create() {
  if (!m_Contnent || !m_EpageResourcePack) return;
  EGameFactory games;
  bool first = true;
  for (const GameEntry& entry : GameCatalog::Instance().Entries()) {
    auto tpl =
        m_EpageResourcePack->GetObject<engine::Template>(games.GetResourcePackName(entry.game));
    if (!tpl) continue;
    engine::Node* copy = tpl->Instantiate(*m_Contnent);
    if (!copy) continue;
    // The grid has one cell size for all buttons, taken from the first copy that is really made.
    if (first)
      if (auto* grid = m_Contnent->GetComponent<engine::GridLayoutGroup>())
        grid->SetCellSize(copy->Transform().sizeDelta());
    first = false;
    AddListener(*copy, entry.game);
  }
}

void GameChoose::AddListener(engine::Node& button, EGame game) {
  if (auto* b = button.GetComponentInChildren<CustomButton>(true))
    b->AddListener([this, game] { Game(game); });
  for (engine::Text* label : button.GetComponentsInChildren<engine::Text>(true))
    if (label->GetNode().Name() == NAME_LABEL) label->SetText(GameName(game));
}

void GameChoose::Game(EGame game) {
  // The first tap decides; the scene changes at the end of the frame.
  if (chosen_) return;
  chosen_ = true;
  m_ViewManager->SetInformation<EGame>(game);
  m_ViewManager->GoNextPage(true);
}

void GameChoose::ChooseCharacter() {
  if (!m_Character || !m_EpageResourcePack) return;
  ECharacter character = m_ViewManager->GetInformation<ECharacter>();
  m_Character->SetSprite(
      m_EpageResourcePack->GetSprite(ECharacterFactory().GetSpriteName(character)));
}
