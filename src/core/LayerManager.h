#pragma once

#include "core/ILayerManager.h"
#include "engine/Canvas.h"
#include "engine/Node.h"

namespace Model {

// Puts canvases on their drawing layer and binds them to the one camera.
class LayerManager : public engine::Component, public ILayerManager {
 public:
  engine::Ref<engine::Node> m_MainCamera;
  void SetLayer(engine::Canvas* canvas, ELayerName layer) override;
};

}  // namespace Model
