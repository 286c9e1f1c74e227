#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/Kit.h"
#include "engine/Assets.h"
#include "ui/UIInputField.h"

class HistoryPanel;

// Pieces shared by the option page's scene and its row templates.
namespace content {

inline const engine::Color kInk = engine::Color::Hex("#4A3B52");
inline const engine::Color kInkFaint = engine::Color::Hex("#4A3B5280");
inline const engine::Color kInkSoft = engine::Color::Hex("#4A3B52B8");

// A picture of the pack "Option" (none when missing: the widget draws flat).
inline std::shared_ptr<engine::Sprite> OptionSprite(engine::World& world, std::string_view name) {
  engine::Pack* pack = world.GetAssets() ? world.GetAssets()->FindPack("Option") : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// The history panel over the chooser (hidden).
::HistoryPanel* MakeHistoryPanel(engine::World& world, engine::Node& parent);

template <typename Field>
struct FieldParts {
  Field* field = nullptr;
  engine::Text* placeholder = nullptr;
};

// A one-line field on its picture, with its text and placeholder inset from the edges.
template <typename Field>
FieldParts<Field> MakeField(engine::Node& parent, const std::string& name, const Place& place,
                            std::shared_ptr<engine::Sprite> normal,
                            std::shared_ptr<engine::Sprite> focused, int fontSize) {
  constexpr float kInset = 28;
  engine::Image* bg = MakeImage(parent, name, place, normal);
  auto* field = bg->GetNode().template AddComponent<Field>();
  Place inner{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kInset, -16}};
  auto* text =
      MakeText(bg->GetNode(), "Text", inner, "", fontSize, kInk, engine::TextAnchor::MiddleLeft);
  text->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  auto* placeholder = MakeText(bg->GetNode(), "Placeholder", inner, "", fontSize, kInkFaint,
                               engine::TextAnchor::MiddleLeft);
  placeholder->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCaretColor(kInk);
  field->SetCaretWidth(3);
  field->SetBackground(bg, std::move(normal), std::move(focused));
  return {field, placeholder};
}

}  // namespace content
