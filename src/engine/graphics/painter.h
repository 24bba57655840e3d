#pragma once

#include <span>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"

namespace nivalune {

struct Paint {
  Color color = kWhite;   // Multiplies the picture.
  bool flat = false;      // Only the picture's shape, all in `color`.
  bool additive = false;  // Brightens what lies beneath.
};

// An upright piece of a texture. `uv` is in fractions from the texture's bottom left.
struct Quad {
  Rect rect;
  Rect uv{{0, 0}, {1, 1}};
  Color color = kWhite;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color = kWhite;
};

// Gathers a frame's drawing into as few draw calls as give the same picture, dropping whatever is
// out of sight. Shapes are given in the space of the current transform.
class Painter {
 public:
  explicit Painter(RenderDevice& device) : device_(device), textures_(device) {}

  void BeginFrame(Vec2 screenSize);
  void EndFrame();
  // Multiplies all that is drawn. Whoever sets it puts it back.
  Color tint = kWhite;

  // While set, nothing is drawn, but the textures that would be are read as `rehearsed` says:
  // ahead of time, or with what the frame needs now.
  bool rehearsing = false;
  TextureCache::Need rehearsed = TextureCache::Need::kSoon;

  // Covers everything drawn so far.
  void Clear(Color color);

  // From the space drawn in to screen pixels, counted from the bottom left.
  void SetTransform(const Affine& toScreen) { transform_ = toScreen; }
  const Affine& transform() const { return transform_; }

  // Confines drawing to the upright screen rectangle around `rect`, within the present clip.
  void PushClip(const Rect& rect);
  void PopClip() { clips_.pop_back(); }
  // What can be seen, in the space drawn in.
  Rect View() const { return transform_.Inverse().Bounds(clips_.back()); }
  bool Sees(const Rect& rect) const { return transform_.Bounds(rect).Overlaps(clips_.back()); }

  void FillRect(const Rect& rect, const Paint& paint);
  void DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint = {});
  // Only `part` of what DrawSprite would draw, in fractions from the bottom left.
  void DrawSpritePart(Sprite sprite, const Rect& rect, const Rect& part, const Paint& paint = {});
  // A pixel of the border is drawn `borderScale` units long, or less where the borders do not fit.
  void DrawNineSlice(Sprite sprite, const Rect& rect, float borderScale, const Paint& paint = {});
  // Fills `rect` with copies laid on the grid of which `tile` is one cell.
  void DrawTiled(Sprite sprite, const Rect& rect, const Rect& tile, const Paint& paint = {});
  // With no texture these draw plain colour.
  void DrawQuads(const Texture* texture, std::span<const Quad> quads, const Paint& paint = {});
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     const Paint& paint = {});

  TextureCache& textures() { return textures_; }

 private:
  struct Batch {
    const DeviceTexture* texture;
    bool additive;
    Rect clip;
    std::vector<Rect> covered;
    std::vector<DeviceVertex> corners;
  };

  // The corners to add to, for shapes that cover `bounds` on the screen.
  std::vector<DeviceVertex>& BatchFor(const DeviceTexture& texture, bool additive,
                                      const Rect& bounds);
  // Texels to a screen pixel, where `step` in the present space spans `uvStep` of the texture.
  float Density(const Texture& texture, Vec2 step, Vec2 uvStep) const;
  float Density(const Texture& texture, const Quad& sample) const;
  const DeviceTexture& Want(const Texture& texture, float density, const Paint& paint);
  DeviceVertex ToDevice(Vec2 onScreen, Vec2 uv, Pixel color) const;

  RenderDevice& device_;
  TextureCache textures_;
  Affine transform_;
  float screenHeight_ = 0;
  std::vector<Rect> clips_;
  // Batches beyond batchCount_ are kept for their memory.
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
};

}  // namespace nivalune
