/*
 * Builds and shows a map of the screen points that react to clicks. GetAllPointRaycas lays out the
 * grid once, takes a fresh list of the active canvases, hit-tests each grid point and passes the
 * result to the drawer. The map is a snapshot: it stays as computed while shown and is worked out
 * again when F9 next turns it on. GetCanvasRaycastResults reads the list that
 * ResetListGraphicRaycasterRaycaster fills, so it finds nothing until that has run.
 */
#include "ui/GraphicRaycasterRaycasterManager.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

void GraphicRaycasterRaycasterManager::SetRenderTextureDrawer(RenderTextureDrawer* drawer) {
  m_RenderTextureDrawer =
      drawer ? drawer->Handle<RenderTextureDrawer>() : engine::Ref<RenderTextureDrawer>();
}

void GraphicRaycasterRaycasterManager::Start() {
  SetUpGrid();
}

void GraphicRaycasterRaycasterManager::SetUpGrid() {
  // A positive column count marks the grid as made, so Start and GetAllPointRaycas can both call
  // this.
  if (m_iWidthCount > 0) return;
  // The screen is the reference canvas.
  m_iWidthCount = static_cast<int>(engine::kReferenceWidth) / m_iSize;
  // Integer division drops a strip narrower than one cell: an extent of 1085 would give 108 steps
  // and cover 1080.
  m_iHeightCount = static_cast<int>(engine::kReferenceHeight) / m_iSize;
  m_iWidth = m_iWidthCount * m_iSize;
  m_iHeight = m_iHeightCount * m_iSize;
  m_iArrWidthPosition.clear();
  m_iArrHeightPosition.clear();
  for (int j = 0; j < m_iWidthCount; ++j) m_iArrWidthPosition.push_back(j * m_iSize);
  for (int i = 0; i < m_iHeightCount; ++i) m_iArrHeightPosition.push_back(i * m_iSize);
  m_ArrBoolMap.assign(static_cast<size_t>(m_iWidthCount),
                      std::vector<bool>(static_cast<size_t>(m_iHeightCount), false));
}

void GraphicRaycasterRaycasterManager::Update() {
  engine::Input* in = GetWorld().GetInput();
  if (!devKey_ || !in || !in->KeyWentDown(engine::Key::F9)) return;
  if (MapShown())
    HideMap();
  else
    GetAllPointRaycas();
}

void GraphicRaycasterRaycasterManager::ResetListGraphicRaycasterRaycaster() {
  m_ListGraphicRaycasterRaycaster.clear();
  engine::Canvas* own = GetNode().GetComponentInParent<engine::Canvas>();
  // Ascending sorting order; canvases of equal order keep the engine's (drawing) order.
  for (engine::Canvas* canvas : engine::CollectScreenCanvases(GetWorld())) {
    // The map's own canvas is left out, or its picture could be hit in place of the widgets below
    // it.
    if (canvas == own || !canvas->GetNode().ActiveInHierarchy()) continue;  // the overlay
    m_ListGraphicRaycasterRaycaster.emplace_back(*canvas);
  }
}

std::vector<engine::Graphic*> GraphicRaycasterRaycasterManager::GetCanvasRaycastResults(
    engine::Vec2 screen) {
  std::vector<engine::Graphic*> results;
  // The list ascends, so walking it backwards meets the top canvas first. The first canvas with a
  // hit ends the search, so a plain panel over a button on a lower canvas makes the point
  // unclickable.
  for (auto it = m_ListGraphicRaycasterRaycaster.rbegin();
       it != m_ListGraphicRaycasterRaycaster.rend(); ++it) {
    it->GetRaycastResults(screen, results);
    if (!results.empty()) break;
  }
  return results;
}

bool GraphicRaycasterRaycasterManager::IsClick(engine::Node* node) {
  return engine::FindHandler<engine::IPointerClickHandler>(node) != nullptr;
}

void GraphicRaycasterRaycasterManager::GetAllPointRaycas() {
  SetUpGrid();
  ResetListGraphicRaycasterRaycaster();
  int clickable = 0;
  for (int i = 0; i < m_iHeightCount; ++i) {
    for (int j = 0; j < m_iWidthCount; ++j) {
      engine::Vec2 point{static_cast<float>(m_iArrWidthPosition[static_cast<size_t>(j)]),
                         static_cast<float>(m_iArrHeightPosition[static_cast<size_t>(i)])};
      auto hits = GetCanvasRaycastResults(point);
      // A label inside a button counts as clickable, because IsClick also looks through the
      // ancestors.
      bool on = !hits.empty() && IsClick(&hits.front()->GetNode());
      // The map is indexed by column, then row, as SetUpGrid sized it.
      m_ArrBoolMap[static_cast<size_t>(j)][static_cast<size_t>(i)] = on;
      clickable += on ? 1 : 0;
    }
  }
  engine::Log::Debug("clickable-area map: " + std::to_string(clickable) + " of " +
                     std::to_string(m_iWidthCount * m_iHeightCount) + " points");
  if (RenderTextureDrawer* drawer = m_RenderTextureDrawer.Get()) {
    // The screen-size picture is made when the map is first shown, not at every start.
    if (!drawer->Texture()) drawer->Init(m_iWidth, m_iHeight, m_iSize);
    drawer->UpdatePixel(m_ArrBoolMap);
    drawer->ActivateColor(true);
  }
}

void GraphicRaycasterRaycasterManager::HideMap() {
  if (RenderTextureDrawer* drawer = m_RenderTextureDrawer.Get()) drawer->ActivateColor(false);
}

bool GraphicRaycasterRaycasterManager::MapShown() const {
  // The answer is read from the picture itself, with no separate flag to keep in step.
  RenderTextureDrawer* drawer = m_RenderTextureDrawer.Get();
  engine::RawImage* raw = drawer ? drawer->RawImage() : nullptr;
  return raw && raw->GetNode().ActiveSelf() && raw->Alpha() > 0;
}
