#pragma once

#include <memory>
#include <vector>

#include "core/Enums.h"

namespace engine {
class Sprite;
}

// One character's pictures in one game; each game derives its own entry with its pictures.
class CharacterData {
 public:
  virtual ~CharacterData() = default;
  ECharacter m_eCharacter = ECharacter::LUMO;
  std::shared_ptr<engine::Sprite> m_CharacterSprite;
  ECharacter Character() const { return m_eCharacter; }
  const std::shared_ptr<engine::Sprite>& Sprite() const { return m_CharacterSprite; }
};

// A game's per-character pictures, a data asset in the game's own pack.
class CharacterModel {
 public:
  std::vector<std::shared_ptr<CharacterData>> m_ArrData;
  // The first entry for the character; none when the model lacks it.
  const CharacterData* GetCharacterData(ECharacter c) const {
    for (const auto& d : m_ArrData)
      if (d && d->Character() == c) return d.get();
    return nullptr;
  }
};
