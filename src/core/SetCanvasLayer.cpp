/*
 * Passes the node's canvas and its configured layer to the layer manager, if any.
 */
#include "core/SetCanvasLayer.h"

#include "core/SingletonManager.h"
#include "engine/Canvas.h"

void SetCanvasLayer::Start() {
  if (ILayerManager* layers = SingletonManager::Instance().ILayerManager())
    layers->SetLayer(GetComponent<engine::Canvas>(), m_ELayerName);
}
