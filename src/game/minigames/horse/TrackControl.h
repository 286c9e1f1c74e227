#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

namespace Game {

// The track that scrolls left once the leader reaches its limit.
class TrackControl : public engine::Component {
 public:
  void MoveTrack(float dx) {
    if (engine::Node* t = m_TrackTransform.Get()) {
      engine::Vec2 p = t->Transform().anchoredPosition();
      t->Transform().SetAnchoredPosition({p.x + dx, p.y});
    }
  }
  void ResetHorsePosition() {
    if (engine::Node* t = m_TrackTransform.Get()) t->Transform().SetAnchoredPosition({0, 0});
  }
  float X() const {
    engine::Node* t = m_TrackTransform.Get();
    return t ? t->Transform().anchoredPosition().x : 0;
  }

  engine::Ref<engine::Node> m_TrackTransform;
};

}  // namespace Game
