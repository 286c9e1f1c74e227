/*
 * Lets callers put a canvas on a drawing layer without knowing the implementing component.
 */
#pragma once

#include "core/Enums.h"

namespace engine {
class Canvas;
}

class ILayerManager {
 public:
  virtual ~ILayerManager() = default;
  virtual void SetLayer(engine::Canvas* canvas, ELayerName layer) = 0;
};
