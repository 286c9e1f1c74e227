#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "services/AdvertisementImage.h"
#include "services/AdvertisementManager.h"
#include "services/WebMethod.h"

namespace content {

namespace {
// The banner pictures are 640 x 200, shown at that shape in the room the character page keeps
// above its title (180 px).
constexpr engine::Vec2 kBannerPos{0, -6};
constexpr engine::Vec2 kBannerSize{544, 170};
}  // namespace

engine::Node* BuildAdvertisement(engine::Node& parent) {
  engine::Node* root = MakeNode(parent, "Advertisement", Place::Stretch());
  auto* manager = root->AddComponent<AdvertisementManager>();
  manager->m_WebMethod = root->AddComponent<WebMethod>();
  engine::Node* top =
      MakeNode(*root, "Top", Place{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kBannerPos, kBannerSize});
  auto* widget = top->AddComponent<AdvertisementImage>();
  widget->m_Image = MakeImage(*top, "Image", Place::Stretch(), nullptr);
  widget->m_Button = top->AddComponent<engine::Button>();
  manager->m_TopImage = widget;
  manager->m_ArrImages = {widget};
  return root;
}

}  // namespace content
