/*
 * Builds a node that carries the JsonManager component and registers the builder in the public
 * pack, so the sheet loader can be created by its template name.
 */
#include "content/public/JsonManagerTemplate.h"

#include "core/ConstClass.h"
#include "engine/Assets.h"
#include "engine/Node.h"
#include "model/JsonManager.h"

namespace content {

engine::Node* BuildJsonManager(engine::Node& parent) {
  engine::Node* node = engine::Node::Create(parent.GetWorld(), "JsonManager", &parent);
  node->AddComponent<JsonManager>();
  return node;
}

void RegisterJsonManagerTemplate(engine::Assets& assets) {
  assets.RegisterTemplate(ResourceName::GAME_PUBLIC_PACK, "JsonManager", BuildJsonManager);
}

}  // namespace content
