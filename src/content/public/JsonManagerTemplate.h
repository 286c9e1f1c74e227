#pragma once

namespace engine {
class Assets;
class Node;
}  // namespace engine

namespace content {

// The sheet loader of the pack "Public": a node "JsonManager" carrying the JsonManager.
engine::Node* BuildJsonManager(engine::Node& parent);
void RegisterJsonManagerTemplate(engine::Assets& assets);

}  // namespace content
