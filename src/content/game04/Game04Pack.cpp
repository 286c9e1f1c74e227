/*
 * Prepares the reels page in two steps. RegisterGame04Pack hands over the templates and stores
 * BuildScene under the scene name of EPage::GAME_ROLLING. When that scene is built, the character
 * data goes into the reels pack before the canvas and its Game04View are created.
 */
#include "content/game04/Game04Pack.h"

#include "content/Kit.h"
#include "content/game04/Game04Art.h"
#include "content/game04/Game04Layout.h"
#include "core/EnumFactory.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "game/minigames/reels/Game04CharacterData.h"
#include "game/minigames/reels/Game04View.h"
#include "game/minigames/reels/ReelsNames.h"

namespace content {

namespace game04 {

namespace {

void RegisterCharacterModel(engine::Assets& assets) {
  engine::Pack* pack = assets.FindPack(minigames::reels::kPack);
  // A scene can be built again, so data already in the pack is kept instead of being registered
  // twice.
  if (pack && pack->FindObject(Game::GameView::GameDataName::GAME04_DATA)) return;
  CharacterModel model;
  for (int i = 0; i < static_cast<int>(kCharacterArt.size()); ++i) {
    const GodArt& art = kCharacterArt[static_cast<size_t>(i)];
    auto d = std::make_shared<Game::Game04CharacterData>();
    // Row index and enum value must agree: reordering kCharacterArt alone would give a character
    // another one's pictures.
    d->m_eCharacter = static_cast<ECharacter>(i);
    if (pack) {
      d->m_CharacterSprite = pack->FindSprite(std::string(art.still));
      // A frame that isn't found is left out, so the list holds no null but can be shorter: with
      // one of six missing it has five.
      for (std::string_view f : art.idle)
        if (auto s = pack->FindSprite(std::string(f))) d->m_CharacterDefaultSprite.push_back(s);
      d->m_CharacterOKSprite = pack->FindSprite(std::string(art.ok));
      d->m_CharacterOK2Sprite = pack->FindSprite(std::string(art.end));
    }
    model.m_ArrData.push_back(std::move(d));
  }
  assets.RegisterData(minigames::reels::kPack, Game::GameView::GameDataName::GAME04_DATA, model);
}

void BuildScene(engine::World& world) {
  if (engine::Assets* assets = world.GetAssets()) RegisterCharacterModel(*assets);
  engine::Node* canvas = MakeCanvas(world, "Canvas_Game04", 1);
  auto* page = canvas->AddComponent<Game::Game04View>();
  page->EPageSerializeField = EPage::GAME_ROLLING;
  // Start data for the scene opened on its own (dilly --scene Game04).
  engine::Node::Create(world, "UnitTestingDataForGame")->AddComponent<UnitTestingDataForGame>();
}

}  // namespace

}  // namespace game04

void RegisterGame04Pack(engine::World& world, engine::Assets& assets) {
  game04::RegisterTemplates(assets);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_ROLLING), game04::BuildScene);
}

}  // namespace content
