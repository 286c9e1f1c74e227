/*
 * Reads and writes text through SDL once its video subsystem is up, and through text_ before that.
 * The choice is made anew on each call, so text kept in one is not carried to the other.
 */
#include "engine/Clipboard.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
// web/library.js: the page's clipboard, which SDL does not reach here.
extern "C" void dilly_clipboard_write(const char* text);
#endif

#include "engine/World.h"

namespace engine {

bool Clipboard::UsesSystem() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string Clipboard::GetText() const {
  if (!UsesSystem()) return text_;
  // SDL allocates this string, so it is copied and then released with SDL_free.
  char* s = SDL_GetClipboardText();
  std::string out = s ? s : "";
  SDL_free(s);
  return out;
}

void Clipboard::SetText(const std::string& utf8) {
#ifdef __EMSCRIPTEN__
  dilly_clipboard_write(utf8.c_str());
#endif
  if (UsesSystem())
    SDL_SetClipboardText(utf8.c_str());
  else
    text_ = utf8;
}

Clipboard* Clipboard::Of(const World& world) {
  return world.GetService<Clipboard>();
}

}  // namespace engine
