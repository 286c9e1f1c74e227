#pragma once

#include <memory>
#include <vector>

#include "game/framework/CharacterModel.h"

namespace engine {
class Sprite;
}

namespace Game {

// One character as the reels' god: the still figure (the base's picture), its idle frames,
// the picture in the announcement and the "God_End" figure.
class Game04CharacterData : public CharacterData {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> m_CharacterDefaultSprite;
  std::shared_ptr<engine::Sprite> m_CharacterOKSprite;
  std::shared_ptr<engine::Sprite> m_CharacterOK2Sprite;
  const std::vector<std::shared_ptr<engine::Sprite>>& GetCharacterDefaultSprite() const {
    return m_CharacterDefaultSprite;
  }
  const std::shared_ptr<engine::Sprite>& GetCharacterOKSprite() const {
    return m_CharacterOKSprite;
  }
  const std::shared_ptr<engine::Sprite>& GetCharacterOK2Sprite() const {
    return m_CharacterOK2Sprite;
  }
};

}  // namespace Game
