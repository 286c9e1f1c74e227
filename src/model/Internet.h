#pragma once

#include "core/Enums.h"

// The reachability query.
class Internet {
 public:
  Internet() = default;
  // WIFI when a local network is up, else NOT (a desktop has no mobile data). The argument is
  // not used.
  EInternet InternetState(EInternet ignored = EInternet::NOT) const;
};
