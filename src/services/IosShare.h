#pragma once

#include "services/Share.h"

// The iOS counterpart: it checks that there is something to share; no share sheet is wired.
class IosShare : public ShareFields {
 public:
  void GetShare() override { (void)HasContent(); }
  static bool TargetExists(const Text&, const Text&) { return true; }
  static bool FindTarget(Text& package, Text& cls, const Text&, const Text&) {
    package.reset();
    cls.reset();
    return false;
  }
};
