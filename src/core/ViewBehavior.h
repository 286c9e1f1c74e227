#pragma once

#include <memory>

#include "core/ConstClass.h"
#include "core/Delegate.h"
#include "core/Enums.h"
#include "core/IChangePage.h"
#include "engine/Node.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine
class IViewManager;
class IAudioManager;
class ILayerManager;
class IToolbar;
class ResourcePack;

namespace View {

// The base of every page view. On creation it registers with the page manager, stores
// itself as the current page, takes its pack, sets background and welcome music, runs the
// page's own set-up and registers its per-frame function.
class ViewBehavior : public engine::Component {
 public:
  EPage EPageSerializeField = EPage::MAIN;
  std::shared_ptr<engine::AudioClip> m_AudioClip;
  std::shared_ptr<engine::Sprite> backSprite;
  std::shared_ptr<engine::Sprite> backPressedSprite;

  std::shared_ptr<IChangePage> Process() const { return process_; }
  void SetProcess(std::shared_ptr<IChangePage> p) { process_ = std::move(p); }
  IToolbar* m_Toolbar() const;

  virtual void Restart() = 0;
  virtual void UpdateGame() {}
  // The page is about to be left (back, home); its scene goes at the end of the frame.
  virtual void Leaving() {}

 protected:
  virtual void WakeUp() = 0;
  virtual void Finish() = 0;
  virtual void OnDestroyObj() = 0;

  void Awake() override;
  void OnDestroy() override;

  IViewManager* m_ViewManager = nullptr;
  IAudioManager* m_AudioManager = nullptr;
  ILayerManager* m_LayerManager = nullptr;
  bool m_bInit = false;
  ResourcePack* m_EpageResourcePack = nullptr;
  ResourcePack* m_PublicResourcePack = nullptr;
  SetToolbar m_ToolbarData;

 private:
  std::shared_ptr<IChangePage> process_;
};

}  // namespace View
