#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "ui/UIAnimatorManager.h"

namespace ui_test {

inline void ExpectNear(engine::Vec2 a, engine::Vec2 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

// A world set up as the registry sets it up: a persistent root with the animation manager
// under it, and a screen canvas for the elements. Frames are 1/16 s so sums are exact.
class UITweenTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 16.0f;

  void SetUp() override {
    persistentRoot = engine::Node::Create(world, "DontDestoryRoot");
    persistentRoot->SetPersistent(true);
    animatorNode = UIAnimatorManager::InitAnimator(*persistentRoot);
    canvas = engine::Node::Create(world, "Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  engine::Node* Element(const std::string& name = "Element") {
    return engine::Node::Create(world, name, canvas);
  }
  void Frame(int n = 1) { world.Step(n, kDt); }

  static std::vector<std::shared_ptr<engine::Sprite>> Frames(int n) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (int i = 0; i < n; ++i)
      out.push_back(engine::Sprite::CreateBlank("f" + std::to_string(i), 2, 2));
    return out;
  }
  static int IndexOf(const std::vector<std::shared_ptr<engine::Sprite>>& frames,
                     const std::shared_ptr<engine::Sprite>& s) {
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i] == s) return static_cast<int>(i);
    return -1;
  }

  engine::World world;
  engine::Node* persistentRoot = nullptr;
  engine::Node* animatorNode = nullptr;
  engine::Node* canvas = nullptr;
};

inline float ZAngle(const engine::Node& n) {
  return n.Transform().LocalEulerAngles().z;
}

}  // namespace ui_test
