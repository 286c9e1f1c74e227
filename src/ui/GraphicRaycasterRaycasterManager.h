#pragma once

#include <vector>

#include "engine/Graphic.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "ui/GraphicRaycasterRaycaster.h"
#include "ui/RenderTextureDrawer.h"

// A developer aid: tests a grid of screen points 10 pixels apart against every canvas of the
// page in drawing order and paints where the top-most widget reacts to clicks.
class GraphicRaycasterRaycasterManager : public engine::Component {
 public:
  static constexpr int m_iSize = 10;

  void SetRenderTextureDrawer(RenderTextureDrawer* drawer);
  // F9 toggles the map (debug runs only).
  void SetDevKeyEnabled(bool on) { devKey_ = on; }

  void ResetListGraphicRaycasterRaycaster();
  // The nearest widget of the top-most canvas that has one at the point (at most one).
  std::vector<engine::Graphic*> GetCanvasRaycastResults(engine::Vec2 screen);
  // Computes the whole map, paints it and shows it.
  void GetAllPointRaycas();
  void HideMap();
  bool MapShown() const;
  // Whether the node or one of its ancestors handles clicks.
  static bool IsClick(engine::Node* node);

  const BoolGrid& Map() const { return m_ArrBoolMap; }
  int WidthCount() const { return m_iWidthCount; }
  int HeightCount() const { return m_iHeightCount; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetUpGrid();

  engine::Ref<RenderTextureDrawer> m_RenderTextureDrawer;
  std::vector<GraphicRaycasterRaycaster> m_ListGraphicRaycasterRaycaster;
  int m_iWidth = 0;
  int m_iHeight = 0;
  BoolGrid m_ArrBoolMap;
  std::vector<int> m_iArrWidthPosition;
  std::vector<int> m_iArrHeightPosition;
  int m_iWidthCount = 0;
  int m_iHeightCount = 0;
  bool devKey_ = false;
};
