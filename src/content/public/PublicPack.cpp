/*
 * Registers the public pack's templates, pairing each name with its builder. The game page and
 * JsonManager groups add their own entries to the same pack.
 */
#include "content/public/PublicPack.h"

#include "content/public/PublicParts.h"
#include "core/ConstClass.h"
#include "engine/Assets.h"

namespace content {

void RegisterPublicTemplates(engine::Assets& assets) {
  const char* pack = ResourceName::GAME_PUBLIC_PACK;
  assets.RegisterTemplate(pack, "EventSystem", BuildEventSystem);
  assets.RegisterTemplate(pack, "LayerManager", BuildLayerManager);
  assets.RegisterTemplate(pack, "Canvas_Tool", BuildCanvasTool);
  assets.RegisterTemplate(pack, "Canvas_BackGround", BuildCanvasBackground);
  assets.RegisterTemplate(pack, "Notification", BuildNotification);
  assets.RegisterTemplate(pack, "Advertisement", BuildAdvertisement);
  RegisterGamePageTemplates(assets);
  RegisterJsonManagerTemplate(assets);
}

// The pack registers no scenes here, so the world is not used and its parameter stays unnamed.
void RegisterPublicPack(engine::World&, engine::Assets& assets) {
  RegisterPublicTemplates(assets);
}

}  // namespace content
