#include "content/game06/Game06Pack.h"

#include "content/Kit.h"
#include "content/game06/Game06Layout.h"
#include "core/EnumFactory.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "game/minigames/horse/Game06View.h"

namespace content {

namespace game06 {
namespace {

void BuildScene(engine::World& world) {
  engine::Node* canvas = MakeCanvas(world, "Canvas_Game06", 1);
  canvas->AddComponent<Game::Game06View>()->EPageSerializeField = EPage::GAME_HORSE;
  // Start data for the scene opened on its own (dilly --scene Game06).
  engine::Node::Create(world, "UnitTestingDataForGame")->AddComponent<UnitTestingDataForGame>();
}

}  // namespace
}  // namespace game06

void RegisterGame06Pack(engine::World& world, engine::Assets& assets) {
  game06::RegisterTemplates(assets);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_HORSE), game06::BuildScene);
}

}  // namespace content
