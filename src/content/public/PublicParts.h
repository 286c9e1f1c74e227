#pragma once

#include "content/public/JsonManagerTemplate.h"

namespace engine {
class Assets;
class Node;
}  // namespace engine

namespace content {

// Builders of the pack "Public" (one file each).
engine::Node* BuildEventSystem(engine::Node& parent);
engine::Node* BuildLayerManager(engine::Node& parent);
engine::Node* BuildCanvasTool(engine::Node& parent);
engine::Node* BuildCanvasBackground(engine::Node& parent);
engine::Node* BuildNotification(engine::Node& parent);
engine::Node* BuildToolbar(engine::Node& parent);
engine::Node* BuildAdvertisement(engine::Node& parent);
// The game pages' shared templates: toolbar, middle panel, mask, option cards and button,
// description dialog.
void RegisterGamePageTemplates(engine::Assets& assets);

}  // namespace content
