#pragma once

#include <memory>
#include <vector>

#include "game/framework/CharacterModel.h"

namespace engine {
class Sprite;
}

namespace Game {

// One character as the lottery's host: its talking frames (frame 0 also stands still).
class Game02CharacterData : public CharacterData {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> m_CharacterSprites;
};

}  // namespace Game
