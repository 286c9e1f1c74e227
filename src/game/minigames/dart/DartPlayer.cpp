#include "game/minigames/dart/DartPlayer.h"

#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/framework/NotificationView.h"
#include "game/minigames/dart/Game01View.h"

namespace Game {

void DartPlayer::Act(GameView& page, float frameTime) {
  auto* dart = dynamic_cast<Game01View*>(&page);
  if (!dart || dart->CurrentPhase() != Game01View::Phase::Wobbling) return;
  CustomButton* shoot = dart->ShootButton();
  if (!shoot || !shoot->GetNode().ActiveInHierarchy()) return;
  // A changed play count means a new play, so the wait is drawn once and not again each frame.
  if (play_ != page.PlayCount()) {
    play_ = page.PlayCount();
    wait_ = engine::Random::Range(0.0f, kMaxWait);
    waited_ = 0;
  }
  waited_ += frameTime;
  if (waited_ < wait_) return;
  static_cast<engine::Button*>(shoot)->OnClick();  // as a tap does: click sound, listeners
  play_ = -1;
}

std::vector<int> DartPlayer::Landed(GameView& page) {
  auto* dart = dynamic_cast<Game01View*>(&page);
  if (!dart) return {};
  // The sector under the dart's point, read by its angle about the hub.
  const int label = dart->SectorAt(dart->DartTip());
  const auto& labels = dart->Labels();
  if (label < 0 || label >= static_cast<int>(labels.size())) return {-1};
  // The whole dart, not only its point, in that sector.
  for (const engine::Vec3& p : dart->DartBody())
    if (dart->SectorAt(p) != label) return {-1};
  auto* text = labels[static_cast<size_t>(label)]->GetComponent<engine::Text>();
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  auto* overlay = pages ? dynamic_cast<View::NotificationView*>(pages->GetNotification()) : nullptr;
  // What the announcement says must be the label the dart sticks in.
  if (!text || !overlay || !overlay->AnnounceShown() ||
      overlay->m_ResultText->GetText() != text->GetText())
    return {-1};
  const auto& options = page.Options();
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == text->GetText()) return {static_cast<int>(i)};
  return {-1};
}

}  // namespace Game
