/*
 * Builds the background canvas on the BACKGROUND layer. It holds one centred 720 x 1280 picture
 * that starts without a sprite, and a BackgroundManager pointing at that picture so it can be
 * changed later.
 */
#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "core/BackgroundManager.h"
#include "core/LayerManager.h"
#include "core/SetCanvasLayer.h"

namespace content {

engine::Node* BuildCanvasBackground(engine::Node& parent) {
  engine::Node* canvas = MakeCanvas(parent.GetWorld(), "Canvas_BackGround",
                                    static_cast<int>(ELayerName::BACKGROUND), &parent);
  canvas->AddComponent<SetCanvasLayer>()->m_ELayerName = ELayerName::BACKGROUND;
  auto* picture = MakeImage(*canvas, "BackGround", Place::Center({0, 0}, {720, 1280}), nullptr);
  picture->SetRaycastTarget(false);
  canvas->AddComponent<BackgroundManager>()->m_BackGround = picture;
  return canvas;
}

}  // namespace content
