#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

// A tween with no element: records what the driver does to it.
class ProbeTween : public engine::tween::Tween {
 public:
  explicit ProbeTween(float duration) : Tween(duration) {}
  void OnUpdate(float p) override {
    ++updates;
    last = p;
  }
  void OnEnd() override { ++ends; }
  void Reverse() override { ++reverses; }
  int updates = 0, ends = 0, reverses = 0;
  float last = -1;
};

// A world with a tween driver on a root node and a screen canvas to put elements on.
// Frames are 1/16 s so progress sums are exact.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 16.0f;

  void SetUp() override {
    root = engine::Node::Create(world, "Root");
    driver = root->AddComponent<engine::tween::TweenDriver>();
    canvas = engine::Node::Create(world, "Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  engine::Node* Element(const std::string& name = "Element") {
    return engine::Node::Create(world, name, canvas);
  }
  void Frame(int n = 1) { world.Step(n, kDt); }
  // A tween without an element, playing on the fixture's driver.
  std::shared_ptr<ProbeTween> Probe(float duration) {
    auto t = std::make_shared<ProbeTween>(duration);
    t->SetDriver(*driver);
    return t;
  }

  engine::World world;
  engine::Node* root = nullptr;
  engine::tween::TweenDriver* driver = nullptr;
  engine::Node* canvas = nullptr;
};

inline float ZAngle(const engine::Node& n) {
  return n.Transform().LocalEulerAngles().z;
}

}  // namespace tween_test
