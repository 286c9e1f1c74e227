#pragma once

#include <functional>
#include <memory>

#include "core/Enums.h"

// A page-flow process: where next and back lead, and carrying out the move.
class IChangePage {
 public:
  virtual ~IChangePage() = default;
  virtual EPage LastPage(EPage current) = 0;
  virtual EPage NextPage(EPage current) = 0;
  virtual void GoPage(EPage page) = 0;
  virtual void SetPage(EPage page) = 0;
  virtual bool IsProcessable(EPage page) = 0;
};

using DOpitionProcess = std::function<bool(EPage)>;
