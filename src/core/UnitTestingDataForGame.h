#pragma once

#include "core/Enums.h"
#include "engine/Node.h"

// Start data placed in a game scene so the scene can be opened directly (development runs).
class UnitTestingDataForGame : public engine::Component {
 public:
  ECharacter ECharacterSF = ECharacter::LUMO;
  int iOptionListIndexSF = 0;
  ECharacter GetECharacter() const { return ECharacterSF; }
  int iOptionListIndex() const { return iOptionListIndexSF; }
};
