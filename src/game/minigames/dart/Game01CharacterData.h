#pragma once

#include <memory>

#include "game/framework/CharacterModel.h"

namespace engine {
class Sprite;
}

namespace Game {

// One character in the dart game: the announcing pose (the base's picture) and its dart.
class Game01CharacterData : public CharacterData {
 public:
  std::shared_ptr<engine::Sprite> m_DartSprite;
  const std::shared_ptr<engine::Sprite>& DartSprite() const { return m_DartSprite; }
};

}  // namespace Game
