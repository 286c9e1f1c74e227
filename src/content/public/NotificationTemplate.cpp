#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "core/ConstClass.h"
#include "engine/Assets.h"
#include "game/framework/NotificationView.h"

namespace content {

namespace {
// The toast sits above the toolbar area at the bottom of the screen.
constexpr engine::Vec2 kToastPos{0, 200};
constexpr engine::Vec2 kToastSize{560, 120};
constexpr int kToastFont = 30;
const char* kToastText = "再按一次返回鍵就離開囉";
}  // namespace

engine::Node* BuildNotification(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  engine::Node* root = MakeNode(parent, "Notification", Place::Stretch());
  auto* view = root->AddComponent<View::NotificationView>();
  std::shared_ptr<engine::Sprite> toastPic;
  if (engine::Pack* pub =
          world.GetAssets() ? world.GetAssets()->FindPack(ResourceName::GAME_PUBLIC_PACK) : nullptr)
    toastPic = pub->FindSprite("Toast");
  auto* toast = MakeImage(*root, "Toast", Place::At({0.5f, 0}, kToastPos, kToastSize), toastPic,
                          toastPic ? engine::Color::White() : engine::Color::Hex("#4A3B52E6"));
  toast->SetRaycastTarget(false);
  view->m_Toast = toast;
  view->m_ToastText = MakeText(toast->GetNode(), "Text", Place::Stretch(), kToastText, kToastFont,
                               engine::Color::Hex("#FFF6E5"));
  toast->GetNode().SetActive(false);
  return root;
}

}  // namespace content
