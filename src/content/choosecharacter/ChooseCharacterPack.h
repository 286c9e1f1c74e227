#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The character page's scene and its template "CharacterPrefab".
void RegisterChooseCharacterPack(engine::World& world, engine::Assets& assets);
void RegisterChooseCharacterTemplates(engine::Assets& assets);
void BuildChooseCharacterScene(engine::World& world);

}  // namespace content
