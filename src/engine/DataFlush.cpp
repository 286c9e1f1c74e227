#include "engine/DataFlush.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/Log.h"

// web/library.js: copies the data folder to IndexedDB and calls dilly_flush_done.
extern "C" void dilly_flush_data(void* state);

extern "C" EMSCRIPTEN_KEEPALIVE void dilly_flush_done(void* state, int ok) {
  // Taken back from the browser, which held it while the copy ran.
  std::unique_ptr<std::shared_ptr<engine::FlushState>> held(
      static_cast<std::shared_ptr<engine::FlushState>*>(state));
  (*held)->ok = ok != 0;
  (*held)->done = true;
  if (!ok) engine::Log::Error("the data folder could not be stored in the browser");
}
#endif

namespace engine {

std::shared_ptr<const FlushState> FlushData() {
  auto state = std::make_shared<FlushState>();
#ifdef __EMSCRIPTEN__
  dilly_flush_data(std::make_unique<std::shared_ptr<FlushState>>(state).release());
#else
  state->done = state->ok = true;
#endif
  return state;
}

}  // namespace engine
