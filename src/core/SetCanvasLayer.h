#pragma once

#include "core/Enums.h"
#include "engine/Node.h"

// Sits on a canvas and puts it on its layer when it first runs.
class SetCanvasLayer : public engine::Component {
 public:
  ELayerName m_ELayerName = ELayerName::CONTENT;

 protected:
  void Start() override;
};
