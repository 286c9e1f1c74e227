/*
 * Builds the start-up page: one canvas with a stretched cover and the Main component. If the asset
 * store, the public pack or the picture is absent, the cover is a plain cream fill.
 */
#include "content/Kit.h"
#include "content/main/MainPack.h"
#include "core/ConstClass.h"
#include "engine/Assets.h"
#include "pages/main/Main.h"

namespace content {

void BuildMainScene(engine::World& world) {
  engine::Node* canvas = MakeCanvas(world, "Canvas_Main", 1);
  std::shared_ptr<engine::Sprite> cover;
  if (engine::Pack* pub =
          world.GetAssets() ? world.GetAssets()->FindPack(ResourceName::GAME_PUBLIC_PACK) : nullptr)
    cover = pub->FindSprite("封面");
  MakeImage(*canvas, "Cover", Place::Stretch(), cover,
            cover ? engine::Color::White() : engine::Color::Hex("#FFF6E5"))
      ->SetRaycastTarget(false);
  canvas->AddComponent<Main>();
}

}  // namespace content
