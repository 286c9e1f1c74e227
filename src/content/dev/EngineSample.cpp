/*
 * Builds one scene that exercises sprites, radial fill, rotation, text, taps, drags and text
 * entry. Two small components turn pointer events into visible changes, and an input field reports
 * its finished edit through a callback. All three write to the same label, so it shows whichever
 * happened last. The label is therefore made before the parts that hold a pointer to it.
 */
#include "content/dev/EngineSample.h"

#include "content/Kit.h"
#include "engine/Assets.h"
#include "engine/EventSystem.h"
#include "engine/InputField.h"

namespace content {

namespace {
// Layout of the sample, in reference pixels.
constexpr engine::Vec2 kStarPos{0, 380};
constexpr engine::Vec2 kStarSize{200, 200};
constexpr engine::Vec2 kPiePos{-170, 60};
constexpr engine::Vec2 kPieSize{240, 240};
// Five eighths of the circle, 0.625 * 360 = 225 degrees.
constexpr float kPieFill = 0.625f;
constexpr engine::Vec2 kTiltPos{170, 60};
constexpr engine::Vec2 kTiltSize{200, 120};
constexpr float kTiltDegrees = 30;
constexpr engine::Vec2 kLabelPos{0, -260};
constexpr engine::Vec2 kFieldPos{0, -440};
constexpr engine::Vec2 kFieldSize{560, 96};

// Counts taps on its node in a label: the sample's proof that touches arrive.
class TapCounter : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Text* label = nullptr;
  void OnPointerClick(engine::PointerEventData&) override {
    ++taps_;
    if (label) label->SetText("點了 " + std::to_string(taps_) + " 次");
  }

 private:
  int taps_ = 0;
};

// Follows drags, so scripted drags can be seen.
class Draggable : public engine::Component,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  engine::Text* label = nullptr;
  void OnDrag(engine::PointerEventData& e) override {
    // Each event adds just its own movement, so no start position has to be remembered: from (170,
    // 60), a delta of (10, -5) leads to (180, 55).
    Transform().SetAnchoredPosition(Transform().anchoredPosition() + e.delta);
  }
  void OnEndDrag(engine::PointerEventData&) override {
    if (label) label->SetText("拖好了");
  }
};

}  // namespace

void RegisterEngineSample(engine::World& world) {
  world.RegisterScene(kEngineSampleScene, [](engine::World& w) {
    engine::Node* canvas = MakeCanvas(w, "SampleCanvas", 1);
    MakeImage(*canvas, "Background", Place::Stretch(), nullptr, engine::Color::Hex("#FFF6E5"));
    std::shared_ptr<engine::Sprite> star;
    // If there is no pack, star stays null and the image is still made, without a sprite.
    if (engine::Pack* pack = w.GetAssets() ? w.GetAssets()->GetPack("Sample") : nullptr)
      star = pack->FindSprite("Star");
    auto* starImg = MakeImage(*canvas, "Star", Place::Center(kStarPos, kStarSize), star);
    // Called after placing, so the sprite's own size takes over from kStarSize.
    starImg->SetNativeSize();
    auto* pie = MakeImage(*canvas, "Pie", Place::Center(kPiePos, kPieSize), nullptr,
                          engine::Color::Hex("#FF7A6B"));
    pie->SetType(engine::Image::Type::Filled);
    pie->SetFillAmount(kPieFill);
    auto* tilt = MakeImage(*canvas, "Tilted", Place::Center(kTiltPos, kTiltSize), nullptr,
                           engine::Color::Hex("#6BB8FF"));
    tilt->Transform().SetLocalEulerAngles({0, 0, kTiltDegrees});
    auto* label =
        MakeText(*canvas, "Label", Place::Center(kLabelPos, {640, 120}), "今天吃什麼？", 64);
    // The scene brings its own event system, which the tap and drag handlers below need to receive
    // pointer events.
    engine::Node::Create(w, "EventSystem")->AddComponent<engine::EventSystem>();
    starImg->GetNode().AddComponent<TapCounter>()->label = label;
    tilt->GetNode().AddComponent<Draggable>()->label = label;
    // A text field whose finished edit shows in the label.
    auto* box = MakeImage(*canvas, "Field", Place::Center(kFieldPos, kFieldSize), nullptr,
                          engine::Color::Hex("#FFFFFF"));
    MakeText(box->GetNode(), "Text", Place::Stretch(), "", 36, engine::Color::Hex("#4A3B52"));
    // Same colour as the typed text, but the last two digits set alpha to 0x80, about half, so the
    // hint looks fainter.
    MakeText(box->GetNode(), "Placeholder", Place::Stretch(), "寫點什麼", 36,
             engine::Color::Hex("#4A3B5280"));
    // Added once both text children exist under the same node.
    auto* field = box->GetNode().AddComponent<engine::InputField>();
    // Captures the label's pointer by value, since the local variable is gone when an edit ends.
    // Label and field sit under one canvas.
    field->AddOnEndEdit([label](const std::string& text) { label->SetText("你寫了：" + text); });
  });
}

}  // namespace content
