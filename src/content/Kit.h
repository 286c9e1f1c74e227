#pragma once

#include <memory>
#include <string>

#include "audio/CustomButton.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"

// Builder helpers shared by every pack, so a template reads like the layout it describes.
namespace content {

struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{0, 0};
  engine::Vec2 size{100, 100};

  static Place Center(engine::Vec2 position, engine::Vec2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
  }
  static Place Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
  static Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
  }
};

// The smallest size an option's text shrinks to before it is cut short (engine::Text fitting).
inline constexpr int kLeastReadableFont = 18;

engine::Node* MakeNode(engine::Node& parent, const std::string& name, const Place& place);
// A screen canvas (a root when parent is null).
engine::Node* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder,
                         engine::Node* parent = nullptr);
engine::Image* MakeImage(engine::Node& parent, const std::string& name, const Place& place,
                         std::shared_ptr<engine::Sprite> sprite,
                         engine::Color color = engine::Color::White());
engine::Text* MakeText(engine::Node& parent, const std::string& name, const Place& place,
                       const std::string& text, int fontSize,
                       engine::Color color = engine::Color::Hex("#4A3B52"),
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// True while the language in use is one written across only (English): its text is never
// set in vertical columns.
bool WrittenAcrossOnly();
// A label showing the text table's text for key, in the language in use (and again after the
// language changes).
engine::Text* MakeKeyedText(engine::Node& parent, const std::string& name, const Place& place,
                            const std::string& key, int fontSize,
                            engine::Color color = engine::Color::Hex("#4A3B52"),
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button with its picture on its own node; the pressed picture is shown while held.
CustomButton* MakeButton(engine::Node& parent, const std::string& name, const Place& place,
                         std::shared_ptr<engine::Sprite> sprite,
                         std::shared_ptr<engine::Sprite> pressed = nullptr);
// A picture of the pack "Public" (none when it is missing, without a log: templates fall back
// to flat colours).
std::shared_ptr<engine::Sprite> PublicSprite(engine::World& world, const std::string& name);
void Apply(engine::RectTransform& t, const Place& place);

}  // namespace content
