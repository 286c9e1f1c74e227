#pragma once

#include <memory>

namespace engine {

// Whether the saves made before a flush have reached lasting storage.
struct FlushState {
  bool done = false;
  bool ok = false;
};

// Brings every save made so far to lasting storage. On the desktop a written file already is
// there (WriteFileAtomic syncs it), so the state comes back done. In the browser the data
// folder is in memory and is copied to IndexedDB; the state turns done between frames, once a
// copy that started after this call is complete (ok false when it failed). Overlapping calls
// share copies: at most one runs, and one more follows it for whatever came in meanwhile.
std::shared_ptr<const FlushState> FlushData();

}  // namespace engine
