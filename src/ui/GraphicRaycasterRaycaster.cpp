/*
 * Keeps the widget list taken from one canvas at construction and tests screen points against it,
 * so a later change to the canvas's set of widgets needs a new object.
 */
#include "ui/GraphicRaycasterRaycaster.h"

#include "engine/World.h"

GraphicRaycasterRaycaster::GraphicRaycasterRaycaster(engine::Canvas& canvas)
    : canvas_(canvas.Handle<engine::Canvas>()),
      sortingOrder_(canvas.SortingOrder()),
      m_Raycaster(engine::CollectGraphics(canvas)),
      m_EventSystem(engine::EventSystem::Current(canvas.GetWorld())) {}

void GraphicRaycasterRaycaster::GetRaycastResults(engine::Vec2 screen,
                                                  std::vector<engine::Graphic*>& results) {
  m_PointerEventData = {};
  m_PointerEventData.position = screen;
  auto hits = engine::EventSystem::RaycastAll(m_Raycaster, screen);
  // Earlier entries in results stay, so the caller clears them.
  if (!hits.empty()) results.push_back(hits.front());
}
