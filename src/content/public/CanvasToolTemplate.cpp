/*
 * Builds the toolbar canvas on the TOOLBAR layer, with an empty NotificationCanvas node stretched
 * over it. MakeCanvas and SetCanvasLayer must be given the same layer.
 */
#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "core/LayerManager.h"
#include "core/SetCanvasLayer.h"

namespace content {

engine::Node* BuildCanvasTool(engine::Node& parent) {
  engine::Node* canvas =
      MakeCanvas(parent.GetWorld(), "Canvas_Tool", static_cast<int>(ELayerName::TOOLBAR), &parent);
  canvas->AddComponent<SetCanvasLayer>()->m_ELayerName = ELayerName::TOOLBAR;
  MakeNode(*canvas, "NotificationCanvas", Place::Stretch());
  return canvas;
}

}  // namespace content
