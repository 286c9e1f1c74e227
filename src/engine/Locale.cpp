/*
 * Finds the user's language by asking the browser in an Emscripten build and the process
 * environment elsewhere.
 */
#include "engine/Locale.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

std::string SystemLocale() {
#ifdef __EMSCRIPTEN__
  // The typeof test keeps the script from throwing where navigator is not defined.
  const char* language = emscripten_run_script_string(
      "(typeof navigator !== 'undefined' && navigator.language) || ''");
  return language ? language : "";
#else
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
#endif
}

}  // namespace engine
