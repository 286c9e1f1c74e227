#pragma once

#include <limits>

#include "core/IChangePage.h"

namespace Model {

// The flow between pages that have scenes of their own.
class SceneProcess : public IChangePage {
 public:
  // No press yet: the quit window opens with the first back press, not at the start.
  float m_fLastTime = -std::numeric_limits<float>::infinity();
  EPage LastPage(EPage current) override;
  EPage NextPage(EPage current) override;
  void GoPage(EPage page) override;
  void SetPage(EPage page) override;
  bool IsProcessable(EPage page) override;
  void CheckQuit();
};

}  // namespace Model
