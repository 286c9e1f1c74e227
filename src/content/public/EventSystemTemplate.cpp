#include "content/public/PublicParts.h"
#include "engine/EventSystem.h"

namespace content {

namespace {
// Reference pixels a finger may wander before a press becomes a drag.
constexpr float kDragThreshold = 12;
}  // namespace

engine::Node* BuildEventSystem(engine::Node& parent) {
  engine::Node* n = engine::Node::Create(parent.GetWorld(), "EventSystem", &parent);
  n->AddComponent<engine::EventSystem>()->SetDragThreshold(kDragThreshold);
  return n;
}

}  // namespace content
