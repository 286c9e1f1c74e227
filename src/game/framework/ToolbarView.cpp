/*
 * Turns presses of the toolbar's buttons and of the phone's back key into commands for one
 * callback, and lets pages switch the buttons and their pictures. Start wires the listeners and
 * registers a poll of the back key, which OnDestroy takes out again. Both ways back meet in
 * ClickBack; save has a listener of its own instead of a command.
 */
#include "game/framework/ToolbarView.h"

#include "core/BackRule.h"
#include "core/DataManager.h"
#include "core/IUpdate.h"
#include "core/SingletonManager.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace View {

namespace {
void Show(engine::Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}
}  // namespace

void ToolbarView::Start() {
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (::IUpdate* update = reg->IUpdate()) {
      update->AddUpdateFunction(DUpdateFunction::Bind(this, &ToolbarView::SetCellphoneBack));
      registered_ = true;
    }
  InitButton();
}

void ToolbarView::OnDestroy() {
  // Nothing was added if Start found no registry or updater, so there is nothing to remove.
  if (!registered_) return;
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (::IUpdate* update = reg->IUpdate())
      update->RemoveUpdateFunction(DUpdateFunction::Bind(this, &ToolbarView::SetCellphoneBack));
}

void ToolbarView::InitButton() {
  if (m_Back) {
    m_Back->AddListener([this] { ClickBack(); });
    m_Back->SetAudio(EAudio::CHOOSE);
  }
  if (m_Home) m_Home->AddListener([this] { ClickHome(); });
  if (m_Again) m_Again->AddListener([this] { ClickAgain(); });
  if (m_Share) m_Share->AddListener([this] { ClickShare(); });
  if (m_Save) {
    m_Save->AddListener([this] { ClickSave(); });
    m_Save->SetAudio(EAudio::CHOOSE);
  }
}

void ToolbarView::SetCellphoneBack() {
  engine::Input* input = GetWorld().GetInput();
  if (input && input->BackWentDown()) ClickBack();
}

void ToolbarView::ClickBack() {
  SingletonManager* reg = SingletonManager::TryInstance();
  // Without a registry or data manager the page counts as MAIN.
  EPage current = reg && reg->DataManager() ? reg->DataManager()->GetInfo<EPage>() : EPage::MAIN;
  if (back_rule::CloseTopMost(GetWorld(), current)) return;
  Send(EToolBar::BACK);
}

void ToolbarView::ClickSave() {
  // The editor hands over no listener when it is left; a stray press then does nothing.
  if (m_SaveListener) m_SaveListener();
}

void ToolbarView::SetToolButton(const SetToolbar& data) {
  Show(m_Back, data.g_bBack);
  // With no picture given, the back button keeps its last one.
  if (data.backSprite) ChangeSprite(m_Back, data.backSprite, data.backPressedSprite);
  Show(m_Home, data.g_bGame);
  Show(m_Again, data.g_bGame);
  Show(m_Share, data.g_bGame);
}

void ToolbarView::SetAlignment(EAlignment alignment) {
  for (engine::Button* b : {m_Home, m_Again, m_Share})
    if (b) SetAnchoredPositionX(b->Transform(), alignment);
}

void ToolbarView::SetSprite(const GameToolbarSprites& s) {
  ChangeSprite(m_Home, s.g_Home, s.g_HomeLight);
  ChangeSprite(m_Again, s.g_Again, s.g_AgainLight);
  ChangeSprite(m_Share, s.g_Share, s.g_ShareLight);
}

void ToolbarView::SetSaveToolbal(bool activate, bool interactable, std::function<void()> listener) {
  Show(m_Save, activate);
  if (m_Save) {
    m_Save->SetInteractable(interactable);
    // Without a disabled picture the button's faces stay as they are and interactable alone
    // changes.
    if (saveDisabledSprite_)
      ChangeSprite(m_Save, interactable ? saveSprite_ : saveDisabledSprite_,
                   interactable ? savePressedSprite_ : saveDisabledSprite_);
  }
  // Replaced on each call, so an empty listener also drops the previous page's.
  m_SaveListener = std::move(listener);
}

void ToolbarView::ChangeSprite(engine::Button* button, std::shared_ptr<engine::Sprite> picture,
                               std::shared_ptr<engine::Sprite> light) {
  if (!button) return;
  // The graphic takes its copy first, because the move below leaves picture empty.
  if (engine::Image* img = button->TargetGraphic()) img->SetSprite(picture);
  button->SetNormalSprite(std::move(picture));
  button->SetPressedSprite(std::move(light));
}

}  // namespace View
