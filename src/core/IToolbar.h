/*
 * Describes the toolbar through button data, pictures, alignment and one trigger that receives the
 * button as an EToolBar value.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/ConstClass.h"

namespace engine {
class Sprite;
}

enum class EToolBar { BACK = 0, NEXT = 1, HOME = 2, AGAIN = 3, SHARE = 4 };
enum class EAlignment { LEFT = 0, CENT = 1, RIGHT = 2, UP = 3, DOWN = 4 };

using DToolbarTrigger = std::function<void(EToolBar)>;

// Normal and pressed pictures of the three game buttons.
struct GameToolbarSprites {
  // Same order as GameToolbarSpriteNames: again, home, share, each normal and then light.
  std::shared_ptr<engine::Sprite> g_Again, g_AgainLight, g_Home, g_HomeLight, g_Share, g_ShareLight;
};

// The one toolbar as pages see it.
class IToolbar {
 public:
  virtual ~IToolbar() = default;
  // The loading page passes a default-constructed SetToolbar to get a toolbar without buttons.
  virtual void SetToolButton(const SetToolbar& data) = 0;
  virtual void SetAlignment(EAlignment alignment) = 0;
  virtual void SetSprite(const GameToolbarSprites& sprites) = 0;
  virtual void SetSaveToolbal(bool activate, bool interactable, std::function<void()> listener) = 0;
  virtual void SetButton(DToolbarTrigger trigger) = 0;
};
