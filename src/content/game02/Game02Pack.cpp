/*
 * Sets up the lottery page in two stages. RegisterGame02Pack files the templates and the scene's
 * builder; when the scene is built, BuildScene makes sure the character model is in the pack,
 * creates the canvas and hands the page its templates and picture lists. The templates have to be
 * registered first, because BuildScene looks two of them up by name.
 */
#include "content/game02/Game02Pack.h"

#include "content/Kit.h"
#include "content/game02/Game02Art.h"
#include "content/game02/Game02Layout.h"
#include "core/EnumFactory.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "game/minigames/lottery/Game02View.h"
#include "game/minigames/lottery/LotteryNames.h"

namespace content {

namespace game02 {

namespace {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// Keeps the order of the names but drops sprites that are not found, so the result can be shorter
// than N: with the second of five names absent, the third picture moves to index 1. A null pack
// gives an empty list.
template <size_t N>
Sprites Frames(engine::Pack* pack, const std::array<std::string_view, N>& names) {
  Sprites out;
  if (!pack) return out;
  for (std::string_view n : names)
    if (auto s = pack->FindSprite(std::string(n))) out.push_back(std::move(s));
  return out;
}

void RegisterCharacterModel(engine::Assets& assets) {
  engine::Pack* pack = assets.FindPack(minigames::lottery::kPack);
  // An object already filed under this name is kept.
  if (pack && pack->FindObject(Game::GameView::GameDataName::GAME02_DATA)) return;
  CharacterModel model;
  for (int i = 0; i < static_cast<int>(kHostFrames.size()); ++i) {
    auto d = std::make_shared<Game::Game02CharacterData>();
    // The row number becomes the enum value, so kHostFrames must stay in ECharacter order.
    d->m_eCharacter = static_cast<ECharacter>(i);
    d->m_CharacterSprites = Frames(pack, kHostFrames[static_cast<size_t>(i)]);
    // The first talking frame doubles as the still picture.
    if (!d->m_CharacterSprites.empty()) d->m_CharacterSprite = d->m_CharacterSprites[0];
    model.m_ArrData.push_back(std::move(d));
  }
  assets.RegisterData(minigames::lottery::kPack, Game::GameView::GameDataName::GAME02_DATA, model);
}

void BuildScene(engine::World& world) {
  engine::Assets* assets = world.GetAssets();
  if (assets) RegisterCharacterModel(*assets);
  engine::Node* canvas = MakeCanvas(world, "Canvas_Game02", 1);
  auto* page = canvas->AddComponent<Game::Game02View>();
  page->EPageSerializeField = EPage::GAME_LOTTERY;
  // Without the pack, these fields keep their defaults and the page is still created.
  if (engine::Pack* pack = assets ? assets->FindPack(minigames::lottery::kPack) : nullptr) {
    page->m_TextListTemplate = pack->Find<engine::Template>(kRowTemplate);
    page->m_WarmTemplate = pack->Find<engine::Template>(kWarningTemplate);
    page->m_ArrLotterys = Frames(pack, kShootFrames);
    page->m_ArrIncompleteLottery = Frames(pack, kChurnFrames);
    page->m_ArrInputHinit = Frames(pack, kHintFrames);
  }
  // Start data for the scene opened on its own (dilly --scene Game02).
  engine::Node::Create(world, "UnitTestingDataForGame")->AddComponent<UnitTestingDataForGame>();
}

}  // namespace

}  // namespace game02

void RegisterGame02Pack(engine::World& world, engine::Assets& assets) {
  game02::RegisterTemplates(assets);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_LOTTERY), game02::BuildScene);
}

}  // namespace content
