/*
 * Builds the node for the LayerManager with a camera node below it, and gives the component that
 * camera node's handle.
 */
#include "content/public/PublicParts.h"
#include "core/LayerManager.h"

namespace content {

engine::Node* BuildLayerManager(engine::Node& parent) {
  engine::Node* n = engine::Node::Create(parent.GetWorld(), "LayerManager", &parent);
  engine::Node* camera = engine::Node::Create(parent.GetWorld(), "Main Camera", n);
  n->AddComponent<Model::LayerManager>()->m_MainCamera = camera->Handle();
  return n;
}

}  // namespace content
