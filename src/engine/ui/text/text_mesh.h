#pragma once

#include <vector>

#include "engine/graphics/painter.h"

namespace nivalune {

class GlyphAtlas;
struct TextLayout;

// A round edge on every letter, repeated a little lower as its shadow. Lengths are shares of the
// font size.
struct Outline {
  Color color = kClear;
  float width = 0.11f;
  float drop = 0.07f;

  bool operator==(const Outline&) const = default;
};

// The quads of a laid-out text, kept from frame to frame.
class TextMesh {
 public:
  struct Look {
    Color color;
    Outline outline;
    int visibleCharacters = 0;
    float pixelsPerUnit = 0;

    bool operator==(const Look&) const = default;
  };

  void Invalidate() { look_ = {}; }
  void Draw(Painter& painter, GlyphAtlas& atlas, const TextLayout& layout, Look look);

 private:
  struct Run {
    const Texture* texture = nullptr;
    std::vector<Quad> quads;
  };

  // While a text is resized from frame to frame, as it pops in or zooms, glyphs of a near size
  // stand in for those it has not had yet, rather than each size it passes being rasterised. Once
  // its size holds, its own are made.
  void Build(GlyphAtlas& atlas, const TextLayout& layout, bool resized);

  Look look_;
  bool standingIn_ = false;
  int atlasGeneration_ = 0;
  std::vector<Run> edges_;
  std::vector<Run> fills_;
};

}  // namespace nivalune
