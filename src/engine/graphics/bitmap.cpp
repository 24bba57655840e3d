#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace nivalune {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::string& action, const std::string& path) {
  throw std::runtime_error("cannot " + action + " the picture " + path + ": " + SDL_GetError());
}

// A surface over the bitmap's own pixels.
Surface View(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                             bitmap.height, 32, bitmap.width * sizeof(Pixel),
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
  const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!file) Fail("read", path);
  Bitmap bitmap(file->w, file->h);
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(file.get(), nullptr, View(bitmap).get(), nullptr) != 0) Fail("read", path);
  return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
  if (IMG_SavePNG(View(*this).get(), path.c_str()) != 0) Fail("write", path);
}

}  // namespace nivalune
