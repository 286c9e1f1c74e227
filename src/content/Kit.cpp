/*
 * Turns a name, a Place and a few looks into ready interface nodes under a given parent. MakeNode
 * creates the node and lays it out through Apply; the image, text and button builders start from
 * it and then add their component. They return raw pointers to what they added, so a caller can go
 * on adjusting it. The two lookups at the side, for the language and for a shared picture, give a
 * plain answer when the objects they ask are not there yet.
 */
#include "content/Kit.h"

#include "core/DataManager.h"
#include "core/SingletonManager.h"
#include "engine/Assets.h"
#include "model/KeyedText.h"

namespace content {

void Apply(engine::RectTransform& t, const Place& place) {
  t.SetAnchors(place.anchorMin, place.anchorMax);
  t.SetPivot(place.pivot);
  t.SetSizeDelta(place.size);
  t.SetAnchoredPosition(place.position);
}

engine::Node* MakeNode(engine::Node& parent, const std::string& name, const Place& place) {
  engine::Node* n = engine::Node::Create(parent.GetWorld(), name, &parent);
  Apply(n->Transform(), place);
  return n;
}

engine::Node* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder,
                         engine::Node* parent) {
  // No Place is applied here, unlike in MakeNode, so the canvas node keeps the rectangle it was
  // created with.
  engine::Node* n = engine::Node::Create(world, name, parent);
  n->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  return n;
}

engine::Image* MakeImage(engine::Node& parent, const std::string& name, const Place& place,
                         std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
  engine::Node* n = MakeNode(parent, name, place);
  auto* img = n->AddComponent<engine::Image>();
  img->SetSprite(std::move(sprite));
  img->SetColor(color);
  return img;
}

engine::Text* MakeText(engine::Node& parent, const std::string& name, const Place& place,
                       const std::string& text, int fontSize, engine::Color color,
                       engine::TextAnchor alignment) {
  engine::Node* n = MakeNode(parent, name, place);
  auto* t = n->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(alignment);
  // Labels stay out of hit testing, so one laid over a button does not take the press meant for
  // the button's picture.
  t->SetRaycastTarget(false);
  return t;
}

bool WrittenAcrossOnly() {
  SingletonManager* registry = SingletonManager::TryInstance();
  Model::DataManager* data = registry ? registry->DataManager() : nullptr;
  // Without a registry or its data manager the answer is false, the same as for a language other
  // than English.
  return data && data->GetInfo<ELanguage>() == ELanguage::ENGLISH;
}

engine::Text* MakeKeyedText(engine::Node& parent, const std::string& name, const Place& place,
                            const std::string& key, int fontSize, engine::Color color,
                            engine::TextAnchor alignment) {
  // The text starts empty because the words come through the KeyedText component, which gets its
  // key last, after font, colour and fitting are set.
  engine::Text* t = MakeText(parent, name, place, "", fontSize, color, alignment);
  // Another language's words may be longer than the place was drawn for.
  t->SetFitMinSize(kLeastReadableFont);
  t->GetNode().AddComponent<Model::KeyedText>()->SetKey(key);
  return t;
}

CustomButton* MakeButton(engine::Node& parent, const std::string& name, const Place& place,
                         std::shared_ptr<engine::Sprite> sprite,
                         std::shared_ptr<engine::Sprite> pressed) {
  engine::Node* n = MakeNode(parent, name, place);
  auto* img = n->AddComponent<engine::Image>();
  // The image takes a copy of the pointer and the button gets the moved one below. Moving it here
  // instead would hand the button a null normal picture.
  img->SetSprite(sprite);
  img->SetPreserveAspect(true);
  auto* button = n->AddComponent<CustomButton>();
  button->SetTargetGraphic(img);
  button->SetNormalSprite(std::move(sprite));
  button->SetPressedSprite(std::move(pressed));
  return button;
}

std::shared_ptr<engine::Sprite> PublicSprite(engine::World& world, const std::string& name) {
  engine::Pack* pub = world.GetAssets() ? world.GetAssets()->FindPack("Public") : nullptr;
  return pub ? pub->FindSprite(name) : nullptr;
}

}  // namespace content
