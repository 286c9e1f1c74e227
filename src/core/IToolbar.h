#pragma once

#include <functional>

#include "core/ConstClass.h"

enum class EToolBar { BACK = 0, NEXT = 1, HOME = 2, AGAIN = 3, SHARE = 4 };
enum class EAlignment { LEFT = 0, CENT = 1, RIGHT = 2, UP = 3, DOWN = 4 };

using DToolbarTrigger = std::function<void(EToolBar)>;

// The one toolbar as pages see it.
class IToolbar {
 public:
  virtual ~IToolbar() = default;
  virtual void SetToolButton(const SetToolbar& data) = 0;
  virtual void SetButton(DToolbarTrigger trigger) = 0;
  virtual void SetAlignment(EAlignment alignment) = 0;
};
