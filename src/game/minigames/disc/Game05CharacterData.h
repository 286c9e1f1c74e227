#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "game/framework/CharacterModel.h"

// One character's frames in the disc game's announcement, read from the pack when first
// asked for, so start-up decodes none of them.
class Game05CharacterData : public CharacterData {
 public:
  engine::Pack* m_Pack = nullptr;
  std::vector<std::string> m_CharmNames;

  const std::vector<std::shared_ptr<engine::Sprite>>& GetCharmSprite() const {
    if (m_CharmSprite.empty() && m_Pack)
      for (const std::string& name : m_CharmNames)
        if (auto sprite = m_Pack->FindSprite(name)) m_CharmSprite.push_back(sprite);
    return m_CharmSprite;
  }

 private:
  mutable std::vector<std::shared_ptr<engine::Sprite>> m_CharmSprite;
};
