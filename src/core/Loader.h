#pragma once

#include "engine/Canvas.h"
#include "engine/Image.h"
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

// The loading word filling up in a loop.
class Loading : public engine::Component {
 public:
  engine::Image* word = nullptr;
  // Set by the page's template.
  float a = 0;
  float b = 0;
  float t = 0;

 protected:
  void Update() override;
};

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
