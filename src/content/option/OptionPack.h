#pragma once

namespace engine {
class World;
class Assets;
class Node;
}  // namespace engine

namespace content {

// The option page's scene "ChooseOpition" and its row templates in the pack "Option".
void RegisterOptionPack(engine::World& world, engine::Assets& assets);
void RegisterOptionTemplates(engine::Assets& assets);
void BuildOptionScene(engine::World& world);
// The row templates' builders.
engine::Node* BuildCustomListRow(engine::Node& parent);
engine::Node* BuildCustomOptionRow(engine::Node& parent);

}  // namespace content
