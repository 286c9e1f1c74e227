#pragma once

#include "core/IChangePage.h"

namespace Model {

// The flow between pages that have scenes of their own.
class SceneProcess : public IChangePage {
 public:
  float m_fLastTime = 0;
  EPage LastPage(EPage current) override;
  EPage NextPage(EPage current) override;
  void GoPage(EPage page) override;
  void SetPage(EPage page) override;
  bool IsProcessable(EPage page) override;
  void CheckQuit();
};

}  // namespace Model
