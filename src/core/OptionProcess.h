#pragma once

#include "core/IChangePage.h"

namespace Model {

// The flow inside the option page (list chooser, editor) and from it into a game.
class OptionProcess : public IChangePage {
 public:
  DOpitionProcess m_OpitionProcess;
  EPage LastPage(EPage current) override;
  EPage NextPage(EPage current) override;
  void GoPage(EPage page) override;
  void SetPage(EPage page) override;
  bool IsProcessable(EPage page) override;
};

}  // namespace Model
