/*
 * Prepares a page in Awake and takes it off the frame dispatcher in OnDestroy, calling the page's
 * own hooks along the way. WakeUp runs after the managers and packs have been fetched, so a page
 * can use them there, and UpdateGame is registered only after WakeUp returns.
 */
#include "core/ViewBehavior.h"

#include "core/EnumFactory.h"
#include "core/IAudioManager.h"
#include "core/IUpdate.h"
#include "core/IViewManager.h"
#include "core/LayerManager.h"
#include "core/SingletonManager.h"
#include "engine/Canvas.h"

namespace View {

IToolbar* ViewBehavior::m_Toolbar() const {
  return m_ViewManager ? m_ViewManager->GetToolbar() : nullptr;
}

void ViewBehavior::Awake() {
  SingletonManager& reg = SingletonManager::Instance();
  m_ToolbarData = SetToolbar{};
  m_ToolbarData.backSprite = backSprite;
  m_ToolbarData.backPressedSprite = backPressedSprite;
  m_ViewManager = reg.IViewManager();
  m_ViewManager->SetCurrentView(this);
  m_AudioManager = reg.IAudioManager();
  m_LayerManager = reg.ILayerManager();
  engine::Canvas* canvas = GetNode().GetComponentInParent<engine::Canvas>();
  if (m_LayerManager) m_LayerManager->SetLayer(canvas, ELayerName::CONTENT);
  m_ViewManager->SetInformation<EPage>(EPageSerializeField);
  m_EpageResourcePack = reg.ResourceManager()->GetResourcePack(
      EPageFactory().GetResourcePackName(EPageSerializeField));
  m_PublicResourcePack = reg.m_PublicPack();
  // OnDestroy skips the removal and Finish for a view whose Awake did not get this far.
  m_bInit = true;
  m_ViewManager->ChangeBackGround(
      m_PublicResourcePack ? m_PublicResourcePack->GetSprite("Character_base") : nullptr);
  // No second PlayMusic is issued when the stored track is already the welcome music.
  if (m_AudioManager && m_ViewManager->GetInformation<EAudio>() != EAudio::BGM_WELCOME)
    m_AudioManager->PlayMusic(EAudio::BGM_WELCOME, m_AudioClip);
  WakeUp();
  reg.IUpdate()->AddUpdateFunction(DUpdateFunction::Bind(this, &ViewBehavior::UpdateGame));
}

void ViewBehavior::OnDestroy() {
  OnDestroyObj();
  if (!m_bInit) return;
  // Instance() would build a new registry if the old one were already dropped.
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (::IUpdate* update = reg->IUpdate())
      update->RemoveUpdateFunction(DUpdateFunction::Bind(this, &ViewBehavior::UpdateGame));
  Finish();
}

}  // namespace View
