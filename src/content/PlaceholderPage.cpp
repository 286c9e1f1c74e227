#include "content/PlaceholderPage.h"

#include "content/Kit.h"
#include "core/EnumFactory.h"
#include "core/UnitTestingDataForGame.h"

namespace content {

void BuildNamedPage(engine::World& world, EPage page) {
  engine::Node* canvas = MakeCanvas(world, "Canvas_" + EnumName(page), 1);
  MakeText(*canvas, "PageName", Place::Center({0, 0}, {680, 120}),
           EPageFactory().GetSceneName(page), 48);
}

void BuildGameScene(engine::World& world, EPage page) {
  BuildNamedPage(world, page);
  // Start data for a game scene opened on its own (dilly --scene with the game's scene).
  engine::Node* data = engine::Node::Create(world, "UnitTestingDataForGame");
  data->AddComponent<UnitTestingDataForGame>();
}

}  // namespace content
