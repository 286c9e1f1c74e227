#pragma once

#include "content/public/JsonManagerTemplate.h"

namespace engine {
class Node;
}

namespace content {

// Builders of the pack "Public" (one file each).
engine::Node* BuildEventSystem(engine::Node& parent);
engine::Node* BuildLayerManager(engine::Node& parent);
engine::Node* BuildCanvasTool(engine::Node& parent);
engine::Node* BuildCanvasBackground(engine::Node& parent);
engine::Node* BuildNotification(engine::Node& parent);

}  // namespace content
