#include "content/game01/Game01Pack.h"

#include "content/Kit.h"
#include "content/game01/Game01Art.h"
#include "content/game01/Game01Layout.h"
#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "game/minigames/dart/DartNames.h"
#include "game/minigames/dart/DartWheel.h"
#include "game/minigames/dart/Game01View.h"

namespace content {

namespace game01 {

namespace {

using engine::AnimationCurve;

// A closed curve through the keys: the last key repeats the first, so the wobble loops
// without a jump.
AnimationCurve Loop(std::initializer_list<std::pair<float, float>> keys) {
  AnimationCurve c;
  for (auto [t, v] : keys) c.AddKey(t, v);
  return c;
}

// Tilts about X stay in 0..45 degrees and about Z in -45..45, so the aim covers the wheel.
std::vector<AnimationCurve> CurvesX() {
  return {
      Loop({{0, 10}, {0.3f, 38}, {0.6f, 16}, {0.8f, 30}, {1, 10}}),
      Loop({{0, 30}, {0.25f, 4}, {0.55f, 42}, {0.8f, 18}, {1, 30}}),
      Loop({{0, 22}, {0.2f, 40}, {0.5f, 6}, {0.75f, 36}, {1, 22}}),
      Loop({{0, 4}, {0.5f, 44}, {1, 4}}),
  };
}

std::vector<AnimationCurve> CurvesZ() {
  return {
      Loop({{0, 0}, {0.25f, 40}, {0.75f, -40}, {1, 0}}),
      Loop({{0, -30}, {0.4f, 35}, {0.7f, -10}, {1, -30}}),
      Loop({{0, 25}, {0.2f, -20}, {0.5f, 42}, {0.8f, -42}, {1, 25}}),
      Loop({{0, -42}, {0.35f, 10}, {0.6f, -15}, {0.85f, 44}, {1, -42}}),
  };
}

// Neighbouring sectors never share a colour, also across the seam of an odd count.
std::vector<engine::Color> SectorColors() {
  std::vector<engine::Color> out;
  for (const char* hex : {"#E8484A", "#FFC94A", "#6BB8FF", "#6BD4B1", "#B49CFF", "#FF9F43",
                          "#FFB3C7", "#4FC3C8", "#FFE3C4", "#9BD75A"})
    out.push_back(engine::Color::Hex(hex));
  return out;
}

std::vector<engine::Color> TextColors() {
  std::vector<engine::Color> out(10, engine::Color::Hex("#4A3B52"));
  out[0] = engine::Color::Hex("#FFF6E5");  // cream on the red sector
  return out;
}

void RegisterCharacterModel(engine::Assets& assets) {
  engine::Pack* pack = assets.FindPack(minigames::dart::kPack);
  if (pack && pack->FindObject(Game::GameView::GameDataName::GAME01_DATA)) return;
  CharacterModel model;
  for (int i = 0; i < static_cast<int>(kCharacterDartArt.size()); ++i) {
    auto d = std::make_shared<Game::Game01CharacterData>();
    d->m_eCharacter = static_cast<ECharacter>(i);
    if (pack) {
      d->m_CharacterSprite = pack->FindSprite(std::string(kCharacterDartArt[i].cheer));
      d->m_DartSprite = pack->FindSprite(std::string(kCharacterDartArt[i].dart));
    }
    model.m_ArrData.push_back(std::move(d));
  }
  assets.RegisterData(minigames::dart::kPack, Game::GameView::GameDataName::GAME01_DATA, model);
}

void BuildScene(engine::World& world) {
  if (engine::Assets* assets = world.GetAssets()) RegisterCharacterModel(*assets);
  engine::Node* canvas = MakeCanvas(world, "Canvas_Game01", 1);
  auto* page = canvas->AddComponent<Game::Game01View>();
  page->EPageSerializeField = EPage::GAME_DART;
  page->m_fDelayTime = kDelayTime;
  page->m_fSectorCenterY = kWheelCentre.y;
  page->m_fLeastSectorAngle = kLeastSectorAngle;
  page->m_ArrBGColors = SectorColors();
  page->m_ArrTextColors = TextColors();
  page->m_CurvesX = CurvesX();
  page->m_CurvesZ = CurvesZ();
  if (engine::Pack* pack =
          world.GetAssets() ? world.GetAssets()->FindPack(minigames::dart::kPack) : nullptr)
    page->m_DiscTemplate = pack->Find<engine::Template>(kSectorTemplate);
  // Start data for the scene opened on its own (dilly --scene Game01).
  engine::Node::Create(world, "UnitTestingDataForGame")->AddComponent<UnitTestingDataForGame>();
}

}  // namespace

}  // namespace game01

void RegisterGame01Pack(engine::World& world, engine::Assets& assets) {
  game01::RegisterTemplates(assets);
  // The editor asks the game's record whether a list's weights fit the wheel.
  if (const GameEntry* dart = GameCatalog::Instance().Find(EGame::DART)) {
    GameEntry record = *dart;
    record.weightsFit = [](const std::vector<int>& weights) {
      return Game::WheelFits(weights, game01::kLeastSectorAngle);
    };
    GameCatalog::Instance().Add(std::move(record));
  }
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_DART), game01::BuildScene);
}

}  // namespace content
