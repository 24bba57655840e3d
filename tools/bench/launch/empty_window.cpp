// What the game's launch and memory are held against: a window of its size that shows nothing.
#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 720, 1280, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);

  // A driver without a graphics card loads its compiler only for the first texture drawn. That
  // memory is not the game's, so the later pictures stretch one texel over the window.
  SDL_Texture* texel =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  while (!SDL_QuitRequested()) {
    SDL_RenderCopy(renderer, texel, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
}
