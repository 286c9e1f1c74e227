#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Runs several tweens together as one. Each member keeps its own delay, duration, easing and
// effect; the group lasts as long as the longest member (delay + duration) and shows each
// member's end state once that member is done. Members are driven by the group, not
// registered themselves, and their own end callbacks do not run; the group's do. A member
// whose element is gone is skipped; the group is dropped when all of them are gone.
class GroupTween : public Tween {
 public:
  explicit GroupTween(std::vector<TweenPtr> members);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  bool TargetAlive() const override;
  // The first living member's.
  Node* TargetNode() const override;
  std::string Describe() const override { return "GroupTween"; }

  const std::vector<TweenPtr>& Members() const { return members_; }

 private:
  static float Span(const std::vector<TweenPtr>& members);
  std::vector<TweenPtr> members_;
  std::vector<bool> ended_;
};

}  // namespace engine::tween
