// The floor for the app's start-up: a bare SDL program that makes the same off-screen
// surface and software renderer as the app's headless run, draws one frame and, with a
// path, saves it as the app's screenshot does. Time it as a whole process.
#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0xFF, 0xF6, 0xE5, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  int status = 0;
  if (argc > 1 && IMG_SavePNG(target, argv[1]) != 0) status = 1;
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  IMG_Quit();
  SDL_Quit();
  return status;
}
