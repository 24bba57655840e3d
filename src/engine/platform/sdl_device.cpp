/*
 * Carries out drawing and texture work through an SDL renderer. The constructor finds out two
 * things that steer the rest: whether the renderer can blend colours already multiplied by alpha,
 * and whether textures live on a real graphics card. Without the first, pixels are divided by
 * alpha again on upload and SDL's plain blend modes are used. Without the second, a TextureMemory
 * is told before a texture is made and after one is destroyed. BeginFrame comes first in a frame,
 * as it sets the viewport that drawing and reading the picture rely on.
 */
#include "engine/platform/sdl_device.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace nivalune {
namespace {

// Deeper reductions would mix neighbours in an atlas.
constexpr int kReducedCopies = 2;
// Pictures are baked at twice their usual size and look sharpest unreduced; this keeps the full
// picture in use down to about 0.38 of its size.
constexpr float kReductionBias = -0.9f;

// Colour becomes source + target * kept, and the target's alpha stays as it was. Half-clear white
// is stored as 128 with alpha 128, so over white it gives 128 + 127 = 255.
SDL_BlendMode PremultipliedBlend(bool additive) {
  const SDL_BlendFactor kept = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

// Undoes the multiplication, rounding down: 64 at alpha 128 becomes 127. The result fits a byte as
// long as no channel exceeds alpha. Clear pixels are left alone, since there is nothing to divide
// by.
void DivideByAlpha(Pixel& pixel) {
  if (pixel.a == 0) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * 255 / pixel.a;
}

SDL_Texture* Unwrap(DeviceTexture texture) { return reinterpret_cast<SDL_Texture*>(texture); }

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool UsesOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Must match in full: SDL's "opengles2" renderer does not count.
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// Needs a current OpenGL context, so the constructor asks only after UsesOpenGl has said yes.
// Mesa's two software drivers give themselves away by name.
bool GlIsEmulated() {
  const GLubyte* name = GlFunction<const GLubyte*(GLenum)>("glGetString")(GL_RENDERER);
  const std::string_view driver = name ? reinterpret_cast<const char*>(name) : "";
  return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
}

}  // namespace

// Setting the blend mode doubles as the test of whether the renderer supports it. From here on
// mainMemory_ exists exactly when onGraphicsCard_ is false.
SdlDevice::SdlDevice(SDL_Renderer* renderer)
    : renderer_(renderer),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend(false)) == 0),
      onGraphicsCard_(UsesOpenGl(renderer) && !GlIsEmulated()) {
  if (!onGraphicsCard_) mainMemory_.emplace();
}

void SdlDevice::BeginFrame(const PixelRect& picture) {
  if (mainMemory_) mainMemory_->NextFrame();
  picture_ = picture;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect viewport = ToSdl(picture);
  // Later coordinates, clip rectangles included, count from the picture's top left corner.
  SDL_RenderSetViewport(renderer_, &viewport);
}

Bitmap SdlDevice::ReadPicture() {
  Bitmap bitmap(picture_.width, picture_.height);
  // A null rectangle means the current viewport, so the bitmap must have the size that BeginFrame
  // was given. Read before presenting: SDL does not promise what the buffer holds afterwards.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           bitmap.width * sizeof(Pixel)) != 0) {
    throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
  }
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

bool SdlDevice::ReadyToCreate(int width, int height) {
  // sizeof comes first so that the product is worked out in size_t and not in int.
  return !mainMemory_ || mainMemory_->Ready(sizeof(Pixel) * width * height);
}

DeviceTexture SdlDevice::CreateTexture(int width, int height) {
  // Has to come directly before SDL's own allocation, since it frees the block whose place the
  // texture is to take.
  if (mainMemory_) mainMemory_->BeforeCreating(sizeof(Pixel) * width * height);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return reinterpret_cast<DeviceTexture>(texture);
}

// Expects colours multiplied by alpha. It may change `rows` in place, so the same bitmap cannot be
// sent twice.
void SdlDevice::ReplaceRows(DeviceTexture texture, int firstRow, Bitmap& rows) {
  if (!premultiplied_) {
    for (Pixel& pixel : rows.pixels) DivideByAlpha(pixel);
  }
  const SDL_Rect area{0, firstRow, rows.width, rows.height};
  SDL_UpdateTexture(Unwrap(texture), &area, rows.pixels.data(), rows.width * sizeof(Pixel));
}

// SDL has no mipmaps of its own, but leaves those of its OpenGL textures alone.
void SdlDevice::AddReducedCopies(DeviceTexture handle) {
  if (!onGraphicsCard_) return;
  SDL_Texture* texture = Unwrap(handle);
  auto* const generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  auto* const set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!generate || !set || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReducedCopies);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kReductionBias);
  // The copies are made from the texture as it stands, so its rows must be uploaded by now. The
  // level limit has to be set first: a side of 1024 then gets copies of 512 and 256 and no smaller
  // ones.
  generate(GL_TEXTURE_2D);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(texture);
}

void SdlDevice::DestroyTexture(DeviceTexture texture) {
  int width = 0;
  int height = 0;
  // The size must be asked for while the texture still exists.
  SDL_QueryTexture(Unwrap(texture), nullptr, nullptr, &width, &height);
  SDL_DestroyTexture(Unwrap(texture));
  if (!mainMemory_) return;
  mainMemory_->Destroyed(sizeof(Pixel) * width * height);
  // The driver holds on to the last frame's textures until it is given work of the next.
  SDL_RenderFlush(renderer_);
}

// Fills the viewport only, so the black around the picture stays. Blending is off, and the
// colour's alpha is ignored.
void SdlDevice::Clear(Pixel color) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  SDL_RenderFillRect(renderer_, nullptr);
}

// Corners come four to a quad, with at least one quad. Their colours may be multiplied in place,
// so a span is good for one call.
void SdlDevice::DrawQuads(const DrawState& state, std::span<DeviceVertex> corners) {
  const int count = static_cast<int>(corners.size());
  // The index list only grows and is shared by later calls. With 12 indices it covers two quads,
  // so a call with 12 corners starts at 8 and adds 8, 9, 10, 8, 10, 11.
  for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < count; first += 4) {
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  SDL_BlendMode blend = state.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (premultiplied_) {
    blend = PremultipliedBlend(state.additive);
    // The blend adds the source colour in full, so a fading corner must have its colour lowered
    // along with its alpha.
    for (DeviceVertex& corner : corners) corner.color = Premultiplied(corner.color);
  }
  SDL_Texture* texture = Unwrap(state.texture);
  // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }

  const SDL_Rect clip = ToSdl(state.clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  constexpr int kStride = sizeof(DeviceVertex);
  SDL_RenderGeometryRaw(renderer_, texture, &corners[0].x, kStride,
                        reinterpret_cast<const SDL_Color*>(&corners[0].color), kStride,
                        &corners[0].u, kStride, count, indices_.data(), count / 4 * 6, sizeof(int));
}

}  // namespace nivalune
