#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"

// The loading page: shown for LOAD_TIME seconds, then the flow moves on.
class Loader : public engine::Component {
 public:
  static constexpr float LOAD_TIME = 0.5f;
  engine::Canvas* m_Canvas = nullptr;

  void GoNext();
  // Toolbar without buttons.
  void SetToolbar();
  // Background off.
  void InitBG();

 protected:
  void Start() override;
};
