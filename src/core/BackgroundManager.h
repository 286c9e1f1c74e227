#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

// Holds the full-screen background picture widget.
class BackgroundManager : public engine::Component {
 public:
  engine::Image* m_BackGround = nullptr;
  engine::Image* BackGround() const { return m_BackGround; }
};
