/*
 * Registers a small scene that shows a sprite, a partly filled image, a rotated image and a text
 * on one canvas, all built with the Kit helpers.
 */
#include "content/EngineSample.h"

#include "content/Kit.h"
#include "engine/Assets.h"

namespace content {

namespace {
// Layout of the sample, in reference pixels.
constexpr engine::Vec2 kStarPos{0, 380};
constexpr engine::Vec2 kStarSize{200, 200};
// Positions are offsets from the canvas centre, as Place::Center anchors there; x values of -170
// and 170 put the pie and the tilted box at equal distances from the middle.
constexpr engine::Vec2 kPiePos{-170, 60};
constexpr engine::Vec2 kPieSize{240, 240};
constexpr float kPieFill = 0.625f;
constexpr engine::Vec2 kTiltPos{170, 60};
constexpr engine::Vec2 kTiltSize{200, 120};
constexpr float kTiltDegrees = 30;
constexpr engine::Vec2 kLabelPos{0, -260};
}  // namespace

void RegisterEngineSample(engine::World& world) {
  // The builder captures nothing and works on the world passed to it.
  world.RegisterScene(kEngineSampleScene, [](engine::World& w) {
    engine::Node* canvas = MakeCanvas(w, "SampleCanvas", 1);
    MakeImage(*canvas, "Background", Place::Stretch(), nullptr, engine::Color::Hex("#FFF6E5"));
    std::shared_ptr<engine::Sprite> star;
    // Without assets or the pack, star stays null and the image node is still made.
    if (engine::Pack* pack = w.GetAssets() ? w.GetAssets()->GetPack("Sample") : nullptr)
      star = pack->FindSprite("Star");
    auto* starImg = MakeImage(*canvas, "Star", Place::Center(kStarPos, kStarSize), star);
    starImg->SetNativeSize();
    auto* pie = MakeImage(*canvas, "Pie", Place::Center(kPiePos, kPieSize), nullptr,
                          engine::Color::Hex("#FF7A6B"));
    pie->SetType(engine::Image::Type::Filled);
    pie->SetFillAmount(kPieFill);
    auto* tilt = MakeImage(*canvas, "Tilted", Place::Center(kTiltPos, kTiltSize), nullptr,
                           engine::Color::Hex("#6BB8FF"));
    tilt->Transform().SetLocalEulerAngles({0, 0, kTiltDegrees});
    MakeText(*canvas, "Label", Place::Center(kLabelPos, {640, 120}), "今天吃什麼？", 64);
  });
}

}  // namespace content
