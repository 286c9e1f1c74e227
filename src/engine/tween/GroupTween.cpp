/*
 * Plays member tweens on one shared clock. The group turns its own progress into seconds, then
 * into each member's local progress, and calls the member's OnUpdate or OnEnd directly, so the
 * member's own progress value is not advanced. A flag per member records whether its end state has
 * been shown.
 */
#include "engine/tween/GroupTween.h"

#include <algorithm>

namespace engine::tween {

float GroupTween::Span(const std::vector<TweenPtr>& members) {
  float span = 0;
  // Null entries are still present here, because the base class is initialised before the
  // constructor body erases them.
  for (const auto& m : members)
    if (m) span = std::max(span, m->Delay() + m->Duration());
  return span;
}

GroupTween::GroupTween(std::vector<TweenPtr> members)
    : Tween(Span(members)), members_(std::move(members)) {
  std::erase(members_, nullptr);
  ended_.assign(members_.size(), false);
}

void GroupTween::OnUpdate(float progress) {
  float time = progress * Duration();
  for (size_t i = 0; i < members_.size(); ++i) {
    Tween& m = *members_[i];
    if (!m.TargetAlive()) continue;
    // A member with delay 1 and duration 2 in a 3 second group: at progress 0.5 the time is 1.5
    // and local is 0.25.
    float local = (time - m.Delay()) / m.Duration();
    if (local >= 1) {
      if (!ended_[i]) {
        ended_[i] = true;
        m.OnEnd();
      }
    } else {
      ended_[i] = false;
      m.OnUpdate(local < 0 ? 0.0f : local);
    }
  }
}

void GroupTween::OnEnd() {
  for (size_t i = 0; i < members_.size(); ++i) {
    if (!ended_[i] && members_[i]->TargetAlive()) members_[i]->OnEnd();
    ended_[i] = false;  // the next run starts over
  }
}

void GroupTween::Reverse() {
  for (auto& m : members_) m->Reverse();
}

bool GroupTween::TargetAlive() const {
  // Without this an empty group would count as having lost its target.
  if (members_.empty()) return true;
  for (const auto& m : members_)
    if (m->TargetAlive()) return true;
  return false;
}

Node* GroupTween::TargetNode() const {
  for (const auto& m : members_)
    if (Node* n = m->TargetNode()) return n;
  return nullptr;
}

}  // namespace engine::tween
