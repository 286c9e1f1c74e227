/*
 * Gives a canvas its layer's number as sorting order, TOOLBAR being 2, and the shared camera; a
 * null canvas is logged and skipped.
 */
#include "core/LayerManager.h"

#include "engine/Log.h"

namespace Model {

void LayerManager::SetLayer(engine::Canvas* canvas, ELayerName layer) {
  if (!canvas) {
    engine::Log::Error("要把程式設定在Canvas上");
    return;
  }
  canvas->SetSortingOrder(static_cast<int>(layer));
  canvas->SetCamera(m_MainCamera);
}

}  // namespace Model
