/*
 * Builds the overlay's node tree once and keeps handles to it, so later calls can tell when a part
 * is gone. The script command leads to WriteClickMap, which draws the map and requests a capture;
 * the file is written afterwards, in the capture's callback. The world holds a plain pointer to
 * the verbs, so this object must outlive their use.
 */
#include "services/DevTools.h"

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/DebugTextPanel.h"
#include "ui/GraphicRaycasterRaycasterManager.h"
#include "ui/RenderTextureDrawer.h"

namespace {
constexpr int kDebugFontSize = 22;
constexpr float kDebugMargin = 12;
const engine::Color kDebugTextColor{0.1f, 0.1f, 0.1f, 1};
}  // namespace

DevTools::DevTools(engine::World& world, bool debug) : world_(world) {
  engine::Node* root = engine::Node::Create(world, "DevOverlay");
  root->SetPersistent(true);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kOverlaySortingOrder);
  root_ = root->Handle();

  engine::Node* mapNode = engine::Node::Create(world, "ClickMap", root);
  mapNode->Transform().StretchToParent();
  auto* raw = mapNode->AddComponent<engine::RawImage>();
  // The overlay sorts at 30000, so a raycast target here could take touches meant for the page
  // below.
  raw->SetRaycastTarget(false);
  auto* drawer = mapNode->AddComponent<RenderTextureDrawer>();
  drawer->SetRawImage(raw);
  auto* manager = root->AddComponent<GraphicRaycasterRaycasterManager>();
  manager->SetRenderTextureDrawer(drawer);
  manager->SetDevKeyEnabled(debug);
  drawer->ActivateColor(false);
  clickMap_ = manager->Handle<GraphicRaycasterRaycasterManager>();

  if (debug) {
    engine::Node* panelNode = engine::Node::Create(world, "DebugTextPanel", root);
    panelNode->Transform().StretchToParent();
    panelNode->Transform().SetOffsetMin({kDebugMargin, kDebugMargin});
    panelNode->Transform().SetOffsetMax({-kDebugMargin, -kDebugMargin});
    auto* text = panelNode->AddComponent<engine::Text>();
    text->SetFontSize(kDebugFontSize);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetColor(kDebugTextColor);
    text->SetRaycastTarget(false);
    auto* panel = panelNode->AddComponent<DebugTextPanel>();
    panel->SetText(text);
    debugText_ = panel->Handle<DebugTextPanel>();
  }

  verbs_.Add(
      "clickmap", 1,
      [this](const std::vector<std::string>& args, std::string& error) {
        return WriteClickMap(args[0], error);
      },
      true);
  world.SetService<engine::ScriptVerbs>(&verbs_);
}

DevTools::~DevTools() {
  // Withdraws the verbs only while they are still the registered ones; a service set later by
  // other code is left in place.
  if (world_.GetService<engine::ScriptVerbs>() == &verbs_)
    world_.SetService<engine::ScriptVerbs>(nullptr);
}

bool DevTools::WriteClickMap(const std::string& file, std::string& error) {
  GraphicRaycasterRaycasterManager* manager = clickMap_.Get();
  if (!manager) {
    error = "the clickable-area map is gone";
    return false;
  }
  // Drawn before the capture is requested, so that the captured frame contains it.
  manager->GetAllPointRaycas();
  engine::Ref<GraphicRaycasterRaycasterManager> keep = clickMap_;
  // Holds its own copy of the file name and a handle in place of this, so it does not depend on
  // DevTools still existing.
  world_.RequestCapture([file, keep](std::shared_ptr<engine::Sprite> shot) {
    if (shot && shot->SavePng(file))
      engine::Log::Info("clickable-area map written to " + file);
    else
      engine::Log::Error("cannot write the clickable-area map " + file);
    // Hides the map after a failed write as well.
    if (auto* m = keep.Get()) m->HideMap();
  });
  // True means only that the capture was requested. A write that fails later shows in the log, not
  // in error.
  return true;
}
