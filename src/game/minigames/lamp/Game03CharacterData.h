#pragma once

#include <memory>
#include <vector>

#include "game/framework/CharacterModel.h"

namespace engine {
class Sprite;
}

// One character in the magic lamp: the pose coming out of the smoke (the base's picture), its
// own lamp and the talking frames of the announcement.
class Game03CharacterData : public CharacterData {
 public:
  std::shared_ptr<engine::Sprite> m_MagicLampSprite;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrCharacterSprite;
  const std::shared_ptr<engine::Sprite>& MagicLampSprite() const { return m_MagicLampSprite; }
  const std::vector<std::shared_ptr<engine::Sprite>>& ArrCharacterSprite() const {
    return m_ArrCharacterSprite;
  }
};
