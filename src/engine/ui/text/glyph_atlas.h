#pragma once

#include <compare>
#include <deque>
#include <map>

#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

namespace nivalune {

class Typeface;
struct GlyphBitmap;

// The pictures of every glyph drawn so far, packed together so that all texts share a draw call.
class GlyphAtlas {
 public:
  struct Key {
    Typeface* face = nullptr;
    char32_t code = 0;
    int size = 0;     // from RasterSize
    int outline = 0;  // in hundredths of the size
    bool italic = false;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    const Texture* texture = nullptr;  // null when there is nothing to draw
    Rect rect;                         // from the pen, in shares of the font size
    Rect uv;
  };

  // The size to rasterise at for a text this many screen pixels high. There are only a few, so a
  // text that pulses or zooms keeps reusing the same glyphs.
  static int RasterSize(float pixels);

  // With `stoodIn`, a glyph that has been rasterised at a size near enough is found in place of
  // one that has not, and `stoodIn` is set.
  const Glyph& Find(const Key& key, bool* stoodIn = nullptr);
  // Keeps a long game from hoarding every size of every letter that it has shown.
  void ClearIfLarge();
  // Glyphs found in an earlier generation are gone.
  int generation() const { return generation_; }

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    Texture* page = nullptr;
    int x = 0;
    int y = 0;
  };

  Glyph Add(const GlyphBitmap& bitmap, int size);
  Shelf& ShelfWithRoom(int width, int height);

  std::map<Key, Glyph> glyphs_;
  std::deque<Texture> pages_;
  std::map<int, Shelf> openShelves_;
  int usedRows_ = 0;
  int generation_ = 0;
};

}  // namespace nivalune
