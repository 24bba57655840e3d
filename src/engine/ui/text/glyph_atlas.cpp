/*
 * Rasterises glyphs when first asked for and packs them into shared texture pages. Find returns a
 * held glyph, or renders one that Add copies onto a shelf chosen by ShelfWithRoom. Neither the map
 * nor the deque moves its elements as it grows, so glyph references and page pointers hold until
 * ClearIfLarge drops everything and raises the generation. Whoever keeps them has to compare
 * generation() first.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/text/typeface.h"

namespace nivalune {
namespace {

constexpr int kPageWidth = 512;
constexpr int kPageHeight = 512;
constexpr std::size_t kPagesKept = 3;
constexpr int kShelfStep = 12;
// Clear texels round each glyph, for the filter to fade into.
constexpr int kMargin = 2;

// Small glyphs are rasterised larger than they are shown, so they stay sharp between pixels; never
// beyond twice, where the filter would start to skip texels.
struct RasterStep {
  float upToPixels;
  int size;
};
constexpr RasterStep kRasterSteps[] = {{11, 16}, {16, 23}, {23, 32},   {32, 46},
                                       {50, 64}, {85, 96}, {130, 136}, {200, 200}};
constexpr int kLargestRaster = 320;

}  // namespace

int GlyphAtlas::RasterSize(float pixels) {
  // The steps must stay in rising order, as the first one large enough is taken: 24 pixels passes
  // over 23 and gets 46.
  for (const RasterStep& step : kRasterSteps) {
    if (pixels <= step.upToPixels) return step.size;
  }
  return kLargestRaster;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key, bool* stoodIn) {
  if (stoodIn && !glyphs_.contains(key)) {
    // The nearest size that the filter draws well, at up to twice or half its texels.
    const Glyph* nearest = nullptr;
    int nearestSize = 0;
    // Keys sort by face, code and then size, so the sizes of one character lie side by side, and a
    // key with the rest at zero comes before them. This relies on the order of Key's fields.
    for (auto held = glyphs_.lower_bound({key.face, key.code});
         held != glyphs_.end() && held->first.face == key.face && held->first.code == key.code;
         ++held) {
      const Key& other = held->first;
      if (other.outline != key.outline || other.italic != key.italic) continue;
      // For a wanted size of 64, sizes from 32 to 128 will do.
      const bool fit = 2 * other.size >= key.size && other.size <= 2 * key.size;
      if (fit && (!nearest || std::abs(other.size - key.size) < std::abs(nearestSize - key.size))) {
        nearest = &held->second;
        nearestSize = other.size;
      }
    }
    if (nearest) {
      *stoodIn = true;
      return *nearest;
    }
  }
  // A glyph with nothing to draw is stored as well, so it is not rendered again at each lookup.
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    const float outline = static_cast<float>(key.outline * key.size) / 100;
    entry->second = Add(key.face->Render(key.code, key.size, outline, key.italic), key.size);
  }
  return entry->second;
}

void GlyphAtlas::ClearIfLarge() {
  if (pages_.size() <= kPagesKept) return;
  glyphs_.clear();
  // Shelves point into the pages, so they have to go together. `usedRows_` may stay as it is,
  // since having no pages makes ShelfWithRoom start it afresh.
  openShelves_.clear();
  pages_.clear();
  ++generation_;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap, int size) {
  Coverage patch(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  // A blank glyph, or one too large for a page, gets a null texture.
  if (bitmap.coverage.empty() || std::max(patch.width, patch.height) > kPageHeight) return {};
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width, &patch.At(kMargin, y + kMargin));
  }
  Shelf& shelf = ShelfWithRoom(patch.width, patch.height);
  shelf.page->Write(shelf.x, shelf.y, patch);

  // Takes the left and top edges with y upwards. Growing by one texel takes in half of the clear
  // margin, and as the drawn rectangle and the uv both come from here, they grow alike and stay
  // matched.
  const auto box = [&bitmap](int left, int top, Vec2 unit) {
    const Vec2 corner{static_cast<float>(left), static_cast<float>(top - bitmap.height)};
    const Vec2 extent{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    const Rect texels = Rect{corner, corner + extent}.Grown(1);
    return Rect{texels.min.Scaled(unit), texels.max.Scaled(unit)};
  };
  const Glyph glyph{shelf.page, box(bitmap.left, bitmap.top, Vec2{1, 1} / size),
                    box(shelf.x + kMargin, kPageHeight - shelf.y - kMargin,
                        {1.f / kPageWidth, 1.f / kPageHeight})};
  shelf.x += patch.width;
  return glyph;
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfWithRoom(int width, int height) {
  // Rounded up to a multiple of 12, so glyphs of nearly the same height share a shelf: 25 becomes
  // 36.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  // A height not met before gets an empty shelf with no page, which falls through to be placed
  // below.
  Shelf& shelf = openShelves_[shelfHeight];
  if (shelf.page && shelf.x + width <= kPageWidth) return shelf;
  if (pages_.empty() || usedRows_ + shelfHeight > kPageHeight) {
    pages_.emplace_back(Coverage(kPageWidth, kPageHeight));
    usedRows_ = 0;
  }
  // Replaces the full shelf of this height; what was left of its width stays unused.
  shelf = {&pages_.back(), 0, usedRows_};
  usedRows_ += shelfHeight;
  return shelf;
}

}  // namespace nivalune
