#pragma once

#include "core/Delegate.h"

// The frame dispatcher as pages and services see it.
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void AddUpdateFunction(DUpdateFunction f) = 0;
  virtual void AddUpdateFunction(DUpdateFunctionfloat f) = 0;
  virtual void RemoveUpdateFunction(const DUpdateFunction& f) = 0;
  virtual void RemoveUpdateFunction(const DUpdateFunctionfloat& f) = 0;
  // Calls f once, delay seconds from now; it cannot be cancelled (a gone target is skipped).
  virtual void AddCountDownTimeFunction(DUpdateFunction f, float delay) = 0;
};
