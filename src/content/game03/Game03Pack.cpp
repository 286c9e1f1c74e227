/*
 * Sets up the magic lamp page. RegisterGame03Pack files the templates and the scene's builder;
 * BuildScene then puts the character model into the pack before it creates the canvas and the page
 * component, so the model is there when the page is added.
 */
#include "content/game03/Game03Pack.h"

#include "content/Kit.h"
#include "content/game03/Game03Art.h"
#include "content/game03/Game03Layout.h"
#include "core/EnumFactory.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "game/minigames/lamp/Game03View.h"
#include "game/minigames/lamp/LampNames.h"

namespace content {

namespace game03 {

namespace {

void RegisterCharacterModel(engine::Assets& assets) {
  engine::Pack* pack = assets.FindPack(minigames::lamp::kPack);
  // Leaves a model that is already registered as it is.
  if (pack && pack->FindObject(Game::GameView::GameDataName::GAME03_DATA)) return;
  CharacterModel model;
  for (size_t i = 0; i < kCharacterLampArt.size(); ++i) {
    auto d = std::make_shared<Game03CharacterData>();
    // The index becomes the enum value, so kCharacterLampArt must stay in ECharacter order.
    d->m_eCharacter = static_cast<ECharacter>(i);
    if (pack) {
      const CharacterLampArt& art = kCharacterLampArt[i];
      d->m_CharacterSprite = pack->FindSprite(std::string(art.genie));
      d->m_MagicLampSprite = pack->FindSprite(std::string(art.lamp));
      // Each frame keeps its slot even if its sprite is not found, so the talking pictures stay at
      // indexes 0 to 3.
      for (std::string_view frame : art.talk)
        d->m_ArrCharacterSprite.push_back(pack->FindSprite(std::string(frame)));
    }
    model.m_ArrData.push_back(std::move(d));
  }
  // Also runs without a pack; the five entries then carry only their character.
  assets.RegisterData(minigames::lamp::kPack, Game::GameView::GameDataName::GAME03_DATA, model);
}

void BuildScene(engine::World& world) {
  if (engine::Assets* assets = world.GetAssets()) RegisterCharacterModel(*assets);
  engine::Node* canvas = MakeCanvas(world, "Canvas_Game03", 1);
  canvas->AddComponent<Game::Game03View>()->EPageSerializeField = EPage::GAME_MAGIC_LAMP;
  // Start data for the scene opened on its own (dilly --scene Game03).
  engine::Node::Create(world, "UnitTestingDataForGame")->AddComponent<UnitTestingDataForGame>();
}

}  // namespace

}  // namespace game03

void RegisterGame03Pack(engine::World& world, engine::Assets& assets) {
  game03::RegisterTemplates(assets);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_MAGIC_LAMP), game03::BuildScene);
}

}  // namespace content
