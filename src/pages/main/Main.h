#pragma once

#include "engine/Node.h"

// The start-up object of the first scene.
class Main : public engine::Component {
 public:
  struct Setting {
    static constexpr int RATE = 30;
  };
  void Set();
  void Go();
  void SetFrameRate(int rate);

 protected:
  void Awake() override;
};
