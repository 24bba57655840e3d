/*
 * Turns shapes into textured quads for the device, in batches that share texture, blending and
 * clip. The calls for sprites and rectangles all end in DrawQuads, which like DrawTriangles culls,
 * asks the cache for a texture and adds corners to the batch that BatchFor picks. Nothing but
 * Clear reaches the device before EndFrame, which loads the textures and then draws the batches in
 * order. BeginFrame must come first, as it sets the bottom clip and the height needed to turn y
 * over.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace nivalune {
namespace {

// Beyond this many, areas are lumped together, to bound the search in a swarm of particles.
constexpr std::size_t kAreasToABatch = 32;
// Batches compare textures by address, so plain shapes share a batch only because they all refer
// to this one object. A literal 0 in its place would bind to a temporary.
constexpr DeviceTexture kPlainColor = 0;

Pixel ToPixel(Color color) {
  const auto byte = [](float value) {
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The part of `whole` that `fractions` picks out.
Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.min + whole.Size().Scaled(fractions.min),
          whole.min + whole.Size().Scaled(fractions.max)};
}

// The four lines that cut a span into its two margins and its middle.
std::array<float, 4> Cuts(float from, float to, float firstMargin, float lastMargin) {
  return {from, from + firstMargin, to - lastMargin, to};
}

}  // namespace

void Painter::BeginFrame(Vec2 screenSize) {
  screenHeight_ = screenSize.y;
  // The bottom clip is the whole screen. Each PushClip needs its PopClip, as drawing reads
  // clips_.back() without asking whether there is one.
  clips_.assign(1, {{0, 0}, screenSize});
  transform_ = {};
  batchCount_ = 0;
}

void Painter::EndFrame() {
  // Batches hold pointers to the cache's entries and follow them only after Load, so they see any
  // handle that it sets. The entries must stay where they are from Want until here.
  textures_.Load();
  for (auto& [texture, additive, clip, covered, corners] : std::span(batches_).first(batchCount_)) {
    // The device counts from the top: on a screen 1080 high, a clip from y = 100 to 300 starts at
    // 780 and is 200 high. The casts lose nothing, since PushClip rounds to whole pixels.
    const PixelRect pixels{static_cast<int>(clip.min.x),
                           static_cast<int>(screenHeight_ - clip.max.y),
                           static_cast<int>(clip.Width()), static_cast<int>(clip.Height())};
    device_.DrawQuads({*texture, additive, pixels}, corners);
  }
}

void Painter::Clear(Color color) {
  // Drops what was gathered but not yet sent. The device clears at once, which is still in time,
  // as later shapes wait for EndFrame.
  batchCount_ = 0;
  device_.Clear(ToPixel(color));
}

void Painter::PushClip(const Rect& rect) {
  const Rect exact = transform_.Bounds(rect);
  const Rect whole{{std::round(exact.min.x), std::round(exact.min.y)},
                   {std::round(exact.max.x), std::round(exact.max.y)}};
  // Cutting by the clip beneath means that a nested clip can narrow the view but never widen it.
  clips_.push_back(whole.Clipped(clips_.back()));
}

void Painter::FillRect(const Rect& rect, const Paint& paint) {
  const Quad quad{.rect = rect};
  DrawQuads(nullptr, {&quad, 1}, paint);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint) {
  if (!sprite) return;
  const Quad quad{rect, sprite->uv};
  DrawQuads(sprite->texture, {&quad, 1}, paint);
}

void Painter::DrawSpritePart(Sprite sprite, const Rect& rect, const Rect& part,
                             const Paint& paint) {
  if (!sprite || part.Empty()) return;
  const Quad quad{PartOf(rect, part), PartOf(sprite->uv, part)};
  DrawQuads(sprite->texture, {&quad, 1}, paint);
}

void Painter::DrawNineSlice(Sprite sprite, const Rect& rect, float borderScale,
                            const Paint& paint) {
  if (!sprite || rect.Empty()) return;
  const auto [left, top, right, bottom] = sprite->border;
  // One factor for both axes keeps round corners round.
  float scale = borderScale;
  // Borders of 12 and 12 in a width of 18 give 18 / 24 = 0.75, so each is drawn 9 wide and the
  // middle vanishes.
  if (left + right > 0) scale = std::min(scale, rect.Width() / (left + right));
  if (top + bottom > 0) scale = std::min(scale, rect.Height() / (top + bottom));

  const Rect& uv = sprite->uv;
  const Vec2 uvPerPixel{uv.Width() / sprite->size.x, uv.Height() / sprite->size.y};
  const auto xs = Cuts(rect.min.x, rect.max.x, left * scale, right * scale);
  const auto ys = Cuts(rect.min.y, rect.max.y, bottom * scale, top * scale);
  // The cuts in the texture use the full border whatever `scale` is, so a shrunken border still
  // shows all of its picture.
  const auto us = Cuts(uv.min.x, uv.max.x, left * uvPerPixel.x, right * uvPerPixel.x);
  const auto vs = Cuts(uv.min.y, uv.max.y, bottom * uvPerPixel.y, top * uvPerPixel.y);

  std::array<Quad, 9> quads;
  std::size_t count = 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect piece{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
      // Borders of zero, or a middle squeezed out, leave empty pieces, which are dropped here.
      if (!piece.Empty()) quads[count++] = {piece, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}};
    }
  }
  DrawQuads(sprite->texture, std::span(quads).first(count), paint);
}

void Painter::DrawTiled(Sprite sprite, const Rect& rect, const Rect& tile, const Paint& paint) {
  if (!sprite || tile.Empty()) return;
  // Carries the clip back into the space drawn in, a pixel wider against rounding, so that the
  // loops visit only the cells near the screen however large `rect` is.
  const Rect seen = rect.Clipped(transform_.Inverse().Bounds(clips_.back().Grown(1)));
  if (seen.Empty()) return;
  const Vec2 size = tile.Size();
  const auto corner = [&](int x, int y) { return tile.min + Vec2{size.x * x, size.y * y}; };
  const Vec2 perUnit{1 / size.x, 1 / size.y};
  const Vec2 first = (seen.min - tile.min).Scaled(perUnit);
  // floor matters left of and below the tile: with cells 4 wide from 0 and a view from -5, -1.25
  // becomes -2, the cell from -8 to -4. Cutting off the fraction would start at -1 and leave a
  // gap.
  for (int y = std::floor(first.y); corner(0, y).y < seen.max.y; ++y) {
    for (int x = std::floor(first.x); corner(x, 0).x < seen.max.x; ++x) {
      // Neighbours compute their shared edge alike, so no gap can open between them.
      const Rect cell{corner(x, y), corner(x + 1, y + 1)};
      const Rect piece = cell.Clipped(rect);
      if (piece.Empty()) continue;
      // A cell from 8 to 12 cut off at 11 keeps the fractions 0 to 0.75, so the picture is cropped
      // there and not squeezed.
      const Rect part{(piece.min - cell.min).Scaled(perUnit),
                      (piece.max - cell.min).Scaled(perUnit)};
      const Quad quad{piece, PartOf(sprite->uv, part)};
      DrawQuads(sprite->texture, {&quad, 1}, paint);
    }
  }
}

void Painter::DrawQuads(const Texture* texture, std::span<const Quad> quads, const Paint& paint) {
  if (clips_.back().Empty()) return;
  // Nothing is loaded for quads out of sight.
  std::vector<DeviceVertex>* corners = nullptr;
  for (const auto& [rect, uv, color] : quads) {
    const Pixel shade = ToPixel(color * paint.color * tint);
    if (shade.a == 0 || !Sees(rect)) continue;
    // The texture and the batch are settled once, at the first quad in sight. The first quad of
    // the span sets the detail for all, and the batch is told the area of all, since later quads
    // go into it unasked.
    if (!corners) {
      const DeviceTexture& loaded =
          texture ? Want(*texture, Density(*texture, quads.front()), paint) : kPlainColor;
      // The request for the texture was all that a rehearsal is for.
      if (rehearsing) return;
      Rect all = rect;
      for (const Quad& quad : quads) all = all.Joined(quad.rect);
      corners = &BatchFor(loaded, paint.additive, transform_.Bounds(all));
    }
    const auto corner = [&](Vec2 point, Vec2 at) {
      return ToDevice(transform_.Point(point), at, shade);
    };
    // Four corners make a quad, going round from the bottom left by way of the bottom right.
    corners->insert(
        corners->end(),
        {corner(rect.min, uv.min), corner({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}),
         corner(rect.max, uv.max), corner({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y})});
  }
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            const Paint& paint) {
  if (clips_.back().Empty()) return;
  // One or two vertices left over at the end are ignored.
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    std::array<Vec2, 3> points;
    for (int i = 0; i < 3; ++i) points[i] = transform_.Point(vertices[i].position);
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Joined({point, point});
    if (!bounds.Overlaps(clips_.back())) continue;
    const DeviceTexture* loaded = &kPlainColor;
    if (texture) {
      const float density = Density(*texture, vertices[1].position - vertices[0].position,
                                    vertices[1].uv - vertices[0].uv);
      loaded = &Want(*texture, density, paint);
    }
    if (rehearsing) return;
    std::vector<DeviceVertex>& corners = BatchFor(*loaded, paint.additive, bounds);
    // The batches hold quads, so a triangle repeats its last corner to make four.
    for (const int i : {0, 1, 2, 2}) {
      corners.push_back(
          ToDevice(points[i], vertices[i].uv, ToPixel(vertices[i].color * paint.color * tint)));
    }
  }
}

// A shape joins the earliest batch that it can reach without passing anything that it touches, so
// that like layers of things side by side, such as cards, share their draw calls.
std::vector<DeviceVertex>& Painter::BatchFor(const DeviceTexture& texture, bool additive,
                                             const Rect& bounds) {
  const Rect& clip = clips_.back();
  const auto touches = [&](const Rect& other) { return other.Overlaps(bounds); };
  Batch* batch = nullptr;
  // Walks from the newest batch to the oldest. The match is tested before the overlap, because
  // joining a batch that it touches still draws the shape after what is there. Say card A has a
  // face and a text batch, and card B lies beside it: B's face passes A's text and joins A's face,
  // and B's text then joins A's text, which makes two batches for both cards.
  for (Batch& earlier : std::span(batches_).first(batchCount_) | std::views::reverse) {
    if (earlier.texture == &texture && earlier.additive == additive && earlier.clip == clip) {
      batch = &earlier;
    }
    if (std::ranges::any_of(earlier.covered, touches)) break;
  }
  if (!batch) {
    // Growing the vector can move the batches, so a returned reference to corners is good only
    // until the next call.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    batch = &batches_[batchCount_++];
    batch->texture = &texture;
    batch->additive = additive;
    batch->clip = clip;
    batch->covered.clear();
    batch->corners.clear();
  }
  std::vector<Rect>& covered = batch->covered;
  // Joined areas may cover more than the shapes do. That can cost a chance to share a batch, but
  // never puts shapes in the wrong order.
  if (covered.size() == kAreasToABatch || (!covered.empty() && touches(covered.back()))) {
    covered.back() = covered.back().Joined(bounds);
  } else {
    covered.push_back(bounds);
  }
  return batch->corners;
}

float Painter::Density(const Texture& texture, Vec2 step, Vec2 uvStep) const {
  // Half of a texture 400 wide is 200 texels; drawn over 100 pixels, that is a density of 2.
  const Vec2 texels{uvStep.x * texture.width(), uvStep.y * texture.height()};
  return texels.Length() / transform_.Vector(step).Length();
}

// A picture stretched one way only, such as a bar, has no more detail to show for it.
float Painter::Density(const Texture& texture, const Quad& sample) const {
  return std::max(Density(texture, {sample.rect.Width(), 0}, {sample.uv.Width(), 0}),
                  Density(texture, {0, sample.rect.Height()}, {0, sample.uv.Height()}));
}

const DeviceTexture& Painter::Want(const Texture& texture, float density, const Paint& paint) {
  if (!rehearsing) return textures_.Want(texture, paint.flat, density);
  // The plain colour only fills the return value here: while rehearsing, the callers return before
  // they draw with it.
  if (rehearsed == TextureCache::Need::kSoon && texture.path().empty()) return kPlainColor;
  return textures_.Want(texture, paint.flat, density, rehearsed);
}

// The device refuses a whole draw call for one texture coordinate that rounding took past an edge.
DeviceVertex Painter::ToDevice(Vec2 onScreen, Vec2 uv, Pixel color) const {
  // Both y and v turn over, as the device counts them from the top.
  return {onScreen.x, screenHeight_ - onScreen.y, color, Clamp01(uv.x), Clamp01(1 - uv.y)};
}

}  // namespace nivalune
