#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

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
