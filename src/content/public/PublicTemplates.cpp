/*
 * Registers the builders of the shared objects, canvases and notification overlay, then has two
 * groups add theirs. Those groups name the pack themselves, so the literal here must stay equal to
 * theirs.
 */
#include "content/Content.h"
#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "engine/Assets.h"

namespace content {

void RegisterPublicTemplates(engine::Assets& assets) {
  const char* pack = "Public";
  assets.RegisterTemplate(pack, "EventSystem", BuildEventSystem);
  assets.RegisterTemplate(pack, "LayerManager", BuildLayerManager);
  assets.RegisterTemplate(pack, "Canvas_Tool", BuildCanvasTool);
  assets.RegisterTemplate(pack, "Canvas_BackGround", BuildCanvasBackground);
  assets.RegisterTemplate(pack, "Notification", BuildNotification);
  RegisterGamePageTemplates(assets);
  RegisterJsonManagerTemplate(assets);
}

}  // namespace content
