#pragma once

#include <vector>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

// The hit tester of one canvas: what the canvas would hit at a screen point.
class GraphicRaycasterRaycaster {
 public:
  // Takes the canvas's widgets as they are now, and the world's event system.
  explicit GraphicRaycasterRaycaster(engine::Canvas& canvas);

  engine::Canvas* GetCanvas() const { return canvas_.Get(); }
  int SortingOrder() const { return sortingOrder_; }
  // Appends the nearest widget under the point, if there is one.
  void GetRaycastResults(engine::Vec2 screen, std::vector<engine::Graphic*>& results);

 private:
  engine::Ref<engine::Canvas> canvas_;
  int sortingOrder_ = 0;
  std::vector<engine::DrawItem> m_Raycaster;  // the canvas's widgets, back to front
  engine::EventSystem* m_EventSystem = nullptr;
  engine::PointerEventData m_PointerEventData;
};
