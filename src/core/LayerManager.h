#pragma once

#include "core/Enums.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"

class ILayerManager {
 public:
  virtual ~ILayerManager() = default;
  virtual void SetLayer(engine::Canvas* canvas, ELayerName layer) = 0;
};

namespace Model {

// Puts canvases on their drawing layer and binds them to the one camera.
class LayerManager : public engine::Component, public ILayerManager {
 public:
  engine::Ref<engine::Node> m_MainCamera;
  void SetLayer(engine::Canvas* canvas, ELayerName layer) override;
};

}  // namespace Model

// Sits on a canvas and puts it on its layer when it first runs.
class SetCanvasLayer : public engine::Component {
 public:
  ELayerName m_ELayerName = ELayerName::CONTENT;

 protected:
  void Start() override;
};

// Holds the full-screen background picture widget.
class BackgroundManager : public engine::Component {
 public:
  engine::Image* m_BackGround = nullptr;
  engine::Image* BackGround() const { return m_BackGround; }
};
