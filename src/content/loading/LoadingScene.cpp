/*
 * Builds the loading page: a cream shade over the canvas, the word that fills up, and the Loader
 * and Loading components on the canvas. Loading gets the word and its three fill numbers; Loader
 * gets the canvas.
 */
#include "content/Kit.h"
#include "content/loading/LoadingPack.h"
#include "core/ConstClass.h"
#include "core/Loader.h"
#include "engine/Assets.h"
#include "pages/loading/Loading.h"

namespace content {

namespace {
constexpr engine::Vec2 kWordPos{0, 0};
// The word fills in about two thirds of a second, then starts again.
constexpr float kFillA = 0.05f;
constexpr float kFillB = 0.1f;
constexpr float kFillT = 1.0f;
}  // namespace

void BuildLoadingScene(engine::World& world) {
  engine::Node* canvas = MakeCanvas(world, "Canvas_Loading", 3);
  MakeImage(*canvas, "Shade", Place::Stretch(), nullptr, engine::Color::Hex("#FFF6E5"));
  std::shared_ptr<engine::Sprite> wordPic;
  if (engine::Pack* pub =
          world.GetAssets() ? world.GetAssets()->FindPack(ResourceName::GAME_PUBLIC_PACK) : nullptr)
    wordPic = pub->FindSprite("Loading_word");
  // Without the picture the word is a flat yellow bar of 400 x 120; with it the tint is white,
  // which keeps the picture's own colours, and its native size replaces 400 x 120.
  auto* word = MakeImage(*canvas, "word", Place::Center(kWordPos, {400, 120}), wordPic,
                         wordPic ? engine::Color::White() : engine::Color::Hex("#FFC94A"));
  if (wordPic) word->SetNativeSize();
  word->SetType(engine::Image::Type::Filled);
  word->SetFillAmount(0);
  auto* loader = canvas->AddComponent<Loader>();
  loader->m_Canvas = canvas->GetComponent<engine::Canvas>();
  auto* loading = canvas->AddComponent<Loading>();
  loading->word = word;
  loading->a = kFillA;
  loading->b = kFillB;
  loading->t = kFillT;
}

}  // namespace content
