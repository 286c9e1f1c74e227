/*
 * Drives Button with pointer events and checks its listeners, its pressed state and the sprite its
 * image shows. Most cases share a fixture and call the pointer handlers directly, so no hit
 * testing takes part. The last case injects touches through TestWorld's input instead; there an
 * EventSystem must be in the world, and a frame must run after a touch before its effect can be
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Kit.h"
#include "engine/Button.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using engine::Button;
using engine::Image;
using engine::Node;
using engine::PointerEventData;
using engine::Sprite;

struct ButtonFixture : ::testing::Test {
  // Members are initialised in the order they are declared, so the world must stay above the node,
  // and the node above the two components added to it.
  engine::World world;
  Node* node = Node::Create(world, "Button");
  Image* image = node->AddComponent<Image>();
  Button* button = node->AddComponent<Button>();
  PointerEventData e;
  std::shared_ptr<Sprite> normal = Sprite::CreateBlank("normal", 2, 2);
  std::shared_ptr<Sprite> pressed = Sprite::CreateBlank("pressed", 2, 2);

  void Tap() {
    button->OnPointerDown(e);
    button->OnPointerUp(e);
    button->OnPointerClick(e);
  }
};

TEST_F(ButtonFixture, ListenersRunInOrderOfAddingAndCanBeRemoved) {
  std::vector<int> calls;
  button->AddListener([&] { calls.push_back(1); });
  int second = button->AddListener([&] { calls.push_back(2); });
  button->AddListener([&] { calls.push_back(3); });
  Tap();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

  calls.clear();
  EXPECT_TRUE(button->RemoveListener(second));
  // The id is used up by the first removal, so a second try reports false and leaves the other
  // listeners and their order alone.
  EXPECT_FALSE(button->RemoveListener(second));
  Tap();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));

  calls.clear();
  button->RemoveAllListeners();
  Tap();
  EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonFixture, NotInteractableIgnoresTouches) {
  image->SetSprite(normal);
  button->SetPressedSprite(pressed);
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  button->SetInteractable(false);

  button->OnPointerDown(e);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(image->GetSprite(), normal);
  button->OnPointerUp(e);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);

  button->SetInteractable(true);
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, PressedSpriteShownWhileHeld) {
  image->SetSprite(normal);
  button->SetPressedSprite(pressed);
  // No normal sprite or target graphic was set, so the button has to work on the image of its own
  // node and bring back the sprite that image had before the press.
  button->OnPointerDown(e);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(image->GetSprite(), pressed);
  button->OnPointerUp(e);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(image->GetSprite(), normal);
}

TEST_F(ButtonFixture, ExplicitNormalSpriteAndTargetOnAnotherNode) {
  Node* icon = Node::Create(world, "Icon", node);
  Image* iconImage = icon->AddComponent<Image>();
  // This third sprite tells the two sources apart: after the release the icon must show the
  // explicit normal sprite, not the one it had before the press.
  auto other = Sprite::CreateBlank("other", 2, 2);
  iconImage->SetSprite(other);
  button->SetTargetGraphic(iconImage);
  button->SetNormalSprite(normal);
  button->SetPressedSprite(pressed);

  button->OnPointerDown(e);
  EXPECT_EQ(iconImage->GetSprite(), pressed);
  EXPECT_EQ(image->GetSprite(), nullptr);  // the button's own image is not the target
  button->OnPointerUp(e);
  EXPECT_EQ(iconImage->GetSprite(), normal);
}

TEST_F(ButtonFixture, TurningInteractableOffWhilePressedRestoresTheSprite) {
  image->SetSprite(normal);
  button->SetPressedSprite(pressed);
  button->OnPointerDown(e);
  // No pointer up follows, so this call alone has to end the press and put the sprite back.
  button->SetInteractable(false);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(image->GetSprite(), normal);
}

TEST_F(ButtonFixture, ListenerMayDestroyTheButtonAndRemoveOthers) {
  std::vector<std::string> calls;
  // Captured by reference because the id exists only after the second AddListener, while the first
  // listener already needs it when it runs.
  int last = 0;
  button->AddListener([&] {
    calls.push_back("first");
    button->RemoveListener(last);
    world.DestroyImmediate(node);
  });
  last = button->AddListener([&] { calls.push_back("second"); });
  // Taken while the node is alive. The click destroys the node, which leaves the raw pointers node
  // and button dangling; the handle can still be asked and gives null.
  auto handle = node->Handle();
  button->OnPointerDown(e);
  button->OnPointerUp(e);
  button->OnPointerClick(e);
  // The removal applies from the next click; this one runs the listeners it started with.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(handle.Get(), nullptr);
}

struct CountingButton : Button {
  int hooked = 0;
  void OnClick() override {
    ++hooked;
    // The base call is what runs the listeners, so the count is already 1 when they read it.
    Button::OnClick();
  }
};

TEST(ButtonSubclass, OnClickHookRunsBeforeTheListeners) {
  engine::World world;
  Node* node = Node::Create(world, "Button");
  auto* button = node->AddComponent<CountingButton>();
  // Starts at -1 so that a listener that never ran cannot pass for one that saw a count of 0 or 1.
  int seenHook = -1;
  button->AddListener([&] { seenHook = button->hooked; });
  PointerEventData e;
  button->OnPointerClick(e);
  EXPECT_EQ(button->hooked, 1);
  EXPECT_EQ(seenHook, 1);
}

TEST(ButtonEvents, TapsThroughTheEventSystem) {
  testing_support::TestWorld tw;
  Node::Create(tw.world, "EventSystem")->AddComponent<engine::EventSystem>();
  Node* canvas = content::MakeCanvas(tw.world, "Canvas", 0);
  auto normal = Sprite::CreateBlank("normal", 2, 2);
  auto pressed = Sprite::CreateBlank("pressed", 2, 2);
  Image* image =
      content::MakeImage(*canvas, "Button", content::Place::Center({0, 0}, {200, 80}), normal);
  auto* button = image->GetNode().AddComponent<Button>();
  button->SetPressedSprite(pressed);
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  tw.Frame();

  // The canvas centre is (360, 640), so the 200 x 80 button covers x 260 to 460 and y 600 to 680.
  // The release at (362, 641) is still inside it, while (360, 300) further down is well below it.
  tw.input.InjectPointerDown({360, 640});
  tw.Frame();
  EXPECT_EQ(image->GetSprite(), pressed);
  tw.input.InjectPointerUp({362, 641});
  tw.Frame();
  EXPECT_EQ(image->GetSprite(), normal);
  EXPECT_EQ(clicks, 1);

  // Released off the button: no click.
  tw.input.InjectPointerDown({360, 640});
  tw.Frame();
  tw.input.InjectPointerUp({360, 300});
  tw.Frame();
  EXPECT_EQ(image->GetSprite(), normal);
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  tw.input.InjectPointerDown({360, 640});
  tw.Frame();
  EXPECT_EQ(image->GetSprite(), normal);
  tw.input.InjectPointerUp({360, 640});
  tw.Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
